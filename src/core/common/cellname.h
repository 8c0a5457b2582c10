#pragma once

#include <QString>

// The column's letters: 1 -> "A", 26 -> "Z", 27 -> "AA", 16384 -> "XFD".
QString columnName(int column);

// "B39" for row 39, column 2.
QString cellName(int row, int column);
