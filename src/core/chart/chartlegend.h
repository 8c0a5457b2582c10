#pragma once

#include "chartdrawinputs.h"

class Surface;

// The framed legend at the bottom right: one swatch and name per series.
// Legend (bar charts) paints each swatch in the series' back colour with its
// pattern; Legend1 (line kinds) in the series' line colour.
void Legend(const ChartDrawInputs &inputs, Surface &surface);
void Legend1(const ChartDrawInputs &inputs, Surface &surface);
