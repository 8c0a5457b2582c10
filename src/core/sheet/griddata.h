#pragma once

#include "gridcell.h"

#include <QString>
#include <vector>

enum class SortOrder { GenericAscending = 1, GenericDescending = 2 };

// The cell store of a grid, a plain value: cells with their formats, row
// heights and column widths in twips. Row 0 and column 0 are the fixed
// headers; data cells are 1..rows()-1 x 1..cols()-1. Copying, comparing and
// saving a sheet works on this value without any widget.
class GridData {
public:
    static constexpr int DefaultRowHeight = 300; // twips
    static constexpr int DefaultColWidth = 960;  // twips
    static constexpr int MaxCount = 4096;        // upper bound for rows and columns
    static constexpr int MaxSizeTwips = 32767;   // largest row height or column width

    explicit GridData(int rows = 2, int cols = 2,
                      const QString &fontName = QString::fromLatin1(DefaultCellFontName),
                      float fontSize = DefaultCellFontSize);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Changes the size; cells inside both sizes keep their contents, new cells
    // take the default font, new rows and columns the default sizes.
    void resize(int rows, int cols);

    bool contains(int row, int col) const
    {
        return row >= 0 && row < m_rows && col >= 0 && col < m_cols;
    }
    GridCell &cell(int row, int col)
    {
        return m_cells[std::size_t(row) * std::size_t(m_cols) + std::size_t(col)];
    }
    const GridCell &cell(int row, int col) const
    {
        return m_cells[std::size_t(row) * std::size_t(m_cols) + std::size_t(col)];
    }

    int rowHeight(int row) const { return m_rowHeights[std::size_t(row)]; }
    void setRowHeight(int row, int twips) { m_rowHeights[std::size_t(row)] = twips; }
    int colWidth(int col) const { return m_colWidths[std::size_t(col)]; }
    void setColWidth(int col, int twips) { m_colWidths[std::size_t(col)] = twips; }

    // The font new cells get (the grid's Font).
    QString defaultFontName() const { return m_fontName; }
    float defaultFontSize() const { return m_fontSize; }
    void setDefaultFont(const QString &name, float size);

    // Block text of the rectangle between two corners (in any order): the
    // cells of a row separated by tabs, rows by carriage returns.
    QString clipText(int row1, int col1, int row2, int col2) const;

    // Fills the rectangle between two corners from its upper-left cell with a
    // block text (rows separated by CR, LF or CR LF; cells by tabs). Rows and
    // cells of the block that fall outside the rectangle are dropped; cells of
    // the rectangle the block does not reach are left as they are.
    void setClipText(int row1, int col1, int row2, int col2, const QString &block);

    // Reorders the rows between row1 and row2 (any order) by the columns
    // between col1 and col2, leftmost key first. Two numbers compare as
    // numbers, other texts case-insensitively; numbers come before texts.
    // Amounts and percentages in the currency and percent forms of the user's
    // locale count as the numbers they show ("$1,100.00" as 1100). The
    // sort is stable. Whole rows of data cells move with their formats; the
    // fixed column 0 and the row heights stay in place.
    void sortRows(int row1, int row2, int col1, int col2, SortOrder order);

    bool operator==(const GridData &other) const = default;

private:
    int m_rows = 0;
    int m_cols = 0;
    QString m_fontName;
    float m_fontSize = DefaultCellFontSize;
    std::vector<GridCell> m_cells;
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
};
