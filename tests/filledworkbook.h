#pragma once

// A workbook with texts, formats, sizes and a bar chart on Sheet2 and a
// text in the last cell of Sheet3, for the tests of the workbook model.

#include "core/chart/surface.h"
#include "core/workbook/workbook.h"

#include <QString>
#include <cstdint>

inline void fillWorkbook(Workbook &book)
{
    SheetModel &sheet2 = *book.sheet(2);
    sheet2.setCellField(1, 1, &GridCell::text, QStringLiteral("Sales"));
    sheet2.setCellField(2, 1, &GridCell::text, QStringLiteral("12.5"));
    sheet2.setCellField(3, 1, &GridCell::text, QStringLiteral("3"));
    sheet2.setCellField(4, 1, &GridCell::text, QStringLiteral("40"));
    sheet2.setCellField(2, 1, &GridCell::bold, true);
    sheet2.setCellField(3, 2, &GridCell::backColor, std::int32_t(0x0000FF));
    sheet2.setRowHeight(4, 600);
    sheet2.setColWidth(5, 2000);
    book.sheet(3)->setCellField(25, 25, &GridCell::text, QStringLiteral("last"));
    ChartDefinition chart = ChartDefinition::startupState();
    chart.ExcelChartType = ChartType::Bar;
    book.setChartDefinition(2, chart);
    book.setSheetHasChart(2, true);
    book.chartPicture(2)->setBackColor(0x0000FF00);
}
