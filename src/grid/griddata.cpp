/*
 * Sizes the grid's cell store and fills new cells with the default font. Cells lie row by row in
 * one vector, beside one height per row and one width per column.
 */
#include "griddata.h"

#include <algorithm>

GridData::GridData(int rows, int cols, const QString &fontName, float fontSize)
    : m_fontName(fontName), m_fontSize(fontSize)
{
    resize(rows, cols);
}

void GridData::resize(int rows, int cols)
{
    // Clamped before the comparison, so an out-of-range request that ends at the present size
    // changes nothing.
    rows = std::clamp(rows, 0, MaxCount);
    cols = std::clamp(cols, 0, MaxCount);
    if (rows == m_rows && cols == m_cols)
        return;
    GridCell blank;
    blank.fontName = m_fontName;
    blank.fontSize = m_fontSize;
    // A cell's index depends on the column count, so cells must move to a new vector: row 1,
    // column 0 is index 3 with three columns but 4 with four.
    std::vector<GridCell> cells(std::size_t(rows) * std::size_t(cols), blank);
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(cell(r, c));
    m_cells = std::move(cells);
    m_rowHeights.resize(std::size_t(rows), DefaultRowHeight);
    m_colWidths.resize(std::size_t(cols), DefaultColWidth);
    m_rows = rows;
    m_cols = cols;
}

void GridData::setDefaultFont(const QString &name, float size)
{
    // Existing cells keep their font; blanks made by a later resize get this one.
    m_fontName = name;
    m_fontSize = size;
}
