#pragma once

#include <QPageLayout>
#include <QRectF>
#include <vector>

struct Worksheet;

// What page 1 of a worksheet holds, printed at 100 % with the spreadsheet's
// margins and no grid lines or headings: the columns from A and the rows from
// 1 that fit the printable area (at least one of each). When an embedded chart
// reaches past those cells, the page is scaled down just enough to hold the
// whole chart.
struct PageOne {
    double scale = 1;                // page points per sheet point
    std::vector<double> columnEdges; // sheet points; edges[0] = 0, one more than columns
    std::vector<double> rowEdges;    // sheet points; edges[0] = 0, one more than rows

    int columnCount() const { return int(columnEdges.size()) - 1; }
    int rowCount() const { return int(rowEdges.size()) - 1; }
    // The sheet area page 1 shows, in sheet points.
    QRectF sheetArea() const { return QRectF(0, 0, columnEdges.back(), rowEdges.back()); }
};

// The page a spreadsheet prints on: portrait, 0.7 inch left and right and
// 0.75 inch top and bottom.
QPageLayout spreadsheetPageLayout(const QPageSize &paper);

// The paper of the user's locale: the locale of LC_ALL, else of LC_PAPER,
// else of LANG; Letter in the countries that print on it (the United
// States, Canada, Mexico, ...), A4 elsewhere and in the C locale.
QPageSize localePaper();

// printable: the printable area's size in points.
PageOne pageOneOf(const Worksheet &sheet, const QSizeF &printable);
