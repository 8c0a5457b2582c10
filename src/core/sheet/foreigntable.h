#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QMimeData;

// A block of cells that another program put on the clipboard: rows of cell
// texts, every row as long as the longest (short rows padded with empty
// cells). A cell text holds no tab and no line break: the breaks inside a
// cell of the other program become spaces.
struct ForeignTable {
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    int colCount() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
    // The texts as the grid's block: cells by tabs, rows by carriage returns.
    QString blockText() const;
};

// The first table of an HTML text (header and data cells alike, a cell
// spanning several columns or rows giving its text to its first one);
// nullopt when the text holds no table with a cell.
std::optional<ForeignTable> htmlTableCells(const QString &html);

// A text whose cells are separated by tabs and rows by LF or CR LF (one line
// break at the very end ends the last row and adds none); nullopt for a text
// with neither a tab nor a line break, which is no table.
std::optional<ForeignTable> tabSeparatedCells(const QString &text);

// The table of clipboard contents from another program: its HTML table when
// it has one, else its plain text read as tab-separated.
std::optional<ForeignTable> foreignTable(const QMimeData &contents);
