#pragma once

#include "core/chart/chartdefinition.h"
#include "core/sheet/griddata.h"
#include "core/sheet/sheetshape.h"

#include <QString>

// What a workbook document holds, as values. Arrays are indexed by sheet
// number 1..3; entry 0 is unused.
struct WorkbookContent {
    // The header: the sheet has a chart whose bitmap the document records.
    // A sheet whose flag is false in a document has no chart and no picture
    // once the document is opened.
    PerSheet<bool> SheetHasChart{};
    // The recorded full path of each flagged sheet's chart bitmap; empty for
    // the others.
    PerSheet<QString> BitmapPaths;
    // The three sheets, 26 x 26 cells each, the fixed row and column included.
    PerSheet<GridData> Sheets{GridData(SheetRows, SheetCols), GridData(SheetRows, SheetCols),
                              GridData(SheetRows, SheetCols), GridData(SheetRows, SheetCols)};
    PerSheet<ChartDefinition> Charts{};

    bool operator==(const WorkbookContent &other) const = default;
};
