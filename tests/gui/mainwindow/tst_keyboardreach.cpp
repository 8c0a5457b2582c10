/*
 * Works the program with key events alone and checks that commands take effect and that the
 * keyboard returns to the sheet. Small helpers send a key to whatever widget has the focus, tab to
 * a given widget, or open a menu by its Alt key and pick an entry by its mnemonic. Two tables then
 * run menu commands: a row gives the keys and a function that tells from the fixture whether the
 * command worked. In the second table a row also says how to answer the windows its command opens.
 * The remaining tests cover the chart wizard, a palette, unique mnemonics and F6.
 */
#include "core/chart/stylelayout.h"
#include "core/sheet/gridcell.h"
#include "gui/palettes/colorswatch.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/sheets/frmedit.h"
#include "gui/wizard/wizardfixture.h"
#include "modalanswer.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <functional>

// Every command within reach of the keyboard alone: the chart wizard from a
// selection to Finish, a colour from a palette, each command of the menus,
// and F6 between the toolbars and the sheet. No test here sends a pointer
// event.
using MenuEffect = std::function<bool(MainWindowFixture &)>;
// Lets QTest carry the function as a column of a data table.
Q_DECLARE_METATYPE(MenuEffect)
// How a row answers the window its command opens.
enum class Answer {
    Nothing,
    CancelFileDialog,
    Discard,
    // The question about unsaved changes comes first, and the file dialog after it.
    DiscardThenCancelFileDialog,
    Cancel,
    // For a box that merely informs: it is accepted, with no button looked up.
    Close
};
Q_DECLARE_METATYPE(Answer)

class tst_KeyboardReach : public QObject {
    Q_OBJECT

private slots:
    void chartFromASelectionToFinishByKeys();
    void colourFromAPaletteByKeys();
    void menuCommandRunsFromItsMenu_data();
    void menuCommandRunsFromItsMenu();
    void fileAndEditCommandsRunFromTheirMenus_data();
    void fileAndEditCommandsRunFromTheirMenus();
    void mnemonicsAreUnique();
    void f6MovesBetweenToolbarsAndSheet();
};

namespace {

QWidget *focused()
{
    // Null when no widget of the program has the keyboard.
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        // Looked up again for each press, because the press before may have moved the focus. A
        // QVERIFY that fails in here ends just this helper: the failure is recorded and the
        // calling test goes on.
        QWidget *focus = focused();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }
}

// Tab until target has the keyboard; false when it never gets it.
bool tabTo(QWidget *target)
{
    // Sends no Tab when the target already has the focus. The limit of 40 ends the search when the
    // focus goes round without meeting the target.
    for (int i = 0; i < 40 && focused() != target; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    return focused() == target;
}

// Opens a menu of the menu bar with its Alt key and picks an entry by its
// mnemonic, as a keyboard user does.
void runFromMenu(QWidget *window, Qt::Key menuKey, Qt::Key entryKey)
{
    // The key goes to the window's focus widget, as real typing would, or to the window itself
    // when it has none.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, menuKey,
                    Qt::AltModifier);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY2(menu, "no menu opened");
    // Inside an open menu the letter alone picks the entry, without Alt.
    QTest::keyClick(menu, entryKey);
}

void selectByKeys(int down, int right)
{
    // Shift extends the selection from the current cell, which stays its corner: from A1, 2 down
    // and 2 right give A1:C3. A count of 0 sends nothing.
    press(Qt::Key_Down, Qt::ShiftModifier, down);
    press(Qt::Key_Right, Qt::ShiftModifier, right);
}

// Types 5, 1 and 3 into A1..A3 of the sheet in front and selects them.
void typeColumn()
{
    // Return enters the text and moves one row down, so after the third text the current cell is
    // A4. Three times Up leads back to A1, and two rows with Shift select A1:A3.
    for (const char *text : {"5", "1", "3"}) {
        QTest::keyClicks(focused(), QString::fromLatin1(text));
        press(Qt::Key_Return);
    }
    press(Qt::Key_Up, {}, 3);
    selectByKeys(2, 0);
}

// The text of the last message box answered.
QString answeredMessage;

} // namespace

void tst_KeyboardReach::chartFromASelectionToFinishByKeys()
{
    WizardFixture f;
    // The sheet's editor has the keyboard from the start; the keys that follow rely on it.
    QCOMPARE(focused(), f.window->sheetWindow()->txtCell());
    selectByKeys(2, 2); // A1:C3
    // Alt+A opens the Data menu and C picks Chart.
    runFromMenu(f.window.get(), Qt::Key_A, Qt::Key_C);
    frmCGraph &chooser = f.chooser();
    QVERIFY(QTest::qWaitForWindowActive(&chooser));

    // The kinds take the keyboard: the first has it, Down moves to the
    // line chart, Space picks it.
    QTRY_COMPARE(focused(), chooser.picType(1));
    press(Qt::Key_Down);
    QCOMPARE(focused(), chooser.picType(2));
    press(Qt::Key_Space);
    // Moving with the arrow key gives the focus only; it takes Space to choose the kind, and Next
    // is then enabled.
    QCOMPARE(chooser.SelectedKind(), 2);
    QVERIFY(chooser.cmdNext()->isEnabled());
    QVERIFY(tabTo(chooser.cmdNext()));
    press(Qt::Key_Space);

    frmCreate &wizard = f.wizard();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    // The title typed here is looked for in the chart's definition at the end.
    QVERIFY(tabTo(wizard.findChild<QLineEdit *>("txtTitle")));
    QTest::keyClicks(focused(), QStringLiteral("Sales"));
    // Next to the data page, and on to the style page.
    for (int page = 0; page < 2; ++page) {
        QVERIFY(tabTo(wizard.cmdNext()));
        press(Qt::Key_Space);
    }
    // The style grid's rows are taken by the arrow keys as by clicks: a
    // series row opens the line width box, a title row the font boxes.
    auto *styles = wizard.findChild<FlexGrid *>(QStringLiteral("GridLine"));
    auto *lineWidth = wizard.findChild<QComboBox *>(QStringLiteral("DWidth"));
    auto *fontName = wizard.findChild<QComboBox *>(QStringLiteral("cmbFontName(2)"));
    QVERIFY(styles && lineWidth && fontName);
    QVERIFY(styles->isVisible());
    QVERIFY(tabTo(styles));
    // Steps towards the row one key at a time: from row 2 to row 5 it sends Down three times. The
    // limit of 30 ends the loop if the grid does not follow the keys.
    const auto moveTo = [styles](int row) {
        for (int i = 0; i < 30 && styles->Row() != row; ++i)
            QTest::keyClick(styles, styles->Row() < row ? Qt::Key_Down : Qt::Key_Up);
    };
    moveTo(StyleRows::FirstSeries);
    QCOMPARE(styles->Row(), StyleRows::FirstSeries);
    // The two kinds of row are told apart by the boxes they enable: a series row has a line width
    // but no font, a title row the reverse.
    QVERIFY(lineWidth->isEnabled());
    QVERIFY(!fontName->isEnabled());
    moveTo(StyleRows::ChartTitle);
    QCOMPARE(styles->Row(), StyleRows::ChartTitle);
    QVERIFY(!lineWidth->isEnabled());
    QVERIFY(fontName->isEnabled());
    QVERIFY(tabTo(wizard.cmdNext()));
    press(Qt::Key_Space);
    // Finish is expected on the page that follows the style page, after one more Next.
    QVERIFY(wizard.cmdFinish()->isVisible());
    QVERIFY(tabTo(wizard.cmdFinish()));
    press(Qt::Key_Space);

    QVERIFY(f.window->workbook().sheetHasChart(1));
    // A title without text reads as an empty string here, so a missing title fails the comparison
    // instead of throwing.
    QCOMPARE(f.window->workbook().chartDefinition(1).TitleStyles[1].Text.value_or(QString()),
             QStringLiteral("Sales"));
    QVERIFY(!wizard.isVisible());
    // The keyboard is back at the sheet.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTRY_COMPARE(focused(), f.window->sheetWindow()->txtCell());
}

void tst_KeyboardReach::colourFromAPaletteByKeys()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // From A1 to B2, so that cells outside the selection remain on all sides to compare with.
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    selectByKeys(1, 1); // B2:C3
    runFromMenu(f.window.get(), Qt::Key_O, Qt::Key_D);
    frmBackColor *palette = f.window->backPalette();
    QVERIFY(palette->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(palette));
    // The first swatch has the keyboard when the palette opens, and the arrow steps below are
    // counted from it.
    QTRY_COMPARE(focused(), palette->swatch(0));
    // Right twice, then Down to the next row: swatch 2 + 6.
    press(Qt::Key_Right, {}, 2);
    QCOMPARE(focused(), palette->swatch(2));
    press(Qt::Key_Down);
    QCOMPARE(focused(), palette->swatch(8));
    press(Qt::Key_Return);

    const std::int32_t colour = palette->swatchColor(8);
    for (int row = 2; row <= 3; ++row) {
        for (int col = 2; col <= 3; ++col) {
            // The cell colour is read through the current cell, so each of the four cells is made
            // current in turn. That undoes the selection, which is no longer needed.
            grid.setRow(row);
            grid.setCol(col);
            QCOMPARE(grid.CellBackColor(), colour);
        }
    }
    grid.setRow(1);
    grid.setCol(1);
    // A1 lies outside B2:C3 and must not have taken the colour.
    QVERIFY(grid.CellBackColor() != colour);
    QTRY_VERIFY(!palette->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(focused(), f.window->sheetWindow()->txtCell());
}

void tst_KeyboardReach::menuCommandRunsFromItsMenu_data()
{
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("entryKey");
    QTest::addColumn<MenuEffect>("effect");
    // Makes A1 current and hands back the grid, since the Cell functions report on the current
    // cell. The return type is written out because a deduced one would be a copy of the grid. The
    // effects capture this helper by value: they run after this function has returned.
    const auto current = [](MainWindowFixture &f) -> FlexGrid & {
        FlexGrid &grid = f.sheet(1);
        grid.setRow(1);
        grid.setCol(1);
        return grid;
    };
    QTest::newRow("Format > Bold")
        << int(Qt::Key_O) << int(Qt::Key_B)
        << MenuEffect([current](MainWindowFixture &f) { return current(f).CellFontBold(); });
    QTest::newRow("Format > Italic")
        << int(Qt::Key_O) << int(Qt::Key_I)
        << MenuEffect([current](MainWindowFixture &f) { return current(f).CellFontItalic(); });
    QTest::newRow("Format > Underline")
        << int(Qt::Key_O) << int(Qt::Key_U)
        << MenuEffect([current](MainWindowFixture &f) { return current(f).CellFontUnderline(); });
    QTest::newRow("Format > Align Left")
        << int(Qt::Key_O) << int(Qt::Key_L) << MenuEffect([current](MainWindowFixture &f) {
               // Both sides of the command are checked: the button on the font bar is down and the
               // cell itself is aligned.
               return f.window->FontBar()->isPressed("Left") &&
                      alignmentGroup(current(f).CellAlignment()) == AlignmentGroup::Left;
           });
    QTest::newRow("Format > Center")
        << int(Qt::Key_O) << int(Qt::Key_T) << MenuEffect([current](MainWindowFixture &f) {
               return f.window->FontBar()->isPressed("Center") &&
                      alignmentGroup(current(f).CellAlignment()) == AlignmentGroup::Center;
           });
    QTest::newRow("Format > Align Right")
        << int(Qt::Key_O) << int(Qt::Key_G) << MenuEffect([current](MainWindowFixture &f) {
               return f.window->FontBar()->isPressed("Right") &&
                      alignmentGroup(current(f).CellAlignment()) == AlignmentGroup::Right;
           });
    QTest::newRow("Format > Currency")
        << int(Qt::Key_O) << int(Qt::Key_N) << MenuEffect([current](MainWindowFixture &f) {
               // The currency sign is left open: the text must still contain the 5 but be more
               // than the plain "5" typed.
               return current(f).Text() != QStringLiteral("5") && current(f).Text().contains(u'5');
           });
    QTest::newRow("Format > Percent")
        << int(Qt::Key_O) << int(Qt::Key_P)
        << MenuEffect([current](MainWindowFixture &f) { return current(f).Text().contains(u'%'); });
    QTest::newRow("Format > Background Colour")
        << int(Qt::Key_O) << int(Qt::Key_D)
        << MenuEffect([](MainWindowFixture &f) { return f.window->backPalette()->isVisible(); });
    QTest::newRow("Format > Text Colour")
        << int(Qt::Key_O) << int(Qt::Key_X)
        << MenuEffect([](MainWindowFixture &f) { return f.window->forePalette()->isVisible(); });
    // The test has typed 5, 1, 3 and selected them. Ascending order brings 1 to the top,
    // descending order 5.
    QTest::newRow("Data > Sort Ascending")
        << int(Qt::Key_A) << int(Qt::Key_A)
        << MenuEffect([](MainWindowFixture &f) { return f.sheet(1).TextMatrix(1, 1) == "1"; });
    QTest::newRow("Data > Sort Descending")
        << int(Qt::Key_A) << int(Qt::Key_D)
        << MenuEffect([](MainWindowFixture &f) { return f.sheet(1).TextMatrix(1, 1) == "5"; });
    QTest::newRow("Data > Chart") << int(Qt::Key_A) << int(Qt::Key_C)
                                  << MenuEffect([](MainWindowFixture &f) {
                                         return f.window->chartChooser()->isVisible();
                                     });
    QTest::newRow("Edit > Select All")
        << int(Qt::Key_D) << int(Qt::Key_E) << MenuEffect([](MainWindowFixture &f) {
               // The selection has to reach row 25 and column 25.
               return f.sheet(1).RowSel() == 25 && f.sheet(1).ColSel() == 25;
           });
    QTest::newRow("Format > Columns > Column Width")
        << int(Qt::Key_O) << int(Qt::Key_C) << MenuEffect([](MainWindowFixture &f) {
               return f.window->sizeDialog()->isVisible() &&
                      f.window->sizeDialog()->windowTitle() == "Edit Column Width";
           });
}

void tst_KeyboardReach::menuCommandRunsFromItsMenu()
{
    QFETCH(int, menuKey);
    QFETCH(int, entryKey);
    QFETCH(MenuEffect, effect);
    MainWindowFixture f;
    // Leaves 5, 1, 3 in A1:A3 selected, which is what the commands of the table act on.
    typeColumn();
    runFromMenu(f.window.get(), Qt::Key(menuKey), Qt::Key(entryKey));
    // A submenu opens on its own mnemonic; its one entry is then Enter.
    if (QMenu *submenu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        QTest::keyClick(submenu, Qt::Key_Return);
    QVERIFY(effect(f));
}

void tst_KeyboardReach::fileAndEditCommandsRunFromTheirMenus_data()
{
    // Whether the column is copied (Ctrl+Y) and B1 made current first.
    QTest::addColumn<bool>("copyFirst");
    QTest::addColumn<int>("menuKey");
    // The keys pressed one after another once the menu is open; a command in a submenu, or one
    // with a shared mnemonic, needs more than one.
    QTest::addColumn<QList<int>>("entryKeys");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<MenuEffect>("effect");
    // Splits the clipboard at white space and looks for a whole item, so that a 15 would not pass
    // for a 5.
    const auto clipboardHolds = [](const QString &text) {
        return QGuiApplication::clipboard()
            ->text()
            .split(QRegularExpression("\\s+"))
            .contains(text);
    };
    QTest::newRow("File > New, unsaved changes discarded")
        << false << int(Qt::Key_F) << QList<int>{Qt::Key_N} << Answer::Discard
        << MenuEffect([](MainWindowFixture &f) { return f.sheet(1).TextMatrix(1, 1).isEmpty(); });
    // The 5 must still be there: agreeing to discard the changes may not clear the workbook before
    // a file has been chosen.
    QTest::newRow("File > Open, changes discarded, dialog cancelled")
        << false << int(Qt::Key_F) << QList<int>{Qt::Key_O} << Answer::DiscardThenCancelFileDialog
        << MenuEffect([](MainWindowFixture &f) { return f.sheet(1).TextMatrix(1, 1) == "5"; });
    // The workbook has no document yet, so Save asks for a name; with the dialog cancelled the
    // changes still count as unsaved.
    QTest::newRow("File > Save, name asked")
        << false << int(Qt::Key_F) << QList<int>{Qt::Key_S} << Answer::CancelFileDialog
        << MenuEffect([](MainWindowFixture &f) { return f.window->workbook().isChanged(); });
    QTest::newRow("File > Save As")
        << false << int(Qt::Key_F) << QList<int>{Qt::Key_A} << Answer::CancelFileDialog
        << MenuEffect([](MainWindowFixture &f) { return f.window->workbook().isChanged(); });
    // Any message will do as proof that the command ran. The question is cancelled, so nothing is
    // printed.
    QTest::newRow("File > Print, question cancelled")
        << false << int(Qt::Key_F) << QList<int>{Qt::Key_R} << Answer::Cancel
        << MenuEffect([](MainWindowFixture &) { return !answeredMessage.isEmpty(); });
    QTest::newRow("File > Exit, cancelled")
        << false << int(Qt::Key_F) << QList<int>{Qt::Key_X} << Answer::Cancel
        << MenuEffect([](MainWindowFixture &f) { return f.window->isVisible(); });
    // Cut and Copy share their key: the menu opens on Undo (the typing can be
    // undone), the first press moves to Cut, the second on to Copy; Enter runs
    // the one reached.
    QTest::newRow("Edit > Cut") << false << int(Qt::Key_D) << QList<int>{Qt::Key_C, Qt::Key_Return}
                                << Answer::Nothing
                                << MenuEffect([clipboardHolds](MainWindowFixture &f) {
                                       // Cut has to do both: empty the cell and put its value on
                                       // the clipboard.
                                       return f.sheet(1).TextMatrix(1, 1).isEmpty() &&
                                              clipboardHolds("5");
                                   });
    QTest::newRow("Edit > Copy") << false << int(Qt::Key_D)
                                 << QList<int>{Qt::Key_C, Qt::Key_C, Qt::Key_Return}
                                 << Answer::Nothing
                                 << MenuEffect([clipboardHolds](MainWindowFixture &f) {
                                        return f.sheet(1).TextMatrix(1, 1) == "5" &&
                                               clipboardHolds("5");
                                    });
    // The column copied with Ctrl+Y before, pasted from B1 down.
    QTest::newRow("Edit > Paste") << true << int(Qt::Key_D) << QList<int>{Qt::Key_P}
                                  << Answer::Nothing << MenuEffect([](MainWindowFixture &f) {
                                         // The column 5, 1, 3 lands in B1:B3, so its first and
                                         // last values are looked for there.
                                         return f.sheet(1).TextMatrix(1, 2) == "5" &&
                                                f.sheet(1).TextMatrix(3, 2) == "3";
                                     });
    QTest::newRow("Format > Rows > Row Height")
        << false << int(Qt::Key_O) << QList<int>{Qt::Key_R, Qt::Key_Return} << Answer::Nothing
        << MenuEffect([](MainWindowFixture &f) {
               return f.window->sizeDialog()->isVisible() &&
                      f.window->sizeDialog()->windowTitle() == "Edit Row Height";
           });
    QTest::newRow("Help > About") << false << int(Qt::Key_H) << QList<int>{Qt::Key_A}
                                  << Answer::Close << MenuEffect([](MainWindowFixture &) {
                                         return answeredMessage.contains("Tabro WorkSheet") &&
                                                answeredMessage.contains("Version") &&
                                                answeredMessage.contains(
                                                    "GNU General Public License");
                                     });
}

void tst_KeyboardReach::fileAndEditCommandsRunFromTheirMenus()
{
    QFETCH(bool, copyFirst);
    QFETCH(int, menuKey);
    QFETCH(QList<int>, entryKeys);
    QFETCH(Answer, answer);
    QFETCH(MenuEffect, effect);
    MainWindowFixture f;
    typeColumn();
    if (copyFirst) {
        // The copy is made while A1:A3 is still selected; Right then moves on to B1, the place for
        // the paste.
        press(Qt::Key_Y, Qt::ControlModifier);
        press(Qt::Key_Right);
    }
    // The text is shared by all rows, so one left from the row before could make an effect pass.
    answeredMessage.clear();

    // Both answers have to be set up before the keys are sent and live until seen() is asked,
    // since the windows open while a key is being handled.
    std::unique_ptr<FileDialogAnswer> fileAnswer;
    std::unique_ptr<ModalAnswer<QMessageBox>> messageAnswer;
    if (answer == Answer::CancelFileDialog || answer == Answer::DiscardThenCancelFileDialog)
        fileAnswer = std::make_unique<FileDialogAnswer>(QString());
    // All answers but these two involve a message box, also the one that goes on to a file dialog.
    if (answer != Answer::Nothing && answer != Answer::CancelFileDialog) {
        messageAnswer = std::make_unique<ModalAnswer<QMessageBox>>([answer](QMessageBox &box) {
            // Kept before the box is closed, for the effects that look at its words.
            answeredMessage = box.text();
            if (answer == Answer::Close) {
                box.accept();
                return;
            }
            const bool discard =
                answer == Answer::Discard || answer == Answer::DiscardThenCancelFileDialog;
            // The box gives null for a button it does not offer, so the pointer is checked before
            // the click.
            QAbstractButton *button =
                box.button(discard ? QMessageBox::Discard : QMessageBox::Cancel);
            QVERIFY(button);
            button->click();
        });
    }

    QTest::keyClick(focused(), Qt::Key(menuKey), Qt::AltModifier);
    for (int key : entryKeys) {
        // Looked up for each key, because the key before may have opened a submenu: R opens Rows,
        // and Return then goes to the submenu.
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY2(menu, "no menu open");
        QTest::keyClick(menu, Qt::Key(key));
    }
    if (fileAnswer)
        QVERIFY2(fileAnswer->seen(), "no file dialog");
    if (messageAnswer)
        QVERIFY2(messageAnswer->seen(), "no message");
    // Comes last, so that a window that failed to appear is reported as such and not as a missing
    // effect.
    QVERIFY(effect(f));
}

void tst_KeyboardReach::mnemonicsAreUnique()
{
    MainWindowFixture f;
    const auto mnemonics = [](const QList<QAction *> &actions) {
        QStringList keys;
        for (QAction *action : actions) {
            // An action text such as "&File" gives Alt+F. A text without a mnemonic gives an empty
            // key, which is listed too, so that the test can find it.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (!action->isSeparator() && action->isVisible())
                keys << key.toString();
        }
        return keys;
    };
    QStringList bar = mnemonics(f.window->menuBar()->actions());
    QCOMPARE(bar.size(), 5);
    // A set drops duplicates, so equal sizes mean that no key occurs twice.
    QCOMPARE(QSet<QString>(bar.begin(), bar.end()).size(), bar.size());
    // The Edit menu is left out because Cut and Copy share a key there.
    for (const char *name : {"mnuFile", "mnuFormat", "mnuData", "mnuHelp"}) {
        QStringList keys = mnemonics(f.window->findChild<QMenu *>(name)->actions());
        QVERIFY2(!keys.contains(QString()), name);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }
}

void tst_KeyboardReach::f6MovesBetweenToolbarsAndSheet()
{
    MainWindowFixture f;
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QCOMPARE(focused(), editor);
    press(Qt::Key_F6);
    // The buttons of a toolbar are QToolButtons, and the action behind the focused one tells which
    // command it stands for.
    auto *button = qobject_cast<QToolButton *>(focused());
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), f.window->NewBar()->button(2)); // New
    press(Qt::Key_Right);
    // Right goes to the next button, from position 2 to position 4: positions on the bar are not a
    // count of key presses.
    QCOMPARE(qobject_cast<QToolButton *>(focused())->defaultAction(),
             f.window->NewBar()->button(4)); // Open
    // F6 leaves the toolbar from whichever button has the focus and goes on to the font name box,
    // the edit line and back to the sheet's editor.
    press(Qt::Key_F6);
    QCOMPARE(focused(), f.window->cmbFontname());
    press(Qt::Key_F6);
    QCOMPARE(focused(), f.window->txtEdit());
    press(Qt::Key_F6);
    QCOMPARE(focused(), editor);
    // Shift+F6 goes round the other way, so from the editor it reaches the last stop first.
    press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(focused(), f.window->txtEdit());

    // Enter on a toolbar button runs its command: the sort button, seven
    // buttons to the right of New, sorts the selection; the keyboard is back
    // at the sheet afterwards.
    press(Qt::Key_F6);
    QCOMPARE(focused(), editor);
    // Typed only now that the editor has the focus again; the helper also leaves A1:A3 selected
    // for the sort.
    typeColumn();
    press(Qt::Key_F6);
    press(Qt::Key_Right, {}, 7);
    // The sort button is found by name, so the check shows whether seven steps to the right really
    // end on it.
    QCOMPARE(qobject_cast<QToolButton *>(focused())->defaultAction(),
             f.window->NewBar()->button(f.window->NewBar()->positionOf("Ascend")));
    press(Qt::Key_Return);
    // 5, 1, 3 sorted upwards is 1, 3, 5, so the first and last cells have changed places in value.
    QCOMPARE(f.sheet(1).TextMatrix(1, 1), QStringLiteral("1"));
    QCOMPARE(f.sheet(1).TextMatrix(3, 1), QStringLiteral("5"));
    QCOMPARE(focused(), editor);
}

QTEST_MAIN(tst_KeyboardReach)
#include "tst_keyboardreach.moc"
