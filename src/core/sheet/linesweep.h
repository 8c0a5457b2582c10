#pragma once

#include <array>
#include <functional>

// The walks over a single line of indices (the rows or the columns of a
// selection) that the size commands use. Like the cell sweep they run four
// passes, so that every index between the anchor and the far corner is
// reached whichever way the selection was dragged; some are visited more than
// once. Each pass starts at the anchor or at the far corner and steps towards
// the other end, inclusive; a pass whose start lies beyond its end in its
// direction runs zero times.
struct LinePass {
    bool fromAnchor; // start at the anchor (true) or at the far corner
    int step;        // +1 or -1
};

using LinePasses = std::array<LinePass, 4>;

// Row heights: A up to F, A down to F, F down to A, A down to F
// (A the anchor row, F the far corner's row).
inline constexpr LinePasses RowSizePasses{{{true, +1}, {true, -1}, {false, -1}, {true, -1}}};

// Column widths: A up to F, A down to F, A down to F, F down to A.
inline constexpr LinePasses ColumnSizePasses{{{true, +1}, {true, -1}, {true, -1}, {false, -1}}};

// Runs the passes from anchor to farCorner, calling visit with each index in
// the order visited.
void sweepLine(int anchor, int farCorner, const LinePasses &passes,
               const std::function<void(int)> &visit);
