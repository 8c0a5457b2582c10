#pragma once

#include "chartinputs.h"
#include "plotscale.h"

class Surface;

// The whole drawing of a chart on a picture, by its kind: for a bar chart
// PreviewGraph, DataPrint, DrawBar, Titles, Legend, YTitle; for the line kinds
// PreviewGraph2, DataPrint, DrawLine, Titles1, Legend1, YTitle1; nothing
// when no kind was chosen. A picture loaded into the surface is dropped
// first, so nothing of an earlier chart shows through. Returns the scale.
PlotScale drawChart(const ChartInputs &inputs, Surface &surface);
