/*
 * Drives the edit commands through a main window built afresh for each test. A test puts texts
 * into a FlexGrid, selects a block, fires a menu action, toolbar button or key, and then compares
 * the grid, the selection and the clipboard. A copied block travels as text: tabs between cells, a
 * carriage return between rows, then four spaces, the row count, four spaces and the column count.
 * The clipboard and the default locale outlive a test, so tests that paste fill the clipboard
 * first, and the locale is put back after each run.
 */
#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "gui/mainwindow/buttonbar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QtTest>

// Copy, cut, paste, select all and sort from the Edit menu and the toolbar.
class tst_EditCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void copyWritesBlockAndCounts_data();
    void copyWritesBlockAndCounts();
    void copyThenPasteElsewhere();
    void cutKeepsFormats();
    void pasteWindows_data();
    void pasteWindows();
    void selectAllThenCopyAndPaste();
    void pasteFromOtherPrograms_data();
    void pasteFromOtherPrograms();
    void tableFromOtherProgramPastTheSheet();
    void sortFromTheToolbar();
    void sortReadsTheNumberFormats_data();
    void sortReadsTheNumberFormats();
    void menuShortcutsWinInsideTheTextFields_data();
    void menuShortcutsWinInsideTheTextFields();
};

namespace {

// Gives each data cell its own address as text, so a misplaced cell shows at once: row 5, column 3
// gets 'A' + 2 and the row, "C5". Row 0 and column 0 are headers and stay untouched; column 25 is
// Y.
void fill(FlexGrid &grid)
{
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 25; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1%2").arg(QChar(u'A' + c - 1)).arg(r));
}

} // namespace

// Qt Test calls this by name after each test function and each of its data rows. Without it a
// German default locale set by sortReadsTheNumberFormats would carry over into whatever runs next.
void tst_EditCommands::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void tst_EditCommands::copyWritesBlockAndCounts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<QString>("text");
    // The selection starts at the bottom right, yet the text runs from the top left: rows 2 to 5
    // make 4 rows, columns 1 to 3 make 3 columns, hence the ending "4    3".
    QTest::newRow("C5 up left to A2")
        << 5 << 3 << 2 << 1 << "A2\tB2\tC2\rA3\tB3\tC3\rA4\tB4\tC4\rA5\tB5\tC5    4    3";
    QTest::newRow("one cell") << 7 << 4 << 7 << 4 << "D7    1    1";
    // A count of two digits still has the full four spaces before it; the gap is not a padded
    // column.
    QTest::newRow("two digit rows")
        << 1 << 1 << 12 << 1 << "A1\rA2\rA3\rA4\rA5\rA6\rA7\rA8\rA9\rA10\rA11\rA12    12    1";
}

void tst_EditCommands::copyWritesBlockAndCounts()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    QFETCH(QString, text);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    fill(grid);
    MainWindowFixture::select(grid, row, col, rowSel, colSel);
    // Taken after the selection is made, so the later comparison shows that copying leaves texts
    // and formats alone.
    const GridData before = grid.data();
    f.window->menuAction("mnuCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    QVERIFY(grid.data() == before);
    // The copy also leaves the block's size in the globals. The counts do not depend on the
    // direction: from row 5 to row 2 is |2 - 5| + 1 = 4.
    QCOMPARE(f.globals.SelectionRowCount, std::abs(rowSel - row) + 1);
    QCOMPARE(int(f.globals.SelectionColCount), std::abs(colSel - col) + 1);
}

void tst_EditCommands::copyThenPasteElsewhere()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "a");
    grid.setTextMatrix(2, 3, "b");
    grid.setTextMatrix(3, 2, "c");
    grid.setTextMatrix(3, 3, "d ");
    // Format setters act on the current cell, so (3, 3) has to be made current before it turns
    // bold. The block is selected afterwards, because setting the row or column collapses a
    // selection.
    grid.setRow(3);
    grid.setCol(3);
    grid.setCellFontBold(true);
    MainWindowFixture::select(grid, 2, 2, 3, 3);
    // Button 15 copies and button 17 below pastes, so this test takes the toolbar's way where the
    // others use the menu.
    f.window->NewBar()->click(15);

    grid.setRow(10);
    grid.setCol(10);
    // Marks the target cell with a format of its own. If formats travelled with the paste, (10,
    // 10) would lose its italic and (11, 11) would become bold like its source (3, 3).
    grid.setCellFontItalic(true);
    f.window->NewBar()->click(17);
    QCOMPARE(grid.TextMatrix(10, 10), QString("a"));
    QCOMPARE(grid.TextMatrix(10, 11), QString("b"));
    QCOMPARE(grid.TextMatrix(11, 10), QString("c"));
    QCOMPARE(grid.TextMatrix(11, 11), QString("d")); // no trailing blanks in the last cell
    QVERIFY(grid.data().cell(10, 10).italic);        // formats are not pasted
    QVERIFY(!grid.data().cell(11, 11).bold);
    // The paste started from one cell and leaves its whole block selected: 10 + 2 - 1 = 11 in both
    // directions. The edit line shows the current cell, the block's first.
    QCOMPARE(grid.RowSel(), 11);
    QCOMPARE(grid.ColSel(), 11);
    QCOMPARE(f.window->txtEdit()->text(), QString("a"));
}

void tst_EditCommands::cutKeepsFormats()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    for (int c = 2; c <= 3; ++c) {
        grid.setRow(4);
        grid.setCol(c);
        grid.setText(QString("v%1").arg(c));
        grid.setCellFontBold(true);
        grid.setCellBackColor(0x000000FF);
    }
    // Selected from right to left. The clipboard text still reads v2 before v3, while the grid
    // keeps column 3 as the current one and column 2 as the far end after the cut.
    MainWindowFixture::select(grid, 4, 3, 4, 2);
    f.window->menuAction("mnuCut")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("v2\tv3    1    2"));
    for (int c = 2; c <= 3; ++c) {
        QVERIFY(grid.TextMatrix(4, c).isEmpty());
        QVERIFY(grid.data().cell(4, c).bold);
        QCOMPARE(grid.data().cell(4, c).backColor, 0x000000FF);
    }
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.Col(), 3);
    QCOMPARE(grid.ColSel(), 2);
    // The cell editor must follow the emptied cell; a stale "v3" here could be written back later.
    QCOMPARE(f.window->sheetWindow()->txtCell()->text(), QString());
}

void tst_EditCommands::pasteWindows_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("pasted");
    // A block fits when start + size - 1 is at most 25. Here 24 + 2 - 1 = 25 is just inside; the
    // next two rows start at 25 and would reach 26, so nothing of them is written, not even the
    // "x" that has room.
    QTest::newRow("fits") << "x\ty    1    2" << 25 << 24 << true;
    QTest::newRow("past the last row") << "x\ry    2    1" << 25 << 1 << false;
    QTest::newRow("past the last column") << "x\ty    1    2" << 1 << 25 << false;
    QTest::newRow("foreign text") << "hello world" << 1 << 1 << false;
    // The counts are there but with two spaces before them instead of four, so the text does not
    // pass as a copied block.
    QTest::newRow("too short") << "x  1  1" << 1 << 1 << false;
    QTest::newRow("empty") << "" << 1 << 1 << false;
}

void tst_EditCommands::pasteWindows()
{
    QFETCH(QString, clipboard);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, pasted);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    fill(grid);
    const GridData before = grid.data();
    grid.setRow(row);
    grid.setCol(col);
    // setText() replaces the whole clipboard contents, so no HTML from an earlier copy is left for
    // the paste to find.
    QGuiApplication::clipboard()->setText(clipboard);
    f.window->menuAction("mnuPaste")->trigger();
    if (pasted) {
        QCOMPARE(grid.TextMatrix(row, col), QString("x"));
    } else {
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 25; ++c)
                QCOMPARE(grid.TextMatrix(r, c), before.cell(r, c).text);
    }
}

void tst_EditCommands::selectAllThenCopyAndPaste()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    fill(grid);
    // Selects the data cells from (1, 1) to (25, 25) and leaves the headers out.
    f.window->menuAction("mnuSelect")->trigger();
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.RowSel(), 25);
    QCOMPARE(grid.ColSel(), 25);
    f.window->menuAction("mnuCopy")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().endsWith("    25    25"));

    FlexGrid &other = f.sheet(2);
    // Tabs count from 0 and sheets from 1, so index 1 brings up sheet 2. The paste goes to the
    // active sheet, which is checked before going on.
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
    QCOMPARE(f.globals.ActiveSheet, &other);
    // A block of 25 rows starting at row 2 would end at row 26, so it is refused as a whole. The
    // same clipboard then fits from (1, 1), its one possible place.
    other.setRow(2);
    other.setCol(1);
    f.window->menuAction("mnuPaste")->trigger();
    QVERIFY(other.TextMatrix(2, 1).isEmpty());
    other.setRow(1);
    other.setCol(1);
    f.window->menuAction("mnuPaste")->trigger();
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 25; ++c)
            QCOMPARE(other.TextMatrix(r, c), grid.TextMatrix(r, c));
}

void tst_EditCommands::pasteFromOtherPrograms_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("HTML table") << "<meta charset=utf-8><table><tr><td>Name</td><td>Sum</td></tr>"
                                   "<tr><td>Tea &amp; milk</td><td>1,234.50</td></tr></table>"
                                << "Name\tSum\nTea & milk\t1,234.50\n";
    // The line end after the last row must not count as a further row; the check of (5, 2) in the
    // test would catch an extra one.
    QTest::newRow("tab-separated, LF") << QString() << "Name\tSum\nTea & milk\t1,234.50\n";
    QTest::newRow("tab-separated, CR LF") << QString() << "Name\tSum\r\nTea & milk\t1,234.50";
}

void tst_EditCommands::pasteFromOtherPrograms()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    MainWindowFixture f;
    // The key goes to the widget with the focus, and the application has one only while its window
    // is active.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    FlexGrid &grid = f.sheet(1);
    fill(grid);
    // Marks the cell that will receive "1,234.50". The format is set through the workbook and
    // looked for in the grid after the paste.
    f.window->workbook().sheet(1)->setCellField(4, 3, &GridCell::bold, true);
    const GridData before = grid.data();
    auto *contents = new QMimeData;
    if (!html.isEmpty())
        contents->setHtml(html);
    contents->setText(text);
    // The clipboard takes ownership of the mime data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(contents);

    MainWindowFixture::clickCell(grid, 3, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid.TextMatrix(3, 2), QString("Name"));
    QCOMPARE(grid.TextMatrix(3, 3), QString("Sum"));
    QCOMPARE(grid.TextMatrix(4, 2), QString("Tea & milk"));
    QCOMPARE(grid.TextMatrix(4, 3), QString("1,234.50"));
    // The pasted block is selected; the cells keep their formats.
    QCOMPARE(grid.RowSel(), 4);
    QCOMPARE(grid.ColSel(), 3);
    QVERIFY(grid.data().cell(4, 3).bold);
    // Nothing beyond the table changes.
    QCOMPARE(grid.TextMatrix(5, 2), before.cell(5, 2).text);
    QCOMPARE(grid.TextMatrix(3, 4), before.cell(3, 4).text);
}

void tst_EditCommands::tableFromOtherProgramPastTheSheet()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    fill(grid);
    const GridData before = grid.data();
    QGuiApplication::clipboard()->setText("a\tb\tc\nd\te\tf\n");
    grid.setRow(2);
    // Three columns from column 24 would end at 24 + 3 - 1 = 26, one past the sheet.
    grid.setCol(24);
    // Has to exist before the paste is triggered, because the message comes up during that call.
    // Its text must name the starting cell: column 24 is X, row 2.
    MessageBoxAnswer message(QMessageBox::Ok);
    f.window->menuAction("mnuPaste")->trigger();
    QVERIFY(message.seen());
    QVERIFY2(message.text().contains("X2"), qPrintable(message.text()));
    QVERIFY(grid.data() == before);
    QCOMPARE(grid.RowSel(), 2);
}

void tst_EditCommands::sortFromTheToolbar()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // Chosen so that text order and number order differ: as text, "100" and "15" would come before
    // "4".
    const QStringList keys = {"30", "4", "100", "7", "15"};
    for (int r = 1; r <= 5; ++r) {
        grid.setTextMatrix(r, 1, QString("row%1").arg(r));
        grid.setTextMatrix(r, 2, keys[r - 1]);
    }
    // Smaller than all the keys, so it would move to the top if the sort reached past row 5.
    grid.setTextMatrix(6, 2, "1");
    MainWindowFixture::select(grid, 1, 2, 5, 2);
    f.window->NewBar()->click(22);
    const QStringList ascending = {"4", "7", "15", "30", "100"};
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(grid.TextMatrix(r, 2), ascending[r - 1]);
    QCOMPARE(grid.TextMatrix(1, 1), QString("row2")); // whole rows move
    QCOMPARE(grid.TextMatrix(6, 2), QString("1"));    // outside the selection
    QCOMPARE(grid.TextMatrix(1, 0), QString("1"));    // header column kept

    MainWindowFixture::select(grid, 5, 2, 1, 2);
    f.window->NewBar()->click(24);
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(grid.TextMatrix(r, 2), ascending[5 - r]);
}

void tst_EditCommands::sortReadsTheNumberFormats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("formatButton");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QString>("sign"); // in every rewritten text
    // Both lists rank the same way, so one expected order serves for both: row 4 is negative and
    // lowest, then rows 2, 1, 5 and 3.
    const QList<double> amounts = {1100, 850, 1430, -600, 1200};
    const QList<double> fractions = {0.11, 0.085, 0.143, -0.06, 0.12};
    QTest::newRow("currency, C") << "C" << 23 << amounts << "$";
    QTest::newRow("currency, en_US") << "en_US" << 23 << amounts << "$";
    QTest::newRow("currency, de_DE") << "de_DE" << 23 << amounts << "€";
    QTest::newRow("percent, C") << "C" << 24 << fractions << "%";
    QTest::newRow("percent, de_DE") << "de_DE" << 24 << fractions << "%";
}

// Amounts and percentages written by the format toolbar sort by the number
// they show, in the user's locale.
void tst_EditCommands::sortReadsTheNumberFormats()
{
    QFETCH(QString, locale);
    QFETCH(int, formatButton);
    QFETCH(QList<double>, numbers);
    QFETCH(QString, sign);
    // Set before the window is built, so the window, the typed numbers and the sort all work under
    // the same default locale.
    QLocale::setDefault(QLocale(locale));
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    for (int r = 1; r <= 5; ++r) {
        grid.setTextMatrix(r, 1, QString("row%1").arg(r));
        // The text depends on the locale: 0.085 becomes "0,085" in German.
        grid.setTextMatrix(r, 2, QLocale().toString(numbers[r - 1])); // as the user types it
    }
    MainWindowFixture::select(grid, 1, 2, 5, 2);
    f.window->FontBar()->click(formatButton);
    for (int r = 1; r <= 5; ++r)
        QVERIFY2(grid.TextMatrix(r, 2).contains(sign), qPrintable(grid.TextMatrix(r, 2)));

    // Reads the labels of column 1, which travel with their rows, so the order can be checked
    // without parsing the formatted numbers.
    const auto rowOrder = [&grid] {
        QStringList rows;
        for (int r = 1; r <= 5; ++r)
            rows << grid.TextMatrix(r, 1);
        return rows;
    };
    const QStringList ascending = {"row4", "row2", "row1", "row5", "row3"};
    MainWindowFixture::select(grid, 1, 2, 5, 2);
    f.window->NewBar()->click(22);
    QCOMPARE(rowOrder(), ascending);
    MainWindowFixture::select(grid, 1, 2, 5, 2);
    f.window->NewBar()->click(24);
    QCOMPARE(rowOrder(), (QStringList{ascending.rbegin(), ascending.rend()}));
}

void tst_EditCommands::menuShortcutsWinInsideTheTextFields_data()
{
    QTest::addColumn<bool>("inEditLine");
    QTest::newRow("cell editor") << false;
    QTest::newRow("edit line") << true;
}

void tst_EditCommands::menuShortcutsWinInsideTheTextFields()
{
    QFETCH(bool, inEditLine);
    MainWindowFixture f;
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    FlexGrid &grid = f.sheet(1);
    grid.setTextMatrix(2, 2, "b2");
    grid.setTextMatrix(2, 3, "c2");
    MainWindowFixture::select(grid, 2, 2, 2, 3);
    QLineEdit *field = inEditLine ? f.window->txtEdit() : f.window->sheetWindow()->txtCell();
    // A hidden widget does not get the focus, so the field is shown first. Its text is then
    // selected, which would let the field act on the copy key by itself.
    field->show();
    field->setFocus();
    field->selectAll();
    // Emptied so that the text found after the next key can only have come from that key.
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier); // copy, not the field's redo
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("b2\tc2    1    2"));
    QCOMPARE(grid.TextMatrix(2, 2), QString("b2"));

    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier); // cut cells, not the field's copy
    QVERIFY(grid.TextMatrix(2, 2).isEmpty());
    QVERIFY(grid.TextMatrix(2, 3).isEmpty());

    // The cut has emptied the source cells, so the texts that arrive at (5, 5) and (5, 6) come
    // from the clipboard.
    grid.setRow(5);
    grid.setCol(5);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); // paste the block into the sheet
    QCOMPARE(grid.TextMatrix(5, 5), QString("b2"));
    QCOMPARE(grid.TextMatrix(5, 6), QString("c2"));
}

QTEST_MAIN(tst_EditCommands)
#include "tst_editcommands.moc"
