/*
 * Drives the main window as a user would and checks when Exit, New and Open ask about unsaved
 * work, what each answer leads to, and how the title marks a changed workbook. A typical test
 * saves or calls New so that nothing counts as changed, uses activate() to put the cursor in cell
 * (2, 2), makes a change and gives a command. The objects that answer message boxes and file
 * dialogs must exist before that command, because it does not return until the dialog is closed.
 * Exit goes through ends(), which runs an event loop of its own.
 */
#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "core/workbook/workbook.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/sheets/frmchart1.h"
#include "gui/sheets/frmedit.h"
#include "gui/wizard/frmcgraph.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <functional>

// Exit and the window title with unsaved changes: the program ends at once
// when nothing changed since the last New, Open or Save, and asks otherwise.
class tst_UnsavedChanges : public QObject {
    Q_OBJECT

private slots:
    void unchangedEndsAtOnce_data();
    void unchangedEndsAtOnce();
    void changedAsks_data();
    void changedAsks();
    void saveAnswerSavesFirst();
    void saveAnswerWithoutDocumentAsksForAName();
    void titleShowsDocumentAndChanges();
    void titleFollowsTheFlagWhenTheChartWindowHides();
    void newAndOpenAsk_data();
    void newAndOpenAsk();
    void newAndOpenWithoutChangesGoOnAtOnce_data();
    void newAndOpenWithoutChangesGoOnAtOnce();
    void commandsOverUntypedCellsChangeNothing_data();
    void commandsOverUntypedCellsChangeNothing();
};

namespace {

enum class Way { Menu, Shortcut, CloseBox };

// Starts the way of ending the program, as the user would.
void askToEnd(MainWindowFixture &f, Way way)
{
    switch (way) {
    case Way::Menu:
        f.window->menuAction("mnuExit")->trigger();
        break;
    case Way::Shortcut:
        // The key goes to whichever widget has the focus, as real typing does, so activate() must
        // have run first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        break;
    case Way::CloseBox:
        f.window->close();
        break;
    }
}

// Runs the way of ending inside the event loop; true when the program ended.
bool ends(MainWindowFixture &f, Way way)
{
    // Started after the command has run. The event loop may still deliver
    // it after the program asked to end, so it stops the loop only while
    // the main window is still shown (an accepted close hides it).
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [&f] {
        if (f.window->isVisible())
            QCoreApplication::exit(7);
    });
    // Queued before exec(), so the command runs inside the loop. The timer starts only after
    // askToEnd() has returned, by which time a question has been answered.
    QTimer::singleShot(0, f.window.get(), [&f, way, &stillRunning] {
        askToEnd(f, way);
        stillRunning.start(0);
    });
    // An ordinary quit makes exec() return 0. After Cancel the window is still visible when the
    // timer fires, so exec() returns 7 and the result is false. Without that exit the loop would
    // go on and the test would hang.
    return QCoreApplication::exec() == 0;
}

// Makes the window active, which key presses need to reach it, and clicks cell (2, 2), where later
// checks expect the typed text. Call it before typing.
void activate(MainWindowFixture &f)
{
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    MainWindowFixture::clickCell(f.sheet(1), 2, 2);
}

} // namespace

// Lets Way values stand in test table columns. The macro specializes a Qt template, so it must
// stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)

namespace {

// New and Open, each by toolbar, menu and key. A further value must also be handled in opens() and
// leaveWorkbook().
enum class Leave { ToolbarNew, MenuNew, CtrlN, ToolbarOpen, MenuOpen, CtrlO };

bool opens(Leave way)
{
    return way == Leave::ToolbarOpen || way == Leave::MenuOpen || way == Leave::CtrlO;
}

// Gives New or Open as the user does: a toolbar button, the File menu's item
// or its key in the cell editor.
void leaveWorkbook(MainWindowFixture &f, Leave way)
{
    ButtonBar *bar = f.window->NewBar();
    switch (way) {
    case Leave::ToolbarNew:
        // Position 2 on the bar is New and position 4 is Open. The mouse click goes to the
        // action's own button widget, so the button itself is tested and not just the action.
        QTest::mouseClick(bar->widgetForAction(bar->button(2)), Qt::LeftButton);
        break;
    case Leave::ToolbarOpen:
        QTest::mouseClick(bar->widgetForAction(bar->button(4)), Qt::LeftButton);
        break;
    case Leave::MenuNew:
        f.window->menuAction("mnuNew")->trigger();
        break;
    case Leave::MenuOpen:
        f.window->menuAction("mnuOpen")->trigger();
        break;
    case Leave::CtrlN:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        break;
    case Leave::CtrlO:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Leave)

void tst_UnsavedChanges::unchangedEndsAtOnce_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("savedChange");
    QTest::newRow("menu after start-up") << Way::Menu << false;
    QTest::newRow("Ctrl+X after start-up") << Way::Shortcut << false;
    QTest::newRow("close box after start-up") << Way::CloseBox << false;
    QTest::newRow("menu after a saved change") << Way::Menu << true;
    QTest::newRow("Ctrl+X after a saved change") << Way::Shortcut << true;
    QTest::newRow("close box after a saved change") << Way::CloseBox << true;
}

void tst_UnsavedChanges::unchangedEndsAtOnce()
{
    QFETCH(Way, way);
    QFETCH(bool, savedChange);
    QTemporaryDir dir;
    MainWindowFixture f;
    activate(f);
    if (savedChange) {
        // Saved while the cell editor is still open, with no Enter first: an entry in progress
        // must not count as a change once it is saved.
        QTest::keyClicks(f.window->sheetWindow()->txtCell(), "typed");
        QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    }
    // No question is expected. If one came all the same, it would get Cancel instead of blocking
    // the run, and seen() would report it.
    MessageBoxAnswer anyAnswer(QMessageBox::Cancel);
    QVERIFY(ends(f, way));
    QVERIFY(!anyAnswer.seen());
}

void tst_UnsavedChanges::changedAsks_data()
{
    // Typing is tried with all three ways of ending and both answers, six rows. The other changes
    // take one row each and show that each of them sets the flag.
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ended");
    const auto discard = int(QMessageBox::Discard);
    const auto cancel = int(QMessageBox::Cancel);
    QTest::newRow("typed, menu, discard") << Way::Menu << "typed" << discard << true;
    QTest::newRow("typed, Ctrl+X, discard") << Way::Shortcut << "typed" << discard << true;
    QTest::newRow("typed, close box, discard") << Way::CloseBox << "typed" << discard << true;
    QTest::newRow("typed, menu, cancel") << Way::Menu << "typed" << cancel << false;
    QTest::newRow("typed, Ctrl+X, cancel") << Way::Shortcut << "typed" << cancel << false;
    QTest::newRow("typed, close box, cancel") << Way::CloseBox << "typed" << cancel << false;
    QTest::newRow("bold, cancel") << Way::Menu << "bold" << cancel << false;
    QTest::newRow("row height, cancel") << Way::Menu << "height" << cancel << false;
    QTest::newRow("paste, cancel") << Way::Menu << "paste" << cancel << false;
    QTest::newRow("sort, cancel") << Way::Menu << "sort" << cancel << false;
    QTest::newRow("chart, discard") << Way::CloseBox << "chart" << discard << true;
}

void tst_UnsavedChanges::changedAsks()
{
    QFETCH(Way, way);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, ended);
    QTemporaryDir dir;
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // Text for the sort row, set before the save so that it belongs to the saved state. Sorting
    // must bring "a" up from row 4 to row 3.
    grid.setTextMatrix(3, 2, "b");
    grid.setTextMatrix(4, 2, "a");
    QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    activate(f);

    if (change == u"typed") {
        QTest::keyClicks(f.window->sheetWindow()->txtCell(), "typed");
    } else if (change == u"bold") {
        f.window->FontBar()->click(13);
    } else if (change == u"height") {
        f.window->menuAction("mnuRHeight")->trigger();
        f.window->sizeDialog()->txtENum()->setText("20");
        f.window->sizeDialog()->cmdOK_Click();
    } else if (change == u"paste") {
        QGuiApplication::clipboard()->setText("x    1    1");
        f.window->menuAction("mnuPaste")->trigger();
    } else if (change == u"sort") {
        MainWindowFixture::select(grid, 3, 2, 4, 2);
        f.window->NewBar()->click(22);
        QCOMPARE(grid.TextMatrix(3, 2), QString("a"));
    } else if (change == u"chart") {
        f.window->workbook().setSheetHasChart(2, true);
    }
    // Checked before Exit is given, so that a change which sets no flag is told apart from an Exit
    // which does not ask.
    QVERIFY(f.window->workbook().isChanged());
    const GridData changed = grid.data();

    // The braces matter: with parentheses this would declare a function with a StandardButton
    // parameter called answer.
    MessageBoxAnswer reply{QMessageBox::StandardButton(answer)};
    QCOMPARE(ends(f, way), ended);
    QVERIFY(reply.seen());
    QVERIFY2(reply.text().contains("book.grd"), qPrintable(reply.text()));
    if (!ended) {
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->workbook().isChanged());
        QVERIFY(grid.data() == changed);
    }
}

// The document already has a path, so the Save answer needs no file dialog. A second window then
// reads the typed text back, which shows that it reached the file before the program ended.
void tst_UnsavedChanges::saveAnswerSavesFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    MainWindowFixture f;
    QVERIFY(f.window->documents().saveDocument(path));
    activate(f);
    QTest::keyClicks(f.window->sheetWindow()->txtCell(), "typed");

    MessageBoxAnswer save(QMessageBox::Save);
    QVERIFY(ends(f, Way::Shortcut));
    QVERIFY(save.seen());
    MainWindowFixture other;
    QVERIFY(other.window->documents().openDocument(path));
    QCOMPARE(other.sheet(1).TextMatrix(2, 2), QString("typed"));
}

void tst_UnsavedChanges::saveAnswerWithoutDocumentAsksForAName()
{
    QTemporaryDir dir;
    MainWindowFixture f;
    activate(f);
    QTest::keyClicks(f.window->sheetWindow()->txtCell(), "typed");

    // The user answers Save, then cancels the save dialog: nothing is saved
    // and the program goes on.
    MessageBoxAnswer save(QMessageBox::Save);
    // Braces again, since QString() in parentheses would turn this into a function declaration.
    // The object must be ready before ends(), inside which the dialog opens.
    FileDialogAnswer cancel{QString()};
    QVERIFY(!ends(f, Way::Menu));
    QVERIFY(save.seen());
    QVERIFY(save.text().contains("workbook"));
    QVERIFY(cancel.seen());
    QCOMPARE(cancel.mode(), QFileDialog::AcceptSave);
    QVERIFY(f.window->workbook().isChanged());

    // Save again, naming a document this time: it is saved and the program ends.
    MessageBoxAnswer saveAgain(QMessageBox::Save);
    // The name is given without an extension, yet the file must turn up as named.grd: saving adds
    // the ".grd".
    FileDialogAnswer name(dir.filePath("named"));
    QVERIFY(ends(f, Way::Menu));
    QVERIFY(name.seen());
    QVERIFY(QFile::exists(dir.filePath("named.grd")));
}

void tst_UnsavedChanges::titleShowsDocumentAndChanges()
{
    QTemporaryDir dir;
    MainWindowFixture f;
    activate(f);
    // Reads the title that the native window carries. The handle is null until that window has
    // been created, so the main window must be shown first.
    QWindow *window = f.window->windowHandle();
    QVERIFY(window);
    QCOMPARE(window->title(), QString("Tabro WorkSheet"));
    // The star must appear as soon as a character is typed, before Enter or a move ends the entry.
    QTest::keyClicks(f.window->sheetWindow()->txtCell(), "x");
    QCOMPARE(window->title(), QString("Tabro WorkSheet*"));

    QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd"));
    // A change on a sheet that is not in front must mark the title too.
    f.sheet(2).setTextMatrix(1, 1, "y");
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd*"));

    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        f.window->NewBar()->click(2);
        QVERIFY(discard.seen());
    }
    QCOMPARE(window->title(), QString("Tabro WorkSheet"));
    QVERIFY(f.window->workbook().documentPath().isEmpty());

    MainWindowFixture other;
    QVERIFY(other.window->documents().openDocument(dir.filePath("book.grd")));
    QCOMPARE(other.window->windowHandle()->title(), QString("Tabro WorkSheet - book.grd"));
}

void tst_UnsavedChanges::commandsOverUntypedCellsChangeNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Graph") << "graph";
    QTest::newRow("Graph on an empty cell") << "graph empty";
    QTest::newRow("a move with Enter") << "enter";
    QTest::newRow("Escape in the cell editor") << "escape";
}

// Ending an entry in which nothing was typed leaves the workbook as it was:
// only a different cell text is a change.
void tst_UnsavedChanges::commandsOverUntypedCellsChangeNothing()
{
    QFETCH(QString, command);
    QTemporaryDir dir;
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // Puts 20, 30 and 40 into rows 2 to 4 of column 2, so the cell that activate() clicks holds
    // text while (6, 6) stays empty.
    for (int r = 2; r <= 4; ++r)
        grid.setTextMatrix(r, 2, QString::number(r * 10));
    QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    activate(f);
    if (command == u"graph empty")
        MainWindowFixture::clickCell(grid, 6, 6);
    const GridData before = grid.data();
    QVERIFY(!f.window->workbook().isChanged());

    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    // Covers both graph rows. The selection runs from the current cell to (4, 2): either from (2,
    // 2) over the three numbers, or from the empty cell (6, 6).
    if (command.startsWith(u"graph")) {
        MainWindowFixture::select(grid, grid.Row(), grid.Col(), 4, 2);
        ButtonBar *bar = f.window->NewBar();
        QTest::mouseClick(bar->widgetForAction(bar->button(26)), Qt::LeftButton);
        // Proves that the command ran, since a click without effect would leave the workbook
        // unchanged as well.
        QVERIFY(f.window->chartChooser()->isVisible());
    } else if (command == u"enter") {
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid.Row(), 3);
    } else if (command == u"escape") {
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    QVERIFY(!f.window->workbook().isChanged());
    QCOMPARE(f.window->windowHandle()->title(), QString("Tabro WorkSheet - book.grd"));
    QVERIFY(grid.data() == before);
}

// Hiding the chart window (a switch to a sheet without a chart) keeps the
// "*" of unsaved changes, and later changes still show it.
void tst_UnsavedChanges::titleFollowsTheFlagWhenTheChartWindowHides()
{
    QTemporaryDir dir;
    MainWindowFixture f;
    // Set before the save, which clears the flag again. Otherwise the chart setting alone would
    // already show the star.
    f.window->workbook().setSheetHasChart(1, true);
    QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    activate(f);
    QVERIFY(f.window->chartWindow()->isVisible());
    QWindow *window = f.window->windowHandle();
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd*"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier); // copy
    // Goes to the second sheet, which has no chart. Tabs count from 0 and sheets from 1, so index
    // 1 is sheet(2).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 1);
    QVERIFY(!f.window->chartWindow()->isVisible());
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd*"));
    // The text must land in the current cell of sheet 2, (1, 1), which also shows that the focus
    // is right after the chart window has been hidden.
    QTest::keyClicks(QApplication::focusWidget(), "y");
    QCOMPARE(f.sheet(2).TextMatrix(1, 1), QString("y"));
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd*"));

    // Back to the sheet with the chart and saved: the mark goes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QVERIFY(f.window->chartWindow()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd"));
    // Hides the chart window again, this time with nothing changed: hiding it must not bring the
    // star back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(window->title(), QString("Tabro WorkSheet - book.grd"));
}

void tst_UnsavedChanges::newAndOpenAsk_data()
{
    QTest::addColumn<Leave>("way");
    QTest::addColumn<int>("answer");
    // Save with no name given yet: the save dialog is cancelled.
    QTest::addColumn<bool>("saveCancelled");
    const auto save = int(QMessageBox::Save);
    const auto discard = int(QMessageBox::Discard);
    const auto cancel = int(QMessageBox::Cancel);
    const std::pair<const char *, Leave> ways[] = {
        {"toolbar New", Leave::ToolbarNew}, {"menu New", Leave::MenuNew},
        {"Ctrl+N", Leave::CtrlN},           {"toolbar Open", Leave::ToolbarOpen},
        {"menu Open", Leave::MenuOpen},     {"Ctrl+O", Leave::CtrlO},
    };
    // Six ways with four outcomes each give 24 rows, named like "Ctrl+N, save dialog cancelled".
    // Only the last outcome sets saveCancelled, and its answer is Save.
    for (const auto &[name, way] : ways) {
        QTest::addRow("%s, cancel", name) << way << cancel << false;
        QTest::addRow("%s, discard", name) << way << discard << false;
        QTest::addRow("%s, save", name) << way << save << false;
        QTest::addRow("%s, save dialog cancelled", name) << way << save << true;
    }
}

// With unsaved changes New and Open ask Exit's question first: Cancel, or a
// save that did not happen, leaves the work as it was; Discard goes on; Save
// saves, then goes on.
void tst_UnsavedChanges::newAndOpenAsk()
{
    QFETCH(Leave, way);
    QFETCH(int, answer);
    QFETCH(bool, saveCancelled);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    const QString other = dir.filePath("other.grd");
    MainWindowFixture f;
    // This text goes into other.grd only. It is cleared again before book.grd is saved, so finding
    // it later proves which document was opened.
    f.sheet(1).setTextMatrix(5, 5, "in other");
    QVERIFY(f.window->documents().saveDocument(other));
    f.sheet(1).setTextMatrix(5, 5, QString());
    // Clearing the cell has set the flag, and both branches reset it. Either book.grd becomes the
    // current document, or there is none and a Save answer has to ask for a name.
    if (!saveCancelled)
        QVERIFY(f.window->documents().saveDocument(path));
    else
        f.window->documents().NewWorkbook(); // no document, nothing changed
    activate(f);
    QTest::keyClicks(QApplication::focusWidget(), "work");
    QCOMPARE(f.sheet(1).TextMatrix(2, 2), QString("work"));
    const QString documentBefore = f.window->workbook().documentPath();

    MessageBoxAnswer reply{QMessageBox::StandardButton(answer)};
    // The one file dialog that may come: the save dialog, cancelled, or the
    // open dialog, answered with the other document.
    FileDialogAnswer fileDialog(saveCancelled ? QString() : other);
    leaveWorkbook(f, way);
    QVERIFY(reply.seen());
    const QString expectedName = saveCancelled ? QString("workbook") : QString("book.grd");
    QVERIFY2(reply.text().contains(expectedName), qPrintable(reply.text()));

    // Discard goes on. Save goes on when book.grd is there to be written, but not when the save
    // dialog is cancelled. Cancel does not go on.
    const bool goesOn =
        answer == int(QMessageBox::Discard) || (answer == int(QMessageBox::Save) && !saveCancelled);
    if (!goesOn) {
        QCOMPARE(f.sheet(1).TextMatrix(2, 2), QString("work"));
        QVERIFY(f.window->workbook().isChanged());
        QCOMPARE(f.window->workbook().documentPath(), documentBefore);
        QVERIFY(f.window->windowHandle()->title().endsWith(u'*'));
        // After Cancel no file dialog may come at all. After a cancelled save, the mode shows that
        // the dialog was the save one and not Open's.
        QCOMPARE(fileDialog.seen(), saveCancelled);
        if (saveCancelled)
            QCOMPARE(fileDialog.mode(), QFileDialog::AcceptSave);
        return;
    }
    // Only rows without a cancelled save get here, so book.grd exists and a Save answer needs no
    // dialog. A file dialog seen below must be Open's.
    QVERIFY(!f.window->workbook().isChanged());
    if (opens(way)) {
        QVERIFY(fileDialog.seen());
        QCOMPARE(fileDialog.mode(), QFileDialog::AcceptOpen);
        QCOMPARE(f.sheet(1).TextMatrix(5, 5), QString("in other"));
        QCOMPARE(f.window->workbook().documentPath(), other);
    } else {
        QVERIFY(!fileDialog.seen());
        QVERIFY(f.window->workbook().documentPath().isEmpty());
    }
    // Empty for both commands: New clears the sheet, and other.grd was saved before "work" was
    // typed.
    QCOMPARE(f.sheet(1).TextMatrix(2, 2), QString());
    // Saved first on Save, kept as it was on Discard.
    MainWindowFixture saved;
    QVERIFY(saved.window->documents().openDocument(path));
    QCOMPARE(saved.sheet(1).TextMatrix(2, 2),
             answer == int(QMessageBox::Save) ? QString("work") : QString());
}

void tst_UnsavedChanges::newAndOpenWithoutChangesGoOnAtOnce_data()
{
    QTest::addColumn<Leave>("way");
    QTest::newRow("toolbar New") << Leave::ToolbarNew;
    QTest::newRow("Ctrl+N") << Leave::CtrlN;
    QTest::newRow("toolbar Open") << Leave::ToolbarOpen;
    QTest::newRow("Ctrl+O") << Leave::CtrlO;
}

void tst_UnsavedChanges::newAndOpenWithoutChangesGoOnAtOnce()
{
    QFETCH(Leave, way);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    MainWindowFixture f;
    f.sheet(1).setTextMatrix(2, 2, "saved");
    QVERIFY(f.window->documents().saveDocument(path));
    activate(f);
    MessageBoxAnswer anyAnswer(QMessageBox::Cancel);
    // Open is answered with the document already in use, so "saved" comes back from the file. New
    // must leave this answer unused and the cell empty.
    FileDialogAnswer openName(path);
    leaveWorkbook(f, way);
    QVERIFY(!anyAnswer.seen());
    QCOMPARE(openName.seen(), opens(way));
    QCOMPARE(f.sheet(1).TextMatrix(2, 2), opens(way) ? QString("saved") : QString());
}

// QTEST_MAIN creates the application object but does not call exec() itself, which leaves ends()
// free to start and stop a loop in each test. The moc output follows because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(tst_UnsavedChanges)
#include "tst_unsavedchanges.moc"
