#pragma once

#include "core/engine/seriescolors.h"

#include <QColor>
#include <QRectF>

class QPainter;
struct Chart;

// Draws a chart the way the engine prints it, in rect (painter units are
// points): the chart area, the title at the top, the legend on the right, the
// plot area with horizontal grid lines on a value axis of round steps, the
// category labels below and the axis titles, and the series as clustered
// columns (51), lines (4) or lines with markers (65).
void paintChart(QPainter &painter, const QRectF &rect, const Chart &chart);
