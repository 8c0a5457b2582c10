/*
 * Scales each engine draw to a colour number; a unit of 0.5 gives floor(20 * 0.5) + 1 = 11.
 */
#include "legendcolorgenerator.h"

#include <cmath>

int LegendColorGenerator::next()
{
    // minstd_rand yields 1 .. 2^31 - 2; this maps it onto [0, 1).
    const double span = double(std::minstd_rand::max() - std::minstd_rand::min() + 1);
    const double unit = double(m_engine() - std::minstd_rand::min()) / span;
    return int(std::floor((Highest - Lowest + 1) * unit)) + Lowest;
}
