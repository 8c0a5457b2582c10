/*
 * Prints the chart title, the X-axis title and the Y-axis title, the last one letter at a time
 * down the left side. Positions come from character counts and fixed estimates per character. The
 * public functions form pairs that differ only in the style layout they pass on. Font settings
 * stay in force between prints, so the drawing routines set a starting font before they apply the
 * styles of a row.
 */
#include "charttitles.h"

#include "common/numbertext.h"
#include "common/rounding.h"
#include "render/surface.h"
#include "stylelayout.h"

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
const QString DefaultYTitleSize = QStringLiteral("8");

// Counts code points, not QString's UTF-16 units, so a character stored as a surrogate pair counts
// once.
double characters(const QString &text)
{
    return double(text.toUcs4().size());
}

void startTitleFont(Surface &surface)
{
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(8);
}

// Colour, marks, name and size of a title row; an empty name or size cell
// keeps the font's name or size in force.
void applyTitleStyle(const ChartInputs &inputs, const StyleLayout &layout, int row,
                     Surface &surface)
{
    surface.setForeColor(layout.color(inputs.style, row));
    surface.setFontBold(layout.bold(inputs.style, row));
    surface.setFontUnderline(layout.underline(inputs.style, row));
    surface.setFontItalic(layout.italic(inputs.style, row));
    const QString name = layout.fontName(inputs.style, row);
    if (!name.isEmpty())
        surface.setFontName(name);
    const QString size = layout.fontSize(inputs.style, row);
    if (!size.isEmpty())
        surface.setFontSize(leadingNumber(size));
}

void drawTitles(const ChartInputs &inputs, const StyleLayout &layout, Surface &surface)
{
    const double middle = surface.Width() / 2.0;
    // Set once for both titles: an X-axis title whose name or size cell is empty takes over what
    // the chart title used.
    startTitleFont(surface);

    const QString title = StyleLayout::text(inputs.style, StyleRow::ChartTitle);
    // A title of 20 characters starts 500 + 17 * 20 = 840 units left of the middle.
    surface.setCurrentX(middle - ChartTitleShift - TitleCharWidth * characters(title));
    surface.setCurrentY(ChartTitleTop);
    applyTitleStyle(inputs, layout, StyleRow::ChartTitle, surface);
    surface.Print(title);

    const QString xTitle = StyleLayout::text(inputs.style, StyleRow::XAxisTitle);
    surface.setCurrentX(middle - XTitleShift - TitleCharWidth * characters(xTitle));
    surface.setCurrentY(XTitleTop);
    applyTitleStyle(inputs, layout, StyleRow::XAxisTitle, surface);
    surface.Print(xTitle);
}

void drawYTitle(const ChartInputs &inputs, const StyleLayout &layout, Surface &surface)
{
    const QString title = StyleLayout::text(inputs.style, StyleRow::YAxisTitle);
    const QList<uint> letters = title.toUcs4();
    // Each letter moves the start up by 95 units: on a surface 8000 high, 10 letters start at 4000
    // - 900 - 950 = 2150.
    double y = roundHalfEven(surface.Height() / 2.0 - YTitleShift -
                             YTitleCharHeight * double(letters.size()));
    startTitleFont(surface);
    applyTitleStyle(inputs, layout, StyleRow::YAxisTitle, surface);
    // An empty title leaves the size cell as it is, though the font has already been changed.
    if (letters.isEmpty())
        return;
    const int row = StyleRow::YAxisTitle;
    // The inputs are const but their style member is a reference, so this writes into the caller's
    // grid. A size cell outside the grid is not written; the default then serves only for the
    // spacing below.
    if (layout.fontSize(inputs.style, row).isEmpty() &&
        inputs.style.contains(row, layout.fontSizeColumn))
        inputs.style.cell(row, layout.fontSizeColumn).text = DefaultYTitleSize;
    const QString sizeText = layout.fontSize(inputs.style, row);
    // Size 8 puts the letters 22 * 8 = 176 units apart.
    const double advance = roundHalfEven(
        YTitleAdvancePerPoint * leadingNumber(sizeText.isEmpty() ? DefaultYTitleSize : sizeText));
    for (const uint letter : letters) {
        surface.setCurrentX(YTitleLeft);
        surface.setCurrentY(y);
        // A code point above U+FFFF becomes two UTF-16 units, which have to be printed together.
        surface.Print(QStringView(QChar::fromUcs4(char32_t(letter))).toString());
        y += advance;
    }
}

} // namespace

void Titles(const ChartInputs &inputs, Surface &surface)
{
    drawTitles(inputs, BarStyleLayout, surface);
}

void Titles1(const ChartInputs &inputs, Surface &surface)
{
    drawTitles(inputs, LineStyleLayout, surface);
}

void YTitle(const ChartInputs &inputs, Surface &surface)
{
    drawYTitle(inputs, BarStyleLayout, surface);
}

void YTitle1(const ChartInputs &inputs, Surface &surface)
{
    drawYTitle(inputs, LineStyleLayout, surface);
}
