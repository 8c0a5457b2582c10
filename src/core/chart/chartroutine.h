#pragma once

#include "chartkindflags.h"

#include <QString>
#include <vector>

// The steps of drawing a chart. LoadArray and LoadWidth read the series'
// patterns or line widths from the style grid; the others draw on the
// chart picture.
enum class ChartRoutine {
    LoadArray,
    LoadWidth,
    PreviewGraph,
    PreviewGraph2,
    DataPrint,
    DrawBar,
    DrawLine,
    Titles,
    Titles1,
    Legend,
    Legend1,
    YTitle,
    YTitle1,
};

// The routine's own name ("PreviewGraph").
QString chartRoutineName(ChartRoutine routine);

// The fixed drawing sequence of a kind: the bar sequence for a bar chart, the
// line sequence for any of the three line kinds, nothing without a kind.
std::vector<ChartRoutine> drawingSequence(const ChartKindFlags &kind);
