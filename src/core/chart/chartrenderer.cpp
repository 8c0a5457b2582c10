/*
 * Hands each drawing step to the function that carries it out and passes the plot scale from one
 * step to the next. PreviewGraph or PreviewGraph2 has to run first, since DataPrint, DrawBar and
 * DrawLine start from the scale it stored. drawChart runs a kind's whole sequence on a new
 * renderer and returns the scale it ends with.
 */
#include "chartrenderer.h"

#include "chartlegend.h"
#include "chartseries.h"
#include "charttitles.h"
#include "plotframe.h"
#include "surface.h"

void ChartRenderer::run(ChartRoutine routine, const ChartDrawInputs &inputs)
{
    // m_scale is left as it was, so drawChart without a target returns a default scale.
    if (!inputs.target)
        return;
    Surface &surface = *inputs.target;
    switch (routine) {
    case ChartRoutine::LoadArray:
    case ChartRoutine::LoadWidth:
        return; // the wizard has already put their results into the inputs
    case ChartRoutine::PreviewGraph:
        m_scale = PreviewGraph(inputs, surface);
        return;
    case ChartRoutine::PreviewGraph2:
        m_scale = PreviewGraph2(inputs, surface);
        return;
    case ChartRoutine::DataPrint:
        m_scale = DataPrint(inputs, m_scale, surface);
        return;
    case ChartRoutine::DrawBar:
        m_scale = DrawBar(inputs, m_scale, surface);
        return;
    case ChartRoutine::DrawLine:
        m_scale = DrawLine(inputs, m_scale, surface);
        return;
    // Titles and legends are placed by fixed positions and the surface's size, so they neither
    // take nor return a scale.
    case ChartRoutine::Titles:
        Titles(inputs, surface);
        return;
    case ChartRoutine::Titles1:
        Titles1(inputs, surface);
        return;
    case ChartRoutine::Legend:
        Legend(inputs, surface);
        return;
    case ChartRoutine::Legend1:
        Legend1(inputs, surface);
        return;
    case ChartRoutine::YTitle:
        YTitle(inputs, surface);
        return;
    case ChartRoutine::YTitle1:
        YTitle1(inputs, surface);
        return;
    }
}

PlotScale drawChart(const ChartDrawInputs &inputs)
{
    ChartRenderer renderer;
    for (ChartRoutine routine : drawingSequence(inputs.kind))
        renderer.run(routine, inputs);
    return renderer.scale();
}
