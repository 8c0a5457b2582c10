/*
 * Captures a grid's selection, walks its cells and puts it back. SweepSelection runs sweepPass
 * four times with different directions, and the loop conditions decide which passes find cells, so
 * callers need not sort the corners. The walk moves the grid's current cell, which is why the
 * selection travels as a separate SelectionRect that ReSelect can restore.
 */
#include "selectionsweep.h"

#include "flexgrid.h"

#include <QLineEdit>

SelectionRect selectionOf(const FlexGrid &grid)
{
    return SelectionRect{grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
}

namespace {

// One pass: a row loop around a column loop, both inclusive; a step of +1
// runs while the index is not above its end, -1 while it is not below it.
void sweepPass(FlexGrid &grid, int rowFrom, int rowTo, int rowStep, const SelectionRect &selection,
               bool columnsFromAnchor, const std::function<void(FlexGrid &)> &cellAction,
               const std::function<void(FlexGrid &)> &rowAction, int colStep)
{
    for (int r = rowFrom; rowStep > 0 ? r <= rowTo : r >= rowTo; r += rowStep) {
        const int colFrom = columnsFromAnchor ? selection.Col : selection.ColSel;
        const int colTo = columnsFromAnchor ? selection.ColSel : selection.Col;
        for (int c = colFrom; colStep > 0 ? c <= colTo : c >= colTo; c += colStep) {
            grid.setRow(r);
            grid.setCol(c);
            cellAction(grid);
        }
        if (rowAction)
            rowAction(grid);
    }
}

} // namespace

// With rows 2 to 4 and columns 1 to 3, pass 1 visits all nine cells, while pass 3 finds no column
// yet still runs rowAction for its three rows. A single-cell selection is visited by all four
// passes, so cellAction runs on it four times.
void SweepSelection(FlexGrid &grid, const SelectionRect &selection,
                    const std::function<void(FlexGrid &)> &cellAction,
                    const std::function<void(FlexGrid &)> &rowAction)
{
    const int r1 = selection.Row;
    const int r2 = selection.RowSel;
    sweepPass(grid, r1, r2, +1, selection, true, cellAction, rowAction, +1);
    sweepPass(grid, r1, r2, -1, selection, true, cellAction, rowAction, -1);
    sweepPass(grid, r2, r1, -1, selection, true, cellAction, rowAction, -1);
    sweepPass(grid, r1, r2, -1, selection, false, cellAction, rowAction, -1);
}

void ReSelect(FlexGrid &grid, const SelectionRect &selection, QLineEdit *txtCell)
{
    if (txtCell)
        txtCell->setText(grid.Text());
    grid.setRow(selection.Row);
    grid.setCol(selection.Col);
    grid.setRowSel(selection.RowSel);
    grid.setColSel(selection.ColSel);
}
