#pragma once

#include "document/chartdefinition.h"

#include <array>
#include <cstdint>

class FlexGrid;

// A selection as the grid holds it: the anchor (the current cell) and the far
// corner, which may lie above or left of the anchor.
struct SelectionRect {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::int32_t RowSel = 0;
    std::int32_t ColSel = 0;
};

// The kind of chart chosen for the wizard; at most one is true.
struct ChartKindFlags {
    bool BarChart = false;
    bool LineChart = false;
    bool CircleLineChart = false;
    bool SquareLineChart = false;
};

// The state through which the windows meet. One instance lives as long as the
// program; it is owned by the application and handed by reference to the
// windows that need it. Slot arrays are indexed 1..3 (sheet number); entry 0
// is unused.
struct Globals {
    // The sheet every menu, toolbar and file command acts on.
    FlexGrid *ActiveSheet = nullptr;
    // The floating cell editor may follow the current cell.
    bool CellEditArmed = false;

    std::array<bool, 4> SheetHasChart{};
    std::array<ChartDefinition, 4> ChartDefinitions{};

    bool ExcelStarted = false;

    SelectionRect SavedSelection;
    bool FontSizeBoxActive = false;

    std::int32_t SelectionRowCount = 0;
    std::int16_t SelectionColCount = 0;

    ChartKindFlags ChartKind;
    bool SeriesListsFilled = false;

    // Which palette the colour editor was last opened from.
    bool EditingBackPalette = false;
    bool EditingForePalette = false;
};
