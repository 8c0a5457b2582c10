#pragma once

#include <QString>
#include <array>
#include <cstdint>

// A colour of the wizard's colour lists: its name and its 0x00BBGGRR value.
struct NamedColor {
    QString name;
    std::int32_t bgr = 0;
};

inline constexpr int ColorTableSize = 21;

// The 21 colours every colour list of the chart wizard offers, in list order:
// item i of a colour list (1..21) stands for entry i-1.
const std::array<NamedColor, ColorTableSize> &ColorTable();
