#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Every conversion of a computed value to an integer rounds to the nearest
// integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to-nearest-even
}

// Rounds half to even and converts; nullopt when the result does not fit in 32 bits.
inline std::optional<std::int32_t> toInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<std::int32_t>::min()) ||
        rounded > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(rounded);
}
