/*
 * Stretches the data range to include zero, takes a round step near a fifth of it and widens both
 * ends to whole steps.
 */
#include "valueaxis.h"

#include <algorithm>
#include <cmath>

ValueAxis valueAxisFor(double lowest, double highest)
{
    double low = std::min(0.0, lowest);
    double high = std::max(0.0, highest);
    if (!std::isfinite(low) || !std::isfinite(high))
        return ValueAxis();
    // Equal ends would give a raw step of 0, which has no finite logarithm.
    if (high == low)
        high = low + 1;
    // For 0 to 37, raw is 7.4 and magnitude 1, so the step becomes 10 and the axis ends at 40.
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double step = (fraction <= 1   ? 1
                         : fraction <= 2 ? 2
                         : fraction <= 5 ? 5
                                         : 10) *
                        magnitude;
    ValueAxis axis;
    axis.step = step;
    axis.minimum = std::floor(low / step) * step;
    axis.maximum = std::ceil(high / step) * step;
    return axis;
}
