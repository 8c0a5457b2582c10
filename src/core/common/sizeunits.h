#pragma once

// The units in which the user types row heights and column widths (the size
// dialog; the print run sizes spreadsheet rows and columns with them).
inline constexpr int RowHeightUnitTwips = 30;
inline constexpr int ColWidthUnitTwips = 96;
