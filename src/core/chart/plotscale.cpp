/*
 * Turns a data maximum into a round axis maximum, and a value into its height on the chart.
 */
#include "plotscale.h"

#include "core/common/rounding.h"

#include <algorithm>

namespace {

constexpr std::int64_t LeastAxisMaximum = 10;
constexpr double ScaleHeight = 4725; // twips from the base line to ScaleTop

} // namespace

std::int64_t PlotScale::axisMaximumFor(std::int64_t dataMaximum)
{
    std::int64_t unit = 1; // 10^(digits - 1)
    // For 347 the unit stops at 100; for 0 it stays 1.
    while (dataMaximum / unit >= 10)
        unit *= 10;
    const std::int64_t firstDigit = std::max<std::int64_t>(0, dataMaximum / unit);
    return std::max(LeastAxisMaximum, (firstDigit + 1) * unit);
}

double PlotScale::valueY(double value) const
{
    const double top = ScaleTop == 0 ? 1.0 : double(ScaleTop);
    // With ScaleTop 480, the value 240 gives 3112.5 and so 3112.
    return roundHalfEven(BaseLineY - ScaleHeight / top * value);
}
