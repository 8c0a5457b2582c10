#pragma once

#include "grid/griddata.h"

#include <QString>
#include <cstdint>

// Fixed rows of the wizard's style grids; series s has row FirstSeries - 1 + s.
namespace StyleRow {
inline constexpr int ChartTitle = 1;
inline constexpr int XAxisTitle = 2;
inline constexpr int YAxisTitle = 3;
inline constexpr int Background = 4;       // "Background Color of Graph"
inline constexpr int BorderAndGrid = 5;    // "Border and GridLines Color"
inline constexpr int InsideBackground = 6; // "Inside Background Color of Graph"
inline constexpr int FirstSeries = 7;
} // namespace StyleRow

// Where a style grid keeps each style: the bar layout (ColorGrid) and the line
// layout (GridLine) differ only in their columns and in a few drawing
// details, all of which are named here so that every routine reading a style
// grid works for both. Column 1 holds the title texts and series names in both.
struct StyleLayout {
    int colorColumn;     // the cell's background colour
    int boldColumn;      // bold when the cell is not empty
    int underlineColumn; // underlined when the cell is not empty
    int italicColumn;    // italic when the cell is not empty
    int fontNameColumn;
    int fontSizeColumn;  // points, as typed
    int fillColorColumn; // pattern fill colour (cell background); 0 when the layout has none
    // The legend has one entry per data row (bar layout) or per series list entry (line layout).
    bool legendCountsDataRows;

    bool hasPatterns() const { return fillColorColumn != 0; }

    // Reading the cells of one row; cells outside the grid read as empty, colour 0.
    static QString text(const GridData &style, int row, int column);
    static QString text(const GridData &style, int row) { return text(style, row, 1); }
    static std::int32_t backColor(const GridData &style, int row, int column);
    std::int32_t color(const GridData &style, int row) const;
    std::int32_t fillColor(const GridData &style, int row) const;
    bool bold(const GridData &style, int row) const;
    bool underline(const GridData &style, int row) const;
    bool italic(const GridData &style, int row) const;
    QString fontName(const GridData &style, int row) const;
    QString fontSize(const GridData &style, int row) const;
};

inline constexpr StyleLayout BarStyleLayout{2, 5, 6, 7, 8, 9, 4, true};
inline constexpr StyleLayout LineStyleLayout{3, 6, 7, 8, 2, 4, 0, false};
