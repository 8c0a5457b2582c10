/*
 * Lays an opened document over the current workbook: its sheets and chart definitions replace the
 * old ones outright, while flags and pictures are merged sheet by sheet.
 */
#include "workbooksnapshot.h"

#include "document/griddocument.h"

WorkbookSnapshot WorkbookSnapshot::opened(const OpenedWorkbook &document) const
{
    WorkbookSnapshot result = *this;
    result.Sheets = document.Content.Sheets;
    result.Charts = document.Content.Charts;
    for (std::size_t s = FirstSheet; s <= LastSheet; ++s) {
        // A sheet for which the document has no chart keeps this snapshot's flag and picture.
        if (!document.Content.SheetHasChart[s])
            continue;
        result.SheetHasChart[s] = true;
        result.ChartPictures[s] = document.ChartImages[s];
    }
    return result;
}
