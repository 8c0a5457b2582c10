/*
 * Drives a spreadsheet main window with synthetic key and mouse events, then compares the text,
 * selection and bold flags of its grids with the expected state. Each test builds its own
 * MainWindowFixture, so no test depends on what another left behind; sheets, rows and columns are
 * numbered from 1. Keys go through press() to whichever widget has the focus, so losing the focus
 * to the wrong widget makes a test fail. A drag is a press followed by dragTo() and releaseOver(),
 * which keep addressing the pressed widget. Where a key opens a modal dialog, a timer that answers
 * the dialog is armed first.
 */
#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"

#include "gui/mainwindow/buttonbar.h"
#include "gui/sheets/selectionsweep.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The workbook used with the keyboard alone, and the mouse on the cell the
// editor stands over.
class tst_KeyboardUse : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // defined there; the other slots run once.
    void keysReachTheCurrentCell_data();
    void keysReachTheCurrentCell();
    void selectingKeys_data();
    void selectingKeys();
    void keySelectionActsAsADrag_data();
    void keySelectionActsAsADrag();
    void pageKeysMoveByAScreen();
    void dragFromTheCurrentCellSelectsCells();
    void clickOnTheCurrentCellCollapsesTheSelection();
    void shiftClickExtendsTheSelection();
    void referenceBoxFollowsTheCurrentCell();
    void aTableWithoutTheMouse();
};

namespace {

// The editor is taken from the sheet window, not from a grid, so the same lookup serves whichever
// sheet is in front.
QLineEdit *editorOf(const MainWindowFixture &f)
{
    return f.window->sheetWindow()->txtCell();
}

// Looks the focus up again for each key, because a key may move it. The QVERIFY leaves only this
// function on failure: the failure is recorded, but the calling test carries on to its next line.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }
}

// The box text is compared exactly, so the 13 leading spaces count: the text for A1 is 13 spaces
// followed by "A1".
QString reference(const QString &cell)
{
    return QString(13, u' ') + cell;
}

// A mouse move with the left button held, sent where the window system
// sends it: to the widget the press went to.
void dragTo(QWidget *pressed, QWidget *over, const QPoint &at)
{
    // The point is given in the coordinates of the widget under the mouse but must be delivered in
    // those of the pressed one. Going through global coordinates converts it, and the result may
    // lie outside the pressed widget, as in a real drag.
    const QPoint global = over->mapToGlobal(at);
    // A move event names no button as its cause; the held button appears only in the button state.
    QMouseEvent move(QEvent::MouseMove, pressed->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pressed, &move);
}

// Takes the same arguments as dragTo() and converts the point the same way, so a drag ends exactly
// where its last move was.
void releaseOver(QWidget *pressed, QWidget *over, const QPoint &at)
{
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFromGlobal(over->mapToGlobal(at)));
}

} // namespace

// The rows name what happens to the window before typing starts; each must leave the focus in the
// cell editor.
void tst_KeyboardUse::keysReachTheCurrentCell_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("start") << "start";
    QTest::newRow("new") << "new";
    QTest::newRow("open") << "open";
    QTest::newRow("tab click") << "tab click";
}

void tst_KeyboardUse::keysReachTheCurrentCell()
{
    QFETCH(QString, before);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    MainWindowFixture f;
    FlexGrid *expected = &f.sheet(1);
    if (before == "new") {
        press(Qt::Key_N, Qt::ControlModifier);
    } else if (before == "open") {
        // The file has to exist before the open dialog can select it, so the untouched workbook is
        // saved there first.
        QVERIFY(f.window->documents().saveDocument(path));
        // Ctrl+O does not return while the modal dialog is open. The timer is therefore armed
        // before the key and fires in the event loop that the dialog runs.
        QTimer::singleShot(0, qApp, [path] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialog->selectFile(path);
                // QFileDialog makes accept() protected; through the QDialog base it is public, and
                // the virtual call still reaches the file dialog's own version.
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        press(Qt::Key_O, Qt::ControlModifier);
        // Closing the dialog does not by itself make the main window active on every platform, and
        // without an active window there is no focus widget to type into.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    } else if (before == "tab click") {
        QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        // Tab indexes start at 0 and sheet numbers at 1, so the tab at index 2 belongs to sheet 3.
        expected = &f.sheet(3);
    }
    QCOMPARE(QApplication::focusWidget(), editorOf(f));
    QVERIFY(editorOf(f)->isVisible());
    // Typing, Tab and Enter all reach the sheet in front.
    QTest::keyClicks(QApplication::focusWidget(), "one");
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "two");
    press(Qt::Key_Return);
    QCOMPARE(expected->TextMatrix(1, 1), QString("one"));
    QCOMPARE(expected->TextMatrix(1, 2), QString("two"));
    // Tab moved from A1 to B1, and Return then moved down in the same column, which leaves B2
    // current.
    QCOMPARE(expected->Row(), 2);
    QCOMPARE(expected->Col(), 2);
}

void tst_KeyboardUse::selectingKeys_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The rectangle only carries two corners and is never normalised: the anchor is its top left
    // and the moving end its bottom right. "shift left" from column 4 therefore has left 4 and
    // right 3, and right() still gives back 3.
    QTest::addColumn<QRect>("selection"); // Col, Row, ColSel, RowSel as left, top, right, bottom
    const int ctrl = Qt::ControlModifier;
    const int both = Qt::ControlModifier | Qt::ShiftModifier;
    // Filled cells: B2..B6 and E3, and B10.
    QTest::newRow("ctrl down along the data")
        << 2 << 2 << int(Qt::Key_Down) << ctrl << QRect(QPoint(2, 6), QPoint(2, 6));
    QTest::newRow("ctrl down to the next data")
        << 6 << 2 << int(Qt::Key_Down) << ctrl << QRect(QPoint(2, 10), QPoint(2, 10));
    // With no filled cell below B10 the jump ends on the last row, 25.
    QTest::newRow("ctrl down past the data")
        << 10 << 2 << int(Qt::Key_Down) << ctrl << QRect(QPoint(2, 25), QPoint(2, 25));
    QTest::newRow("ctrl up to the data")
        << 25 << 2 << int(Qt::Key_Up) << ctrl << QRect(QPoint(2, 10), QPoint(2, 10));
    QTest::newRow("ctrl right to the data")
        << 3 << 1 << int(Qt::Key_Right) << ctrl << QRect(QPoint(2, 3), QPoint(2, 3));
    // B3 is filled but C3 is not, so the jump crosses the gap and stops on the next filled cell,
    // E3 in column 5.
    QTest::newRow("ctrl right between data")
        << 3 << 2 << int(Qt::Key_Right) << ctrl << QRect(QPoint(5, 3), QPoint(5, 3));
    QTest::newRow("ctrl left to the edge")
        << 3 << 2 << int(Qt::Key_Left) << ctrl << QRect(QPoint(1, 3), QPoint(1, 3));
    QTest::newRow("ctrl shift down extends")
        << 2 << 2 << int(Qt::Key_Down) << both << QRect(QPoint(2, 2), QPoint(2, 6));
    QTest::newRow("ctrl home") << 7 << 5 << int(Qt::Key_Home) << ctrl
                               << QRect(QPoint(1, 1), QPoint(1, 1));
    QTest::newRow("shift down") << 4 << 4 << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                << QRect(QPoint(4, 4), QPoint(4, 5));
    QTest::newRow("shift left") << 4 << 4 << int(Qt::Key_Left) << int(Qt::ShiftModifier)
                                << QRect(QPoint(4, 4), QPoint(3, 4));
}

void tst_KeyboardUse::selectingKeys()
{
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, selection);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    for (int r = 2; r <= 6; ++r)
        grid.setTextMatrix(r, 2, "data");
    grid.setTextMatrix(3, 5, "data");
    grid.setTextMatrix(10, 2, "data");
    // The cells are filled before the click, so the start cell is current and the selection is
    // that single cell when the key arrives.
    MainWindowFixture::clickCell(grid, startRow, startCol);
    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid.Col(), selection.left());
    QCOMPARE(grid.Row(), selection.top());
    QCOMPARE(grid.ColSel(), selection.right());
    QCOMPARE(grid.RowSel(), selection.bottom());
    QCOMPARE(QApplication::focusWidget(), editorOf(f));
}

void tst_KeyboardUse::keySelectionActsAsADrag_data()
{
    QTest::addColumn<int>("rows"); // Shift+Down (negative: Shift+Up) presses
    QTest::addColumn<int>("cols"); // Shift+Right (negative: Shift+Left) presses
    QTest::newRow("down and right") << 2 << 2;
    QTest::newRow("up and left") << -2 << -3;
    QTest::newRow("down and left") << 3 << -1;
    QTest::newRow("up and right") << -1 << 2;
}

// Makes the same selection with keys on sheet 1 and with the mouse on sheet 2, sets bold on both,
// and requires equal results. With -2 and -3 the selection runs from row 5, column 5 to row 3,
// column 2, and the anchor must stay first instead of the corners being sorted.
void tst_KeyboardUse::keySelectionActsAsADrag()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    MainWindowFixture f;
    FlexGrid &byKeys = f.sheet(1);
    FlexGrid &byMouse = f.sheet(2);
    const int row = 5;
    const int col = 5;

    MainWindowFixture::clickCell(byKeys, row, col);
    press(rows > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier, std::abs(rows));
    press(cols > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier, std::abs(cols));
    press(Qt::Key_B, Qt::ControlModifier);
    const SelectionRect keys = selectionOf(byKeys);
    // SavedSelection is shared by the sheets, so it is copied here before the mouse half of the
    // test replaces it.
    const SelectionRect keysSaved = f.globals.SavedSelection;

    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QWidget *view = byMouse.viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, MainWindowFixture::cellCentre(byMouse, row, col));
    const QPoint corner = MainWindowFixture::cellCentre(byMouse, row + rows, col + cols);
    dragTo(view, view, corner);
    releaseOver(view, view, corner);
    // Takes the place of Ctrl+B in the mouse half, so that this half uses no keys at all.
    QTest::mouseClick(f.window->FontBar()->widgetForAction(f.window->FontBar()->button(13)),
                      Qt::LeftButton);

    QCOMPARE(keys, selectionOf(byMouse));
    QCOMPARE(keysSaved, f.globals.SavedSelection);
    QCOMPARE(keys, (SelectionRect{row, col, row + rows, col + cols}));
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 25; ++c)
            QCOMPARE(byKeys.data().cell(r, c).bold, byMouse.data().cell(r, c).bold);
    // The loop above would also pass if neither sheet had turned bold; this check rules that out.
    QVERIFY(byKeys.data().cell(row + rows, col + cols).bold);
}

void tst_KeyboardUse::pageKeysMoveByAScreen()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    f.window->resize(f.window->width(), 300); // fewer rows than the sheet's in view
    // The new size may reach the viewport only after further events, so the height is polled.
    QTRY_VERIFY(grid.viewport()->height() < 25 * 20);
    MainWindowFixture::clickCell(grid, 1, 1);
    press(Qt::Key_PageDown);
    // The length of a page depends on the height of the viewport, so the row reached is remembered
    // and only bounded, not compared with a fixed number.
    const int pageRow = grid.Row();
    QVERIFY(pageRow > 3);
    QVERIFY(pageRow < 25);
    QVERIFY(!grid.currentCellInterior().isEmpty()); // the sheet scrolled it into view
    press(Qt::Key_PageDown);
    QVERIFY(grid.Row() > pageRow);
    press(Qt::Key_PageUp, {}, 2);
    QCOMPARE(grid.Row(), 1);
    press(Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(grid.Row(), 1);
    // Starting from row 1 again, Shift+PageDown must cover the same distance as the plain key, but
    // move only the end of the selection.
    QCOMPARE(grid.RowSel(), pageRow);
}

void tst_KeyboardUse::dragFromTheCurrentCellSelectsCells()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "start");
    MainWindowFixture::clickCell(grid, 2, 2);
    QLineEdit *editor = editorOf(f);
    QVERIFY(editor->isVisible());
    // The press lands on the editor standing over B2.
    QTest::mousePress(editor, Qt::LeftButton, {}, editor->rect().center());
    const QPoint corner = MainWindowFixture::cellCentre(grid, 4, 4);
    // The editor got the press, so it also gets the move and the release, although the pointer is
    // over the grid by then.
    dragTo(editor, grid.viewport(), corner);
    releaseOver(editor, grid.viewport(), corner);
    QCOMPARE(selectionOf(grid), (SelectionRect{2, 2, 4, 4}));
    // The drag has to select cells; a line edit left to itself would select its own text instead.
    QCOMPARE(editor->selectedText(), QString());
    QCOMPARE(QApplication::focusWidget(), editor);
    press(Qt::Key_B, Qt::ControlModifier);
    for (int r = 2; r <= 4; ++r)
        for (int c = 2; c <= 4; ++c)
            QVERIFY(grid.data().cell(r, c).bold);
    QVERIFY(!grid.data().cell(5, 2).bold);
    QCOMPARE(grid.TextMatrix(2, 2), QString("start"));
}

void tst_KeyboardUse::clickOnTheCurrentCellCollapsesTheSelection()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(3, 3, "kept");
    MainWindowFixture::clickCell(grid, 3, 3);
    press(Qt::Key_Down, Qt::ShiftModifier, 2);
    QCOMPARE(grid.RowSel(), 5);
    QLineEdit *editor = editorOf(f);
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
    QCOMPARE(selectionOf(grid), (SelectionRect{3, 3, 3, 3}));
    // The click only selected: the next key starts a new entry.
    QTest::keyClicks(QApplication::focusWidget(), "new");
    // Neither Tab nor Enter was pressed, so the typed text must reach the grid while the editor is
    // still in use. "kept" must be replaced, not added to.
    QCOMPARE(grid.TextMatrix(3, 3), QString("new"));
}

void tst_KeyboardUse::shiftClickExtendsTheSelection()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "start");
    MainWindowFixture::clickCell(grid, 2, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      MainWindowFixture::cellCentre(grid, 4, 4));
    QCOMPARE(selectionOf(grid), (SelectionRect{2, 2, 4, 4}));
    press(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(f.globals.SavedSelection, (SelectionRect{2, 2, 4, 4}));
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(grid.data().cell(r, c).bold, r >= 2 && r <= 4 && c >= 2 && c <= 4);
    // The current cell stayed the anchor: typing replaces its text only.
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QCOMPARE(grid.TextMatrix(2, 2), QString("x"));
    QCOMPARE(grid.TextMatrix(4, 4), QString());
}

void tst_KeyboardUse::referenceBoxFollowsTheCurrentCell()
{
    MainWindowFixture f;
    QComboBox *box = f.window->cmbRow();
    QCOMPARE(box->currentText(), reference("A1"));
    press(Qt::Key_Right);
    press(Qt::Key_Down, {}, 2);
    QCOMPARE(box->currentText(), reference("B3"));
    press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(box->currentText(), reference("A1"));
    FlexGrid &second = f.sheet(2);
    // Sheet 2 is not in front yet, so its current cell changes out of sight; the box has to pick
    // up row 7, column 4 as D7 when the tab is clicked.
    second.setRow(7);
    second.setCol(4);
    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(box->currentText(), reference("D7"));
    press(Qt::Key_N, Qt::ControlModifier); // New makes A1 current on every sheet
    QCOMPARE(box->currentText(), reference("A1"));
}

// Types a table of five rows and three columns, selects it with Shift+arrow
// keys, makes it bold, saves it through the save dialog and quits, all with
// keys only.
void tst_KeyboardUse::aTableWithoutTheMouse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.grd");
    const QStringList rows[] = {{"Fruit", "Qty", "Price"},
                                {"Apple", "3", "0.5"},
                                {"Banana", "12", "0.25"},
                                {"Cherry", "100", "0.1"},
                                {"Date", "7", "2.75"}};
    {
        MainWindowFixture f;
        for (const QStringList &row : rows) {
            for (int c = 0; c < row.size(); ++c) {
                QTest::keyClicks(QApplication::focusWidget(), row.at(c));
                press(c + 1 < row.size() ? Qt::Key_Tab : Qt::Key_Return);
            }
            // Return goes down but stays in the last column: after "Price" the current cell is C2,
            // and Home brings it to A2 for the next row.
            press(Qt::Key_Home);
        }
        press(Qt::Key_Home, Qt::ControlModifier);
        // Four steps down and two to the right from A1 cover the five rows and three columns, A1
        // to C5.
        press(Qt::Key_Down, Qt::ShiftModifier, 4);
        press(Qt::Key_Right, Qt::ShiftModifier, 2);
        press(Qt::Key_B, Qt::ControlModifier);

        // The save dialog takes the name typed into it and Enter.
        bool named = false;
        // Armed before Ctrl+S because that key does not return until the dialog closes. If no
        // dialog appears, named stays false and the check after the key fails.
        QTimer::singleShot(0, qApp, [&dir, &named] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // A dialog still open later was not closed by the keys.
            QTimer::singleShot(5000, dialog,
                               [dialog] { static_cast<QDialog *>(dialog)->reject(); });
            // The typed name is relative, so the dialog must already stand in the temporary
            // directory for the file to land at path.
            dialog->setDirectory(dir.path());
            // The keys go where the dialog put the focus: its name field.
            named = QTest::qWaitForWindowActive(dialog) && dialog->focusWidget();
            if (!named) {
                static_cast<QDialog *>(dialog)->reject();
                return;
            }
            QTest::keyClicks(dialog->focusWidget(), "table.grd");
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(named);
        QVERIFY(QFile::exists(path));
        // Back from the dialog: a window manager activates the main window
        // again; the offscreen platform needs to be told.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

        bool timedOut = false;
        // Ctrl+X is sent from inside the event loop started below, since a request to quit has no
        // effect on a loop that is not yet running.
        QTimer::singleShot(0, qApp, [] { press(Qt::Key_X, Qt::ControlModifier); });
        // Ends the loop if Ctrl+X does not. The exit code 1 differs from the 0 of a normal quit,
        // so the comparison below fails.
        QTimer::singleShot(5000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }
    MainWindowFixture opened;
    QString error;
    QVERIFY2(opened.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    const GridData &sheet = opened.sheet(1).data();
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 25; ++c) {
            // Checks the whole 25 by 25 range, so stray text or bold outside the table is caught
            // too. Inside it the indexes shift by one: row 4, column 2 is compared with
            // rows[3].at(1), "100". Outside it the array is not read.
            const bool inTable = r <= 5 && c <= 3;
            QCOMPARE(sheet.cell(r, c).text, inTable ? rows[r - 1].at(c - 1) : QString());
            QCOMPARE(sheet.cell(r, c).bold, inTable);
        }
    }
}

// Creates the application object and runs the test slots. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_KeyboardUse)
#include "tst_keyboarduse.moc"
