#pragma once

// The spreadsheet files in tests/data/interchange that LibreOffice wrote
// from sales.fods, and what of each does not fit into the workbook.

#include <QString>
#include <QtTest>

inline QString interchangeFixture(const QString &name)
{
    return QStringLiteral(TABRO_TEST_DATA "/interchange/") + name;
}

// Rows "xlsx", "ods" and "csv" of the columns file and leftOut.
inline void addSalesFileRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("leftOut");
    QTest::newRow("xlsx") << "sales.xlsx"
                          << "2 cells of Sales, 3 cells of Extra";
    QTest::newRow("ods") << "sales.ods"
                         << "2 cells of Sales, 3 cells of Extra";
    QTest::newRow("csv") << "sales.csv"
                         << "2 cells of sales.csv";
}
