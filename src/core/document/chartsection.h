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

// Counts and loop bounds are the numeric values of element 0 of the lists and
// of the data counts; an empty or non-numeric element 0 counts as 0 and an
// empty chart type writes 0. Fails when a definition holds a count outside
// 0..26 or a chart type that does not fit in 16 bits, since such a section
// could not be read back.
bool WriteChartData(LineWriter &writer, const PerSheet<ChartDefinition> &charts, QString *error);

// Reads the section into the definitions, which hold the previous contents:
// elements and values the section does not cover keep them. Counts must be
// whole numbers 0..26; element 0 of a list becomes the decimal text of its
// count, every title text line a set text (an empty line an empty text), the
// chart type the decimal text of its number (an empty line reads 0). On
// failure the reader holds the message and the definitions are half read.
bool ReadChartData(LineReader &reader, PerSheet<ChartDefinition> &charts);
