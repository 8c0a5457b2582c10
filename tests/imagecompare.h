#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

// The largest difference of a colour channel between two images of one size:
// 0 for equal pixels, 255 for black against white. Glyphs placed from
// another origin differ only in their smoothing, by a fraction of that.
inline int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}
