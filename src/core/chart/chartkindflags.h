#pragma once

// The kind of chart chosen for the wizard; at most one is true.
struct ChartKindFlags {
    bool BarChart = false;
    bool LineChart = false;
    bool CircleLineChart = false;
    bool SquareLineChart = false;

    bool operator==(const ChartKindFlags &other) const = default;
};
