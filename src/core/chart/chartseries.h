#pragma once

#include "chartdrawinputs.h"
#include "plotscale.h"

class Surface;

// The data of a chart, drawn after the frame and labels with their scale:
// DrawBar groups one bar per series in every category slot; DrawLine joins
// each series' values from category to category and, for the two marker
// kinds, marks every point. Both return the scale (DrawBar with its category
// counter, DrawLine with its LineStep).
PlotScale DrawBar(const ChartDrawInputs &inputs, PlotScale scale, Surface &surface);
PlotScale DrawLine(const ChartDrawInputs &inputs, PlotScale scale, Surface &surface);
