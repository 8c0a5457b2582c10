/*
 * Answers the drawing routines' questions about the data grid and the per-series tables, replacing
 * whatever is missing or out of range with a value that can be drawn.
 */
#include "chartinputs.h"

#include "common/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int DefaultPattern = 2; // "None": a transparent interior
constexpr int PatternCount = 8;
constexpr int DefaultLineWidth = 1;
constexpr int MaxLineWidth = 10;

} // namespace

int ChartInputs::seriesCount() const
{
    // Row 0 is the header, so four rows give three series; a grid without rows gives 0, not -1.
    return std::max(0, data.rows() - 1);
}

int ChartInputs::categoryCount() const
{
    return std::max(0, data.cols() - 1);
}

double ChartInputs::value(int series, int category) const
{
    if (!data.contains(series, category))
        return 0;
    return std::clamp(leadingNumber(data.cell(series, category).text),
                      double(std::numeric_limits<std::int32_t>::min()),
                      double(std::numeric_limits<std::int32_t>::max()));
}

FillStyle ChartInputs::seriesFillStyle(int series) const
{
    int pattern = DefaultPattern;
    if (series >= 1 && std::size_t(series) <= fillStyles.size()) {
        const std::optional<double> number = wholeNumber(fillStyles[std::size_t(series - 1)]);
        // The range is tested before the conversion to int, and a fraction is refused too.
        if (number && *number >= 1 && *number <= PatternCount && std::trunc(*number) == *number)
            pattern = int(*number);
    }
    // Patterns count from 1 and FillStyle from 0: the default 2 becomes FillStyle(1).
    return FillStyle(pattern - 1);
}

int ChartInputs::seriesLineWidth(int series) const
{
    if (series >= 1 && std::size_t(series) <= lineWidths.size()) {
        const int width = lineWidths[std::size_t(series - 1)];
        if (width >= 1 && width <= MaxLineWidth)
            return width;
    }
    return DefaultLineWidth;
}
