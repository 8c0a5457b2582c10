/*
 * Wraps a GridData value so that edits are followed by a changed signal naming the touched block.
 * Each operation alters m_data first and emits afterwards, so a directly connected slot already
 * reads the new state. Sizes is true for row heights, column widths, resizing and replacing the
 * sheet, and false for cell edits. setDefaultFont emits nothing.
 */
#include "sheetmodel.h"

#include <algorithm>

namespace {

SelectionRect ordered(const SelectionRect &block)
{
    return {std::min(block.Row, block.RowSel), std::min(block.Col, block.ColSel),
            std::max(block.Row, block.RowSel), std::max(block.Col, block.ColSel)};
}

} // namespace

SheetModel::SheetModel(const GridData &data, QObject *parent) : QObject(parent), m_data(data) {}

void SheetModel::setData(const GridData &data)
{
    m_data = data;
    announceWhole();
}

void SheetModel::resize(int rows, int cols)
{
    m_data.resize(rows, cols);
    // Announced even when the size stays the same.
    announceWhole();
}

void SheetModel::setCellPicture(int row, int col, const QImage &picture)
{
    if (!m_data.contains(row, col))
        return;
    m_data.cell(row, col).picture = picture;
    announceCell(row, col);
}

void SheetModel::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= m_data.rows() || twips < 0 || m_data.rowHeight(row) == twips)
        return;
    m_data.setRowHeight(row, twips);
    emit changed({{row, 0, row, std::max(m_data.cols() - 1, 0)}, true});
}

void SheetModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_data.cols() || twips < 0 || m_data.colWidth(col) == twips)
        return;
    m_data.setColWidth(col, twips);
    emit changed({{0, col, std::max(m_data.rows() - 1, 0), col}, true});
}

void SheetModel::setDefaultFont(const QString &name, float size)
{
    m_data.setDefaultFont(name, size);
}

void SheetModel::setClipText(const SelectionRect &block, const QString &text)
{
    m_data.setClipText(block.Row, block.Col, block.RowSel, block.ColSel, text);
    announceBlock(block);
}

void SheetModel::sortRows(const SelectionRect &block, SortOrder order)
{
    m_data.sortRows(block.Row, block.RowSel, block.Col, block.ColSel, order);
    announceBlock(block);
}

void SheetModel::exchangeCells(std::vector<PlacedCell> &cells)
{
    // Starts inverted, so the first placed cell sets all four bounds through min and max, and
    // RowSel stays -1 when every place was skipped. Cells at (2,3) and (5,1) give rows 2 to 5,
    // columns 1 to 3.
    SelectionRect around{m_data.rows(), m_data.cols(), -1, -1};
    for (PlacedCell &placed : cells) {
        if (!m_data.contains(placed.Row, placed.Col))
            continue;
        // After the swap the entry holds the old cell, so a second call with the same list
        // restores the sheet, provided no place is listed twice.
        std::swap(m_data.cell(placed.Row, placed.Col), placed.Cell);
        around = {std::min(around.Row, placed.Row), std::min(around.Col, placed.Col),
                  std::max(around.RowSel, placed.Row), std::max(around.ColSel, placed.Col)};
    }
    if (around.RowSel >= 0)
        announceBlock(around);
}

void SheetModel::announceCell(int row, int col)
{
    emit changed({{row, col, row, col}, false});
}

void SheetModel::announceBlock(const SelectionRect &block)
{
    emit changed({ordered(block), false});
}

void SheetModel::announceWhole()
{
    // std::max keeps the corners in order for a sheet without rows or columns: the last index is
    // then given as 0, not -1.
    emit changed({{0, 0, std::max(m_data.rows() - 1, 0), std::max(m_data.cols() - 1, 0)}, true});
}
