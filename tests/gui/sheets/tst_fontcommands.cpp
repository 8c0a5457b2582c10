/*
 * Drives font, size, alignment and number format commands on a real main window and then reads the
 * sheet's cell data back. A test builds its own MainWindowFixture, takes a grid from it, sets a
 * selection, and fires a toolbar button by position or calls a combo box handler with an index.
 * The expected results cover the cells inside the selected rectangle, cells outside it, and the
 * selection and button states left behind. The size command also depends on a flag in the shared
 * globals, which must be set before its handler applies anything. The last test sends wheel and
 * key events instead, to check where focus and input end up.
 */
#include "mainwindowfixture.h"

#include "gui/mainwindow/buttonbar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QtTest>

// The format toolbar's commands, run through the same handlers the toolbar
// and the boxes call.
class tst_FontCommands : public QObject {
    Q_OBJECT

private slots:
    void sweepReachesTheRectangle_data();
    void sweepReachesTheRectangle();
    void sizeCommand_data();
    void sizeCommand();
    void sizeBoxGuard();
    void boldFollowsThePressedButton();
    void fontNameFromTheBox();
    void alignmentCommands_data();
    void alignmentCommands();
    void numberFormatsFromTheToolbar();
    void wheelOverAFontBox_data();
    void wheelOverAFontBox();
};

namespace {

// The box handlers take an index, not a text, so a test looks its entry up by name here. With
// assertions on, a missing entry stops the test at this point instead of passing -1 to a handler.
int indexOf(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    Q_ASSERT(index >= 0);
    return index;
}

} // namespace

void tst_FontCommands::sweepReachesTheRectangle_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    // The first pair is the anchor and the second the far corner, so the same 3 x 3 block is
    // reached from all four drag directions. The remaining rows cover selections that are one
    // cell, one row or one column wide.
    QTest::newRow("down right") << 2 << 2 << 4 << 4;
    QTest::newRow("up left") << 4 << 4 << 2 << 2;
    QTest::newRow("down left") << 2 << 4 << 4 << 2;
    QTest::newRow("up right") << 4 << 2 << 2 << 4;
    QTest::newRow("single cell") << 3 << 3 << 3 << 3;
    QTest::newRow("single row") << 3 << 5 << 3 << 2;
    QTest::newRow("single column") << 6 << 2 << 1 << 2;
}

void tst_FontCommands::sweepReachesTheRectangle()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    MainWindowFixture::select(grid, row, col, rowSel, colSel);

    f.window->FontBar()->click(17); // Under is released: the click presses it
    QVERIFY(f.window->FontBar()->isPressed(17));

    // Walks the whole data area, so a cell formatted by mistake outside the block fails as surely
    // as one missed inside. The corners may come in either order, hence min and max: "up left" has
    // row 4 and rowSel 2, which gives rows 2 to 4.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 25; ++c) {
            const bool inside = r >= std::min(row, rowSel) && r <= std::max(row, rowSel) &&
                                c >= std::min(col, colSel) && c <= std::max(col, colSel);
            QCOMPARE(grid.data().cell(r, c).underline, inside);
        }
    // The command must hand back the selection exactly as it was, including which corner is the
    // anchor.
    QCOMPARE(grid.Row(), row);
    QCOMPARE(grid.Col(), col);
    QCOMPARE(grid.RowSel(), rowSel);
    QCOMPARE(grid.ColSel(), colSel);
    // The cells still have their initial alignment, so none of the three alignment buttons may
    // show as pressed.
    for (int position : {19, 20, 21})
        QVERIFY(!f.window->FontBar()->isPressed(position));
}

void tst_FontCommands::sizeCommand_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("currentCol");
    // The last two columns give the current cell after the command. With several rows selected it
    // ends on the far corner, as in 3,2 to 5,4 ending at 5,4; with a single row it stays on the
    // anchor, as in 3,2 to 3,5 ending at 3,2.
    QTest::newRow("single cell") << 4 << 4 << 4 << 4 << 4 << 4;
    QTest::newRow("block down right") << 3 << 2 << 5 << 4 << 5 << 4;
    QTest::newRow("row to the right") << 3 << 2 << 3 << 5 << 3 << 2;
    QTest::newRow("block up left") << 5 << 4 << 3 << 2 << 3 << 2;
}

void tst_FontCommands::sizeCommand()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    QFETCH(int, currentRow);
    QFETCH(int, currentCol);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // One selected row starts taller than the command will make it. Ending at 532 like the others
    // shows that the height is set outright, not merely raised when the text needs more room.
    grid.setRowHeight(std::min(row, rowSel), 999);
    MainWindowFixture::select(grid, row, col, rowSel, colSel);
    // Arms the size box by hand, since the handler applies nothing while this flag is false;
    // sizeBoxGuard() checks that side.
    f.globals.FontSizeBoxActive = true;
    f.window->cmbFont_Click(indexOf(f.window->cmbFont(), "14"));

    for (int r = 1; r <= 25; ++r) {
        const bool inside = r >= std::min(row, rowSel) && r <= std::max(row, rowSel);
        // Size 14 gives selected rows a height of 532, while the others keep 300. Row height
        // belongs to the whole row, so it is checked once per row, and the font size just in the
        // selected columns.
        QCOMPARE(grid.RowHeight(r), inside ? 532 : 300);
        for (int c = std::min(col, colSel); c <= std::max(col, colSel); ++c)
            QCOMPARE(grid.data().cell(r, c).fontSize, inside ? 14.0f : 8.25f);
    }
    QCOMPARE(grid.Row(), currentRow);
    QCOMPARE(grid.Col(), currentCol);
}

void tst_FontCommands::sizeBoxGuard()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    MainWindowFixture::select(grid, 2, 2, 3, 3);
    // With the flag off, choosing 20 must leave both the font size and the row height at their
    // initial values.
    f.globals.FontSizeBoxActive = false;
    f.window->cmbFont_Click(indexOf(f.window->cmbFont(), "20"));
    QCOMPARE(grid.data().cell(2, 2).fontSize, 8.25f);
    QCOMPARE(grid.RowHeight(2), 300);

    // The indicators setting the box from the program apply nothing either.
    grid.setCellFontSize(20);
    // Fonts() copies the current cell's size, 20, into the box. If that change counted as a user's
    // choice, the rest of the selection would take it too, so cell (3, 3) staying at 8.25 is the
    // proof.
    f.window->Fonts();
    QCOMPARE(f.window->cmbFont()->currentText(), QString("20"));
    QCOMPARE(grid.data().cell(3, 3).fontSize, 8.25f);

    // Focus in the box arms it; a cell click disarms it again.
    f.window->cmbFont()->setFocus();
    // Focus may arrive through the event loop, so the check retries for a while instead of looking
    // once.
    QTRY_VERIFY(f.globals.FontSizeBoxActive);
}

void tst_FontCommands::boldFollowsThePressedButton()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(2);
    grid.setCol(2);
    // Makes just one cell bold, and CheckFont() then brings the button in line with it. The block
    // selected next is therefore mixed, with (2, 2) bold and its neighbours not.
    grid.setCellFontBold(true);
    f.window->CheckFont();
    QVERIFY(f.window->FontBar()->isPressed(13));

    MainWindowFixture::select(grid, 2, 2, 3, 4);
    // The click releases the button and the whole block takes the button's new state. Inverting
    // cell by cell would instead turn (2, 3) bold here.
    f.window->FontBar()->click(13);
    QVERIFY(!f.window->FontBar()->isPressed(13));
    for (int r = 2; r <= 3; ++r)
        for (int c = 2; c <= 4; ++c)
            QVERIFY(!grid.data().cell(r, c).bold);

    f.window->FontBar()->click(13);
    for (int r = 2; r <= 3; ++r)
        for (int c = 2; c <= 4; ++c)
            QVERIFY(grid.data().cell(r, c).bold);
    // The cell editor has to follow the format as well, or typing would look different from the
    // stored cell.
    QVERIFY(f.window->sheetWindow()->txtCell()->font().bold());
}

void tst_FontCommands::fontNameFromTheBox()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(2);
    // Makes the second sheet the active one. The check on sheet 1 further down shows that the
    // command leaves the other sheet alone.
    f.globals.ActiveSheet = &grid;
    MainWindowFixture::select(grid, 5, 5, 2, 3);
    f.window->cmbFontname_Click(indexOf(f.window->cmbFontname(), "Courier New"));
    for (int r = 2; r <= 5; ++r)
        for (int c = 3; c <= 5; ++c)
            QCOMPARE(grid.data().cell(r, c).fontName, QString("Courier New"));
    QCOMPARE(grid.data().cell(6, 5).fontName, QString("MS Sans Serif"));
    QCOMPARE(f.sheet(1).data().cell(5, 5).fontName, QString("MS Sans Serif"));
    QCOMPARE(grid.Row(), 5);
    QCOMPARE(grid.RowSel(), 2);
}

void tst_FontCommands::alignmentCommands_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("code");
    QTest::newRow("left") << 19 << 2;
    QTest::newRow("center") << 20 << 5;
    QTest::newRow("right") << 21 << 8;
}

void tst_FontCommands::alignmentCommands()
{
    QFETCH(int, position);
    QFETCH(int, code);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "x");
    // Selects upwards from (3, 3) to (2, 2), so the block is again given with its corners
    // reversed.
    MainWindowFixture::select(grid, 3, 3, 2, 2);
    f.window->FontBar()->click(position);
    for (int r = 2; r <= 3; ++r)
        for (int c = 2; c <= 3; ++c)
            QCOMPARE(int(grid.data().cell(r, c).alignment), code);
    QCOMPARE(grid.data().cell(2, 2).text, QString("x"));
    QCOMPARE(int(grid.data().cell(4, 4).alignment), int(AlignGeneral));
    // The three buttons exclude each other: after the click the chosen one is pressed and the
    // other two are not.
    for (int p : {19, 20, 21})
        QCOMPARE(f.window->FontBar()->isPressed(p), p == position);
}

void tst_FontCommands::numberFormatsFromTheToolbar()
{
    // The default locale applies to QLocale objects created without arguments from here on, so it
    // is fixed before the window exists. The dollar sign and the comma in the expected texts
    // depend on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(1, 1, "1234.5");
    grid.setTextMatrix(1, 2, "word");
    grid.setTextMatrix(2, 1, "0.5");
    grid.setTextMatrix(2, 2, "12.5");
    MainWindowFixture::select(grid, 1, 1, 1, 2);
    f.window->FontBar()->click(23);
    QCOMPARE(grid.TextMatrix(1, 1), QString("$1,234.50"));
    // Text that is no number passes through the currency command unchanged, even beside a cell
    // that is converted.
    QCOMPARE(grid.TextMatrix(1, 2), QString("word"));
    MainWindowFixture::select(grid, 2, 1, 2, 2);
    f.window->FontBar()->click(24);
    QCOMPARE(grid.TextMatrix(2, 1), QString("50.00%"));
    QCOMPARE(grid.TextMatrix(2, 2), QString("1250.00%")); // percentages are not grouped
    QLocale::setDefault(QLocale::system());
}

void tst_FontCommands::wheelOverAFontBox_data()
{
    QTest::addColumn<bool>("sizeBox");
    QTest::newRow("name box") << false;
    QTest::newRow("size box") << true;
}

// The pointer passes over a font box while the wheel turns: nothing is
// applied, the box takes no focus, and the next key still reaches the cell.
void tst_FontCommands::wheelOverAFontBox()
{
    QFETCH(bool, sizeBox);
    MainWindowFixture f;
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "keep");
    MainWindowFixture::clickCell(grid, 2, 2);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    QTRY_VERIFY(editor->hasFocus());
    // Keeps a copy of the full grid contents, so that a change to any cell or format shows up, not
    // just one in the clicked cell.
    GridData before = grid.data();

    QComboBox *box = sizeBox ? f.window->cmbFont() : f.window->cmbFontname();
    const QString shown = box->currentText();
    const QPoint centre = box->rect().center();
    for (int turn = 0; turn < 3; ++turn) {
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt gives focus by wheel to spontaneous events alone. Without this mark the focus check
        // below would pass even for a box that accepts wheel focus.
        QSpontaneKeyEvent::setSpontaneous(&wheel); // as the window system delivers it
        QApplication::instance()->notify(box, &wheel);
    }
    QCOMPARE(box->currentText(), shown);
    QVERIFY(!box->hasFocus());
    QVERIFY(grid.data() == before);

    // The first key of an entry in a cell reached by a click replaces its text.
    QTest::keyClicks(QApplication::focusWidget(), "x");
    before.cell(2, 2).text = "x";
    QVERIFY(grid.data() == before);
}

QTEST_MAIN(tst_FontCommands)
#include "tst_fontcommands.moc"
