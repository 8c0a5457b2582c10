#pragma once

#include <random>

// The source of the legend preview's colours: a pseudo-random sequence with
// a fixed seed, so every program start draws the same colours. Each draw is
// uniform over the colour numbers 1 to 20 (ColorTable entries).
class LegendColorGenerator {
public:
    static constexpr int Lowest = 1;
    static constexpr int Highest = 20;

    // The next colour number: the integer part of 20 times a uniform number
    // in [0, 1), plus 1.
    int next();

private:
    std::minstd_rand m_engine; // default seed 1
};
