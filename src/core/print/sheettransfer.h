#pragma once

#include <cstdint>

// How a sheet cell's format becomes the values the spreadsheet engine takes.

// The engine's horizontal alignment of a grid alignment code: left for 0-2,
// centre for 3-5, right for 6-9.
int engineAlignment(int cellAlignment);

// A grid row height in twips as the engine's row height in points (twips /
// 30), kept within the engine's 0 to 409 points.
double engineRowHeight(int twips);

// A grid column width in twips as the engine's width in characters (twips /
// 96), kept within the engine's 0 to 255 characters.
double engineColumnWidth(int twips);

// A cell's background as the engine's colour: 0, the grid's default, is the
// white the sheet shows; a system colour reference is its present colour.
std::int32_t engineBackColor(std::int32_t gridColor);

// A cell's text colour: a system colour reference is its present colour.
std::int32_t engineForeColor(std::int32_t gridColor);
