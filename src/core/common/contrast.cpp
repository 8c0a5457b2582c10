/*
 * Measures contrast from linear-light luminance and uses it to choose a text colour. The ratio
 * sorts its two luminances, so the order of the arguments does not matter.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel (0..1) in linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColor(const QColor &background, const QColor &preferred)
{
    if (contrastRatio(preferred, background) >= MinimumTextContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black. The two ratios multiply to 21, so the larger is at least 4.58 and meets
    // the minimum.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}
