/*
 * Draws the chart and X-axis titles as lines of text and the Y-axis title as a column of single
 * letters. The four public functions just choose the bar or line layout for drawTitles and
 * drawYTitle. The surface's font stays in force between prints, so each of these two starts from a
 * fixed font and then lays the row's own style over it. Start positions are worked out from the
 * surface's size and the number of characters.
 */
#include "charttitles.h"

#include "chartreader.h"
#include "core/common/rounding.h"
#include "surface.h"

namespace {

constexpr int TitleCharWidth = 17;   // twips, an estimate: texts are not measured
constexpr int YTitleCharHeight = 95; // twips
constexpr int ChartTitleTop = 150;
constexpr int ChartTitleShift = 500;
constexpr int XTitleTop = 6000;
constexpr int XTitleShift = 900;
constexpr int YTitleShift = 900;
constexpr int YTitleLeft = 200;
constexpr int YTitleAdvancePerPoint = 22;

double characters(const QString &text)
{
    // Counts whole code points, so a character that QString stores as two 16-bit units counts
    // once.
    return double(text.toUcs4().size());
}

// Sets a known name and size, since a style row may leave either out. The marks and the colour
// need no start value because applyTitleStyle sets them each time.
void startTitleFont(Surface &surface)
{
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(8);
}

// Colour, marks, name and size of a title row; an empty name or size keeps
// the font's name or size in force.
void applyTitleStyle(const ChartReader &chart, int row, std::optional<double> size,
                     Surface &surface)
{
    surface.setForeColor(chart.color(row));
    surface.setFontBold(chart.bold(row));
    surface.setFontUnderline(chart.underline(row));
    surface.setFontItalic(chart.italic(row));
    const QString name = chart.fontName(row);
    if (!name.isEmpty())
        surface.setFontName(name);
    // A size of 0 is still passed on; only a missing one is skipped.
    if (size)
        surface.setFontSize(*size);
}

void drawTitle(const ChartReader &chart, int row, double left, double top, Surface &surface)
{
    surface.setCurrentX(left);
    surface.setCurrentY(top);
    applyTitleStyle(chart, row, chart.fontSize(row), surface);
    surface.Print(chart.text(row));
}

void drawTitles(const ChartReader &chart, Surface &surface)
{
    const double middle = surface.Width() / 2.0;
    // Set once for both titles, so an X-axis title without its own font name or size takes over
    // what the chart title left in force.
    startTitleFont(surface);
    // On a surface 12000 wide a title of 10 characters starts at 6000 - 500 - 170 = 5330.
    drawTitle(chart, StyleRows::ChartTitle,
              middle - ChartTitleShift -
                  TitleCharWidth * characters(chart.text(StyleRows::ChartTitle)),
              ChartTitleTop, surface);
    drawTitle(chart, StyleRows::XAxisTitle,
              middle - XTitleShift - TitleCharWidth * characters(chart.text(StyleRows::XAxisTitle)),
              XTitleTop, surface);
}

void drawYTitle(const ChartReader &chart, Surface &surface)
{
    const QList<uint> letters = chart.text(StyleRows::YAxisTitle).toUcs4();
    // The longer the title, the higher it starts: on a surface 8000 high, 5 letters start at 4000
    // - 900 - 475 = 2625.
    double y = roundHalfEven(surface.Height() / 2.0 - YTitleShift -
                             YTitleCharHeight * double(letters.size()));
    const std::optional<double> size = chart.yTitlePoints();
    startTitleFont(surface);
    applyTitleStyle(chart, StyleRows::YAxisTitle, size, surface);
    // Size 8 moves each letter down by 176. The size is missing only when the title is empty, so
    // the 0 used in its place has no letter to move.
    const double advance = roundHalfEven(YTitleAdvancePerPoint * size.value_or(0));
    for (const uint letter : letters) {
        // Both coordinates are set again for each letter, so the column does not depend on where
        // Print leaves the position.
        surface.setCurrentX(YTitleLeft);
        surface.setCurrentY(y);
        surface.Print(QStringView(QChar::fromUcs4(char32_t(letter))).toString());
        y += advance;
    }
}

} // namespace

void Titles(const ChartDrawInputs &inputs, Surface &surface)
{
    drawTitles(ChartReader(inputs, StyleLayout::bar()), surface);
}

void Titles1(const ChartDrawInputs &inputs, Surface &surface)
{
    drawTitles(ChartReader(inputs, StyleLayout::line()), surface);
}

void YTitle(const ChartDrawInputs &inputs, Surface &surface)
{
    drawYTitle(ChartReader(inputs, StyleLayout::bar()), surface);
}

void YTitle1(const ChartDrawInputs &inputs, Surface &surface)
{
    drawYTitle(ChartReader(inputs, StyleLayout::line()), surface);
}
