#pragma once

#include "core/sheet/gridcell.h"
#include "core/sheet/griddata.h"

#include <QString>

// A sheet as start-up leaves it, written out cell by cell: 26 x 26 cells,
// bold centred headers "A".."Y" and "1".."25", column 0 600 twips wide,
// white data cells.
inline GridData startupSheet()
{
    GridData grid(26, 26);
    for (int i = 1; i <= 25; ++i) {
        GridCell &rowHeader = grid.cell(i, 0);
        rowHeader.alignment = AlignCenterCenter;
        rowHeader.bold = true;
        rowHeader.text = QString::number(i);
        GridCell &colHeader = grid.cell(0, i);
        colHeader.alignment = AlignCenterCenter;
        colHeader.bold = true;
        colHeader.text = QString(QChar(u'A' + i - 1));
    }
    grid.setColWidth(0, 600);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 25; ++c)
            grid.cell(r, c).backColor = 0x00FFFFFF;
    return grid;
}
