/*
 * Turns MIME contents into a rectangular grid of cell texts. foreignTable() tries the HTML form
 * first and then tab-separated text; both readers flatten each cell to one line and finish in
 * padded(), which evens out the row lengths. blockText() then joins the grid with tabs and
 * carriage returns.
 */
#include "foreigntable.h"

#include <QMimeData>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

// A cell text as one line: tabs and line breaks of any kind become spaces.
QString oneLine(QString text)
{
    for (QChar &ch : text) {
        if (ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator ||
            ch == QChar::LineSeparator)
            ch = u' ';
    }
    return text;
}

// Pads the rows to the longest; nullopt when no cell is left.
std::optional<ForeignTable> padded(QList<QStringList> rows)
{
    qsizetype width = 0;
    for (const QStringList &row : rows)
        width = std::max(width, row.size());
    if (rows.isEmpty() || width == 0)
        return std::nullopt;
    // Rows of 3 and 1 cells both end up with 3, the added ones empty.
    for (QStringList &row : rows)
        while (row.size() < width)
            row.append(QString());
    return ForeignTable{std::move(rows)};
}

QTextTable *firstTable(QTextFrame *frame)
{
    // Searches depth first, so a table nested in other frames is found too.
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            return table;
        if (QTextTable *inner = firstTable(child))
            return inner;
    }
    return nullptr;
}

} // namespace

QString ForeignTable::blockText() const
{
    // The separators stay unambiguous because both readers have already replaced tabs and carriage
    // returns inside cells.
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines.append(row.join(u'\t'));
    return lines.join(u'\r');
}

std::optional<ForeignTable> htmlTableCells(const QString &html)
{
    if (!html.contains(QStringLiteral("<table"), Qt::CaseInsensitive))
        return std::nullopt;
    QTextDocument document;
    document.setHtml(html);
    QTextTable *table = firstTable(document.rootFrame());
    if (!table)
        return std::nullopt;
    QList<QStringList> rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // For a merged area cellAt() returns the spanning cell, which reports its top-left
            // position. With a span over columns 0 and 1, column 1 gets an empty text, so the
            // content appears once and later columns keep their place.
            if (cell.row() != r || cell.column() != c) {
                row.append(QString()); // covered by a spanning cell
                continue;
            }
            // The cell's paragraphs, one after the other.
            QString text;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                // The iterator also stops at child frames, such as a nested table, which have no
                // valid block.
                if (!it.currentBlock().isValid())
                    continue;
                if (!text.isEmpty())
                    text += u' ';
                text += it.currentBlock().text();
            }
            row.append(oneLine(text).trimmed());
        }
        rows.append(row);
    }
    return padded(std::move(rows));
}

std::optional<ForeignTable> tabSeparatedCells(const QString &text)
{
    // A single value without tab or line feed is not treated as a table.
    if (!text.contains(u'\t') && !text.contains(u'\n'))
        return std::nullopt;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one final line feed is dropped as the end of the last row; a second one leaves an empty
    // row.
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    QList<QStringList> rows;
    for (const QString &line : lines.split(u'\n')) {
        QStringList row = line.split(u'\t');
        for (QString &cell : row)
            cell = oneLine(cell);
        rows.append(row);
    }
    return padded(std::move(rows));
}

std::optional<ForeignTable> foreignTable(const QMimeData &contents)
{
    // HTML without a usable table falls through to the plain text.
    if (contents.hasHtml())
        if (std::optional<ForeignTable> table = htmlTableCells(contents.html()))
            return table;
    if (contents.hasText())
        return tabSeparatedCells(contents.text());
    return std::nullopt;
}
