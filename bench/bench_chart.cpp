// Drawing a 25 x 25 chart on the 11640 x 7735 chart picture (bars with
// patterns, and lines with filled circle markers), and Finish's core work:
// reading the 625 values, computing the definition and drawing the chart.
#include "core/chart/chartfinish.h"
#include "core/chart/chartrenderer.h"
#include "core/chart/surface.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Count = 25;

ChartDrawInputs fullChart(const ChartKindFlags &kind, Surface &surface)
{
    ChartDrawInputs inputs;
    inputs.target = &surface;
    inputs.kind = kind;
    inputs.layout = &StyleLayout::forKind(kind);
    inputs.markerFillIndex = 1;
    inputs.dataGrid = GridData(Count + 1, Count + 1);
    inputs.styleGrid = GridData(StyleRows::FirstSeries + Count, inputs.layout->columnCount);
    for (int r = 1; r <= Count; ++r)
        for (int c = 1; c <= Count; ++c)
            inputs.dataGrid.cell(r, c).text = QString::number(r * 1000 + c * 37 - 500);
    for (int c = 1; c <= Count; ++c)
        inputs.categoryNames << QStringLiteral("Month %1").arg(c);
    for (int s = 1; s <= Count; ++s) {
        inputs.seriesNames << QStringLiteral("Series %1").arg(s);
        const int row = StyleRows::FirstSeries - 1 + s;
        inputs.styleGrid.cell(row, 1).text = inputs.seriesNames.last();
        inputs.styleGrid.cell(row, inputs.layout->colorCol).backColor = s * 0x0A0B0C;
        if (inputs.layout->fillColorCol >= 0)
            inputs.styleGrid.cell(row, inputs.layout->fillColorCol).backColor = s * 0x030201;
        inputs.seriesFillStyles[std::size_t(s - 1)] = QString::number(1 + s % 8);
        inputs.seriesLineWidths[std::size_t(s - 1)] = std::int16_t(1 + s % 10);
    }
    const QStringList titles{QStringLiteral("Sales by month"), QStringLiteral("Month"),
                             QStringLiteral("Units")};
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row) {
        inputs.styleGrid.cell(row, 1).text = titles[row - 1];
        inputs.styleGrid.cell(row, inputs.layout->fontNameCol).text = QStringLiteral("Arial");
        inputs.styleGrid.cell(row, inputs.layout->fontSizeCol).text = QStringLiteral("8");
    }
    inputs.styleGrid.cell(StyleRows::Background, inputs.layout->colorCol).backColor = 0x00FFFFFF;
    inputs.styleGrid.cell(StyleRows::InsideBackground, inputs.layout->colorCol).backColor =
        0x00C0C0C0;
    return inputs;
}

void drawing(benchmark::State &state, const ChartKindFlags &kind)
{
    Surface surface(11640, 7735);
    const ChartDrawInputs inputs = fullChart(kind, surface);
    for (auto _ : state) {
        drawChart(inputs);
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}

void BM_DrawBarChart25x25(benchmark::State &state)
{
    drawing(state, ChartKindFlags{true, false, false, false});
}
BENCHMARK(BM_DrawBarChart25x25)->Unit(benchmark::kMillisecond);

void BM_DrawCircleLineChart25x25(benchmark::State &state)
{
    drawing(state, ChartKindFlags{false, false, true, false});
}
BENCHMARK(BM_DrawCircleLineChart25x25)->Unit(benchmark::kMillisecond);

// Finish without its windows: the definition of the slot, then the drawing
// on the sheet's picture.
void BM_FinishCore25x25(benchmark::State &state)
{
    Surface surface(11640, 7735);
    const ChartDrawInputs inputs = fullChart(ChartKindFlags{true, false, false, false}, surface);
    const ChartDefinition previous = ChartDefinition::startupState();
    for (auto _ : state) {
        const FinishedChart finished = finishChart(inputs, SheetOrigin{1, 1}, previous);
        if (!finished.definition)
            state.SkipWithError("Finish refused the chart");
        drawChart(inputs);
        benchmark::DoNotOptimize(finished.definition);
    }
}
BENCHMARK(BM_FinishCore25x25)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text drawing needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
