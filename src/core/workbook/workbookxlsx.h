#pragma once

#include <QString>

struct WorkbookContent;

// Exports the workbook as an .xlsx file for other spreadsheet programs: the
// three sheets as Sheet1..Sheet3 in tab order and no other sheet. A cell
// text that reads as a number in the user's locale (enterednumber.h) is
// written as that number with the number format that shows it so, every
// other text as a string; fonts, bold, italic, underline, text colours,
// fills (the default white background left unfilled) and horizontal
// alignment go with the cells, and every column width and row height as the
// screen shows it. The chart of a sheet that has one becomes a native chart
// of its kind (columns, lines, lines with markers) with its titles, series
// and category names, in the colours of the printed chart, placed below
// the cells; the values it shows stand in a table below the chart, which
// its series refer to.
// False, with the reason in *error, when the file cannot be written.
bool exportWorkbookXlsx(const WorkbookContent &book, const QString &path, QString *error);
