/*
 * Draws a whole chart of the chosen kind on a surface: the frame routine computes the scale, then
 * the label and data routines each take it and hand it back, so these three must run in that
 * order.
 */
#include "chartdrawing.h"

#include "chartlegend.h"
#include "chartseries.h"
#include "charttitles.h"
#include "plotframe.h"
#include "render/surface.h"

#include <QImage>

PlotScale drawChart(const ChartInputs &inputs, Surface &surface)
{
    // Returns before the picture is dropped, so the surface keeps it when no kind was chosen.
    if (inputs.kind == ChartKind::None)
        return {};
    surface.setPicture(QImage());
    if (inputs.kind == ChartKind::Bar) {
        PlotScale scale = PreviewGraph(inputs, surface);
        scale = DataPrint(inputs, scale, surface);
        scale = DrawBar(inputs, scale, surface);
        Titles(inputs, surface);
        Legend(inputs, surface);
        YTitle(inputs, surface);
        return scale;
    }
    PlotScale scale = PreviewGraph2(inputs, surface);
    scale = DataPrint(inputs, scale, surface);
    scale = DrawLine(inputs, scale, surface);
    Titles1(inputs, surface);
    Legend1(inputs, surface);
    YTitle1(inputs, surface);
    return scale;
}
