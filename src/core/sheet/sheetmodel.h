#pragma once

#include "griddata.h"
#include "selectionrect.h"

#include <QObject>

// What one change of a sheet touched: a block of cells (corners in order,
// Row <= RowSel and Col <= ColSel), and whether row heights, column widths or
// the sheet's shape changed with it, which moves every cell on the screen.
struct SheetChange {
    SelectionRect Cells;
    bool Sizes = false;

    bool operator==(const SheetChange &other) const = default;
};

// A cell with its place on the sheet.
struct PlacedCell {
    int Row = 0;
    int Col = 0;
    GridCell Cell;
};

// One sheet's cells, their formats, the row heights and the column widths.
// Every change goes through these operations, and each announces what it
// touched in changed(); the grids that show the sheet are views of it and
// hold no cells of their own.
class SheetModel : public QObject {
    Q_OBJECT

public:
    explicit SheetModel(const GridData &data = GridData(2, 2), QObject *parent = nullptr);

    const GridData &data() const { return m_data; }
    // Replaces the whole sheet.
    void setData(const GridData &data);

    void resize(int rows, int cols);
    // One field of one cell. Nothing happens, and nothing is announced, when
    // the cell is outside the sheet or holds the value already.
    template <typename T> void setCellField(int row, int col, T GridCell::*field, const T &value)
    {
        if (!m_data.contains(row, col) || m_data.cell(row, col).*field == value)
            return;
        m_data.cell(row, col).*field = value;
        announceCell(row, col);
    }
    // The picture of a cell is announced even when it is the same.
    void setCellPicture(int row, int col, const QImage &picture);
    // Negative sizes and places outside the sheet are refused; a size the
    // row or column has already is not announced again.
    void setRowHeight(int row, int twips);
    void setColWidth(int col, int twips);
    // The font of cells that have none of their own; a look, not an edit.
    void setDefaultFont(const QString &name, float size);

    // The block between two corners as the clipboard's text, and its
    // reverse; see GridData.
    void setClipText(const SelectionRect &block, const QString &text);
    void sortRows(const SelectionRect &block, SortOrder order);
    // Puts each cell in its place and leaves in its entry the cell it
    // replaced; announced once, as the block around them. Places outside the
    // sheet are skipped.
    void exchangeCells(std::vector<PlacedCell> &cells);

signals:
    void changed(const SheetChange &change);

private:
    void announceCell(int row, int col);
    void announceBlock(const SelectionRect &block);
    void announceWhole();

    GridData m_data;
};
