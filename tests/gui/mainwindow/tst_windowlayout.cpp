/*
 * Checks what the user sees of the main window: how the sheet and chart windows share the MDI
 * area, how the editor sits in its cell, that a palette closes without effect, and which filters
 * the file dialogs offer. The tests send clicks and keys, then compare geometry, pixels or grid
 * contents. frameOf() and clientArea() lead to positions in the same coordinates, those of the MDI
 * viewport, so these can be compared directly.
 */
#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/sheets/frmedit.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Where the child windows, the cell editor, the palettes and the file
// dialogs stand, as the user sees them.
class tst_WindowLayout : public QObject {
    Q_OBJECT

private slots:
    void startLaysOutAsATabClick();
    void resizingLaysOutAgain();
    void editorLeavesTheFrameInSight_data();
    void editorLeavesTheFrameInSight();
    void paletteClosesWithoutColouring_data();
    void paletteClosesWithoutColouring();
    void fileDialogsFilterGridFiles_data();
    void fileDialogsFilterGridFiles();
};

namespace {

QMdiSubWindow *frameOf(QWidget *child)
{
    // The frame around an MDI child, not the child itself, carries the position within the area.
    // Null if the parent is no such frame.
    return qobject_cast<QMdiSubWindow *>(child->parentWidget());
}

QRect clientArea(const MainWindowFixture &f)
{
    return f.window->findChild<QMdiArea *>()->viewport()->rect();
}

// Tabs count from 0, so tab 1 brings sheet 2 to the front.
void clickTab(const MainWindowFixture &f, int tab)
{
    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

void clickButton(ButtonBar *bar, int position)
{
    QTest::mouseClick(bar->widgetForAction(bar->button(position)), Qt::LeftButton);
}

} // namespace

void tst_WindowLayout::startLaysOutAsATabClick()
{
    MainWindowFixture f;
    QMdiSubWindow *sheets = frameOf(f.window->sheetWindow());
    const QRect atStart = sheets->geometry();
    // Without a chart the sheet window takes the whole area. Clicking the tab that is already in
    // front must then leave this geometry as it is.
    QCOMPARE(atStart, clientArea(f));
    QVERIFY(!frameOf(f.window->chartWindow())->isVisible());
    clickTab(f, 0);
    QCOMPARE(sheets->geometry(), atStart);
}

void tst_WindowLayout::resizingLaysOutAgain()
{
    MainWindowFixture f;
    f.window->workbook().setSheetHasChart(2, true);
    clickTab(f, 1);
    QMdiSubWindow *sheets = frameOf(f.window->sheetWindow());
    QMdiSubWindow *chart = frameOf(f.window->chartWindow());
    QVERIFY(chart->isVisible());
    for (const QSize size : {QSize(1100, 800), QSize(640, 480), QSize(900, 700)}) {
        f.window->resize(size);
        QTRY_COMPARE(f.window->size(), size);
        const QRect area = clientArea(f);
        QCOMPARE(sheets->geometry().topLeft(), area.topLeft());
        QCOMPARE(sheets->width(), area.width());
        // QRect::bottom() is the last row inside the rectangle. A sheet frame with top 0 and
        // height 300 has its bottom at 299, so the chart must start at 300, with neither gap nor
        // overlap.
        QCOMPARE(chart->geometry().top(), sheets->geometry().bottom() + 1);
        QVERIFY(qAbs(chart->geometry().bottom() - area.bottom()) <= 1);
        // The grid's scroll bars lie within the sheet window.
        const FlexGrid &grid = f.sheet(2);
        const QRect gridPlace(grid.mapTo(sheets, QPoint(0, 0)), grid.size());
        QVERIFY(sheets->rect().contains(gridPlace));
    }
}

void tst_WindowLayout::editorLeavesTheFrameInSight_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("as started") << "none";
    QTest::newRow("column width") << "mnuCWidth";
    QTest::newRow("row height") << "mnuRHeight";
}

void tst_WindowLayout::editorLeavesTheFrameInSight()
{
    QFETCH(QString, change);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    MainWindowFixture::clickCell(grid, 3, 3);
    if (change != "none") {
        // The editor already stands in the cell, so it must follow the new size without another
        // click. The dialog takes the activation, hence the wait for the main window afterwards.
        f.window->menuAction(change)->trigger();
        frmEdit *dialog = f.window->sizeDialog();
        dialog->txtENum()->setText("25");
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    QWidget *sheetWindow = f.window->sheetWindow();
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    // Dividing by 15 turns the grid's cell measures into pixels. mapTo() then moves them into the
    // sheet window's coordinates, to compare with the editor's.
    const QRect cell(grid.mapTo(sheetWindow, QPoint(grid.CellLeft() / 15, grid.CellTop() / 15)),
                     QSize(grid.CellWidth() / 15, grid.CellHeight() / 15));
    const QRect place = editor->geometry();
    QVERIFY(cell.contains(place));
    // Two pixels of frame on every side, then the grid line.
    QCOMPARE(place.left() - cell.left(), 2);
    QCOMPARE(place.top() - cell.top(), 2);
    // right() is the last pixel inside: in a cell from 100 to 159 the grid line is at 159, the
    // frame at 157 and 158, and the editor ends at 156, a difference of 3.
    QCOMPARE(cell.right() - place.right(), 3);
    QCOMPARE(cell.bottom() - place.bottom(), 3);

    // Positions in the image match widget coordinates at a device pixel ratio of 1. Left and top
    // are checked at both frame pixels, right and bottom at the outer one.
    const QImage shown = sheetWindow->grab().toImage();
    const QList<QPoint> framePixels = {QPoint(cell.left(), place.center().y()),
                                       QPoint(cell.left() + 1, place.center().y()),
                                       QPoint(place.center().x(), cell.top()),
                                       QPoint(place.center().x(), cell.top() + 1),
                                       QPoint(cell.right() - 1, place.center().y()),
                                       QPoint(place.center().x(), cell.bottom() - 1)};
    for (const QPoint &pixel : framePixels)
        QCOMPARE(shown.pixelColor(pixel), QColor(Qt::black));
}

void tst_WindowLayout::paletteClosesWithoutColouring_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("background, Escape") << 26 << true;
    QTest::newRow("background, click elsewhere") << 26 << false;
    QTest::newRow("text, Escape") << 28 << true;
    QTest::newRow("text, click elsewhere") << 28 << false;
}

void tst_WindowLayout::paletteClosesWithoutColouring()
{
    QFETCH(int, button);
    QFETCH(bool, byEscape);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "kept");
    MainWindowFixture::clickCell(grid, 2, 2);
    const GridData before = grid.data();
    clickButton(f.window->FontBar(), button);
    // Button 26 opens the background palette and 28 the text palette. The casts give both branches
    // of the conditional one common pointer type.
    QWidget *palette = button == 26 ? static_cast<QWidget *>(f.window->backPalette())
                                    : static_cast<QWidget *>(f.window->forePalette());
    QVERIFY(palette->isVisible());
    if (byEscape) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(grid.Row(), 2); // the click elsewhere would have moved
    } else {
        MainWindowFixture::clickCell(grid, 5, 4);
        QCOMPARE(grid.Row(), 5); // the click still reaches the sheet
    }
    QVERIFY(!palette->isVisible());
    QVERIFY(grid.data() == before);
    QCOMPARE(grid.TextMatrix(2, 2), QString("kept"));
}

void tst_WindowLayout::fileDialogsFilterGridFiles_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    const QStringList grid{"Grid Files (*.grd)"};
    // Open reads the spreadsheets of other programs too, and offers them all at first.
    QTest::newRow("open") << int(Qt::Key_O)
                          << QStringList{"All readable files (*.grd *.xlsx *.ods *.csv)",
                                         "Grid Files (*.grd)", "Spreadsheets (*.xlsx *.ods *.csv)"};
    // A new window has no document yet, so Ctrl+S has to ask for a name, as Ctrl+A does.
    QTest::newRow("save") << int(Qt::Key_S) << grid;
    QTest::newRow("save as") << int(Qt::Key_A) << grid;
}

void tst_WindowLayout::fileDialogsFilterGridFiles()
{
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    MainWindowFixture f;
    QStringList filters;
    QString selected;
    // Must be in place before the key press, which returns only after the dialog has closed. The
    // callback copies the filters while the dialog is open, then rejects it, so nothing is opened
    // or saved.
    ModalAnswer<QFileDialog> answer([&filters, &selected](QFileDialog &dialog) {
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        dialog.reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QVERIFY(answer.seen());
    QCOMPARE(filters, expected);
    // The first filter in the list must be the one preselected: the joint one for Open, the only
    // one for both saves.
    QCOMPARE(selected, expected.first());
}

QTEST_MAIN(tst_WindowLayout)
#include "tst_windowlayout.moc"
