#pragma once

#include "core/sheet/gridcell.h"
#include "documentprogress.h"

#include <QString>
#include <cstdint>

class GridData;
class LineReader;
class LineWriter;

// The eleven lines a workbook document holds for one cell of a sheet: the
// cell's text and format, the height of its row and the width of its column.
// Sizes in twips, colours 0x00BBGGRR up to white or a system colour
// reference (negative: 0x8000000F is stored as -2147483633). Texts, font
// names, font sizes and colours keep the limits of common/valuelimits.h.
struct CellRecord {
    static constexpr int MaxAlignment = 9;

    QString Text;
    std::int16_t Alignment = 0;
    std::int32_t BackColor = 0;
    bool Bold = false;
    bool Italic = false;
    QString FontName;
    float FontSize = DefaultCellFontSize;
    bool Underline = false;
    std::int32_t ForeColor = 0;
    std::int32_t RowHeight = 0;
    std::int32_t ColWidth = 0;

    // The record of cell (row, col) of a grid.
    static CellRecord fromGrid(const GridData &grid, int row, int col);
    // Puts the record into cell (row, col): text, format, the row's height and
    // the column's width.
    void applyTo(GridData &grid, int row, int col) const;

    // An empty string when the record has a form the document can hold and
    // read back, otherwise what is wrong with it.
    QString problem() const;

    void write(LineWriter &writer) const;
    // Reads and checks the eleven lines; on failure the reader holds the message.
    bool read(LineReader &reader);

    bool operator==(const CellRecord &other) const = default;
};

// Writes the 26 x 26 records of a sheet, row by row (sheet 1..3 is passed to
// the progress callback and named in messages). Fails, writing nothing
// useful, when the grid is smaller than 26 x 26 or a cell holds a value the
// document cannot carry (alignment outside 0..9, a size outside
// 0..GridData::MaxSizeTwips, a text, font, size or colour beyond the limits).
bool WriteLoopRecords(LineWriter &writer, const GridData &grid, int sheet,
                      const DocumentProgress &progress, QString *error);

// Reads 26 x 26 records into cells (0..25, 0..25) of a grid, row by row (a
// smaller grid is enlarged first). Each record sets the height of its row and
// the width of its column, so the last record of a row or column decides its
// size. On failure the reader holds the message and the grid is half read.
bool ReadLoopRecords(LineReader &reader, GridData &grid, int sheet,
                     const DocumentProgress &progress);
