#pragma once

#include "core/chart/chartdefinition.h"
#include "core/sheet/griddata.h"
#include "core/sheet/sheetshape.h"

#include <QImage>
#include <QString>

// The whole workbook as one value: the three sheets, the chart definition
// and chart flag of each sheet, the three chart pictures, and what a
// document records besides (the bitmap paths). Arrays are indexed by sheet
// number 1..3; entry 0 is unused. The document reader and writer, Open, the
// print run, the command line and the undo steps take this value (or the
// Workbook that gives it) instead of reaching into the windows.
struct WorkbookContent {
    // The three sheets, 26 x 26 cells each, the fixed row and column included.
    PerSheet<GridData> Sheets{GridData(SheetRows, SheetCols), GridData(SheetRows, SheetCols),
                              GridData(SheetRows, SheetCols), GridData(SheetRows, SheetCols)};
    PerSheet<ChartDefinition> Charts{};
    // The sheet has a chart. A sheet whose flag is false in a document has no
    // chart and no picture once the document is opened.
    PerSheet<bool> SheetHasChart{};
    // What the chart picture of each sheet with a chart shows; a null image
    // for the other sheets, and for a chart whose picture was not read or
    // not taken.
    PerSheet<QImage> ChartPictures;
    // The full path of each flagged sheet's chart bitmap as a document
    // records it; empty for the others and for a workbook not read from a
    // document.
    PerSheet<QString> BitmapPaths;

    bool operator==(const WorkbookContent &other) const = default;
};
