/*
 * Drives the colour palettes and the row and column size dialog through the main window's own
 * button bar and menu actions, then checks the grid's cells and sizes. Each test builds a fresh
 * MainWindowFixture and selects a range first, because the commands act on that selection.
 */
#include "../mainwindowfixture.h"

#include "app/buttonbar.h"
#include "sheets/frmbackcolor.h"
#include "sheets/frmedit.h"
#include "sheets/frmforecolor.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

// The palettes and the size dialog as the main window opens them.
class tst_FormatDialogs : public QObject {
    Q_OBJECT

private slots:
    void paletteButtonsShowThePalettes_data();
    void paletteButtonsShowThePalettes();
    void sizeDialogFromTheFormatMenu();
};

void tst_FormatDialogs::paletteButtonsShowThePalettes_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("background");
    QTest::newRow("back") << 26 << true;
    QTest::newRow("fore") << 28 << false;
}

void tst_FormatDialogs::paletteButtonsShowThePalettes()
{
    QFETCH(int, position);
    QFETCH(bool, background);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // Selects from the anchor (4, 4) up and left to (2, 2), so the loop below also proves that a
    // backwards selection is coloured whole. Opening the palette must not turn it round.
    MainWindowFixture::select(grid, 4, 4, 2, 2);
    f.window->FontBar()->click(position);
    ColorPalette *palette = background ? static_cast<ColorPalette *>(f.window->backPalette())
                                       : static_cast<ColorPalette *>(f.window->forePalette());
    QVERIFY(palette->isVisible());
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.RowSel(), 2);

    palette->clickSwatch(0);
    for (int r = 2; r <= 4; ++r)
        for (int c = 2; c <= 4; ++c) {
            const GridCell &cell = grid.data().cell(r, c);
            QCOMPARE(background ? cell.backColor : cell.foreColor, 0x000000FF);
        }
    // The palette may close a little after the click, so this polls instead of checking once.
    QTRY_VERIFY(!palette->isVisible());
}

void tst_FormatDialogs::sizeDialogFromTheFormatMenu()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    MainWindowFixture::select(grid, 3, 2, 7, 2);
    f.window->menuAction("mnuRHeight")->trigger();
    frmEdit *dialog = f.window->sizeDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Edit Row Height"));
    QCOMPARE(dialog->txtENum()->text(), QString("10"));
    dialog->txtENum()->setText("20");
    dialog->cmdOK_Click();
    // The dialog's 10 stands for a height of 300, so 20 gives 600. Row 8, just below the
    // selection, keeps its 300.
    for (int r = 3; r <= 7; ++r)
        QCOMPARE(grid.RowHeight(r), 600);
    QCOMPARE(grid.RowHeight(8), 300);

    f.window->menuAction("mnuCWidth")->trigger();
    // The same dialog object is used again; it must take its title and number afresh and not show
    // the 20 typed for the rows.
    QCOMPARE(dialog->windowTitle(), QString("Edit Column Width"));
    QCOMPARE(dialog->txtENum()->text(), QString("10"));
}

QTEST_MAIN(tst_FormatDialogs)
#include "tst_formatdialogs.moc"
