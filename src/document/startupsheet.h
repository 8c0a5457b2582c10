#pragma once

#include <QString>

class GridData;

// The sheets as start-up leaves them: 26 x 26 cells in the default font, the
// header row "A".."Y" and the header column "1".."25" bold and centred,
// column 0 600 twips wide, every data cell white and empty.
inline constexpr int HeaderColWidthTwips = 600;

// The header text of column 1..25 ("A".."Y") and of row 1..25 ("1".."25").
QString columnHeaderText(int col);
QString rowHeaderText(int row);

// The sheet start-up ends with; start-up formats the grids one cell at a
// time and ends equal to this value.
GridData startupSheet();
