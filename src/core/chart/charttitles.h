#pragma once

#include "chartdrawinputs.h"

class Surface;

// The chart title above the plot and the X-axis title below the category
// labels (Titles for bar charts, Titles1 for the line kinds), and the Y-axis
// title as a column of letters left of the value labels (YTitle, YTitle1).
// Texts and styles come from style rows 1 to 3 of the layout each belongs to.
void Titles(const ChartDrawInputs &inputs, Surface &surface);
void Titles1(const ChartDrawInputs &inputs, Surface &surface);
void YTitle(const ChartDrawInputs &inputs, Surface &surface);
void YTitle1(const ChartDrawInputs &inputs, Surface &surface);
