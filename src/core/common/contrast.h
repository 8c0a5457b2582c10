#pragma once

#include <QColor>

// Contrast between two colours as readers of a screen see it: the ratio of
// the lighter colour's relative luminance to the darker one's, each plus
// 0.05, from 1 (the same) to 21 (black on white). Text is readable on its
// background from MinimumTextContrast on.
inline constexpr double MinimumTextContrast = 4.5;

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(const QColor &color);
double contrastRatio(const QColor &a, const QColor &b);

// preferred when it is readable on background; else black or white,
// whichever contrasts more with it.
QColor readableTextColor(const QColor &background, const QColor &preferred);
