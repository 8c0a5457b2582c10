#pragma once

#include <cstdint>

// A selection as the grid holds it: the anchor (the current cell) and the far
// corner, which may lie above or left of the anchor.
struct SelectionRect {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::int32_t RowSel = 0;
    std::int32_t ColSel = 0;

    bool operator==(const SelectionRect &other) const = default;
};
