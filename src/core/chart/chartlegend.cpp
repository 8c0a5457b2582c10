/*
 * Draws the chart's legend: a frame, then a column of swatches with a name beside each. Legend and
 * Legend1 differ in the layout they read through and in the flag that tells drawLegend whether to
 * add patterns and where to take the number of entries from. The surface keeps its widths, fill
 * and font from one call to the next, so the order of the setters and the shapes matters, and the
 * last settings stay in force afterwards.
 */
#include "chartlegend.h"

#include "chartreader.h"
#include "core/common/colors.h"
#include "core/common/rounding.h"
#include "surface.h"

namespace {

constexpr int FrameLeft = 7600;
constexpr int FrameTop = 6100;
constexpr int FrameRight = 11500;
constexpr int FrameBottom = 7600;
constexpr int FrameWidth = 4;
constexpr double EntriesHeight = 1300;
constexpr int FirstEntryTop = 6200;
constexpr int SwatchLeft = 7700;
constexpr int SwatchRight = 8500;
constexpr int NameLeft = 8700;
constexpr int NameRaise = 100;
constexpr int PatternWidth = 1;
constexpr int PatternOutlineWidth = 2;
constexpr int LineOutlineWidth = 3;

// The bar legend has one entry per data row, each swatch with its pattern;
// the line legend one per series list entry, each in its line colour.
void drawLegend(const ChartReader &chart, bool bars, Surface &surface)
{
    const std::int32_t frameColor = chart.color(StyleRows::BorderAndGridLines);
    surface.setDrawWidth(FrameWidth);
    surface.setFillStyle(FillStyle::Transparent);
    surface.LineBox(FrameLeft, FrameTop, FrameRight, FrameBottom, frameColor);

    const int entries = bars ? chart.seriesCount() : int(chart.inputs().seriesNames.size());
    // The frame is already drawn here, so a legend without entries still shows it. Leaving now
    // also keeps the division below from dividing by zero.
    if (entries < 1)
        return;
    // The entries share a height of 1300 inside the frame's 1500: 4 entries get 325 each and end
    // at 7500, 100 above the frame's bottom.
    const int height = int(roundHalfEven(EntriesHeight / entries));
    for (int k = 0; k < entries; ++k) {
        const int row = StyleRows::FirstSeries + k;
        const int top = FirstEntryTop + k * height;
        const int bottom = top + height;
        // The solid colour goes down first, because the bar pattern is painted over it.
        surface.LineFilledBox(SwatchLeft, top, SwatchRight, bottom, chart.color(row));
        if (bars) {
            const std::int32_t fill = chart.fillColor(row);
            surface.setFillStyle(chart.seriesFillStyle(k + 1));
            surface.setFillColor(fill);
            surface.setDrawWidth(PatternWidth);
            surface.LineBox(SwatchLeft, top, SwatchRight, bottom, fill);
            surface.setDrawWidth(PatternOutlineWidth);
        } else {
            surface.setDrawWidth(LineOutlineWidth);
        }
        // Without this the black outline box would be filled with the series' pattern once more.
        surface.setFillStyle(FillStyle::Transparent);
        surface.LineBox(SwatchLeft, top, SwatchRight, bottom, Black);

        surface.setCurrentX(NameLeft);
        // Starts the name 100 above the swatch's middle: a top of 6200 and a height of 325 give
        // 6262.5.
        surface.setCurrentY(top + height / 2.0 - NameRaise);
        surface.setFontName(QStringLiteral("Arial"));
        surface.setFontSize(8);
        surface.setFontBold(true);
        surface.setFontItalic(false);
        surface.setFontUnderline(false);
        surface.setForeColor(frameColor);
        surface.Print(chart.text(row));
    }
}

} // namespace

void Legend(const ChartDrawInputs &inputs, Surface &surface)
{
    drawLegend(ChartReader(inputs, StyleLayout::bar()), true, surface);
}

void Legend1(const ChartDrawInputs &inputs, Surface &surface)
{
    drawLegend(ChartReader(inputs, StyleLayout::line()), false, surface);
}
