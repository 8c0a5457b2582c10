#pragma once

#include "chartdefinition.h"
#include "grid/griddata.h"

#include <QString>
#include <array>

// What a workbook document holds, as values. Arrays are indexed by sheet
// number 1..3; entry 0 is unused.
struct WorkbookContent {
    // The header: the sheet has a chart whose bitmap the document records.
    // A sheet whose flag is false in a document keeps, when opened, whatever
    // flag and picture it had.
    std::array<bool, 4> SheetHasChart{};
    // The recorded full path of each flagged sheet's chart bitmap; empty for
    // the others.
    std::array<QString, 4> BitmapPaths;
    // The three sheets, 26 x 26 cells each, the fixed row and column included.
    std::array<GridData, 4> Sheets{GridData(26, 26), GridData(26, 26), GridData(26, 26),
                                   GridData(26, 26)};
    std::array<ChartDefinition, 4> Charts{};

    bool operator==(const WorkbookContent &other) const = default;
};
