/*
 * Copies the current value, then overwrites its parts from the document, so that entry 0 of the
 * chart pictures is all that stays from before.
 */
#include "workbooksnapshot.h"

#include "core/document/griddocument.h"

WorkbookSnapshot WorkbookSnapshot::opened(const OpenedWorkbook &document) const
{
    WorkbookSnapshot result = *this;
    result.Sheets = document.Content.Sheets;
    result.Charts = document.Content.Charts;
    result.SheetHasChart = document.Content.SheetHasChart;
    for (std::size_t s = FirstSheet; s <= LastSheet; ++s)
        result.ChartPictures[s] =
            document.Content.SheetHasChart[s] ? document.ChartImages[s] : QImage();
    return result;
}
