#pragma once

#include "chartinputs.h"

class Surface;

// The chart title above the plot and the X-axis title below the category
// labels (Titles for bar charts, Titles1 for the line kinds), and the Y-axis
// title as a column of letters left of the value labels (YTitle, YTitle1).
// Texts and styles come from style rows 1 to 3 of the layout each belongs to.
// The Y title writes "8" into an empty size cell of its row before using it.
void Titles(const ChartInputs &inputs, Surface &surface);
void Titles1(const ChartInputs &inputs, Surface &surface);
void YTitle(const ChartInputs &inputs, Surface &surface);
void YTitle1(const ChartInputs &inputs, Surface &surface);
