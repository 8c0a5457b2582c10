#pragma once

#include "chartkindflags.h"
#include "core/sheet/griddata.h"
#include "stylelayout.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class Surface;

// Entries of the per-series tables: one per series, entry k-1 for series k,
// as many as a chart definition holds.
inline constexpr int SeriesTableSize = 26;
using SeriesFillStyleTable = std::array<QString, SeriesTableSize>;
using SeriesLineWidthTable = std::array<std::int16_t, SeriesTableSize>;

// Everything a drawing of a chart reads, as the wizard holds it when the
// chart is drawn. Series are the rows of dataGrid (1..rows()-1), categories
// its columns (1..cols()-1); style row k + 6 styles series k.
struct ChartDrawInputs {
    Surface *target = nullptr;                        // the picture drawn on (CurrentChartPicture)
    GridData dataGrid;                                // DataGrid
    GridData styleGrid;                               // ColorGrid or GridLine
    const StyleLayout *layout = &StyleLayout::line(); // where styleGrid keeps each style
    QStringList seriesNames;                          // lstSeries
    QStringList categoryNames;                        // lstXTitle
    ChartKindFlags kind;
    // The chooser's marker fill (cboType index): 0 outlined markers, any other
    // value (-1 when never chosen) filled markers.
    int markerFillIndex = -1;
    // Pattern numbers "1".."8" as text (the surface fill style is the number
    // minus 1) and line widths 1..10 in pixels, as LoadArray and LoadWidth
    // left them.
    SeriesFillStyleTable seriesFillStyles{};
    SeriesLineWidthTable seriesLineWidths{};
};
