/*
 * Draws the data of a chart: grouped bars in DrawBar, joined lines with optional markers in
 * DrawLine. Both get the scale by value, turn data into heights with its valueY, and return the
 * changed copy, so a caller has to store the result for later steps. They divide the width
 * differently: bars advance by the CategoryStep they are given, while lines work out LineStep from
 * a fixed width.
 */
#include "chartseries.h"

#include "chartreader.h"
#include "core/common/colors.h"
#include "core/common/rounding.h"
#include "surface.h"

#include <algorithm>

namespace {

constexpr double SlotStart = 1420;
constexpr int BarsRightMargin = 200;
constexpr double LineArea = 10440;
constexpr int FirstPointX = 1600;
constexpr int MarkerWidth = 3;
constexpr int SquareHalf = 75;
constexpr int CircleRadius = 100;

void markPoint(const ChartReader &chart, double x, double y, std::int32_t color, Surface &surface)
{
    const bool filled = chart.filledMarkers();
    surface.setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
    // DrawLine calls this just for the two marker kinds, so the other branch stands for circles.
    if (chart.inputs().kind.SquareLineChart) {
        if (filled)
            surface.LineFilledBox(x - SquareHalf, y - SquareHalf, x + SquareHalf, y + SquareHalf,
                                  color);
        else
            surface.LineBox(x - SquareHalf, y - SquareHalf, x + SquareHalf, y + SquareHalf, color);
    } else {
        // The filled square gets its colour as an argument, but a circle is filled with the
        // surface's fill colour, so that must be set first.
        if (filled)
            surface.setFillColor(color);
        surface.Circle(x, y, CircleRadius, color);
    }
}

} // namespace

PlotScale DrawBar(const ChartDrawInputs &inputs, PlotScale scale, Surface &surface)
{
    const ChartReader chart(inputs, StyleLayout::bar());
    // Reset before the early return, so that a chart without data does not hand on an old count.
    scale.CategoryCounter = 0;
    const int series = chart.seriesCount();
    const int categories = chart.categoryCount();
    // The number of series is a divisor below, and without a positive step there is no slot to put
    // bars in.
    if (series < 1 || categories < 1 || scale.CategoryStep <= 0)
        return scale;
    const double step = scale.CategoryStep;
    // The first group starts a share of the step to the right of 1420: a step of 800 with 12
    // categories gives 1420 + 40 = 1460. With 3 series a bar is then at most 800 / 4 - 1 = 199
    // wide.
    const int x0 = int(roundHalfEven(SlotStart + step / (categories + 8)));
    // One bar per series plus a gap of about one bar per slot; with many
    // series and few categories the bars narrow so that a group stays in its slot.
    const int width = std::min(int(roundHalfEven(step / (series + 1) - 1)),
                               (scale.CategoryStep - (x0 - PlotScale::PlotLeft)) / series);
    // Ends after the last category or when a group would start within 200 of the right edge,
    // whichever comes first. The counter then holds the number of groups drawn.
    for (int x = x0; x <= surface.Width() - BarsRightMargin && scale.CategoryCounter < categories;
         x += scale.CategoryStep) {
        const int c = ++scale.CategoryCounter;
        for (int s = 1; s <= series; ++s) {
            const int row = StyleRows::FirstSeries - 1 + s;
            const double top = scale.valueY(chart.value(s, c));
            // Neighbouring bars share an edge: with x at 1460 and a width of 199, the second bar
            // runs from 1659 to 1858.
            const int left = x + (s - 1) * width;
            const int right = x + s * width;
            // The order builds up the bar: solid colour, then the pattern over it, then the
            // thicker black outline.
            surface.LineFilledBox(left, top, right, PlotScale::BaseLineY, chart.color(row));
            const std::int32_t fill = chart.fillColor(row);
            surface.setFillStyle(chart.seriesFillStyle(s));
            surface.setFillColor(fill);
            surface.setDrawWidth(1);
            surface.LineBox(left, top, right, PlotScale::BaseLineY, fill);
            surface.setDrawWidth(2);
            surface.LineBox(left, top, right, PlotScale::BaseLineY, Black);
        }
    }
    return scale;
}

PlotScale DrawLine(const ChartDrawInputs &inputs, PlotScale scale, Surface &surface)
{
    const ChartReader chart(inputs, StyleLayout::line());
    const int series = chart.seriesCount();
    const int categories = chart.categoryCount();
    if (categories < 1)
        return scale;
    // With 5 categories the step is 2088, so the points lie at 1600, 3688 and so on up to 9952.
    scale.LineStep = int(roundHalfEven(LineArea / categories));
    // Both passes below use this walk, which keeps markers exactly on the ends of the lines. The
    // inner loop stops one category early because each segment also reads the next value.
    auto segments = [&](auto &&draw) {
        for (int s = 1; s <= series; ++s) {
            const std::int32_t color = chart.color(StyleRows::FirstSeries - 1 + s);
            for (int j = 1; j <= categories - 1; ++j) {
                const int x = FirstPointX + (j - 1) * scale.LineStep;
                draw(s, x, scale.valueY(chart.value(s, j)), x + scale.LineStep,
                     scale.valueY(chart.value(s, j + 1)), color);
            }
        }
    };
    segments([&](int s, int x1, double y1, int x2, double y2, std::int32_t color) {
        surface.setDrawWidth(chart.seriesLineWidth(s));
        surface.Line(x1, y1, x2, y2, color);
    });
    // Markers get a pass of their own after all the lines, so that no line of a later series runs
    // over them. An inner point is marked twice, as the end of one segment and the start of the
    // next.
    if (inputs.kind.CircleLineChart || inputs.kind.SquareLineChart)
        segments([&](int, int x1, double y1, int x2, double y2, std::int32_t color) {
            surface.setDrawWidth(MarkerWidth);
            markPoint(chart, x1, y1, color, surface);
            markPoint(chart, x2, y2, color, surface);
        });
    return scale;
}
