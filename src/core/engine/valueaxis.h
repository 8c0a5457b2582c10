#pragma once

// The value axis of a chart: from a round minimum to a round maximum in
// round steps (1, 2 or 5 times a power of ten), about five steps over the
// data, always including 0.
struct ValueAxis {
    double minimum = 0;
    double maximum = 1;
    double step = 0.2;
};

ValueAxis valueAxisFor(double lowest, double highest);
