/*
 * Draws a chart's legend: a frame at a fixed place, then one row per entry with a colour swatch
 * and its name. Both public functions run the same drawing code and differ only in the style
 * layout they pass, which decides where colours are read, whether patterns are drawn and how
 * entries are counted. The frame comes first, so a chart without entries still gets an empty box.
 */
#include "chartlegend.h"

#include "common/rounding.h"
#include "render/surface.h"
#include "stylelayout.h"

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
constexpr std::int32_t Black = 0x00000000;

void drawLegend(const ChartInputs &inputs, const StyleLayout &layout, Surface &surface)
{
    const std::int32_t frameColor = layout.color(inputs.style, StyleRow::BorderAndGrid);
    surface.setDrawWidth(FrameWidth);
    surface.setFillStyle(FillStyle::Transparent);
    surface.LineBox(FrameLeft, FrameTop, FrameRight, FrameBottom, frameColor);

    const int entries =
        layout.legendCountsDataRows ? inputs.seriesCount() : int(inputs.seriesNames.size());
    // Also keeps the division below from a zero divisor.
    if (entries < 1)
        return;
    // Three entries get 433 units each (433.33 rounded), so their swatches run from 6200 to 7499,
    // above the frame's bottom at 7600.
    const int height = int(roundHalfEven(EntriesHeight / entries));
    for (int k = 0; k < entries; ++k) {
        const int row = StyleRow::FirstSeries + k;
        const int top = FirstEntryTop + k * height;
        const int bottom = top + height;
        // The series colour goes down first, because the pattern and the black outline are drawn
        // over it.
        surface.LineFilledBox(SwatchLeft, top, SwatchRight, bottom,
                              layout.color(inputs.style, row));
        if (layout.hasPatterns()) {
            const std::int32_t fill = layout.fillColor(inputs.style, row);
            // Series are numbered from 1, entries from 0.
            surface.setFillStyle(inputs.seriesFillStyle(k + 1));
            surface.setFillColor(fill);
            surface.setDrawWidth(PatternWidth);
            surface.LineBox(SwatchLeft, top, SwatchRight, bottom, fill);
            surface.setDrawWidth(PatternOutlineWidth);
        } else {
            surface.setDrawWidth(LineOutlineWidth);
        }
        // Without this the outline would be drawn with the pattern set above.
        surface.setFillStyle(FillStyle::Transparent);
        surface.LineBox(SwatchLeft, top, SwatchRight, bottom, Black);

        surface.setCurrentX(NameLeft);
        surface.setCurrentY(top + height / 2.0 - NameRaise);
        surface.setFontName(QStringLiteral("Arial"));
        surface.setFontSize(8);
        surface.setFontBold(true);
        surface.setFontItalic(false);
        surface.setFontUnderline(false);
        surface.setForeColor(frameColor);
        surface.Print(StyleLayout::text(inputs.style, row));
    }
}

} // namespace

void Legend(const ChartInputs &inputs, Surface &surface)
{
    drawLegend(inputs, BarStyleLayout, surface);
}

void Legend1(const ChartInputs &inputs, Surface &surface)
{
    drawLegend(inputs, LineStyleLayout, surface);
}
