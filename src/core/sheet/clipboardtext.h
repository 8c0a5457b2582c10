#pragma once

#include <QString>
#include <optional>

class QMimeData;

// The clipboard text that copy and cut write and paste reads: the block text
// of the selection (cells of a row separated by tabs, rows by carriage
// returns), four spaces, the row count, four spaces, the column count.

// A block read back from a clipboard text, with the counts written after it.
struct PasteBlock {
    QString block;
    int rowCount = 0;
    int colCount = 0;
};

// block + "    " + rowCount + "    " + colCount, the counts in plain decimal
// digits. The counts are those of a selection on a sheet: 1 to 99 each
// (paste reads them back from fixed places at the end of the text).
QString clipboardText(const QString &block, int rowCount, int colCount);

// Reads a clipboard text as copy and cut wrote it. Line breaks at the very
// end (other programs add one) are not part of the text; then leading and
// trailing spaces are removed. Of the remaining L characters, the three at
// 0-based index L - 8 and the last three, each without its spaces, are the
// row and column counts; the block is the first L - 8 characters without
// leading and trailing spaces (so a last cell ending in spaces loses them).
// Row breaks in the block are given as single carriage returns, also where
// another program wrote CR LF or LF, so no line feed enters a cell.
// nullopt for a text that copy and cut did not write: shorter than 8
// characters, or a count window that is not a plain whole number of at
// least 1.
std::optional<PasteBlock> readPasteText(const QString &clipboard);

// The block (rows split at carriage returns, cells at tabs) as a minimal HTML
// table with the cell texts escaped, which other spreadsheet programs paste
// as cells.
QString htmlTable(const QString &block);

// New clipboard contents for a copied block: the clipboard text above as
// plain text and the block as an HTML table. The caller owns the result
// (QClipboard::setMimeData takes it over).
QMimeData *clipboardMimeData(const QString &block, int rowCount, int colCount);
