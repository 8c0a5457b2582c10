/*
 * Table-driven checks of the conversions from a sheet's twips, colours and alignment codes to the
 * values the engine takes, and of column names and cell addresses. Qt Test runs each slot once for
 * every row that the slot of the same name ending in _data has added. The slot fetches its columns
 * by name, so the names and types on both sides must agree or the fetch fails at run time.
 */
#include "core/common/colors.h"
#include "core/engine/celladdress.h"
#include "core/engine/spreadsheetmodel.h"
#include "core/print/sheettransfer.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

// The table of cellBlocks_data() stores its values by metatype, so CellBlock has to be known as
// one.
Q_DECLARE_METATYPE(CellBlock)

class tst_SheetTransfer : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void colors_data();
    void colors();
    void alignment_data();
    void alignment();
    void columnNames_data();
    void columnNames();
    void cellBlocks_data();
    void cellBlocks();
};

void tst_SheetTransfer::sizes_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("points");     // as a row height
    QTest::addColumn<double>("characters"); // as a column width

    // Thirty twips make a point and 96 make a character: 300 / 30 = 10 and 300 / 96 = 3.125.
    QTest::newRow("300") << 300 << 10.0 << 3.125;
    QTest::newRow("960") << 960 << 32.0 << 10.0;
    QTest::newRow("532") << 532 << 532 / 30.0 << 532 / 96.0;
    QTest::newRow("600") << 600 << 20.0 << 6.25;
    QTest::newRow("1200") << 1200 << 40.0 << 12.5;
    QTest::newRow("2470") << 2470 << 2470 / 30.0 << 2470 / 96.0;
    QTest::newRow("0") << 0 << 0.0 << 0.0;
    // Heights stop at 409: 15000 / 30 = 500 is held back, while the width of 156.25 is still
    // within its limit.
    QTest::newRow("15000") << 15000 << 409.0 << 156.25;
    // 24576 / 96 = 256 is just over the widest column, so 255 comes back.
    QTest::newRow("24576") << 24576 << 409.0 << 255.0;
    QTest::newRow("32767") << 32767 << 409.0 << 255.0;
    QTest::newRow("-30") << -30 << 0.0 << 0.0;
}

void tst_SheetTransfer::sizes()
{
    QFETCH(int, twips);
    QFETCH(double, points);
    QFETCH(double, characters);
    QCOMPARE(engineRowHeight(twips), points);
    QCOMPARE(engineColumnWidth(twips), characters);
}

void tst_SheetTransfer::colors_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("fore");

    // Read from the live palette, so the expected value follows the platform's theme and needs the
    // application object that QTEST_MAIN creates.
    const int buttonFace = bgrFromColor(QGuiApplication::palette().color(QPalette::Button));
    QTest::newRow("white") << 0x00FFFFFF << 16777215 << 16777215;
    QTest::newRow("blue") << 0x00C00000 << 12582912 << 12582912;
    // Zero is the value whose two results differ: as a background it gives white, as a text colour
    // it stays 0.
    QTest::newRow("default 0") << 0 << 16777215 << 0;
    QTest::newRow("button face") << int(ButtonFaceColorRef) << buttonFace << buttonFace;
}

void tst_SheetTransfer::colors()
{
    QFETCH(int, grid);
    QFETCH(int, back);
    QFETCH(int, fore);
    QCOMPARE(engineBackColor(grid), back);
    QCOMPARE(engineForeColor(grid), fore);
}

void tst_SheetTransfer::alignment_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("engine");
    for (int a = 0; a <= 9; ++a) {
        const int engine = a <= 2 ? AlignLeftCode : a <= 5 ? AlignCenterCode : AlignRightCode;
        QTest::addRow("%d", a) << a << engine;
    }
}

void tst_SheetTransfer::alignment()
{
    QFETCH(int, cell);
    QFETCH(int, engine);
    QCOMPARE(engineAlignment(cell), engine);
}

void tst_SheetTransfer::columnNames_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "A";
    // Letters count from 1 with no zero digit, so 26 is still one letter and 27 is 1 * 26 + 1,
    // "AA". XFD is 24 * 676 + 6 * 26 + 4 = 16384.
    QTest::newRow("26") << 26 << "Z";
    QTest::newRow("27") << 27 << "AA";
    QTest::newRow("52") << 52 << "AZ";
    QTest::newRow("53") << 53 << "BA";
    QTest::newRow("702") << 702 << "ZZ";
    QTest::newRow("703") << 703 << "AAA";
    QTest::newRow("16384") << 16384 << "XFD";
}

void tst_SheetTransfer::columnNames()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    QCOMPARE(columnName(column), name);
    // A single cell fills both corners, row before column: "AA7" gives {7, 27, 7, 27}. The outer
    // parentheses keep the macro from splitting its arguments at the commas.
    QCOMPARE(parseCellBlock(name + "7"), (CellBlock{7, column, 7, column}));
}

void tst_SheetTransfer::cellBlocks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<CellBlock>("block");
    QTest::newRow("A39:D41") << "A39:D41" << true << CellBlock{39, 1, 41, 4};
    QTest::newRow("reversed") << "d41:a39" << true << CellBlock{39, 1, 41, 4};
    QTest::newRow("one cell") << " B39 " << true << CellBlock{39, 2, 39, 2};
    QTest::newRow("no row") << "A" << false << CellBlock{};
    QTest::newRow("row 0") << "A0" << false << CellBlock{};
    // The last row is 1048576 and the last column XFD, so this address and the next are each one
    // step too far.
    QTest::newRow("past the last row") << "A1048577" << false << CellBlock{};
    QTest::newRow("past the last column") << "XFE1" << false << CellBlock{};
    QTest::newRow("sign") << "A-1" << false << CellBlock{};
    QTest::newRow("empty") << "" << false << CellBlock{};
}

void tst_SheetTransfer::cellBlocks()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QFETCH(CellBlock, block);
    const auto parsed = parseCellBlock(address);
    QCOMPARE(parsed.has_value(), valid);
    // A refused address has no value to dereference, so the block in its table row is only a
    // filler.
    if (valid)
        QCOMPARE(*parsed, block);
}

QTEST_MAIN(tst_SheetTransfer)
#include "tst_sheettransfer.moc"
