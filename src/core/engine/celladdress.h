#pragma once

#include "core/common/cellname.h"

#include <QString>
#include <optional>

// A block of cells, rows and columns numbered from 1, corners included.
struct CellBlock {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    int rowCount() const { return bottom - top + 1; }
    int columnCount() const { return right - left + 1; }
    bool operator==(const CellBlock &other) const = default;
};

// The spreadsheet's size: 1048576 rows, 16384 columns (A..XFD).
inline constexpr int MaxSheetRows = 1048576;
inline constexpr int MaxSheetColumns = 16384;

// The block of an address "A39:D41" or "B7" (letters in any case, corners in
// any order); nullopt when it names no cell of the sheet.
std::optional<CellBlock> parseCellBlock(const QString &address);
