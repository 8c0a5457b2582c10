/*
 * Exercises the workbook object through a running main window: taking its whole content as one
 * value, putting that value back, and following the changed flag with its signal. Edits go in
 * through the sheets' grids or the Workbook itself, and results are read from snapshots, chart
 * surfaces or a signal spy. Sheets and chart slots count from 1, so the arrays of four leave index
 * 0 unused. The flag is raised by an edit and dropped by a save or a new workbook.
 */
#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"

#include "core/chart/surface.h"
#include "gui/mainwindow/frmgraph.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The workbook object: the whole workbook as one value, the chart slots and
// the changed flag, as the main window's commands leave them.
class tst_Workbook : public QObject {
    Q_OBJECT

private slots:
    void snapshotGathersTheWholeWorkbook();
    void setSnapshotPutsItBack();
    void unchangedAfterStartup();
    void changedFlag_data();
    void changedFlag();
    void failedOpenRestoresPointerAndPanel();
};

void tst_Workbook::snapshotGathersTheWholeWorkbook()
{
    MainWindowFixture f;
    Workbook &book = f.window->workbook();
    f.sheet(2).setTextMatrix(4, 5, "x");
    // Colours are written 0x00BBGGRR, so the middle byte is green; the last check reads this as
    // QColor(0, 255, 0).
    book.chartPicture(3)->setBackColor(0x0000FF00);
    ChartDefinition chart = ChartDefinition::startupState();
    chart.ExcelChartType = ChartType::Line;
    book.setChartDefinition(3, chart);
    book.setSheetHasChart(3, true);

    const WorkbookContent whole = book.snapshot();
    for (int s = 1; s <= 3; ++s)
        QCOMPARE(whole.Sheets[std::size_t(s)], f.sheet(s).data());
    QCOMPARE(whole.Sheets[2].cell(4, 5).text, QString("x"));
    QCOMPARE(whole.Charts, f.window->workbook().chartDefinitions());
    QCOMPARE(whole.Charts[3].ExcelChartType, std::optional(ChartType::Line));
    QCOMPARE(whole.SheetHasChart, (std::array<bool, 4>{false, false, false, true}));
    QCOMPARE(whole.ChartPictures[3], f.window->chartWindow()->surface(3)->Image());
    QCOMPARE(whole.ChartPictures[3].pixelColor(5, 5), QColor(0, 255, 0));
}

void tst_Workbook::setSnapshotPutsItBack()
{
    MainWindowFixture f;
    Workbook &book = f.window->workbook();
    book.chartPicture(1)->setBackColor(0x000000FF);
    book.setSheetHasChart(1, true);
    const WorkbookContent saved = book.snapshot();

    f.sheet(1).setTextMatrix(2, 2, "changed");
    f.sheet(3).setColWidth(3, 2000);
    book.chartPicture(1)->setBackColor(0x00FF0000);
    book.setSheetHasChart(1, false);
    book.setSheetHasChart(2, true);
    // Shows that the edits above really differ from the saved value; without this the comparison
    // after setSnapshot() could pass although nothing had been changed.
    QVERIFY(book.snapshot() != saved);

    book.setSnapshot(saved);
    QCOMPARE(book.snapshot(), saved);
    QCOMPARE(f.sheet(1).TextMatrix(2, 2), QString());
    // The width was set to 2000 above, so sizes belong to the snapshot as texts do.
    QCOMPARE(f.sheet(3).ColWidth(3), GridData::DefaultColWidth);
}

void tst_Workbook::unchangedAfterStartup()
{
    MainWindowFixture f;
    QVERIFY(!f.window->workbook().isChanged());
    f.sheet(1).setRow(5); // a move of the current cell is no change
    f.sheet(1).setColSel(7);
    QVERIFY(!f.window->workbook().isChanged());
}

void tst_Workbook::changedFlag_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("cell text") << 0;
    QTest::newRow("cell format") << 1;
    QTest::newRow("row height") << 2;
    QTest::newRow("chart definition") << 3;
    QTest::newRow("chart flag") << 4;
}

void tst_Workbook::changedFlag()
{
    QFETCH(int, change);
    QTemporaryDir dir;
    MainWindowFixture f;
    Workbook &book = f.window->workbook();
    QSignalSpy spy(&book, &Workbook::changed);
    FlexGrid &grid = f.sheet(2);
    // The spy already listens, so these moves of the current cell would spoil the count of 1 below
    // if they raised the signal.
    grid.setRow(3);
    grid.setCol(3);
    switch (change) {
    case 0:
        grid.setText("typed");
        break;
    case 1:
        grid.setCellFontBold(true);
        grid.setCellFontItalic(true); // a second change raises nothing more
        break;
    case 2:
        grid.setRowHeight(3, 600);
        break;
    case 3:
        book.setChartDefinition(2, ChartDefinition::startupState());
        break;
    case 4:
        book.setSheetHasChart(2, true);
        break;
    }
    QVERIFY(book.isChanged());
    // The signal marks a switch of the flag and not each edit: the "cell format" row makes two
    // edits but still counts one.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);

    QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    QVERIFY(!book.isChanged());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);

    // A new edit after the save must raise the flag again, so that the check after NewWorkbook()
    // starts from a changed workbook.
    grid.setText("again");
    QVERIFY(book.isChanged());
    f.window->documents().NewWorkbook();
    QVERIFY(!book.isChanged());
}

void tst_Workbook::failedOpenRestoresPointerAndPanel()
{
    QTemporaryDir dir;
    MainWindowFixture f;
    QString error;
    QVERIFY(!f.window->documents().openDocument(dir.filePath("missing.grd"),
                                                ErrorSink::keepingIn(error)));
    QVERIFY(error.contains("missing.grd"));
    // Qt keeps override cursors on a stack, so null means that whatever the open pushed was popped
    // again, on the failure path too.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    QVERIFY(!f.window->sheetWindow()->Bar()->isVisible());
}

QTEST_MAIN(tst_Workbook)
#include "tst_workbook.moc"
