/*
 * Builds the workbooks that the printing tests feed to a print run. A fresh workbook has white
 * sheets and start-up charts in slots 1 to 3; the chart builder lays example data over that
 * start-up state, and a slot given such a chart is marked as having one. Sheet, chart, series,
 * category and title indexes count from 1 here.
 */
#pragma once

#include "core/chart/chartdefinition.h"
#include "core/document/workbookcontent.h"
#include "core/sheet/griddata.h"

#include <QString>

// Workbooks for the printing tests, as the program holds them after start-up:
// 26 x 26 sheets whose data cells are white, in the sheets' default font.
namespace printfixture {

inline GridData freshSheet()
{
    GridData sheet(26, 26);
    for (int r = 1; r < 26; ++r) {
        for (int c = 1; c < 26; ++c)
            sheet.cell(r, c).backColor = 0x00FFFFFF;
    }
    return sheet;
}

inline WorkbookContent freshWorkbook()
{
    WorkbookContent book;
    for (int s = 1; s <= 3; ++s) {
        book.Sheets[std::size_t(s)] = freshSheet();
        book.Charts[std::size_t(s)] = ChartDefinition::startupState();
    }
    return book;
}

// Two series (North, South) over three months, titles in Arial 8 black.
inline ChartDefinition exampleChart(ChartType type = ChartType::Bar)
{
    ChartDefinition chart = ChartDefinition::startupState();
    chart.CategoryTitleCount = 3;
    chart.CategoryTitles[1] = "Jan";
    chart.CategoryTitles[2] = "Feb";
    chart.CategoryTitles[3] = "Mar";
    chart.SeriesNameCount = 2;
    chart.SeriesNames[1] = "North";
    chart.SeriesNames[2] = "South";
    chart.ExcelChartType = type;
    chart.DataRowCount = 2;
    chart.DataColCount = 3;
    // Series are rows and categories are columns. The expected statements in the print run test
    // spell these numbers out, so both have to change together.
    const int values[2][3] = {{100, 200, 347}, {50, 0, 300}};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c)
            chart.Values[std::size_t(r)][std::size_t(c)] = values[r - 1][c - 1];
    }
    // The empty first entry lets k index both arrays: 1 is the chart title, 2 the X axis title, 3
    // the Y axis title.
    const char *texts[] = {"", "Sales", "Month", "Units"};
    for (int k = 1; k <= 3; ++k) {
        TitleStyle &style = chart.TitleStyles[std::size_t(k)];
        style.Text = QString::fromLatin1(texts[k]);
        style.FontName = "Arial";
        style.FontSize = 8;
        style.Color = 0;
    }
    return chart;
}

inline WorkbookContent workbookWithCharts(std::initializer_list<int> sheets)
{
    WorkbookContent book = freshWorkbook();
    for (const int s : sheets) {
        book.SheetHasChart[std::size_t(s)] = true;
        book.Charts[std::size_t(s)] = exampleChart();
    }
    return book;
}

} // namespace printfixture
