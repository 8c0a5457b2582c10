#pragma once

#include "core/sheet/selectionrect.h"

#include <functional>

class FlexGrid;
class QLineEdit;

// The selection of a grid as it stands: anchor and far corner.
SelectionRect selectionOf(const FlexGrid &grid);

// Walks the rectangle of a saved selection in four passes, so that every cell
// between the two corners is reached whichever way the selection was dragged:
//   1. rows R1 up to R2,   columns C1 up to C2
//   2. rows R1 down to R2, columns C1 down to C2
//   3. rows R2 down to R1, columns C1 down to C2
//   4. rows R1 down to R2, columns C2 down to C1
// (R1, C1 the anchor; R2, C2 the far corner; a loop whose start lies beyond
// its end in its direction runs zero times). Each visited cell is made the
// grid's current cell (Row, then Col) and cellAction runs on it; rowAction,
// when given, runs after the cells of each row of a pass. The corners are
// re-read from the selection for every row. Afterwards the current cell is
// the last one visited.
void SweepSelection(FlexGrid &grid, const SelectionRect &selection,
                    const std::function<void(FlexGrid &)> &cellAction,
                    const std::function<void(FlexGrid &)> &rowAction = {});

// Puts the current cell's text into the floating cell editor (when there is
// one), then restores the saved selection: Row, Col, RowSel, ColSel.
void ReSelect(FlexGrid &grid, const SelectionRect &selection, QLineEdit *txtCell);
