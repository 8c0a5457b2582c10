/*
 * Draws the data of a chart: DrawBar as groups of boxes on a common base line, DrawLine as
 * segments between neighbouring categories, with markers for two of the line kinds. Both take the
 * plot scale by value, turn values into heights with its valueY and return the changed copy.
 * DrawBar leaves in it the number of categories drawn, DrawLine the distance between points, so a
 * caller that needs these must keep the result.
 */
#include "chartseries.h"

#include "common/rounding.h"
#include "render/surface.h"
#include "stylelayout.h"

#include <algorithm>

namespace {

constexpr double BaseLineY = 5475;
constexpr double SlotStart = 1420;
constexpr int FrameLeft = 1400;
constexpr int BarsRightMargin = 200;
constexpr double LineArea = 10440;
constexpr int FirstPointX = 1600;
constexpr int MarkerWidth = 3;
constexpr int SquareHalf = 75;
constexpr int CircleRadius = 100;
constexpr std::int32_t Black = 0x00000000;

// Centres the marker on the point: a square 150 units wide for SquareLine, otherwise a circle of
// radius 100. A filled square gets its colour through the box call, a filled circle through the
// fill colour, which has to be set before the circle is drawn.
void markPoint(const ChartInputs &inputs, double x, double y, std::int32_t color, Surface &surface)
{
    surface.setFillStyle(inputs.filledMarkers ? FillStyle::Solid : FillStyle::Transparent);
    if (inputs.kind == ChartKind::SquareLine) {
        if (inputs.filledMarkers)
            surface.LineFilledBox(x - SquareHalf, y - SquareHalf, x + SquareHalf, y + SquareHalf,
                                  color);
        else
            surface.LineBox(x - SquareHalf, y - SquareHalf, x + SquareHalf, y + SquareHalf, color);
    } else {
        if (inputs.filledMarkers)
            surface.setFillColor(color);
        surface.Circle(x, y, CircleRadius, color);
    }
}

} // namespace

PlotScale DrawBar(const ChartInputs &inputs, PlotScale scale, Surface &surface)
{
    scale.CategoryCounter = 0;
    const int series = inputs.seriesCount();
    const int categories = inputs.categoryCount();
    // The series count is a divisor below. On this early return the counter is already 0.
    if (series < 1 || categories < 1 || scale.CategoryStep <= 0)
        return scale;
    const double step = scale.CategoryStep;
    // With a step of 2000 and 4 categories the first group starts at 1420 + 2000 / 12, rounded to
    // 1587. Three series then get bars of min(499, 1813 / 3 = 604) = 499 units.
    const int x0 = int(roundHalfEven(SlotStart + step / (categories + 8)));
    // One bar per series plus a gap of about one bar per slot; with many
    // series and few categories the bars narrow so that a group stays in its slot.
    const int width = std::min(int(roundHalfEven(step / (series + 1) - 1)),
                               (scale.CategoryStep - (x0 - FrameLeft)) / series);
    // Ends at the last category or once a group would start within 200 units of the right edge, so
    // the returned counter can be lower than the category count.
    for (int x = x0; x <= surface.Width() - BarsRightMargin && scale.CategoryCounter < categories;
         x += scale.CategoryStep) {
        const int c = ++scale.CategoryCounter;
        for (int s = 1; s <= series; ++s) {
            const int row = StyleRow::FirstSeries - 1 + s;
            const double top = scale.valueY(inputs.value(s, c));
            const int left = x + (s - 1) * width;
            const int right = x + s * width;
            // Three passes over the same box: solid colour, pattern, black outline. The fill style
            // is not reset before the outline, so the pattern settings are still in force there.
            surface.LineFilledBox(left, top, right, BaseLineY,
                                  BarStyleLayout.color(inputs.style, row));
            const std::int32_t fill = BarStyleLayout.fillColor(inputs.style, row);
            surface.setFillStyle(inputs.seriesFillStyle(s));
            surface.setFillColor(fill);
            surface.setDrawWidth(1);
            surface.LineBox(left, top, right, BaseLineY, fill);
            surface.setDrawWidth(2);
            surface.LineBox(left, top, right, BaseLineY, Black);
        }
    }
    return scale;
}

PlotScale DrawLine(const ChartInputs &inputs, PlotScale scale, Surface &surface)
{
    const int series = inputs.seriesCount();
    const int categories = inputs.categoryCount();
    if (categories < 1)
        return scale;
    // Five categories give a step of 2088, with points from 1600 to 9952.
    scale.LineStep = int(roundHalfEven(LineArea / categories));
    // Walks the pairs of neighbouring categories of each series and leaves the drawing to the
    // function passed in. A single category forms no pair, so it gets neither line nor marker.
    auto segments = [&](auto &&draw) {
        for (int s = 1; s <= series; ++s) {
            const std::int32_t color =
                LineStyleLayout.color(inputs.style, StyleRow::FirstSeries - 1 + s);
            for (int j = 1; j <= categories - 1; ++j) {
                const int x = FirstPointX + (j - 1) * scale.LineStep;
                draw(s, x, scale.valueY(inputs.value(s, j)), x + scale.LineStep,
                     scale.valueY(inputs.value(s, j + 1)), color);
            }
        }
    };
    segments([&](int s, int x1, double y1, int x2, double y2, std::int32_t color) {
        surface.setDrawWidth(inputs.seriesLineWidth(s));
        surface.Line(x1, y1, x2, y2, color);
    });
    // A second pass over all series puts the markers above every line. Inner points are marked
    // twice, as the end of one segment and the start of the next.
    if (inputs.kind == ChartKind::CircleLine || inputs.kind == ChartKind::SquareLine)
        segments([&](int, int x1, double y1, int x2, double y2, std::int32_t color) {
            surface.setDrawWidth(MarkerWidth);
            markPoint(inputs, x1, y1, color, surface);
            markPoint(inputs, x2, y2, color, surface);
        });
    return scale;
}
