/*
 * Draws a chart's plot frame on a surface, works out its value scale and prints the labels of both
 * axes. One shared routine wipes the surface, finds the largest data value, derives the category
 * step and axis maximum from it and the category count, and draws ticks, grid and frame. The label
 * step builds on that scale, so it runs afterwards, and adds the top value by which heights are
 * later computed.
 */
#include "plotframe.h"

#include "chartreader.h"
#include "core/common/rounding.h"
#include "surface.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Twips on the 11640 x 7735 chart pictures; the right and bottom edges of
// the frame follow the picture's size.
constexpr int FrameLeft = PlotScale::PlotLeft;
constexpr int FrameTop = 700;
constexpr int FrameRightMargin = 125;
constexpr int FrameBottomMargin = 2230;
constexpr int GridLinesBottomMargin = 2400;
constexpr int GridLineSpacing = 200;
constexpr double CategoryArea = 10115;
constexpr int CategoryTickTop = 5500;
constexpr int CategoryTickBottom = 5800;
constexpr int ValueTickLeft = 1200;
constexpr int ValueTickCount = 13;
constexpr int ValueTickSpacing = 400;
constexpr int CategoryLabelTop = 5600;
constexpr int CategoryLabelCharWidth = 48;
constexpr int ValueLabelBottomTop = 5400; // top of label 0; each next label 400 higher
constexpr int ValueLabelCount = 13;

constexpr int TickWidth = 3;
constexpr int GridLineWidth = 1;
constexpr int FrameWidth = 4;

PlotScale drawFrame(const ChartReader &chart, Surface &surface)
{
    const int width = surface.Width();
    const int height = surface.Height();
    const int right = width - FrameRightMargin;
    const int bottom = height - FrameBottomMargin;

    PlotScale scale;
    surface.setPicture(QImage()); // a picture opened with the workbook goes with the old chart
    surface.Cls();
    // A new background colour erases the drawing, so it has to be set before the first box is
    // drawn.
    surface.setBackColor(chart.color(StyleRows::Background));
    // Stays in force for the grid and frame boxes below; with a fill, the final frame box would
    // cover the grid.
    surface.setFillStyle(FillStyle::Transparent);
    surface.LineFilledBox(FrameLeft, FrameTop, right, bottom,
                          chart.color(StyleRows::InsideBackground));

    const int categories = chart.categoryCount();
    // Three categories give 10115 / 3 = 3371.67, so 3372 twips each; without categories the step
    // is 0.
    scale.CategoryStep = categories > 0 ? int(roundHalfEven(CategoryArea / categories)) : 0;

    double maximum = 0;
    for (int s = 1; s <= chart.seriesCount(); ++s)
        for (int c = 1; c <= categories; ++c) {
            const double value = chart.value(s, c);
            // Starting from 0 leaves negative values out: data with nothing above 0 has a maximum
            // of 0.
            if (value > maximum)
                maximum = roundHalfEven(value);
        }
    scale.DataMaximum = std::int64_t(maximum);
    scale.AxisMaximum = PlotScale::axisMaximumFor(scale.DataMaximum);

    surface.setForeColor(chart.color(StyleRows::BorderAndGridLines));
    surface.setDrawWidth(TickWidth);
    for (int x = FrameLeft; x <= width; x += scale.CategoryStep) {
        surface.Line(x, CategoryTickTop, x, CategoryTickBottom);
        // With a step of 0, x would never advance, so the loop ends after one tick at the left
        // edge.
        if (scale.CategoryStep <= 0)
            break;
    }
    surface.setDrawWidth(GridLineWidth);
    // On a picture 7735 twips high the last grid box runs from 5300 to 5500, just above the
    // frame's bottom edge at 5505.
    for (int y = FrameTop; y <= height - GridLinesBottomMargin; y += GridLineSpacing)
        surface.LineBox(FrameLeft, y, right, y + GridLineSpacing);
    surface.setDrawWidth(FrameWidth);
    for (int k = 0; k < ValueTickCount; ++k) {
        const int y = FrameTop + k * ValueTickSpacing;
        surface.Line(ValueTickLeft, y, FrameLeft, y);
    }
    surface.LineBox(FrameLeft, FrameTop, right, bottom);
    return scale;
}

} // namespace

// Reads the bar layout whatever inputs.kind says, so the caller has to choose the function that
// fits the chart.
PlotScale PreviewGraph(const ChartDrawInputs &inputs, Surface &surface)
{
    return drawFrame(ChartReader(inputs, StyleLayout::bar()), surface);
}

PlotScale PreviewGraph2(const ChartDrawInputs &inputs, Surface &surface)
{
    return drawFrame(ChartReader(inputs, StyleLayout::line()), surface);
}

int valueLabelLeft(std::int64_t value)
{
    // Smallest value of each size, with the left edge of its labels.
    static constexpr std::array<std::pair<std::int64_t, int>, 8> sizes{{
        {1'000'000'000, 250},
        {100'000'000, 350},
        {1'000'000, 450},
        {100'000, 550},
        {10'000, 650},
        {1'000, 750},
        {100, 850},
        {2, 950},
    }};
    // The sizes must stay in descending order, as the first one reached wins: 347 passes over
    // 1,000 and takes 850 from 100.
    for (const auto &[least, left] : sizes)
        if (value >= least)
            return left;
    return 1000;
}

PlotScale DataPrint(const ChartDrawInputs &inputs, PlotScale scale, Surface &surface)
{
    const int categories = ChartReader(inputs, StyleLayout::forKind(inputs.kind)).categoryCount();
    int j = 1;
    for (int x = FrameLeft; x <= surface.Width(); x += scale.CategoryStep, ++j) {
        // The counter has to arrive as 0; this check also ends the loop when the step is 0.
        if (scale.CategoryCounter == categories)
            break;
        ++scale.CategoryCounter;
        const QString name =
            j <= inputs.categoryNames.size() ? inputs.categoryNames[j - 1] : QString();
        surface.setFontName(QStringLiteral("Arial"));
        surface.setFontSize(11);
        surface.setFontBold(true);
        surface.setFontItalic(false);
        surface.setFontUnderline(false);
        // For step 3372 the first label starts at (1400 + 3372) / 2 = 2386 plus 48 per character;
        // toUcs4 counts a surrogate pair as one character.
        surface.setCurrentX((x + j * double(scale.CategoryStep)) / 2 +
                            CategoryLabelCharWidth * double(name.toUcs4().size()));
        surface.setCurrentY(CategoryLabelTop);
        surface.Print(name);
    }

    surface.setFontSize(8);
    surface.setFontBold(true);
    surface.setFontItalic(false);
    surface.setFontUnderline(false);
    const std::int64_t labelStep = scale.AxisMaximum / 10; // the axis maximum is a multiple of 10
    std::int64_t value = 0;
    for (int n = 0; n < ValueLabelCount; ++n) {
        value = labelStep * n;
        surface.setCurrentX(valueLabelLeft(value));
        surface.setCurrentY(ValueLabelBottomTop - ValueTickSpacing * n);
        surface.PrintNumber(double(value));
    }
    // The last label is twelve steps up: an axis maximum of 400 gives steps of 40 and a ScaleTop
    // of 480.
    scale.ScaleTop = value;
    return scale;
}
