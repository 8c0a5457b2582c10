#pragma once

#include "rounding.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The model speaks twips (1/1440 inch). At the screen's 96 dots per inch one
// pixel is 15 twips; conversions happen only at the widget and surface edges.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return int(roundHalfEven(twips / TwipsPerPixel));
}

inline int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QPoint twipsToPixels(int xTwips, int yTwips)
{
    return QPoint(twipsToPixels(xTwips), twipsToPixels(yTwips));
}

inline QSize twipsSizeToPixels(int widthTwips, int heightTwips)
{
    return QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

inline QRect twipsRectToPixels(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// A rectangle given in twips (left, top, width, height) in pixels.
inline QRect twipsRectToPixels(const QRect &twips)
{
    return twipsRectToPixels(twips.x(), twips.y(), twips.width(), twips.height());
}
