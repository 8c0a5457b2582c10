#pragma once

#include <cstdint>

// The scale one chart drawing shares between its steps: PreviewGraph sets the
// category step and the maxima, DataPrint the value of the top label, DrawLine
// the point spacing. The maxima are kept in 64 bits, so that data up to the
// 32-bit limit scales (ScaleTop 3,600,000,000 for 2,147,483,647).
struct PlotScale {
    static constexpr int PlotLeft = 1400;     // twips, the left edge of the plot frame
    static constexpr double BaseLineY = 5475; // twips, where the value 0 is drawn

    int CategoryStep = 0;         // twips per category slot of the bar layout
    std::int64_t DataMaximum = 0; // largest data value, rounded; 0 when none is above 0
    std::int64_t AxisMaximum = 0; // ten value-label steps
    std::int64_t ScaleTop = 0;    // value of the topmost label, drawn at y 750
    int LineStep = 0;             // twips between the points of a line chart
    int CategoryCounter = 0;      // categories visited by DataPrint, then by DrawBar

    // The data maximum rounded up to (first digit + 1) x 10^(digits - 1), at least 10:
    // 347 -> 400, 999 -> 1000, 5 -> 10, 25,000,000 -> 30,000,000.
    static std::int64_t axisMaximumFor(std::int64_t dataMaximum);
    // The y of a value: 5475 for 0 (the base line), 750 for ScaleTop (a
    // ScaleTop of 0 counts as 1), rounded half to even.
    double valueY(double value) const;
};
