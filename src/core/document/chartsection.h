#pragma once

#include "core/chart/chartdefinition.h"
#include "core/sheet/sheetshape.h"

#include <QString>

class LineReader;
class LineWriter;

// The chart section at the end of a workbook document: the three chart
// definitions (slots 1..3; slot 0 of the array is unused), written and read
// line for line:
//   six counts (category titles of slots 1..3, then series names of slots 1..3),
//   the titles and names themselves, list by list,
//   a block of 24 lines per slot (title texts, marks, fonts, sizes, colours,
//   chart type, data row and column counts),
//   the values of each slot, row by row over the used rows and columns.

// The texts of the document stand for the definition's numbers here only:
// font sizes and colours are written as the text a document gave for them
// where one is kept, else in their shortest decimal form; the chart type is
// written as its code (0 when there is none). Fails when a definition holds
// a count outside 0..26, since such a section could not be read back.
bool WriteChartData(LineWriter &writer, const PerSheet<ChartDefinition> &charts, QString *error);

// Reads the section into the definitions, which hold the previous contents:
// elements and values the section does not cover keep them. Counts must be
// whole numbers 0..26; every title text line gives a set text (an empty line
// an empty one), the chart type the code read (an empty line reads 0). A font
// size or colour is the number its whole text writes (blanks around it
// allowed; a colour rounded half to even and within 32 bits); its text is
// kept beside the number where writing the number would not give it back,
// and a text that names no number and is not blank makes it unusable. On
// failure the reader holds the message and the definitions are half read.
bool ReadChartData(LineReader &reader, PerSheet<ChartDefinition> &charts);
