#pragma once

#include "core/chart/chartdefinition.h"
#include "core/sheet/griddata.h"
#include "core/sheet/sheetshape.h"

#include <QImage>

struct OpenedWorkbook;

// The whole workbook as one value: the three sheets, the chart definition
// and chart flag of each sheet and the three chart pictures. Arrays are
// indexed by sheet number 1..3; entry 0 is unused. Finish, the print run and
// the command line take this value (or the Workbook that gives it) instead of
// reaching into the windows.
struct WorkbookSnapshot {
    PerSheet<GridData> Sheets;
    PerSheet<ChartDefinition> Charts{};
    PerSheet<bool> SheetHasChart{};
    // What the chart window picture of each sheet with a chart shows; a null
    // image for the other sheets.
    PerSheet<QImage> ChartPictures;

    // The workbook after a document was opened over this one: the sheets,
    // chart definitions, chart flags and pictures are the document's. A sheet
    // the document does not flag has no chart afterwards: its flag is false
    // and its picture null, whatever it had before.
    WorkbookSnapshot opened(const OpenedWorkbook &document) const;

    bool operator==(const WorkbookSnapshot &other) const = default;
};
