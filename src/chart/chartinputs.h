#pragma once

#include "chartkind.h"
#include "grid/griddata.h"
#include "render/fillstyle.h"

#include <QString>
#include <QStringList>
#include <vector>

// Everything a chart drawing reads, filled by the wizard: its data grid
// (rows 1.. are the series, columns 1.. the categories, row and column 0
// headers), the cells of its style grid, the names from its two lists, the
// chosen kind and the per-series tables. The drawing routines read the style
// grid through the layout they belong to (bar or line); YTitle writes the
// default size "8" into an empty Y-title size cell of it.
struct ChartInputs {
    ChartInputs(const GridData &dataGrid, GridData &styleGrid) : data(dataGrid), style(styleGrid) {}

    const GridData &data;
    GridData &style;
    QStringList categoryNames; // lstXTitle, item 0 for category 1
    QStringList seriesNames;   // lstSeries, item 0 for series 1
    ChartKind kind = ChartKind::None;
    bool filledMarkers = false; // marker fill "Solid" rather than "Transparent"
    // SeriesFillStyles and SeriesLineWidths: entry s - 1 for series s. A
    // missing entry or one outside 1..8 (pattern) or 1..10 (width) draws with
    // the default pattern "2" (transparent) or width 1.
    std::vector<QString> fillStyles;
    std::vector<int> lineWidths;

    int seriesCount() const;
    int categoryCount() const;
    // The number written at the start of the cell's text (0 when none),
    // limited to the 32-bit range so that every value can be scaled.
    double value(int series, int category) const;
    FillStyle seriesFillStyle(int series) const;
    int seriesLineWidth(int series) const;
};
