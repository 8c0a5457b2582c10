// Drawing a 25 x 25 chart on the 11640 x 7735 chart picture (bars with
// patterns, and lines with filled circle markers), and Finish's core work:
// reading the 625 values, computing the definition and drawing the chart.
//
// The yardstick of each drawing (..._PlainPainter) is the same picture drawn
// with one QPainter straight from the list of the chart's drawing operations
// (recorded once, before timing): the lines, boxes, circles and texts as a
// plain Qt program would paint them, with nothing of the surface between.
// Run them side by side with --benchmark_enable_random_interleaving=true.
#include "core/chart/chartfinish.h"
#include "core/chart/chartrenderer.h"
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Serves as both the number of series and the number of points in each. The grids are one larger,
// since data starts at row 1 and column 1 and index 0 is left empty.
constexpr int Count = 25;

// Builds the whole input in code, so each run draws the same chart. The result keeps a pointer to
// surface, which therefore has to outlive it.
ChartDrawInputs fullChart(const ChartKindFlags &kind, Surface &surface)
{
    ChartDrawInputs inputs;
    inputs.target = &surface;
    inputs.kind = kind;
    inputs.layout = &StyleLayout::forKind(kind);
    inputs.markerFillIndex = 1;
    inputs.dataGrid = GridData(Count + 1, Count + 1);
    inputs.styleGrid = GridData(StyleRows::FirstSeries + Count, inputs.layout->columnCount);
    // Since c * 37 is at most 925, no two cells share a value: they run from 537 at (1, 1) to
    // 25425 at (25, 25).
    for (int r = 1; r <= Count; ++r)
        for (int c = 1; c <= Count; ++c)
            inputs.dataGrid.cell(r, c).text = QString::number(r * 1000 + c * 37 - 500);
    for (int c = 1; c <= Count; ++c)
        inputs.categoryNames << QStringLiteral("Month %1").arg(c);
    for (int s = 1; s <= Count; ++s) {
        inputs.seriesNames << QStringLiteral("Series %1").arg(s);
        // Series count from 1: s = 1 lands on FirstSeries itself and s = 25 on FirstSeries + 24,
        // the last row that styleGrid was sized for.
        const int row = StyleRows::FirstSeries - 1 + s;
        inputs.styleGrid.cell(row, 1).text = inputs.seriesNames.last();
        // The largest product, at s = 25, is 0xFB142C, so the colours stay within 24 bits although
        // the lower bytes carry into the higher ones.
        inputs.styleGrid.cell(row, inputs.layout->colorCol).backColor = s * 0x0A0B0C;
        // A negative fillColorCol means that this kind's layout has no such column; writing
        // without the check would index outside the grid.
        if (inputs.layout->fillColorCol >= 0)
            inputs.styleGrid.cell(row, inputs.layout->fillColorCol).backColor = s * 0x030201;
        // The two style lists count from 0, hence s - 1. Fill styles cycle through 1 to 8: s = 1
        // gives "2", s = 7 gives "8" and s = 8 gives "1". Line widths cycle through 1 to 10 in the
        // same way.
        inputs.seriesFillStyles[std::size_t(s - 1)] = QString::number(1 + s % 8);
        inputs.seriesLineWidths[std::size_t(s - 1)] = std::int16_t(1 + s % 10);
    }
    const QStringList titles{QStringLiteral("Sales by month"), QStringLiteral("Month"),
                             QStringLiteral("Units")};
    // The row number also picks the title, so the rows from ChartTitle to LastTitle must lie
    // within 1 to 3, the length of titles.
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

// Surface and inputs are made before the loop, so building the texts and grids is not timed. Every
// iteration draws on the same surface.
void drawing(benchmark::State &state, const ChartKindFlags &kind)
{
    Surface surface(11640, 7735);
    const ChartDrawInputs inputs = fullChart(kind, surface);
    for (auto _ : state) {
        drawChart(inputs);
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}

// The operations of one drawing of the chart, with the font of every text
// made ahead, as a program holding its fonts would.
struct RecordedDrawing {
    // Taken from the surface, so that the yardstick's image has as many pixels as the picture it
    // is compared with.
    QSize pixels;
    std::vector<DrawOperation> operations;
    std::vector<QFont> fonts; // one per operation; used by Print
};

// Draws the chart once for real and keeps what the recorder saw. The result holds the operations
// in its own vector, so it remains usable after the surface and the recorder are gone.
RecordedDrawing recordDrawing(const ChartKindFlags &kind)
{
    Surface surface(11640, 7735);
    DrawRecorder recorder;
    // Must come before drawChart, or the operations would go by unrecorded.
    surface.setRecorder(&recorder);
    drawChart(fullChart(kind, surface));
    RecordedDrawing drawing{surface.pixelSize(), recorder.operations(), {}};
    // Lines and boxes get a font too, though they don't use it: this keeps fonts[i] in step with
    // operations[i], as paintPlainly expects.
    for (const DrawOperation &operation : drawing.operations) {
        QFont font(operation.fontName);
        // QFont accepts only sizes above 0, so an operation that carries no size falls back to
        // 8.25 points.
        font.setPointSizeF(operation.fontSize > 0 ? operation.fontSize : 8.25);
        font.setBold(operation.bold);
        font.setItalic(operation.italic);
        font.setUnderline(operation.underline);
        // The painter's Antialiasing hint does not govern text, so smoothing of the glyphs is
        // switched off in the font.
        font.setStyleStrategy(QFont::NoAntialias);
        drawing.fonts.push_back(font);
    }
    return drawing;
}

int px(double twips)
{
    return twipsToPixels(twips);
}

// The corners may come in either order, so they are sorted first. A QRect made from two points
// includes both: corners at pixels 10 and 20 give a width of 11.
QRect pixelBox(const DrawOperation &operation)
{
    return QRect(
        QPoint(px(std::min(operation.x1, operation.x2)), px(std::min(operation.y1, operation.y2))),
        QPoint(px(std::max(operation.x1, operation.x2)), px(std::max(operation.y1, operation.y2))));
}

// The recorded operations painted with one QPainter.
void paintPlainly(QImage &image, const RecordedDrawing &drawing)
{
    // Made anew on each call, so beginning and ending the painter belongs to the yardstick's time.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (std::size_t i = 0; i < drawing.operations.size(); ++i) {
        const DrawOperation &operation = drawing.operations[i];
        const QColor color = colorFromBgr(operation.color);
        // The pen and the brush are built for every operation, even one that uses neither, and
        // this too is timed. The square cap carries a line half its width past its ends; the miter
        // join keeps box corners sharp.
        const QPen pen(color, operation.drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        const QBrush fill(colorFromBgr(operation.fillColor), brushStyle(operation.fillStyle));
        switch (operation.kind) {
        // Both kinds cover the whole image, whatever coordinates the operation holds.
        case DrawOperation::Kind::Cls:
        case DrawOperation::Kind::BackColor:
            painter.fillRect(image.rect(), color);
            break;
        case DrawOperation::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(px(operation.x1), px(operation.y1), px(operation.x2),
                             px(operation.y2));
            break;
        case DrawOperation::Kind::Box:
            painter.setPen(pen);
            painter.setBrush(fill);
            painter.drawRect(pixelBox(operation));
            break;
        // Unlike Box this has no outline: fillRect ignores the painter's current pen and brush.
        case DrawOperation::Kind::FilledBox:
            painter.fillRect(pixelBox(operation), color);
            break;
        // Here x1 and y1 are the centre and x2 is the radius, not a second corner; its sign is
        // dropped.
        case DrawOperation::Kind::Circle:
            painter.setPen(pen);
            painter.setBrush(fill);
            painter.drawEllipse(QPoint(px(operation.x1), px(operation.y1)),
                                px(std::abs(operation.x2)), px(std::abs(operation.x2)));
            break;
        // The recorded point is the top left of the text, while drawText takes the baseline, so
        // the ascent is added to y. setFont has to come first, because fontMetrics describes the
        // current font.
        case DrawOperation::Kind::Print:
            painter.setFont(drawing.fonts[i]);
            painter.setPen(color);
            painter.drawText(
                QPoint(px(operation.x1), px(operation.y1) + painter.fontMetrics().ascent()),
                operation.text);
            break;
        }
    }
}

void plainDrawing(benchmark::State &state, const ChartKindFlags &kind)
{
    const RecordedDrawing drawing = recordDrawing(kind);
    QImage image(drawing.pixels, QImage::Format_RGB32);
    for (auto _ : state) {
        paintPlainly(image, drawing);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Reported as a plain count for one drawing, not summed over the iterations.
    state.counters["operations"] = double(drawing.operations.size());
}

void BM_DrawBarChart25x25(benchmark::State &state)
{
    drawing(state, ChartKindFlags{true, false, false, false});
}
BENCHMARK(BM_DrawBarChart25x25)->Unit(benchmark::kMillisecond);

// The flags have to stay equal to those of BM_DrawBarChart25x25, or the pair would no longer
// compare the same chart.
void BM_DrawBarChart25x25_PlainPainter(benchmark::State &state)
{
    plainDrawing(state, ChartKindFlags{true, false, false, false});
}
BENCHMARK(BM_DrawBarChart25x25_PlainPainter)->Unit(benchmark::kMillisecond);

void BM_DrawCircleLineChart25x25(benchmark::State &state)
{
    drawing(state, ChartKindFlags{false, false, true, false});
}
BENCHMARK(BM_DrawCircleLineChart25x25)->Unit(benchmark::kMillisecond);

void BM_DrawCircleLineChart25x25_PlainPainter(benchmark::State &state)
{
    plainDrawing(state, ChartKindFlags{false, false, true, false});
}
BENCHMARK(BM_DrawCircleLineChart25x25_PlainPainter)->Unit(benchmark::kMillisecond);

// Finish without its windows: the definition of the slot, then the drawing
// on the sheet's picture.
void BM_FinishCore25x25(benchmark::State &state)
{
    Surface surface(11640, 7735);
    const ChartDrawInputs inputs = fullChart(ChartKindFlags{true, false, false, false}, surface);
    // Every iteration starts from this same state; the finished definition is not fed back, so all
    // rounds do equal work.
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
    // The platform is chosen in this constructor, so the variable must be set before it. Qt takes
    // its own options out of argc and argv, and benchmark::Initialize then reads what is left.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
