/*
 * Drives the main window with simulated keys, clicks and menu actions, then compares three places
 * that must agree: the grid's cell, the editor standing over it and the edit line. A typical test
 * formats or fills cells through the grid, makes one cell current, sends input and reads the grid,
 * the fields or the font bar back. Each test builds its own MainWindowFixture, so no window or
 * workbook state passes between tests; the clipboard is shared by the process, and the tests that
 * paste fill it first. Formatting calls act on the grid's current cell, so setRow and setCol have
 * to come before them.
 */
#include "mainwindowfixture.h"

#include "gui/kit/picturebox.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmgraph.h"
#include "imagecompare.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Typing into cells, moving between them and the indicators that follow the
// current cell.
class tst_CellEntry : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test of its
    // own: it fills the table for the slot of the same name without the suffix, so the two must be
    // renamed together.
    void typingInTheCellEditor();
    void typingInTheEditLine();
    void altKeysWithoutAMenuTypeNothing_data();
    void altKeysWithoutAMenuTypeNothing();
    void lineBreaksNeverEnterACell();
    void pastedTabsBecomeBlanks_data();
    void pastedTabsBecomeBlanks();
    void editorMoves_data();
    void editorMoves();
    void enterModeEndsTheEntryOnArrows();
    void editModeMovesTheCaret_data();
    void editModeMovesTheCaret();
    void escapeGivesBackTheText();
    void escapeInTheEditLineGivesBackTheText_data();
    void escapeInTheEditLineGivesBackTheText();
    void clickUpdatesReferenceAndButtons();
    void keyboardMoveRefreshesBoxesAndReference();
    void indicatorsFollowTheCurrentCell_data();
    void indicatorsFollowTheCurrentCell();
    void fontsIndicator_data();
    void fontsIndicator();
    void tabMakesSheetActiveAndShowsItsChart();
    void editorUnarmedFollowsOnlyTheFont();
    void enteringACellMakesItsSheetActive();
    void editorDrawsWithTheCellsFont();
    void longTextShowsItsStart_data();
    void longTextShowsItsStart();
    void pasteIntoTheEditLineShowsAtOnce();
};

namespace {

// Lets the tests below call the fixture's helper without naming its class.
void clickCell(FlexGrid &grid, int row, int col)
{
    // The class name is needed here: a bare clickCell would find this very function and call
    // itself without end.
    MainWindowFixture::clickCell(grid, row, col);
}

// The position of the character the editor shows at its left edge.
int firstShown(QLineEdit *editor)
{
    // Without this the position read next could belong to an earlier scroll offset.
    editor->grab(); // the editor scrolls its text as it paints
    // Asks for the caret position nearest a point one pixel in from the left edge at half height.
    // The result is 0 while the text shows from its start and grows as the text scrolls to the
    // left.
    return editor->cursorPositionAt(QPoint(1, editor->height() / 2));
}

} // namespace

// Keys reach the grid and the edit line one by one, with no Enter needed: "42" is in both after
// the second key, and Backspace leaves "4" in both.
void tst_CellEntry::typingInTheCellEditor()
{
    MainWindowFixture f;
    // The flag decides whether entering a cell brings the editor's text and place along;
    // editorUnarmedFollowsOnlyTheFont covers the cleared case.
    f.globals.CellEditArmed = true;
    FlexGrid &grid = f.sheet(1);
    clickCell(grid, 3, 2);
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 2);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QTest::keyClicks(editor, "42");
    QCOMPARE(grid.TextMatrix(3, 2), QString("42"));
    QCOMPARE(f.window->txtEdit()->text(), QString("42"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(grid.TextMatrix(3, 2), QString("4"));
    QCOMPARE(f.window->txtEdit()->text(), QString("4"));
}

void tst_CellEntry::altKeysWithoutAMenuTypeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+E (Edit is Alt+D)") << int(Qt::Key_E);
    QTest::newRow("Alt+Q") << int(Qt::Key_Q);
    QTest::newRow("Alt+1") << int(Qt::Key_1);
}

// An Alt key that belongs to no menu must neither write its letter nor start an entry. The cell
// holds a finished "12", so a letter that slipped through would replace it and show up in the
// comparisons.
void tst_CellEntry::altKeysWithoutAMenuTypeNothing()
{
    QFETCH(int, key);
    MainWindowFixture f;
    f.globals.CellEditArmed = true;
    FlexGrid &grid = f.sheet(1);
    clickCell(grid, 2, 2);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QTest::keyClicks(editor, "12");
    QTest::keyClick(editor, Qt::Key_Return);
    // Coming back by a click makes the cell freshly entered, so the plain "7" at the end has to
    // replace "12" and not make "127".
    clickCell(grid, 2, 2);
    // Clears whatever mark typing "12" left, so that isChanged below speaks for the Alt key alone.
    // It would also catch a key that rewrote the same text.
    f.window->workbook().markUnchanged();
    QTest::keyClick(editor, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(grid.TextMatrix(2, 2), QString("12"));
    QCOMPARE(editor->text(), QString("12"));
    QVERIFY(!f.window->workbook().isChanged());
    // The next plain key still starts an entry.
    QTest::keyClicks(editor, "7");
    QCOMPARE(grid.TextMatrix(2, 2), QString("7"));
}

// Starts with the flag lowered and the cell chosen in code, without a click, to show that typing
// in the edit line raises the flag by itself and still writes to the current cell.
void tst_CellEntry::typingInTheEditLine()
{
    MainWindowFixture f;
    f.globals.CellEditArmed = false;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(5);
    grid.setCol(5);
    QTest::keyClicks(f.window->txtEdit(), "abc");
    QVERIFY(f.globals.CellEditArmed);
    QCOMPARE(grid.TextMatrix(5, 5), QString("abc"));
    // The edit line is not copied into the editor.
    QVERIFY(f.window->sheetWindow()->txtCell()->text() != "abc");
}

// setText stands in for any change that does not come from keys. Text() reads the current cell,
// which each field overwrites as a whole. A "\r\n" pair counts as one break, so "a\r\nb" gives "a
// b" with a single blank.
void tst_CellEntry::lineBreaksNeverEnterACell()
{
    MainWindowFixture f;
    f.window->txtEdit()->setText("one\ntwo");
    QCOMPARE(f.sheet(1).Text(), QString("one two"));
    f.window->sheetWindow()->txtCell()->setText("a\r\nb");
    QCOMPARE(f.sheet(1).Text(), QString("a b"));
}

void tst_CellEntry::pastedTabsBecomeBlanks_data()
{
    QTest::addColumn<bool>("editLine");
    QTest::newRow("cell editor") << false;
    QTest::newRow("edit line") << true;
}

// Text pasted through a text field's context menu holds a tab; the cell gets
// a blank instead, so that copying and pasting the cell keeps it whole.
void tst_CellEntry::pastedTabsBecomeBlanks()
{
    QFETCH(bool, editLine);
    MainWindowFixture f;
    f.globals.CellEditArmed = true;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 3, "c");
    clickCell(grid, 2, 2);
    QLineEdit *field = editLine ? f.window->txtEdit() : f.window->sheetWindow()->txtCell();
    QGuiApplication::clipboard()->setText("a\tb");
    // The menu belongs to the caller, so the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QAction *paste = nullptr;
    // The label is compared by its beginning because Qt may add a tab and the shortcut after
    // "&Paste". The search relies on Qt's untranslated texts; the check below stops the test if no
    // entry matches.
    for (QAction *action : menu->actions())
        if (action->text().startsWith("&Paste"))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    QCOMPARE(grid.TextMatrix(2, 2), QString("a b"));
    QCOMPARE(field->text(), QString("a b"));

    // Copies B2 and C2, "a b" and "c", and pastes them at E5. Had the tab stayed in the text, the
    // copy could not be told from three columns, and "a", "b" and "c" would spread over E5 to G5;
    // so G5 must be empty.
    MainWindowFixture::select(grid, 2, 2, 2, 3);
    f.window->menuAction("mnuCopy")->trigger();
    MainWindowFixture::select(grid, 5, 5, 5, 5);
    f.window->menuAction("mnuPaste")->trigger();
    QCOMPARE(grid.TextMatrix(5, 5), QString("a b"));
    QCOMPARE(grid.TextMatrix(5, 6), QString("c"));
    QCOMPARE(grid.TextMatrix(5, 7), QString());
    // The source row keeps its text, and nothing has spilled into the cell after "c".
    QCOMPARE(grid.TextMatrix(2, 2), QString("a b"));
    QCOMPARE(grid.TextMatrix(2, 4), QString());
}

// Row and column name the cell expected after the key, counted from the start at row 5, column 5:
// Enter leads to 6, 5 and Shift+Enter to 4, 5.
void tst_CellEntry::editorMoves_data()
{
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain ints and are cast back to their Qt types where the key is
    // sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 6 << 5;
    QTest::newRow("shift enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 4 << 5;
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << 5 << 6;
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so this row sends that pair and not
    // Key_Tab.
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 5 << 4;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 4 << 5;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 6 << 5;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 5 << 4;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 5 << 6;
}

// A key that leaves the cell must keep the typed text behind and load the new cell's text into
// both fields.
void tst_CellEntry::editorMoves()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(int, col);
    MainWindowFixture f;
    f.globals.CellEditArmed = true;
    FlexGrid &grid = f.sheet(1);
    clickCell(grid, 5, 5);
    // The target gets a text of its own, so that fields still showing "typed" after the move would
    // be noticed.
    grid.setTextMatrix(row, col, "there");
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QTest::keyClicks(editor, "typed");
    // Created after the click and the typing, so it counts the move alone. A count of 2 would mean
    // that one key entered cells twice.
    QSignalSpy entered(&grid, &FlexGrid::EnterCell);
    QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid.Row(), row);
    QCOMPARE(grid.Col(), col);
    QCOMPARE(grid.TextMatrix(5, 5), QString("typed"));
    if (row != 5 || col != 5) {
        QCOMPARE(entered.count(), 1);
        QCOMPARE(editor->text(), QString("there"));
        QCOMPARE(f.window->txtEdit()->text(), QString("there"));
    }
}

// In Enter mode, the state after a plain move to a cell, an arrow ends the entry and moves on
// instead of moving the caret. The path is 2, 2 to 2, 3 by Right and then to 3, 3 by Down, with an
// entry made in each of the first two cells.
void tst_CellEntry::enterModeEndsTheEntryOnArrows()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 3, "old");
    clickCell(grid, 2, 2);
    // Keys go to whichever widget has the focus, as from a real keyboard. The focus is asked for
    // again before later keys, so the test does not depend on one widget keeping it.
    QWidget *keys = QApplication::focusWidget();
    QVERIFY(keys);
    QTest::keyClicks(keys, "Banana");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The first key typed into a cell reached by a move replaces its text.
    QTest::keyClicks(QApplication::focusWidget(), "0.25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid.TextMatrix(2, 2), QString("Banana"));
    QCOMPARE(grid.TextMatrix(2, 3), QString("0.25"));
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 3);
}

// Three ways into Edit mode, where the arrows that run along the text stay inside the cell; one
// test body serves them all.
void tst_CellEntry::editModeMovesTheCaret_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F2") << "F2";
    QTest::newRow("double click") << "double click";
    QTest::newRow("click into the editor") << "click";
}

void tst_CellEntry::editModeMovesTheCaret()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(4, 3, "abcd");
    clickCell(grid, 4, 3);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    // The later keys are sent to the editor directly, so this makes sure that a click on the cell
    // really gives it the keyboard.
    QCOMPARE(QApplication::focusWidget(), editor);
    if (how == "F2") {
        QTest::keyClick(editor, Qt::Key_F2);
    } else if (how == "double click") {
        QTest::mouseDClick(editor, Qt::LeftButton, {}, editor->rect().center());
    } else {
        QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
    }
    // The three ways leave the caret or a selection in different places; End brings them to one
    // state. Two steps left of the end of "abcd" is position 2, so "X" gives "abXcd", and "Y"
    // after Home gives "YabXcd".
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClicks(editor, "X");
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "Y");
    // The caret stands at 1 after "Y", so Right has room to move within the text. In Enter mode
    // the same key would have gone to column 4.
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.Col(), 3);
    QCOMPARE(grid.TextMatrix(4, 3), QString("YabXcd"));
    QCOMPARE(f.window->txtEdit()->text(), QString("YabXcd"));
    // Down still ends the entry and moves.
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(grid.Row(), 5);
    // Back in Enter mode: the next cell's text is replaced.
    grid.setTextMatrix(6, 3, "gone");
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClicks(editor, "new");
    QCOMPARE(grid.TextMatrix(6, 3), QString("new"));
}

// The grid already holds the new text while typing goes on, so Escape has to write the old text
// back into the cell and both fields, not merely drop what the editor shows. The current cell
// stays where it is.
void tst_CellEntry::escapeGivesBackTheText()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(3, 3, "before");
    clickCell(grid, 3, 3);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QTest::keyClicks(editor, "after");
    QCOMPARE(grid.TextMatrix(3, 3), QString("after"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(grid.TextMatrix(3, 3), QString("before"));
    QCOMPARE(editor->text(), QString("before"));
    QCOMPARE(f.window->txtEdit()->text(), QString("before"));
    QCOMPARE(grid.Row(), 3);
    // An entry in Edit mode is given back the same way.
    QTest::keyClick(editor, Qt::Key_F2);
    // F2 leaves the caret behind the text, so the key adds to it and gives "before!" where Enter
    // mode would have replaced the whole text.
    QTest::keyClicks(editor, "!");
    QCOMPARE(grid.TextMatrix(3, 3), QString("before!"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(grid.TextMatrix(3, 3), QString("before"));
}

void tst_CellEntry::escapeInTheEditLineGivesBackTheText_data()
{
    QTest::addColumn<QString>("typedInTheEditor");
    QTest::newRow("typed in the edit line only") << "";
    QTest::newRow("typed in the editor first") << "first";
}

// An entry may begin in the editor and go on in the edit line. Escape takes back both parts at
// once: after "first" and then "+line" the cell returns to "before", not to "first".
void tst_CellEntry::escapeInTheEditLineGivesBackTheText()
{
    QFETCH(QString, typedInTheEditor);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(3, 3, "before");
    clickCell(grid, 3, 3);
    // Taken before the first key, so the later comparison covers all the grid's data and not just
    // this cell's text.
    const GridData untouched = grid.data();
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QLineEdit *editLine = f.window->txtEdit();
    QTest::keyClicks(editor, typedInTheEditor);
    QTest::mouseClick(editLine, Qt::LeftButton);
    // The click puts the caret where the mouse hit; End makes sure that "+line" is added after the
    // existing text.
    QTest::keyClick(editLine, Qt::Key_End);
    QTest::keyClicks(editLine, "+line");
    QCOMPARE(grid.TextMatrix(3, 3),
             (typedInTheEditor.isEmpty() ? "before" : typedInTheEditor) + QString("+line"));

    QTest::keyClick(editLine, Qt::Key_Escape);
    QVERIFY(grid.data() == untouched);
    QCOMPARE(editLine->text(), QString("before"));
    QCOMPARE(editor->text(), QString("before"));
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 3);
    // The keyboard is back on the cell, for a new entry.
    QCOMPARE(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, "new");
    QCOMPARE(grid.TextMatrix(3, 3), QString("new"));
}

// Two neighbouring cells with different formats are clicked in turn: B7 is bold and right-aligned,
// C7 has general alignment. The second click shows that the alignment button lit by the first goes
// out again.
void tst_CellEntry::clickUpdatesReferenceAndButtons()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(2);
    // Tabs count from 0 and sheets from 1, so index 1 brings Sheet2 forward. The click handler is
    // then called directly with the same index.
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
    f.window->sheetWindow()->TabSheet_Click(1);
    grid.setRow(7);
    grid.setCol(2);
    grid.setCellFontBold(true);
    grid.setCellAlignment(AlignRightBottom);
    grid.setRow(7);
    grid.setCol(3);
    grid.setCellAlignment(AlignGeneral);
    // Presses a button that does not fit B7, so that the click has a stale state to clear.
    f.window->FontBar()->setPressed(15, true);

    clickCell(grid, 7, 2);
    // The reference box puts 13 blanks before the cell's name, and the comparison includes them.
    QCOMPARE(f.window->cmbRow()->currentText(), QString(13, ' ') + "B7");
    ButtonBar *bar = f.window->FontBar();
    // Position 13 goes with bold. Positions 19 to 21 are the alignment group, in which 21 goes
    // with AlignRightBottom; general alignment leaves all three up.
    QVERIFY(bar->isPressed(13));
    QVERIFY(!bar->isPressed(15));
    QVERIFY(!bar->isPressed(17));
    QVERIFY(!bar->isPressed(19));
    QVERIFY(!bar->isPressed(20));
    QVERIFY(bar->isPressed(21));
    QVERIFY(!f.globals.FontSizeBoxActive);

    clickCell(grid, 7, 3);
    QCOMPARE(f.window->cmbRow()->currentText(), QString(13, ' ') + "C7");
    for (int p : {19, 20, 21})
        QVERIFY(!bar->isPressed(p));
}

// A2 is formatted while A1 is the cell clicked, so the size 20 and the pressed button can come
// only from the move by key.
void tst_CellEntry::keyboardMoveRefreshesBoxesAndReference()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(2);
    grid.setCol(1);
    grid.setCellFontSize(20);
    grid.setCellFontBold(true);
    clickCell(grid, 1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(f.window->cmbFont()->currentText(), QString("20"));
    // The buttons follow every move, as the reference box does.
    QVERIFY(f.window->FontBar()->isPressed(13));
    QCOMPARE(f.window->cmbRow()->currentText(), QString(13, ' ') + "A2");
}

// For "up" and "down" Sheet1 stays in front and sheet2Row has no effect on the result; for the
// sheet switches it decides which cell is shown.
void tst_CellEntry::indicatorsFollowTheCurrentCell_data()
{
    // On both sheets B2 is formatted and B3 plain.
    QTest::addColumn<int>("clickedRow"); // on Sheet1, column B
    QTest::addColumn<int>("sheet2Row");  // Sheet2's current cell, column B
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("formatted"); // the current cell afterwards
    QTest::newRow("down onto a plain cell") << 2 << 3 << "down" << false;
    QTest::newRow("up onto a formatted cell") << 3 << 3 << "up" << true;
    QTest::newRow("ctrl+page down onto a plain cell") << 2 << 3 << "ctrl+page down" << false;
    QTest::newRow("ctrl+page down onto a formatted cell") << 3 << 2 << "ctrl+page down" << true;
    QTest::newRow("tab click onto a plain cell") << 2 << 3 << "tab click" << false;
    // B2 holds "b" and is formatted, B3 holds "a" and is plain. Sorting moves the format with the
    // text, so the current cell B2 ends up plain although the cursor never left it.
    QTest::newRow("sort brings the plain row up") << 2 << 3 << "sort" << false;
}

// The font boxes and the format buttons show the current cell of the sheet
// in front after a move, a sheet switch and a command, and the Bold button
// then turns over that cell's state.
void tst_CellEntry::indicatorsFollowTheCurrentCell()
{
    QFETCH(int, clickedRow);
    QFETCH(int, sheet2Row);
    QFETCH(QString, move);
    QFETCH(bool, formatted);
    MainWindowFixture f;
    // Both sheets get the same contents, so a result cannot tell which sheet it came from by its
    // text; the different current rows do that.
    for (int s : {1, 2}) {
        FlexGrid &grid = f.sheet(s);
        grid.setTextMatrix(2, 2, "b");
        grid.setTextMatrix(3, 2, "a");
        grid.setRow(2);
        grid.setCol(2);
        grid.setCellFontName("Times New Roman");
        grid.setCellFontSize(12);
        grid.setCellFontBold(true);
        grid.setCellFontItalic(true);
        grid.setCellFontUnderline(true);
    }
    // The column is still 2 from the loop, so the row alone picks Sheet2's current cell. It is set
    // before the switch, which has to show it without a click.
    f.sheet(2).setRow(sheet2Row);
    FlexGrid &grid = f.sheet(1);
    clickCell(grid, clickedRow, 2);

    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    ButtonBar *bar = f.window->FontBar();
    if (move == "down" || move == "up") {
        QTest::keyClick(focus, move == "down" ? Qt::Key_Down : Qt::Key_Up);
    } else if (move == "ctrl+page down") {
        QTest::keyClick(focus, Qt::Key_PageDown, Qt::ControlModifier);
    } else if (move == "tab click") {
        QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
        // Index 1 is Sheet2's tab.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    } else if (move == "sort") {
        // Extends the selection from B2 to B3, giving the sort two rows to exchange.
        QTest::keyClick(focus, Qt::Key_Down, Qt::ShiftModifier);
        ButtonBar *files = f.window->NewBar();
        QTest::mouseClick(files->widgetForAction(files->button(22)), Qt::LeftButton);
        // Makes sure the sort really took place, since the indicators below would otherwise be
        // judged on the wrong row.
        QCOMPARE(grid.TextMatrix(2, 2), QString("a"));
    }

    // Sheet1 after a move or the sort, Sheet2 after a switch; ActiveSheet has to name the same
    // one.
    FlexGrid *front = f.window->sheetWindow()->frontSheet();
    QCOMPARE(f.globals.ActiveSheet, front);
    QCOMPARE(front->CellFontBold(), formatted);
    // A plain cell shows the sheet's own font, MS Sans Serif, with its size of 8.25 rounded to
    // "8".
    QCOMPARE(f.window->cmbFontname()->currentText(),
             QString(formatted ? "Times New Roman" : "MS Sans Serif"));
    QCOMPARE(f.window->cmbFont()->currentText(), QString(formatted ? "12" : "8"));
    QCOMPARE(bar->isPressed("Bold"), formatted);
    QCOMPARE(bar->isPressed("Italics"), formatted);
    QCOMPARE(bar->isPressed("Under"), formatted);

    // Clicks the real button on the bar, found by its key. Had the indicator been out of step with
    // the cell, the click would set the state the cell already had.
    QTest::mouseClick(bar->widgetForAction(bar->button(bar->positionOf("Bold"))), Qt::LeftButton);
    QCOMPARE(front->CellFontBold(), !formatted);
    QCOMPARE(bar->isPressed("Bold"), !formatted);
}

void tst_CellEntry::fontsIndicator_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("shownFace");
    QTest::addColumn<QString>("shownSize");
    // The boxes start on "Tahoma" and "12" before each row.
    QTest::newRow("sheet font") << "MS Sans Serif" << 8.25 << "MS Sans Serif"
                                << "8";
    // Sizes are rounded to whole numbers, with halves going to the even neighbour: 9.75 gives 10,
    // 12.5 gives 12 and 13.5 gives 14.
    QTest::newRow("rounds up") << "Arial" << 9.75 << "Arial"
                               << "10";
    QTest::newRow("half to even down") << "Arial" << 12.5 << "Arial"
                                       << "12";
    QTest::newRow("half to even up") << "Arial" << 13.5 << "Arial"
                                     << "14";
    // A value that is not found leaves its box as it was, so the "12" and "Tahoma" expected in
    // this row and the following ones are the starting values, not matches.
    QTest::newRow("first size is not searched") << "Arial" << 6.0 << "Arial"
                                                << "12";
    QTest::newRow("first face is not searched") << "AcmoSSK" << 8.0 << "Tahoma"
                                                << "8";
    // Faces are compared with regard to case: "arial" does not find "Arial". The size box is
    // searched independently and still moves to "8".
    QTest::newRow("case differs") << "arial" << 8.0 << "Tahoma"
                                  << "8";
    QTest::newRow("unknown face") << "Nowhere Sans" << 65.0 << "Tahoma"
                                  << "65";
}

void tst_CellEntry::fontsIndicator()
{
    QFETCH(QString, face);
    QFETCH(double, size);
    QFETCH(QString, shownFace);
    QFETCH(QString, shownSize);
    MainWindowFixture f;
    // Both boxes start on known entries, so that a failed search can be told from a successful
    // one.
    f.window->cmbFontname()->setCurrentIndex(f.window->cmbFontname()->findText("Tahoma"));
    f.window->cmbFont()->setCurrentIndex(f.window->cmbFont()->findText("12"));
    FlexGrid &grid = f.sheet(1);
    grid.setCellFontName(face);
    // The sizes in the table with a fraction end in .25, .5 or .75, which a float holds exactly,
    // so a half is still a half when it is rounded.
    grid.setCellFontSize(float(size));
    // Fonts() changes the current entries of both boxes; comparing the data afterwards shows that
    // this does not write a font back into the cell, not even when the box shows a rounded size.
    const GridData before = grid.data();
    f.window->Fonts();
    QCOMPARE(f.window->cmbFontname()->currentText(), shownFace);
    QCOMPARE(f.window->cmbFont()->currentText(), shownSize);
    QVERIFY(grid.data() == before);
}

// Sheet2 is the one sheet given a chart here. Going from Sheet2 to Sheet3 hides the chart window,
// and coming back shows it again with Sheet2's picture and without Sheet1's.
void tst_CellEntry::tabMakesSheetActiveAndShowsItsChart()
{
    MainWindowFixture f;
    f.window->workbook().setSheetHasChart(2, true);
    QTabWidget *tabs = f.window->sheetWindow()->TabSheet();
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(2));
    QVERIFY(f.window->chartWindow()->isVisible());
    QVERIFY(f.window->chartWindow()->picGraph(2)->isVisible());

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(3));
    QVERIFY(!f.window->chartWindow()->isVisible());

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QVERIFY(f.window->chartWindow()->isVisible());
    QVERIFY(f.window->chartWindow()->picGraph(2)->isVisible());
    QVERIFY(!f.window->chartWindow()->picGraph(1)->isVisible());
}

// With the flag lowered, EnterCells gives the editor the current cell's font but leaves its text
// and place alone.
void tst_CellEntry::editorUnarmedFollowsOnlyTheFont()
{
    MainWindowFixture f;
    f.globals.CellEditArmed = false;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(4);
    grid.setCol(4);
    grid.setCellFontName("Courier New");
    grid.setText("cell");
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    // Noted before EnterCells, as the comparison needs the place the editor had until then.
    const QRect place = editor->geometry();
    f.window->sheetWindow()->EnterCells();
    QCOMPARE(editor->font().family(), QString("Courier New"));
    QVERIFY(editor->text() != "cell");
    QCOMPARE(editor->geometry(), place);
}

// ActiveSheet can name a sheet other than the one in front. A key must act on the front sheet and
// bring ActiveSheet back to it, whether it arrives at the grid or at the editor.
void tst_CellEntry::enteringACellMakesItsSheetActive()
{
    MainWindowFixture f;
    f.globals.CellEditArmed = true;
    f.sheet(3).setTextMatrix(1, 1, "third");
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(5, 4, "first");
    grid.setRow(4);
    grid.setCol(4);
    // Save and Open leave ActiveSheet on Sheet3 while Sheet1 stays in front.
    f.globals.ActiveSheet = &f.sheet(3);

    // Sent to the grid itself, not to the editor: from row 4 it enters 5, 4, whose "first" must
    // reach both fields.
    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    QCOMPARE(f.globals.ActiveSheet, &grid);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QCOMPARE(editor->text(), QString("first"));
    QCOMPARE(f.window->txtEdit()->text(), QString("first"));

    // Sets the mismatch up again for a key that goes through the editor. Acting on Sheet3 would
    // move its row from 1 to 2 and could overwrite "third", which the last two checks rule out.
    f.globals.ActiveSheet = &f.sheet(3);
    QTest::keyClick(editor, Qt::Key_Return); // moves the sheet in front
    QCOMPARE(grid.Row(), 6);
    QTest::keyClicks(editor, "x");
    QCOMPARE(grid.TextMatrix(6, 4), QString("x"));
    QCOMPARE(f.sheet(3).TextMatrix(1, 1), QString("third"));
    QCOMPARE(f.sheet(3).Row(), 1);
}

// The format is set before the click, so the editor has to pick it up on entering the cell. Its
// font is compared with the one the grid reports for the cell, so that text does not change its
// look when the editor covers it.
void tst_CellEntry::editorDrawsWithTheCellsFont()
{
    MainWindowFixture f;
    f.globals.CellEditArmed = true;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(3);
    grid.setCol(2);
    grid.setCellFontName("Arial");
    grid.setCellFontSize(12);
    grid.setCellFontItalic(true);
    clickCell(grid, 3, 2);
    const QFont editorFont = f.window->sheetWindow()->txtCell()->font();
    const QFont cellFont = grid.currentCellFont();
    QCOMPARE(editorFont.family(), cellFont.family());
    QCOMPARE(editorFont.pointSizeF(), cellFont.pointSizeF());
    QCOMPARE(editorFont.italic(), true);
    QCOMPARE(cellFont.family(), QString("Arial"));
}

void tst_CellEntry::longTextShowsItsStart_data()
{
    // Covers general alignment for a number and for text, and right alignment, which would
    // otherwise show the end of a long text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::newRow("long number") << "1234567890123456" << int(AlignGeneral);
    QTest::newRow("long right-aligned text")
        << "abcdefghijklmnopqrstuvwxyz" << int(AlignRightCenter);
    QTest::newRow("long text") << "abcdefghijklmnopqrstuvwxyz" << int(AlignGeneral);
}

// A text too long for its cell shows from its start in the cell and in the
// editor standing over it, until F2 puts the caret at its end.
void tst_CellEntry::longTextShowsItsStart()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // B3 holds the text as given, B6 the same text left-aligned.
    for (const auto &[row, code] : {std::pair{3, alignment}, std::pair{6, int(AlignLeftCenter)}}) {
        grid.setTextMatrix(row, 2, text);
        grid.setRow(row);
        grid.setCol(2);
        // The table holds the alignment as an int; the grid takes the 16-bit code.
        grid.setCellAlignment(std::int16_t(code));
    }
    // Starts one row above, so that B3 is reached by a key and no mouse position can influence the
    // caret.
    clickCell(grid, 2, 2);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(editor->text(), text);
    QCOMPARE(firstShown(editor), 0);

    // In Edit mode the text scrolls with the caret.
    QTest::keyClick(editor, Qt::Key_F2);
    QCOMPARE(editor->cursorPosition(), text.size());
    // The text is wider than the cell, so a caret at its end forces the start out of view; Home
    // brings it back.
    QVERIFY(firstShown(editor) > 0);
    QTest::keyClick(editor, Qt::Key_Home);
    QCOMPARE(firstShown(editor), 0);

    // Leaving Edit mode must also undo the scrolling.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(firstShown(editor), 0);
    // Moves the editor off B3, so that the image taken below shows the cell's own drawing. Neither
    // B3 nor B6 is the current cell then.
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.TextMatrix(3, 2), text);
    const QImage cell = grid.viewport()->grab(MainWindowFixture::cellRect(grid, 3, 2)).toImage();
    const QImage leftAligned =
        grid.viewport()->grab(MainWindowFixture::cellRect(grid, 6, 2)).toImage();
    // Whatever its own alignment, the long text must be drawn pixel for pixel like the
    // left-aligned copy in B6.
    QCOMPARE(largestDifference(cell, leftAligned), 0);
}

// Text pasted into the edit line through its context menu shows at once in
// the cell, under the editor standing over it, while the edit line keeps its
// caret after the pasted text.
void tst_CellEntry::pasteIntoTheEditLineShowsAtOnce()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "old");
    clickCell(grid, 2, 2);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QLineEdit *editLine = f.window->txtEdit();
    QCOMPARE(editLine->text(), QString("old"));
    QTest::mouseClick(editLine, Qt::LeftButton);
    // The click is there for the focus; the caret is then set to a known place, between "o" and
    // "ld".
    editLine->setCursorPosition(1);
    QGuiApplication::clipboard()->setText("XY");
    std::unique_ptr<QMenu> menu(editLine->createStandardContextMenu());
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith("&Paste"))
            paste = action;
    QVERIFY(paste);
    paste->trigger();

    // "XY" goes in at 1, giving "oXYld" in all three places, and the caret stands at 1 + 2 = 3.
    QCOMPARE(grid.TextMatrix(2, 2), QString("oXYld"));
    QCOMPARE(editor->text(), QString("oXYld"));
    QVERIFY(editor->isVisible());
    QCOMPARE(editLine->text(), QString("oXYld"));
    QCOMPARE(editLine->cursorPosition(), 3);
    // Shows that the caret is really used: "z" lands at 3 and gives "oXYzld". Had updating the
    // cell set the edit line's text anew, the caret would have jumped to the end and made
    // "oXYldz".
    QTest::keyClicks(editLine, "z");
    QCOMPARE(grid.TextMatrix(2, 2), QString("oXYzld"));
    QCOMPARE(editor->text(), QString("oXYzld"));
    QCOMPARE(editLine->text(), QString("oXYzld"));
}

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_CellEntry)
#include "tst_cellentry.moc"
