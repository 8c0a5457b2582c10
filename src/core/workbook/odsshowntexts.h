#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

// What the cells of an .ods file show, read from the file's own content:
// an .ods file keeps beside each number, percentage, currency amount, date,
// time or truth value the paragraph its program showed for it ("25.00%",
// "$1,234.50"), which is the cell's text in its number format, and the
// paragraphs of a text with its runs of spaces. The reader of the file's
// styles and sizes gives those cells no number format, loses percentages,
// currency amounts, times, truth values and runs of spaces, so the import
// takes every cell's text from here.
struct OdsShownTexts {
    struct Cell {
        int Row = 0; // 0-based, within rows × cols
        int Col = 0;
        QString Text;
    };
    struct Table {
        // The shown texts of the table's cells inside rows × cols that have
        // one.
        std::vector<Cell> ValueCells;
        // Cells within and beyond rows × cols that hold a value or a text.
        qint64 CellsInside = 0;
        qint64 CellsOutside = 0;
    };
    std::vector<Table> Tables; // in the file's order
};

// Reads the shown texts of the cells of the tables in the .ods file whose
// bytes are given, within the first rows × cols cells of each table.
// nullopt when the file holds no readable content.
std::optional<OdsShownTexts> odsShownTexts(QByteArrayView file, int rows, int cols);
