/*
 * Opens the colour palettes, the palette editor and the size dialog from the main window and
 * checks two things: that they act on the sheet's selection, and that keys pressed in them stay
 * there. For the keys, spies count the triggers of menu commands while the shortcut is typed into
 * the dialog. The count, and in the size dialog the grid's data too, must come out unchanged.
 */
#include "mainwindowfixture.h"

#include "gui/mainwindow/buttonbar.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/sheets/frmedit.h"

#include "modalanswer.h"

#include "gui/palettes/frme.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

// The palettes and the size dialog as the main window opens them.
class tst_FormatDialogs : public QObject {
    Q_OBJECT

private slots:
    void paletteButtonsShowThePalettes_data();
    void paletteButtonsShowThePalettes();
    void sizeDialogFromTheFormatMenu();
    void keysStayInTheSizeDialog_data();
    void keysStayInTheSizeDialog();
    void keysStayInThePaletteEditor();
};

namespace {

// Counts the triggers of every menu command.
struct MenuSpies {
    explicit MenuSpies(frmCMain &window)
    {
        // The ten commands named here are the ones counted. Those that open the dialogs, such as
        // mnuRHeight, are not among them.
        for (const char *name : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuPrint", "mnuExit",
                                 "mnuCut", "mnuCopy", "mnuPaste", "mnuSelect"})
            spies.push_back(
                std::make_unique<QSignalSpy>(window.menuAction(name), &QAction::triggered));
    }
    // A sum over all spies is enough, because the tests ask whether anything ran and not which
    // command it was.
    int triggered() const
    {
        int count = 0;
        for (const auto &spy : spies)
            count += int(spy->count());
        return count;
    }
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved inside
    // a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

void tst_FormatDialogs::paletteButtonsShowThePalettes_data()
{
    // The button's position on the font bar.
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
    // Selected from the bottom right up: the current cell is row 4, column 4 and the selection
    // ends at row 2, column 2. The palette must leave that direction as it is.
    MainWindowFixture::select(grid, 4, 4, 2, 2);
    f.window->FontBar()->click(position);
    // The casts give both branches of the conditional the one type it needs.
    ColorPalette *palette = background ? static_cast<ColorPalette *>(f.window->backPalette())
                                       : static_cast<ColorPalette *>(f.window->forePalette());
    QVERIFY(palette->isVisible());
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.RowSel(), 2);

    palette->clickSwatch(0);
    // All nine cells of rows 2 to 4 and columns 2 to 4 take the colour, although the selection was
    // made backwards.
    for (int r = 2; r <= 4; ++r)
        for (int c = 2; c <= 4; ++c) {
            const GridCell &cell = grid.data().cell(r, c);
            QCOMPARE(background ? cell.backColor : cell.foreColor, 0x000000FF);
        }
    // Picking a swatch also closes the palette, which may take a moment.
    QTRY_VERIFY(!palette->isVisible());
}

void tst_FormatDialogs::sizeDialogFromTheFormatMenu()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // Rows 3 to 7 in column 2.
    MainWindowFixture::select(grid, 3, 2, 7, 2);
    f.window->menuAction("mnuRHeight")->trigger();
    frmEdit *dialog = f.window->sizeDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Edit Row Height"));
    QCOMPARE(dialog->txtENum()->text(), QString("10"));
    dialog->txtENum()->setText("20");
    dialog->cmdOK_Click();
    // One unit in the dialog is 30 in the grid: the 10 it showed stands for a height of 300, and
    // 20 gives 600. Row 8 lies just outside the selection and keeps 300.
    for (int r = 3; r <= 7; ++r)
        QCOMPARE(grid.RowHeight(r), 600);
    QCOMPARE(grid.RowHeight(8), 300);

    // The same dialog serves both commands, so its title and entry must be set anew: the 20 typed
    // for the heights may not show up as the width.
    f.window->menuAction("mnuCWidth")->trigger();
    QCOMPARE(dialog->windowTitle(), QString("Edit Column Width"));
    QCOMPARE(dialog->txtENum()->text(), QString("10"));
}

void tst_FormatDialogs::keysStayInTheSizeDialog_data()
{
    // The key pressed in the size dialog's entry, which holds "10", all of it
    // selected; the entry and the clipboard (which held "7") afterwards.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << ""
                                 << "10"
                                 << "";
    QTest::newRow("Ctrl+C copies") << int(Qt::Key_C) << "10"
                                   << "10"
                                   << "10";
    QTest::newRow("Ctrl+V pastes") << int(Qt::Key_V) << "7"
                                   << "7"
                                   << "";
    QTest::newRow("Ctrl+A selects") << int(Qt::Key_A) << "10"
                                    << "7"
                                    << "10";
    // In the main window Ctrl+Y copies the selection. In the entry it must leave the text, its
    // selection and the clipboard alone.
    QTest::newRow("Ctrl+Y does not copy") << int(Qt::Key_Y) << "10"
                                          << "7"
                                          << "10";
}

// The menu's keys belong to the main window: in the size dialog they do
// what the entry does, and no menu command runs.
void tst_FormatDialogs::keysStayInTheSizeDialog()
{
    QFETCH(int, key);
    QFETCH(QString, entry);
    QFETCH(QString, clipboard);
    QFETCH(QString, selected);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "one");
    MainWindowFixture::select(grid, 2, 2, 3, 2);
    // A copy of the whole grid, so that a cut or paste that went to the sheet would show as a
    // difference.
    const GridData before = grid.data();
    QGuiApplication::clipboard()->setText("7");
    MenuSpies menus(*f.window);

    f.window->menuAction("mnuRHeight")->trigger();
    frmEdit *dialog = f.window->sizeDialog();
    dialog->activateWindow();
    // Focus and shortcuts follow the active window, so the key is sent only when the dialog is
    // active and its entry has the focus.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit *field = dialog->txtENum();
    QTRY_VERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), QString("10"));
    const int triggeredBefore = menus.triggered(); // the Row Height command itself

    // These two stand ready in case a key does reach the menu: the window it opened would be
    // answered, and the test would fail on seen() instead of hanging.
    FileDialogAnswer noDialog{QString()};
    MessageBoxAnswer noQuestion(QMessageBox::Cancel);
    QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(field->text(), entry);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(field->selectedText(), selected);
    QCOMPARE(menus.triggered(), triggeredBefore);
    QVERIFY(!noDialog.seen());
    QVERIFY(!noQuestion.seen());
    QVERIFY(dialog->isVisible());
    QVERIFY(grid.data() == before);
}

void tst_FormatDialogs::keysStayInThePaletteEditor()
{
    MainWindowFixture f;
    MenuSpies menus(*f.window);
    // The editor opens from the palette's own button, without a menu command, so the count below
    // has to be exactly 0.
    f.window->backPalette()->cmdCol_Click();
    auto *editor = f.window->findChild<frmE *>("frmE");
    QVERIFY(editor && editor->isVisible());
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // A scroll bar has no use of its own for these shortcuts, unlike a text entry, so here nothing
    // but the separation of the windows keeps them from the menu.
    editor->HSRed()->setFocus();
    for (Qt::Key key : {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_L, Qt::Key_N})
        QTest::keyClick(editor->HSRed(), key, Qt::ControlModifier);
    QCOMPARE(menus.triggered(), 0);
    QVERIFY(editor->isVisible());
}

QTEST_MAIN(tst_FormatDialogs)
#include "tst_formatdialogs.moc"
