#pragma once

#include <QString>

// The headers of the sheets as start-up formats them: the header row
// "A".."Y" and the header column "1".."25", column 0 600 twips wide.
inline constexpr int HeaderColWidthTwips = 600;

// The header text of column 1..25 ("A".."Y") and of row 1..25 ("1".."25").
QString columnHeaderText(int col);
QString rowHeaderText(int row);
