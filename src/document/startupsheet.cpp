/*
 * Builds the start-up grid as a value, taking the header texts from the two functions above it.
 * All loops start at 1, so the corner cell (0, 0) stays as GridData constructs it, and only data
 * cells get an explicit background; the header cells keep their default one.
 */
#include "startupsheet.h"

#include "common/colors.h"
#include "grid/griddata.h"
#include "sheetshape.h"

QString columnHeaderText(int col)
{
    return QString(QChar(u'A' + (col - 1)));
}

QString rowHeaderText(int row)
{
    return QString::number(row);
}

GridData startupSheet()
{
    GridData sheet(SheetRows, SheetCols);
    for (int r = 1; r < SheetRows; ++r) {
        GridCell &header = sheet.cell(r, 0);
        header.text = rowHeaderText(r);
        header.alignment = AlignCenterCenter;
        header.bold = true;
    }
    for (int c = 1; c < SheetCols; ++c) {
        GridCell &header = sheet.cell(0, c);
        header.text = columnHeaderText(c);
        header.alignment = AlignCenterCenter;
        header.bold = true;
    }
    sheet.setColWidth(0, HeaderColWidthTwips);
    for (int r = 1; r < SheetRows; ++r)
        for (int c = 1; c < SheetCols; ++c)
            sheet.cell(r, c).backColor = White;
    return sheet;
}
