/*
 * Gives each drawing step its name and each chart kind its list of steps. drawChart runs the steps
 * in the order listed, so a change here alters both what is drawn and what lies on top.
 */
#include "chartroutine.h"

QString chartRoutineName(ChartRoutine routine)
{
    switch (routine) {
    case ChartRoutine::LoadArray:
        return QStringLiteral("LoadArray");
    case ChartRoutine::LoadWidth:
        return QStringLiteral("LoadWidth");
    case ChartRoutine::PreviewGraph:
        return QStringLiteral("PreviewGraph");
    case ChartRoutine::PreviewGraph2:
        return QStringLiteral("PreviewGraph2");
    case ChartRoutine::DataPrint:
        return QStringLiteral("DataPrint");
    case ChartRoutine::DrawBar:
        return QStringLiteral("DrawBar");
    case ChartRoutine::DrawLine:
        return QStringLiteral("DrawLine");
    case ChartRoutine::Titles:
        return QStringLiteral("Titles");
    case ChartRoutine::Titles1:
        return QStringLiteral("Titles1");
    case ChartRoutine::Legend:
        return QStringLiteral("Legend");
    case ChartRoutine::Legend1:
        return QStringLiteral("Legend1");
    case ChartRoutine::YTitle:
        return QStringLiteral("YTitle");
    case ChartRoutine::YTitle1:
        return QStringLiteral("YTitle1");
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new routine is left out.
    return QString();
}

std::vector<ChartRoutine> drawingSequence(const ChartKindFlags &kind)
{
    using enum ChartRoutine;
    // The frame step stands before DataPrint and the data because it produces the scale they use.
    if (kind.BarChart)
        return {LoadArray, PreviewGraph, DataPrint, DrawBar, Titles, Legend, YTitle};
    // The three line kinds share one sequence; DrawLine looks at the flags itself to decide on
    // markers.
    if (kind.LineChart || kind.CircleLineChart || kind.SquareLineChart)
        return {LoadWidth, PreviewGraph2, DataPrint, DrawLine, Titles1, Legend1, YTitle1};
    return {};
}
