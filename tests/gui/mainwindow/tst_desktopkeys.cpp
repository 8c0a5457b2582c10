/*
 * Sends real key presses to whichever widget has the focus and checks cell texts, clipboard, undo
 * steps and focus afterwards. Each test starts from a sheet filled through the same keyboard path
 * a user takes, so the undo stack already holds steps and counts are compared with an earlier
 * count. The tests cover keys that act on the selected cells and the same keys while a text field
 * is being edited.
 */
#include "mainwindowfixture.h"

#include "core/workbook/workbook.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

// The keys users bring from other programs, beside the program's own: Delete
// over a block, the standard desktop clipboard keys, and the undo and
// clipboard keys acting on a text field's own text while it is edited.
class tst_DesktopKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void deleteOverABlockClearsItsTexts();
    void deleteOnOneCellStartsAnEntry();
    void desktopClipboardKeys_data();
    void desktopClipboardKeys();
    void fieldKeysActOnTheFieldFirst_data();
    void fieldKeysActOnTheFieldFirst();
    void editorInEnterModeLeavesTheKeysToTheSheet();
};

namespace {

// The focus is looked up on each press, so a key reaches the editor when an earlier key has opened
// one. Some widget must have the focus.
void pressKey(int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Texts typed into B2:D4 of Sheet1 by the user, bold in the middle row,
// counted as saved.
struct TypedFixture : MainWindowFixture {
    TypedFixture()
    {
        for (int r = 2; r <= 4; ++r)
            for (int c = 2; c <= 4; ++c) {
                clickCell(sheet(1), r, c);
                // Each text tells its place: row 3, column 2 holds "32".
                QTest::keyClicks(QApplication::focusWidget(), QString::number(r * 10 + c));
                pressKey(Qt::Key_Return);
            }
        select(sheet(1), 3, 2, 3, 4);
        pressKey(Qt::Key_B, Qt::ControlModifier);
        // Must come last: it sets the state that undoing has to return to for isChanged to be
        // false again.
        window->workbook().markUnchanged();
    }

    // Reads row by row with both corners included, so 2, 2, 4, 4 gives nine texts.
    QStringList texts(int row, int col, int rowSel, int colSel) const
    {
        QStringList all;
        for (int r = row; r <= rowSel; ++r)
            for (int c = col; c <= colSel; ++c)
                all << sheet(1).TextMatrix(r, c);
        return all;
    }
    // Counts the steps on the stack, also those undone but not yet dropped.
    int steps() const { return window->workbook().undoStack().count(); }
};

enum class Field { EditLine, EditorInEditMode };
enum class Command { Undo, Cut, Copy, Paste };

} // namespace

Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Command)

void tst_DesktopKeys::init()
{
    // The clipboard outlives a fixture, so text from an earlier test or row could otherwise pass
    // for a result of this one.
    QGuiApplication::clipboard()->clear();
}

void tst_DesktopKeys::deleteOverABlockClearsItsTexts()
{
    TypedFixture f;
    const int before = f.steps();
    MainWindowFixture::select(f.sheet(1), 2, 2, 4, 3);
    pressKey(Qt::Key_Delete);
    // The block covers columns 2 and 3 only, so 24, 34 and 44 in column 4 must survive.
    QCOMPARE(f.texts(2, 2, 4, 4), (QStringList{"", "", "24", "", "", "34", "", "", "44"}));
    // Formats stay, the selection too.
    f.sheet(1).setRow(3);
    f.sheet(1).setCol(3);
    // Cell 3, 3 lies in both the bold row and the cleared block.
    QVERIFY(f.sheet(1).CellFontBold());
    // Six cells are cleared in one step, so a single undo brings them all back.
    QCOMPARE(f.steps(), before + 1);
    QCOMPARE(f.window->menuAction("mnuUndo")->text(), QStringLiteral("&Undo Clear"));
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.texts(2, 2, 4, 4),
             (QStringList{"22", "23", "24", "32", "33", "34", "42", "43", "44"}));
    QVERIFY(!f.window->workbook().isChanged());
}

void tst_DesktopKeys::deleteOnOneCellStartsAnEntry()
{
    TypedFixture f;
    f.clickCell(f.sheet(1), 2, 2);
    pressKey(Qt::Key_Delete);
    QCOMPARE(f.sheet(1).TextMatrix(2, 2), QString());
    QCOMPARE(f.sheet(1).TextMatrix(2, 3), QStringLiteral("23"));
    // The label tells the two uses of Delete apart: "Entry" for a single cell, "Clear" for a
    // block.
    QCOMPARE(f.window->menuAction("mnuUndo")->text(), QStringLiteral("&Undo Entry"));
}

void tst_DesktopKeys::desktopClipboardKeys_data()
{
    QTest::addColumn<QKeyCombination>("key");
    // The program's own key for the same command, used as the reference: here Ctrl+Y copies and
    // Ctrl+C cuts.
    QTest::addColumn<QKeyCombination>("programKey");
    QTest::newRow("Ctrl+Insert copies") << QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)
                                        << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    QTest::newRow("Shift+Delete cuts") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)
                                       << QKeyCombination(Qt::ControlModifier, Qt::Key_C);
}

// Each desktop key does what the program's own key does, and Shift+Insert
// pastes what it put on the clipboard.
void tst_DesktopKeys::desktopClipboardKeys()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QKeyCombination, programKey);
    QStringList clipboards;
    QList<QStringList> sheets;
    // The program's key goes first, so index 0 is the reference and index 1 the desktop key. Each
    // pass has a fresh fixture, since a cut in the first would change what the second finds.
    for (const QKeyCombination pressed : {programKey, key}) {
        TypedFixture f;
        MainWindowFixture::select(f.sheet(1), 2, 2, 3, 3);
        pressKey(pressed.key(), pressed.keyboardModifiers());
        clipboards << QGuiApplication::clipboard()->text();
        f.clickCell(f.sheet(1), 10, 10);
        pressKey(Qt::Key_Insert, Qt::ShiftModifier);
        // The range takes in both the source block and the pasted one at 10, 10, so the cells a
        // cut empties are compared too.
        sheets << f.texts(2, 2, 11, 11);
    }
    // Two empty clipboards would also be equal, so the content is checked first.
    QVERIFY(clipboards.at(1).startsWith(QStringLiteral("22\t23")));
    QCOMPARE(clipboards.at(1), clipboards.at(0));
    QCOMPARE(sheets.at(1), sheets.at(0));
    TypedFixture pasted;
    // Puts back plain text alone, which shows that pasting needs nothing else on the clipboard.
    QGuiApplication::clipboard()->setText(clipboards.at(0));
    pasted.clickCell(pasted.sheet(1), 10, 10);
    pressKey(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(pasted.texts(10, 10, 11, 11), (QStringList{"22", "23", "32", "33"}));
}

void tst_DesktopKeys::fieldKeysActOnTheFieldFirst_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("clipboardAfter");

    const struct {
        const char *name;
        Field field;
    } fields[] = {{"edit line", Field::EditLine}, {"editor", Field::EditorInEditMode}};
    for (const auto &[name, field] : fields) {
        // The field holds "33 more" with "more" selected; the clipboard "x".
        QTest::addRow("%s, Ctrl+Z", name)
            << field << Command::Undo << QKeyCombination(Qt::ControlModifier, Qt::Key_Z) << "33"
            << "x";
        // The selection starts at index 3, after the blank, so a cut leaves "33 " with the blank
        // and a paste gives "33 x".
        QTest::addRow("%s, Ctrl+C cuts", name)
            << field << Command::Cut << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << "33 "
            << "more";
        QTest::addRow("%s, Shift+Delete cuts", name)
            << field << Command::Cut << QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete) << "33 "
            << "more";
        QTest::addRow("%s, Ctrl+Y copies", name)
            << field << Command::Copy << QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
            << "33 more"
            << "more";
        QTest::addRow("%s, Ctrl+V pastes", name)
            << field << Command::Paste << QKeyCombination(Qt::ControlModifier, Qt::Key_V) << "33 x"
            << "x";
        QTest::addRow("%s, Shift+Insert pastes", name)
            << field << Command::Paste << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)
            << "33 x"
            << "x";
    }
}

void tst_DesktopKeys::fieldKeysActOnTheFieldFirst()
{
    QFETCH(Field, field);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, clipboardAfter);
    TypedFixture f;
    FlexGrid &sheet1 = f.sheet(1);
    f.clickCell(sheet1, 3, 3);
    QLineEdit *edited = nullptr;
    if (field == Field::EditLine) {
        edited = f.window->txtEdit();
        QTest::mouseClick(edited, Qt::LeftButton);
        // The click puts the cursor where it lands. The typed text must follow "33", so the cursor
        // is moved to the end.
        edited->end(false);
    } else {
        edited = f.window->sheetWindow()->txtCell();
        pressKey(Qt::Key_F2);
    }
    QCOMPARE(QApplication::focusWidget(), edited);
    QTest::keyClicks(edited, " more");
    edited->setSelection(3, 4);
    QGuiApplication::clipboard()->setText("x");
    // Taken after the typing, so that it measures the key press alone.
    const int steps = f.steps();

    pressKey(key.key(), key.keyboardModifiers());
    QCOMPARE(edited->text(), fieldAfter);
    // The cell follows the field while the entry is still open.
    QCOMPARE(sheet1.TextMatrix(3, 3), fieldAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    // The sheet's own command did not run: the other cells keep their texts,
    // the field keeps the keyboard, and the entry goes on as one step.
    QCOMPARE(f.texts(2, 2, 2, 4), (QStringList{"22", "23", "24"}));
    QCOMPARE(QApplication::focusWidget(), edited);
    QCOMPARE(f.steps(), steps);
    f.clickCell(sheet1, 6, 6); // the entry ends
    // Undo in the field brings back the text the cell had before, so closing the entry adds no
    // step. The other rows changed the text and add one.
    QCOMPARE(f.steps(), fieldAfter == "33" ? steps : steps + 1);
    // One Ctrl+Z in the sheet takes the whole entry back.
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(sheet1.TextMatrix(3, 3), QStringLiteral("33"));
}

void tst_DesktopKeys::editorInEnterModeLeavesTheKeysToTheSheet()
{
    TypedFixture f;
    MainWindowFixture::select(f.sheet(1), 2, 2, 2, 3);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C emptied both selected cells and left 24 alone, so it was the sheet's cut that ran
    // over the block and not a cut within one field.
    QCOMPARE(f.texts(2, 2, 2, 4), (QStringList{"", "", "24"}));
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.texts(2, 2, 2, 4), (QStringList{"22", "23", "24"}));
    QVERIFY(!f.window->workbook().isChanged());
}

QTEST_MAIN(tst_DesktopKeys)
#include "tst_desktopkeys.moc"
