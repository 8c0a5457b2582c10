#pragma once

#include "chartkindflags.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The rows of a chart's style grid. Rows 1 to 3 style the three titles (their
// text in column 1), rows 4 to 6 hold one chart colour each, and series k is
// row k + 6 (its name in column 1).
namespace StyleRows {
inline constexpr int ChartTitle = 1;
inline constexpr int XAxisTitle = 2;
inline constexpr int YAxisTitle = 3;
inline constexpr int Background = 4;
inline constexpr int BorderAndGridLines = 5;
inline constexpr int InsideBackground = 6;
inline constexpr int FirstSeries = 7;
inline constexpr int LastTitle = YAxisTitle;
// Rows before the first series row, the header row included.
inline constexpr int BeforeSeries = FirstSeries;
} // namespace StyleRows

// Where the styles of a chart stand in its style grid. Bar charts and line
// charts keep the same styles in different columns; this table is the only
// place that knows which. A colour is a cell's background colour
// (0x00BBGGRR, 0 when never set); a mark is the text "X"; the pattern or line
// width of a series is the picture of its picture column.
struct StyleLayout {
    int columnCount = 0;
    int nameCol = 1;       // title texts and series names
    int colorCol = 0;      // title text colour, the chart colours, bar or line colour
    int fillColorCol = -1; // pattern colour of a bar; -1 when the kind has none
    int boldCol = 0;
    int underlineCol = 0;
    int italicCol = 0;
    int fontNameCol = 0;
    int fontSizeCol = 0;
    int pictureCol = 0; // pattern sample (bars) or line sample (lines)
    // Row 0 texts, index = column (column 0 has none).
    QStringList headers;
    // Columns given a width of their own, in twips.
    std::vector<std::pair<int, int>> colWidths;

    // ColorGrid, the style grid of bar charts.
    static const StyleLayout &bar();
    // GridLine, the style grid of every other kind.
    static const StyleLayout &line();
    // The layout the kind is styled with: bar for a bar chart, else line.
    static const StyleLayout &forKind(const ChartKindFlags &kind);
};

// The texts of column 0 of rows 1 to 6 (entry 0 is row 1).
QStringList styleRowLabels();
