#pragma once

#include "chartdrawinputs.h"
#include "plotscale.h"

#include <cstdint>

class Surface;

// The first steps of every chart drawing: the plot frame with its ticks and
// grid lines and the value scale (PreviewGraph for bar charts, reading the
// bar layout's colours; PreviewGraph2 for the line kinds, reading the line
// layout's), then the category and value labels (DataPrint). Each returns
// the scale as it computed it.
PlotScale PreviewGraph(const ChartDrawInputs &inputs, Surface &surface);
PlotScale PreviewGraph2(const ChartDrawInputs &inputs, Surface &surface);
PlotScale DataPrint(const ChartDrawInputs &inputs, PlotScale scale, Surface &surface);

// Left edge (twips) of a value label, by the size of its value.
int valueLabelLeft(std::int64_t value);
