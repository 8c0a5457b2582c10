/*
 * Looks up chart values in the data grid, the style grid and the series tables, and falls back to
 * a default where an entry is not there. The style getters take their column from the layout, so
 * one row number serves the bar and the line grid alike. Texts, marks and fonts go through
 * styleText, while colours are the back colour of a cell. The reader holds references and caches
 * nothing, so the inputs and the layout must outlive it.
 */
#include "chartreader.h"

#include "core/common/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int DefaultPattern = 2; // "None": a transparent interior
constexpr int PatternCount = 8;
constexpr int DefaultLineWidth = 1;
constexpr int MaxLineWidth = 10;
const QString DefaultYTitleSize = QStringLiteral("8");

// A size as the style grid holds it: none when the cell is empty, else the
// number its text starts with, as the drawing has always read it.
std::optional<double> pointsOf(const QString &size)
{
    // No size and size 0 must stay apart: applyTitleStyle leaves the font size alone for the first
    // and sets it for the second.
    if (size.isEmpty())
        return std::nullopt;
    return leadingNumber(size);
}

} // namespace

int ChartReader::seriesCount() const
{
    // A grid without any rows would otherwise count as -1 series.
    return std::max(0, m_inputs.dataGrid.rows() - 1);
}

int ChartReader::categoryCount() const
{
    return std::max(0, m_inputs.dataGrid.cols() - 1);
}

double ChartReader::value(int series, int category) const
{
    if (!m_inputs.dataGrid.contains(series, category))
        return 0;
    // Text that starts with 5000000000 reads as 2147483647. The value is limited but not rounded
    // here.
    return std::clamp(leadingNumber(m_inputs.dataGrid.cell(series, category).text),
                      double(std::numeric_limits<std::int32_t>::min()),
                      double(std::numeric_limits<std::int32_t>::max()));
}

FillStyle ChartReader::seriesFillStyle(int series) const
{
    int pattern = DefaultPattern;
    if (series >= 1 && std::size_t(series) <= m_inputs.seriesFillStyles.size()) {
        // The table holds text, so an entry may be empty, no number, or outside 1 to 8; each of
        // these keeps the default. Text "3" gives fill style 2, and "9" gives the default's 1.
        const std::optional<double> number =
            wholeNumber(m_inputs.seriesFillStyles[std::size_t(series - 1)]);
        if (number && *number >= 1 && *number <= PatternCount && std::trunc(*number) == *number)
            pattern = int(*number);
    }
    return FillStyle(pattern - 1);
}

int ChartReader::seriesLineWidth(int series) const
{
    if (series >= 1 && std::size_t(series) <= m_inputs.seriesLineWidths.size()) {
        // A table that was not loaded holds zeros, which lie outside 1 to 10 and so give width 1.
        const int width = m_inputs.seriesLineWidths[std::size_t(series - 1)];
        if (width >= 1 && width <= MaxLineWidth)
            return width;
    }
    return DefaultLineWidth;
}

QString ChartReader::styleText(int row, int column) const
{
    const GridData &style = m_inputs.styleGrid;
    // The check lets callers ask for rows the grid lacks, as the line legend may when the name
    // list is longer than the grid.
    return style.contains(row, column) ? style.cell(row, column).text : QString();
}

QString ChartReader::text(int row) const
{
    return styleText(row, m_layout.nameCol);
}

std::int32_t ChartReader::color(int row) const
{
    const GridData &style = m_inputs.styleGrid;
    // The 0 for a missing cell is also the number of black, so a caller cannot tell the two apart.
    return style.contains(row, m_layout.colorCol) ? style.cell(row, m_layout.colorCol).backColor
                                                  : 0;
}

std::int32_t ChartReader::fillColor(int row) const
{
    const GridData &style = m_inputs.styleGrid;
    // A negative column marks a layout without fill colours; it is tested first so that the grid
    // is not asked for it.
    return m_layout.fillColorCol >= 0 && style.contains(row, m_layout.fillColorCol)
               ? style.cell(row, m_layout.fillColorCol).backColor
               : 0;
}

bool ChartReader::bold(int row) const
{
    // Any text in the cell counts as set, even a single blank.
    return !styleText(row, m_layout.boldCol).isEmpty();
}

bool ChartReader::underline(int row) const
{
    return !styleText(row, m_layout.underlineCol).isEmpty();
}

bool ChartReader::italic(int row) const
{
    return !styleText(row, m_layout.italicCol).isEmpty();
}

QString ChartReader::fontName(int row) const
{
    return styleText(row, m_layout.fontNameCol);
}

std::optional<double> ChartReader::fontSize(int row) const
{
    return pointsOf(styleText(row, m_layout.fontSizeCol));
}

QString ChartReader::yTitleSize() const
{
    const QString size = styleText(StyleRows::YAxisTitle, m_layout.fontSizeCol);
    // The default applies only when there is a title to draw. With neither size nor title the
    // result stays empty, and yTitlePoints then returns nothing.
    if (size.isEmpty() && !text(StyleRows::YAxisTitle).isEmpty())
        return DefaultYTitleSize;
    return size;
}

std::optional<double> ChartReader::yTitlePoints() const
{
    // Both drawYTitle and finishChart take the size from here, so the size kept is the size drawn.
    return pointsOf(yTitleSize());
}
