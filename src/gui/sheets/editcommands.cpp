/*
 * Carries out the edit commands on whichever grid is ActiveSheet at the time of the call. Copy
 * measures the selection through Direction() and puts the text on the clipboard with its row and
 * column counts. Paste tries that text form first and falls back to tables from other programs;
 * both ways size the selection to the block before handing it to the grid, and then show the
 * current cell's text in the edit line.
 */
#include "editcommands.h"

#include "core/common/cellname.h"
#include "core/sheet/clipboardtext.h"
#include "core/sheet/foreigntable.h"
#include "flexgrid.h"
#include "gui/kit/globals.h"
#include "selectionsweep.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>

#include <algorithm>
#include <cstdlib>

EditCommands::EditCommands(Globals &globals, QLineEdit *txtCell, QLineEdit *txtEdit)
    : m_globals(globals), m_txtCell(txtCell), m_txtEdit(txtEdit)
{
}

void EditCommands::Direction()
{
    const FlexGrid &grid = *m_globals.ActiveSheet;
    // The selection may run upwards or to the left, hence the absolute difference; both ends
    // count. From Row 5 to RowSel 2 gives |2 - 5| + 1 = 4 rows.
    m_globals.SelectionRowCount = std::abs(grid.RowSel() - grid.Row()) + 1;
    m_globals.SelectionColCount = std::int16_t(std::abs(grid.ColSel() - grid.Col()) + 1);
}

void EditCommands::Copy(QClipboard *clipboard)
{
    // Must come first: the counts passed with the text below are the ones it stores in the
    // globals.
    Direction();
    clipboard->setMimeData(clipboardMimeData(
        m_globals.ActiveSheet->Clip(), m_globals.SelectionRowCount, m_globals.SelectionColCount));
}

void EditCommands::CutToClipboard(QClipboard *clipboard)
{
    // Copied before clearing, since Cut() empties the cells and does not touch the clipboard.
    Copy(clipboard);
    Cut();
}

void EditCommands::Cut()
{
    FlexGrid &grid = *m_globals.ActiveSheet;
    // Saved before any cell is written; the loops and ReSelect() work from this saved rectangle,
    // not from the grid's current state.
    m_globals.SavedSelection = selectionOf(grid);
    const SelectionRect &s = m_globals.SavedSelection;
    for (int r = std::min(s.Row, s.RowSel); r <= std::max(s.Row, s.RowSel); ++r)
        for (int c = std::min(s.Col, s.ColSel); c <= std::max(s.Col, s.ColSel); ++c)
            grid.setTextMatrix(r, c, QString());
    ReSelect(grid, s, m_txtCell);
}

bool EditCommands::Paste(const QClipboard *clipboard)
{
    const std::optional<PasteBlock> paste = readPasteText(clipboard->text());
    if (!paste)
        return PasteForeign(clipboard);
    FlexGrid &grid = *m_globals.ActiveSheet;
    // The block starts at the current cell. Three rows pasted at row 4 end at 4 + 3 - 1 = 6, which
    // must not exceed the last index, Rows() - 1.
    const int lastRow = grid.Row() + paste->rowCount - 1;
    if (lastRow > grid.Rows() - 1)
        return false;
    grid.setRowSel(lastRow);
    const int lastCol = grid.Col() + paste->colCount - 1;
    if (lastCol > grid.Cols() - 1)
        return false;
    grid.setColSel(lastCol);
    grid.setClip(paste->block);
    if (m_txtEdit)
        m_txtEdit->setText(grid.Text());
    return true;
}

bool EditCommands::PasteForeign(const QClipboard *clipboard)
{
    const QMimeData *contents = clipboard->mimeData();
    // The clipboard may offer no data object at all; that is treated like contents without a
    // table, and the paste ends silently.
    const std::optional<ForeignTable> table = contents ? foreignTable(*contents) : std::nullopt;
    if (!table)
        return false;
    FlexGrid &grid = *m_globals.ActiveSheet;
    const int lastRow = grid.Row() + table->rowCount() - 1;
    const int lastCol = grid.Col() + table->colCount() - 1;
    // Both directions are checked before the selection is touched, so a refused table leaves
    // selection and cells as they were.
    if (lastRow > grid.Rows() - 1 || lastCol > grid.Cols() - 1) {
        QMessageBox::warning(
            grid.window(), QObject::tr("Tabro WorkSheet"),
            QObject::tr("The copied table has %1 rows and %2 columns: from cell %3 it reaches "
                        "past the sheet, so nothing was pasted.")
                .arg(table->rowCount())
                .arg(table->colCount())
                .arg(cellName(grid.Row(), grid.Col())));
        return false;
    }
    grid.setRowSel(lastRow);
    grid.setColSel(lastCol);
    grid.setClip(table->blockText());
    if (m_txtEdit)
        m_txtEdit->setText(grid.Text());
    return true;
}

void EditCommands::SelectAll()
{
    FlexGrid &grid = *m_globals.ActiveSheet;
    // The selection is anchored at row 1, column 1, leaving out row 0 and column 0, and then
    // stretched to the last cell.
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(grid.Rows() - 1);
    grid.setColSel(grid.Cols() - 1);
}

void EditCommands::Sort(int order)
{
    m_globals.ActiveSheet->setSort(order);
}
