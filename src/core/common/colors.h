#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as 0x00BBGGRR integers in the model and in documents.
// A value with the high bit set is a reference to a system colour; the one the
// program uses is the button face.
inline constexpr std::int32_t ButtonFaceColorRef = std::int32_t(0x8000000F);

inline constexpr std::int32_t White = 0x00FFFFFF;
inline constexpr std::int32_t Black = 0x00000000;

// The QColor of an 0x00BBGGRR value; system colour references resolve through
// the application's palette.
QColor colorFromBgr(std::int32_t bgr);

// The 0x00BBGGRR value of an opaque QColor.
std::int32_t bgrFromColor(const QColor &color);

inline constexpr std::int32_t bgr(int red, int green, int blue)
{
    return std::int32_t(red | (green << 8) | (blue << 16));
}
