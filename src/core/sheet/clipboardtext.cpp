#include "clipboardtext.h"

#include <QMimeData>

namespace {

const QString CountSeparator = QStringLiteral("    ");

// The text with its leading and trailing spaces removed; other blanks stay.
QString withoutOuterSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

// A count window: its characters without spaces must be a plain whole
// number of at least 1 (digits only, no sign).
std::optional<int> countIn(const QString &window)
{
    QString digits = window;
    digits.remove(u' ');
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int count = digits.toInt();
    if (count < 1)
        return std::nullopt;
    return count;
}

} // namespace

QString clipboardText(const QString &block, int rowCount, int colCount)
{
    return block + CountSeparator + QString::number(rowCount) + CountSeparator +
           QString::number(colCount);
}

std::optional<PasteBlock> readPasteText(const QString &clipboard)
{
    QString text = clipboard;
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    text = withoutOuterSpaces(text);

    const qsizetype length = text.size();
    if (length < 8)
        return std::nullopt;
    const std::optional<int> rowCount = countIn(text.mid(length - 8, 3));
    const std::optional<int> colCount = countIn(text.right(3));
    if (!rowCount || !colCount)
        return std::nullopt;
    // The windows are fixed places; make sure they did not cut into something
    // else, such as "Total 12345678": the text must end exactly as copy ends it.
    if (!text.endsWith(CountSeparator + QString::number(*rowCount) + CountSeparator +
                       QString::number(*colCount)))
        return std::nullopt;

    QString block = withoutOuterSpaces(text.left(length - 8));
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    block.replace(u'\n', u'\r');
    return PasteBlock{block, *rowCount, *colCount};
}

QString htmlTable(const QString &block)
{
    QString html = QStringLiteral("<table>");
    const QStringList rows = block.split(u'\r');
    for (const QString &row : rows) {
        html += QStringLiteral("<tr>");
        const QStringList cells = row.split(u'\t');
        for (const QString &cell : cells)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QMimeData *clipboardMimeData(const QString &block, int rowCount, int colCount)
{
    auto *data = new QMimeData;
    data->setText(clipboardText(block, rowCount, colCount));
    data->setHtml(htmlTable(block));
    return data;
}
