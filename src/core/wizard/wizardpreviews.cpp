/*
 * Draws the wizard's small previews on a Surface. Positions are computed apart from the drawing,
 * by legendBands and axisTitlePlacements, and the draw functions then walk through the results.
 * The legend's colour numbers come from the caller's table, so chooseLegendColors has to fill it
 * before drawLegendPreview can show chosen colours.
 */
#include "wizardpreviews.h"

#include "colortable.h"
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/rounding.h"
#include "legendcolorgenerator.h"

#include <algorithm>

namespace {

constexpr std::int32_t SampleRed = 0x000000FF;

constexpr double LegendBandsHeight = 1400;
constexpr double LegendFirstBandTop = 200;

// The code points of a text, each as its own text, so that a character
// outside the basic plane stays whole.
QStringList characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one piece of two units; a surrogate without its partner
        // stands alone.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        result << text.mid(i, length);
        i += length - 1;
    }
    return result;
}

} // namespace

void chooseLegendColors(LegendColorIndexTable &table, int count, LegendColorGenerator &generator)
{
    // Entries past the count keep their old numbers, and the generator is asked only once per
    // entry filled.
    const int entries = std::clamp(count, 0, int(table.size()));
    for (int k = 0; k < entries; ++k)
        table[std::size_t(k)] = generator.next();
}

std::vector<LegendBand> legendBands(int count)
{
    std::vector<LegendBand> bands;
    if (count <= 0)
        return bands;
    // The height is rounded once and then added up, so neighbouring bands share an edge but the
    // total can drift: three bands are 467 high, start at 200, 667 and 1134, and end at 1601
    // rather than 1600.
    const double height = roundHalfEven(LegendBandsHeight / count);
    double top = LegendFirstBandTop;
    for (int k = 0; k < count; ++k) {
        // The text starts 100 above the middle of its band: for four bands of 350 the first text
        // is at 175 + 200 - 100 = 275.
        bands.push_back({top, height, height / 2 + top - 100});
        top += height;
    }
    return bands;
}

void drawLegendPreview(Surface &surface, const QStringList &seriesNames,
                       const LegendColorIndexTable &colorIndex)
{
    surface.setFillStyle(FillStyle::Transparent);
    surface.setDrawWidth(3);
    surface.LineBox(50, 50, surface.Width() - 100, surface.Height() - 100, Black);
    surface.setDrawWidth(1);
    // Only series with a table entry are drawn, while the band height follows the number of all
    // names. With 30 names, 26 bands of height 47 appear.
    const int count = std::min(int(seriesNames.size()), int(colorIndex.size()));
    const std::vector<LegendBand> bands = legendBands(int(seriesNames.size()));
    for (int k = 0; k < count; ++k) {
        const LegendBand &band = bands[std::size_t(k)];
        // A number outside the colour table is moved to its nearest end, so the lookup stays in
        // range.
        const int entry = std::clamp(colorIndex[std::size_t(k)], 0, ColorTableSize - 1);
        const double bottom = band.top + band.height;
        surface.LineFilledBox(150, band.top, 450, bottom, ColorTable()[std::size_t(entry)].bgr);
        // The outline follows the fill, which would otherwise cover it.
        surface.LineBox(150, band.top, 450, bottom, Black);
        surface.setCurrentX(600);
        surface.setCurrentY(band.textY);
        surface.setFontName(QStringLiteral("Arial"));
        surface.setFontSize(8);
        surface.setFontBold(true);
        surface.setFontItalic(false);
        surface.setFontUnderline(false);
        surface.setForeColor(Black);
        surface.Print(seriesNames[k]);
    }
}

std::vector<PlacedText> axisTitlePlacements(const QString &xTitle, const QString &yTitle)
{
    std::vector<PlacedText> placed;
    if (!xTitle.isEmpty())
        placed.push_back({750, 2600, xTitle});
    const QStringList letters = characters(yTitle);
    // Counting from 1 puts the first character at y 175 and the second at 325.
    for (int i = 1; i <= letters.size(); ++i)
        placed.push_back({400, 25.0 + 150.0 * i, letters[i - 1]});
    return placed;
}

void drawAxisTitlePreview(Surface &surface, const QString &xTitle, const QString &yTitle)
{
    surface.Refresh();
    for (const PlacedText &text : axisTitlePlacements(xTitle, yTitle)) {
        surface.setCurrentX(text.x);
        surface.setCurrentY(text.y);
        surface.Print(text.text);
    }
}

void drawTypeSample(Surface &surface, int kind, int fillIndex)
{
    // Clearing comes before the kind is checked, so a kind without a marker also removes the
    // previous sample.
    surface.Cls();
    if (kind != 3 && kind != 4)
        return;
    const bool outlined = fillIndex == 0;
    surface.setFillColor(SampleRed);
    surface.setFillStyle(outlined ? FillStyle::Transparent : FillStyle::Solid);
    if (kind == 3) {
        surface.Circle(350, 350, 300, SampleRed);
        return;
    }
    const double right = surface.Width() - 100;
    const double bottom = surface.Height() - 100;
    if (outlined)
        surface.LineBox(75, 50, right, bottom, SampleRed);
    else
        surface.LineFilledBox(75, 50, right, bottom, SampleRed);
}
