/*
 * Runs New, Save and Open through a main window and checks what they leave in the grids, the chart
 * slots, the windows and the files on disk. Tests of saved documents write with one window, or
 * with saveWorkbook() directly, and read with a fresh one, so what comes back has passed through
 * the files. format() gives a sheet settings unlike the defaults, which lets a test tell kept
 * state from reset state. Message boxes are modal, so a MessageBoxAnswer has to exist before the
 * command that raises one.
 */
#include "gui/mainwindow/documentcommands.h"
#include "largestworkbook.h"
#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "core/chart/surface.h"
#include "gui/kit/picturebox.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/sheets/frmchart1.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

// New, Save and Open as the File menu and the toolbar run them.
class tst_WorkbookCommands : public QObject {
    Q_OBJECT

private slots:
    void newClearsTextsColoursAndSizes();
    void saveAndOpenRoundTrip();
    void openFailureLeavesTheWorkbook();
    void openWithADeletedBitmapRedrawsTheChart();
    void saveMenuSavesToTheLastDocument();
    void chartPicturesMadeOnFirstUse();
    void openedChartsShowAsSavedWhileHeldCompact();
};

namespace {

// Gives cell (3, 4) text and formats and moves three sizes away from their defaults. The setCell
// calls act on the current cell, so row and column are chosen first.
void format(FlexGrid &grid)
{
    grid.setRow(3);
    grid.setCol(4);
    grid.setText("kept format");
    grid.setCellFontBold(true);
    grid.setCellFontItalic(true);
    grid.setCellFontUnderline(true);
    grid.setCellAlignment(AlignRightBottom);
    grid.setCellFontName("Courier New");
    grid.setCellBackColor(0x000000FF);
    grid.setCellForeColor(0x00FF0000);
    grid.setRowHeight(3, 777);
    grid.setColWidth(4, 1500);
    // Row 0 holds the column headings; New keeps this height while it resets row 3 from 777 to
    // 300.
    grid.setRowHeight(0, 400);
}

} // namespace

void tst_WorkbookCommands::newClearsTextsColoursAndSizes()
{
    MainWindowFixture f;
    for (int s = 1; s <= 3; ++s)
        format(f.sheet(s));
    f.window->workbook().setSheetHasChart(2, true);
    MessageBoxAnswer discard(QMessageBox::Discard); // the formats are unsaved changes
    f.window->NewBar()->click(2);
    QVERIFY(discard.seen());

    QCOMPARE(f.globals.ActiveSheet, &f.sheet(1));
    QVERIFY(f.window->workbook().sheetHasChart(2));
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    // Tabs count from 0 and sheets from 1, so index 1 brings up Sheet2.
    f.window->sheetWindow()->TabSheet_Click(1); // the chart of Sheet2 is still there
    QVERIFY(f.window->chartWindow()->isVisible());
    QVERIFY(f.window->chartWindow()->picGraph(2)->isVisible());
    for (int s = 1; s <= 3; ++s) {
        const GridData &data = f.sheet(s).data();
        // Starts at 1 because New leaves the heading row and column alone. The same counter serves
        // for row heights and column widths, as both run from 1 to 25.
        for (int r = 1; r <= 25; ++r) {
            QCOMPARE(data.rowHeight(r), 300);
            QCOMPARE(data.colWidth(r), 960);
            for (int c = 1; c <= 25; ++c) {
                QVERIFY(data.cell(r, c).text.isEmpty());
                QCOMPARE(data.cell(r, c).backColor, 0x00FFFFFF);
                QCOMPARE(data.cell(r, c).foreColor, 0);
            }
        }
        // New is not a full reset: text, colours and sizes go back to their defaults, while font
        // style, font name and alignment stay in the cell.
        const GridCell &kept = data.cell(3, 4);
        QVERIFY(kept.bold && kept.italic && kept.underline);
        QCOMPARE(kept.alignment, std::int16_t(AlignRightBottom));
        QCOMPARE(kept.fontName, QString("Courier New"));
        QCOMPARE(data.colWidth(0), 600);
        QCOMPARE(data.rowHeight(0), 400);
        QCOMPARE(data.cell(0, 1).text, QString("A"));
        QCOMPARE(data.cell(25, 0).text, QString("25"));
        QCOMPARE(f.sheet(s).Row(), 1);
        QCOMPARE(f.sheet(s).Col(), 1);
    }
}

void tst_WorkbookCommands::saveAndOpenRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    GridData saved[4];
    {
        // This window is gone before the second one is made, so the values compared below must
        // have come from the files.
        MainWindowFixture f;
        for (int s = 1; s <= 3; ++s) {
            format(f.sheet(s));
            f.sheet(s).setTextMatrix(25, 25, QString("sheet %1").arg(s));
            saved[s] = f.sheet(s).data();
        }
        Surface *surface = f.window->chartWindow()->surface(2);
        surface->setBackColor(0x0000FF00);
        f.window->workbook().setSheetHasChart(2, true);
        ChartDefinition lineChart = f.window->workbook().chartDefinition(2);
        lineChart.ExcelChartType = ChartType::Bar;
        f.window->workbook().setChartDefinition(2, lineChart);
        QVERIFY(f.window->documents().saveDocument(path));
        QCOMPARE(f.globals.ActiveSheet, &f.sheet(1)); // the sheet in front
        QCOMPARE(f.window->workbook().documentPath(), path);
        // The picture file is named after the document and the sheet number: book.grd with a chart
        // on sheet 2 gives book2.bmp beside it.
        QVERIFY(QFile::exists(dir.filePath("book2.bmp")));
    }
    MainWindowFixture f;
    QString error;
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    for (int s = 1; s <= 3; ++s) {
        GridData expected = saved[s];
        const GridData &opened = f.sheet(s).data();
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < 26; ++c)
                QVERIFY2(opened.cell(r, c) == expected.cell(r, c),
                         qPrintable(QString("cell %1,%2").arg(r).arg(c)));
        QCOMPARE(opened.rowHeight(3), 777);
        QCOMPARE(opened.colWidth(4), 1500);
        // format() had left the current row at 3; after an open it is 1.
        QCOMPARE(f.sheet(s).Row(), 1);
    }
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(1)); // the sheet in front
    QVERIFY(f.window->workbook().sheetHasChart(2));
    QVERIFY(!f.window->workbook().sheetHasChart(1));
    QCOMPARE(f.window->workbook().chartDefinition(2).ExcelChartType, std::optional(ChartType::Bar));
    QCOMPARE(f.window->chartWindow()->surface(2)->Image().pixelColor(10, 10), QColor(0, 255, 0));
    // Sheet1 in front has no chart: no empty picture below it.
    QVERIFY(!f.window->chartWindow()->isVisible());
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
    QVERIFY(f.window->chartWindow()->isVisible());
    QVERIFY(f.window->chartWindow()->picGraph(2)->isVisible());
    QVERIFY(!f.window->chartWindow()->picGraph(1)->isVisible());
}

void tst_WorkbookCommands::openFailureLeavesTheWorkbook()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    {
        MainWindowFixture f;
        f.window->workbook().setSheetHasChart(1, true);
        QVERIFY(f.window->documents().saveDocument(path));
    }
    // A bitmap that is there but is no picture refuses the document.
    QFile bitmap(dir.filePath("book1.bmp"));
    QVERIFY(bitmap.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Begins with BM as a real bitmap does, so the first two bytes alone do not give it away.
    bitmap.write("BM this is no bitmap");
    bitmap.close();

    MainWindowFixture f;
    // A formatted sheet makes the check sharper: had the failed open cleared it, it would no
    // longer equal the copy taken below.
    format(f.sheet(1));
    const GridData before = f.sheet(1).data();
    const FlexGrid *active = f.globals.ActiveSheet;
    QString error;
    QVERIFY(!f.window->documents().openDocument(path, ErrorSink::keepingIn(error)));
    QVERIFY(error.contains("book1.bmp"));
    QVERIFY(f.sheet(1).data() == before);
    QCOMPARE(f.globals.ActiveSheet, active);
    QVERIFY(!f.window->workbook().sheetHasChart(1));
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    // The path stays empty as well, so a refused file does not become the document of the
    // workbook.
    QVERIFY(f.window->workbook().documentPath().isEmpty());
}

void tst_WorkbookCommands::openWithADeletedBitmapRedrawsTheChart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    {
        MainWindowFixture f;
        ChartDefinition chart = ChartDefinition::startupState();
        chart.ExcelChartType = ChartType::Bar;
        chart.DataRowCount = 1;
        chart.DataColCount = 2;
        chart.Values[1][1] = 5;
        chart.Values[1][2] = 9;
        f.window->workbook().setChartDefinition(1, chart);
        f.window->workbook().setSheetHasChart(1, true);
        // A plain green picture takes the place of a drawn chart, so that a redraw from the
        // definition shows at a single pixel.
        f.window->workbook().chartPicture(1)->setBackColor(0x0000FF00);
        QVERIFY(f.window->documents().saveDocument(path));
    }
    QVERIFY(QFile::remove(dir.filePath("book1.bmp")));

    MainWindowFixture f;
    MessageBoxAnswer message(QMessageBox::Ok);
    QString error;
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    // The message may come after openDocument() has returned, hence a check that keeps running the
    // event loop.
    QTRY_VERIFY(message.seen());
    QVERIFY2(message.text().contains("book1.bmp"), qPrintable(message.text()));
    QVERIFY(f.window->workbook().sheetHasChart(1));
    QVERIFY(f.window->chartWindow()->isVisible());
    QVERIFY(f.window->chartWindow()->picGraph(1)->isVisible());
    // Drawn again: no longer the plain green the bitmap had.
    const QImage picture = f.window->chartWindow()->surface(1)->Image();
    QVERIFY(picture.pixelColor(10, 10) != QColor(0, 255, 0));
    // Unlike a damaged bitmap, a missing one does not refuse the document; the workbook just
    // counts as changed straight after the open.
    QVERIFY(f.window->workbook().isChanged());
}

void tst_WorkbookCommands::saveMenuSavesToTheLastDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("again.grd");
    MainWindowFixture f;
    QVERIFY(f.window->documents().saveDocument(path));
    f.sheet(1).setTextMatrix(1, 1, "changed");
    f.window->documents().Save(); // saves to the same document without a dialog
    MainWindowFixture other;
    QVERIFY(other.window->documents().openDocument(path));
    QCOMPARE(other.sheet(1).TextMatrix(1, 1), QString("changed"));
}

// A sheet that never has a chart costs no chart picture: start-up makes
// none, an Open makes at most those of the sheets it gives a chart, a Save no
// more.
void tst_WorkbookCommands::chartPicturesMadeOnFirstUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("chart2.grd");
    const WorkbookContent content = largest::workbook();
    QString error;
    // Writes the file without a window. Pictures for the chart slots are handed over, but only
    // sheet 2 is flagged as having a chart, so only its picture may be made on opening.
    QVERIFY2(saveWorkbook(path, content.Sheets, content.Charts, {false, false, true, false},
                          largest::chartPictures(), {}, &error),
             qPrintable(error));

    MainWindowFixture f;
    frmGraph *charts = f.window->chartWindow();
    // Tells for each sheet whether its surface holds an allocated picture. Index 0 stays false, so
    // {false, false, true, false} means sheet 2 alone.
    auto made = [charts] {
        std::array<bool, 4> allocated{};
        for (int s = 1; s <= 3; ++s)
            allocated[std::size_t(s)] = charts->surface(s)->isImageAllocated();
        return allocated;
    };
    QCOMPARE(made(), (std::array<bool, 4>{false, false, false, false}));
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    QCOMPARE(charts->surface(2)->Image(), largest::chartPictures()[2]);
    QCOMPARE(made(), (std::array<bool, 4>{false, false, true, false}));
    // Sheets 1 and 3 have no picture at this point, and saving must not make one for them.
    QVERIFY(
        f.window->documents().saveDocument(dir.filePath("again.grd"), ErrorSink::keepingIn(error)));
    QCOMPARE(made(), (std::array<bool, 4>{false, false, true, false}));
}

// The opened charts are held compact and show the saved pictures; a click on
// a sheet's tab shows its chart, typing then changes the current cell alone,
// and Ctrl+Z gives back exactly what was opened.
void tst_WorkbookCommands::openedChartsShowAsSavedWhileHeldCompact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("charts.grd");
    const WorkbookContent content = largest::workbook();
    const std::array<QImage, 4> pictures = largest::chartPictures();
    QString error;
    QVERIFY2(saveWorkbook(path, content.Sheets, content.Charts, {false, true, true, true}, pictures,
                          {}, &error),
             qPrintable(error));

    MainWindowFixture f;
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    frmGraph *charts = f.window->chartWindow();
    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    // tabRect(1) is the tab of Sheet2. The key strokes further down go to whichever widget has the
    // focus after this click.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    PictureBox *shown = charts->picGraph(2);
    QTRY_VERIFY(shown->isVisible());
    // Images compare equal only in the same pixel format, so both sides are brought to RGB32.
    QImage grabbed = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    grabbed.setDotsPerMeterX(pictures[2].dotsPerMeterX());
    grabbed.setDotsPerMeterY(pictures[2].dotsPerMeterY());
    QCOMPARE(grabbed, pictures[2].convertToFormat(QImage::Format_RGB32));
    // Showing a chart must not unpack it: the surface on display stays compact like the others.
    for (int s = 1; s <= 3; ++s)
        QVERIFY2(charts->surface(s)->isCompact(), qPrintable(QString::number(s)));

    const Workbook &book = f.window->workbook();
    // Copies of the sheets taken before typing; GridData(1, 1) fills index 0, so that the index is
    // the sheet number.
    const std::array<GridData, 4> before{GridData(1, 1), book.sheet(1)->data(),
                                         book.sheet(2)->data(), book.sheet(3)->data()};
    FlexGrid &sheet2 = f.sheet(2);
    // Kept now because Return may move the current cell on.
    const int row = sheet2.Row();
    const int col = sheet2.Col();
    // The focus widget is asked for anew at each call, since the typing itself may move the focus.
    QTest::keyClicks(QApplication::focusWidget(), "77");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (int s = 1; s <= 3; ++s)
        for (int r = 0; r < before[std::size_t(s)].rows(); ++r)
            for (int c = 0; c < before[std::size_t(s)].cols(); ++c) {
                const QString now = book.sheet(s)->data().cell(r, c).text;
                const QString was = before[std::size_t(s)].cell(r, c).text;
                if (s == 2 && r == row && c == col)
                    QCOMPARE(now, QStringLiteral("77"));
                else
                    QVERIFY2(now == was,
                             qPrintable(QStringLiteral("%1 %2 %3").arg(s).arg(r).arg(c)));
            }

    // One undo has to take back the whole entry, both digits at once. The grids are compared as
    // whole values this time, because equal texts alone would not prove an exact return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    for (int s = 1; s <= 3; ++s) {
        QVERIFY(book.sheet(s)->data() == before[std::size_t(s)]);
        // wholeImage() must give the saved picture back exactly, so the compact form may lose
        // nothing.
        QCOMPARE(charts->surface(s)->wholeImage(), pictures[std::size_t(s)]);
    }
}

QTEST_MAIN(tst_WorkbookCommands)
#include "tst_workbookcommands.moc"
