#pragma once

struct ChartDefinition;
class Surface;

// Draws a sheet's chart again from its definition alone, for a document
// whose chart bitmap went missing: the kind, values, series and category
// names and the three titles with their fonts, marks and colours as the
// definition keeps them. What only the wizard's style pages held (series
// colours, patterns, line widths, the chart's own colours) is drawn in the
// style pages' defaults, each series in the colour the printed chart and
// the exported .xlsx give it; a line chart with markers gets circles.
void redrawChart(const ChartDefinition &definition, Surface &target);
