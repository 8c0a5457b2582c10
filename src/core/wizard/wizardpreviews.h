#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class LegendColorGenerator;
class Surface;

// The small drawings of the chart wizard: the legend preview of the data
// page, the axis-title preview of the title page and the chooser's marker
// sample. Positions are twips.

// Colour numbers of the legend preview, entry k-1 for series k; 0 in an
// entry never drawn.
using LegendColorIndexTable = std::array<int, 26>;

// Draws a colour number for each of the first count series (at most the
// table's size).
void chooseLegendColors(LegendColorIndexTable &table, int count, LegendColorGenerator &generator);

// One series band of the legend preview.
struct LegendBand {
    double top = 0;
    double height = 0;
    double textY = 0; // top of the series name; x is 600
};

// count bands from y 200 down, each round(1400 / count) twips high
// (half to even); none when count is 0.
std::vector<LegendBand> legendBands(int count);

// The legend preview: a black frame, then per series a band in its legend
// colour (ColorTable entry of its number) outlined in black with the series
// name beside it in Arial 8 bold. At most one band per table entry.
void drawLegendPreview(Surface &surface, const QStringList &seriesNames,
                       const LegendColorIndexTable &colorIndex);

// A text of the axis-title preview with the top-left corner of its place.
struct PlacedText {
    double x = 0;
    double y = 0;
    QString text;
    bool operator==(const PlacedText &other) const = default;
};

// The X title at (750, 2600), then the Y title one character per line at
// x 400, the i-th character (from 1) at y 25 + 150 i. An empty title places
// nothing.
std::vector<PlacedText> axisTitlePlacements(const QString &xTitle, const QString &yTitle);

// Erases the preview (Refresh) and prints the placed texts.
void drawAxisTitlePreview(Surface &surface, const QString &xTitle, const QString &yTitle);

// The chooser's marker sample for a kind (1 bar, 2 line, 3 circle line,
// 4 square line; 0 none) and marker fill index (0 outlined, any other
// filled): a red circle or square, nothing for the other kinds.
void drawTypeSample(Surface &surface, int kind, int fillIndex);
