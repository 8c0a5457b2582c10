#pragma once

#include <array>

// The shape of a workbook: three sheets of 26 x 26 cells, row 0 and column 0
// the fixed headers, data cells 1..25 x 1..25.
inline constexpr int SheetCount = 3;
inline constexpr int FirstSheet = 1;
inline constexpr int LastSheet = SheetCount;
inline constexpr int SheetRows = 26;            // the fixed row included
inline constexpr int SheetCols = 26;            // the fixed column included
inline constexpr int HeaderColWidthTwips = 600; // column 0, the row numbers

// One value per sheet, indexed by sheet number 1..3; entry 0 is unused.
template <class T> using PerSheet = std::array<T, SheetCount + 1>;

inline constexpr bool isSheetNumber(int number)
{
    return number >= FirstSheet && number <= LastSheet;
}
