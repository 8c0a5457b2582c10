#pragma once

#include "core/chart/chartdrawinputs.h"
#include "core/chart/chartkindflags.h"
#include "core/sheet/selectionrect.h"
#include "core/sheet/sheetshape.h"

#include <array>
#include <cstdint>

class FlexGrid;
class Surface;

// The state through which the windows meet. One instance lives as long as the
// program; it is owned by the application and handed by reference to the
// windows that need it. Slot arrays are indexed 1..3 (sheet number); entry 0
// is unused.
struct Globals {
    // The sheet every menu, toolbar and file command acts on.
    FlexGrid *ActiveSheet = nullptr;
    // The floating cell editor may follow the current cell.
    bool CellEditArmed = false;

    bool ExcelStarted = false;

    SelectionRect SavedSelection;
    bool FontSizeBoxActive = false;

    std::int32_t SelectionRowCount = 0;
    std::int16_t SelectionColCount = 0;

    ChartKindFlags ChartKind;
    bool SeriesListsFilled = false;

    // The chart wizard: the page shown (1 the chooser .. 5 the finish page),
    // the style grid of the chart's kind and whether it has its defaults in
    // this run, whether the legend preview has drawn its colours, and the
    // series' pattern numbers and line widths (entry k-1 for series k).
    std::int16_t WizardPage = 0;
    FlexGrid *WizardStyleGrid = nullptr;
    bool StyleDefaultsApplied = false;
    bool LegendColorsChosen = false;
    SeriesFillStyleTable SeriesFillStyles{};
    SeriesLineWidthTable SeriesLineWidths{};

    // The picture the chart being made is drawn on.
    Surface *CurrentChartPicture = nullptr;

    // Which palette the colour editor was last opened from.
    bool EditingBackPalette = false;
    bool EditingForePalette = false;
};
