/*
 * Tests the FlexGrid widget on its own: its selection, block text, sorting, geometry, painting,
 * notifications and keyboard. All tests but changedCellsPaintAsAFreshGrid start from makeSheet(),
 * whose cell texts name their own place, and then act by setters, by mouse events placed with
 * cellCentre(), or by keys. Row and Col are the fixed end of a selection, RowSel and ColSel the
 * moving end; setting the first pair collapses the second, so the tests set Row and Col before
 * RowSel and ColSel. Sizes and positions are in twips, 15 to a pixel, and the painting tests
 * divide by 15 to find a cell on a grabbed image.
 */
#include "core/common/colors.h"
#include "gui/sheets/flexgrid.h"
#include "imagecompare.h"
#include "largestworkbook.h"
#include "paintcounter.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Known layout of the tests: column 0 600 twips (40 px), other columns 960
// twips (64 px), every row 300 twips (20 px).
constexpr int HeaderWidthPx = 40;
// makeSheet() sets the width of column 0 alone, so this and the row height rest on the grid's
// defaults: 960 / 15 = 64 and 300 / 15 = 20. If those defaults change, the mouse positions
// computed here miss their cells.
constexpr int ColWidthPx = 64;
constexpr int RowHeightPx = 20;

// A sheet-like grid: 26 x 26, data cells reading "r:c", shown on screen.
std::unique_ptr<FlexGrid> makeSheet()
{
    // Row 0 and column 0 are headers and stay without text. The whole sheet needs 40 + 25 * 64 =
    // 1640 by 26 * 20 = 520 pixels, more than the 600 by 400 window, so there is something to
    // scroll in both directions.
    auto grid = std::make_unique<FlexGrid>();
    grid->setRows(26);
    grid->setCols(26);
    grid->setColWidth(0, 600);
    for (int r = 1; r < 26; ++r)
        for (int c = 1; c < 26; ++c)
            grid->setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
    grid->resize(600, 400);
    grid->show();
    // Mouse and painting tests need a window that is really on screen. A failure gives a warning
    // here, and the test goes on to its own checks.
    if (!QTest::qWaitForWindowExposed(grid.get()))
        qWarning("grid window was not exposed");
    // The known starting point: the cursor on the first data cell with nothing else selected.
    // selectionByMouse() counts on it when it works out how many EnterCell notifications to
    // expect.
    grid->setRow(1);
    grid->setCol(1);
    return grid;
}

// Middle of a cell in viewport pixels, with the grid not scrolled.
QPoint cellCentre(int row, int col)
{
    // Column 0 has its own width, so it is a separate case. For row 3, column 2: x = 40 + 64 + 32
    // = 136 and y = 3 * 20 + 10 = 70. The sum assumes the default sizes too, so after hiding or
    // resizing it names a place and not that cell.
    const int x =
        col == 0 ? HeaderWidthPx / 2 : HeaderWidthPx + (col - 1) * ColWidthPx + ColWidthPx / 2;
    const int y = row * RowHeightPx + RowHeightPx / 2;
    return QPoint(x, y);
}

// The expected Clip text of the rectangle between two corners of makeSheet().
QString expectedBlock(int row1, int col1, int row2, int col2)
{
    // The corners may come in either order; the text runs from the top left. Corners (5, 3) and
    // (2, 1) give "2:1", "2:2", "2:3" parted by tabs, then a carriage return and row 3, with no
    // separator after the last row.
    QStringList rows;
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
        QStringList cells;
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
            cells << QStringLiteral("%1:%2").arg(r).arg(c);
        rows << cells.join(u'\t');
    }
    return rows.join(u'\r');
}

// Records the notifications of a grid in the order they come.
class SignalLog : public QObject {
public:
    // Create it after the set-up moves, so that the log begins with the action under test. Passing
    // this object as the context ends the connections when the log goes, which is before the grid
    // because it is declared later.
    explicit SignalLog(FlexGrid &grid)
    {
        connect(&grid, &FlexGrid::EnterCell, this,
                [this] { names << QStringLiteral("EnterCell"); });
        connect(&grid, &FlexGrid::SelChange, this,
                [this] { names << QStringLiteral("SelChange"); });
        connect(&grid, &FlexGrid::Click, this, [this] { names << QStringLiteral("Click"); });
    }
    QStringList names;
};

// The pixel of the current cell's middle on a grab of the whole grid widget,
// placed through the grid's own CellLeft / CellTop / CellWidth / CellHeight.
QColor currentCellPixel(FlexGrid &grid, const QImage &image, int dx = 0, int dy = 0)
{
    // The place is that of the grid's current cell at the time of the call, not of the grab. A
    // test can therefore grab once, move the current cell, and read several cells of the same
    // image. CellLeft and CellTop count from the grid's outer edge, frame included, as the grab
    // does.
    const int x = (grid.CellLeft() + grid.CellWidth() / 2) / 15 + dx;
    const int y = (grid.CellTop() + grid.CellHeight() / 2) / 15 + dy;
    return image.pixelColor(x, y);
}

QImage grabImage(FlexGrid &grid)
{
    // grab() paints the widget on the spot, so changes just made are on the image without a round
    // of the event loop.
    QImage image = grid.grab().toImage();
    // grab() may come at a device pixel ratio; the probes work in logical pixels.
    if (image.devicePixelRatio() != 1.0)
        image = image.scaled(grid.size());
    return image;
}

// The bounding box of dark ("ink") pixels inside a cell rectangle of an image.
QRect inkBox(const QImage &image, const QRect &cell)
{
    // Starts as a null rectangle, which the first dark pixel replaces and later ones enlarge. A
    // cell without ink gives it back empty, and callers must test for that before using its
    // centre. Pixels of grey 128 and above, such as light edges of smoothed letters, do not count.
    QRect box;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// A change made to a grid.
using GridChange = std::function<void(FlexGrid &)>;
// Lets a function object be the value of a test data column. It has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(GridChange)

class tst_FlexGrid : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row defined there. A renamed test needs its data slot renamed as well.
    void selectionByCode_data();
    void selectionByCode();
    void settingRowOrColCollapses();
    void valuesOutsideTheGridIgnored();
    void resizeKeepsCursorInside();
    void selectionByMouse_data();
    void selectionByMouse();
    void headerPresses_data();
    void headerPresses();
    void clipOnSelection_data();
    void clipOnSelection();
    void sortOnSelection();
    void cellGeometry_data();
    void cellGeometry();
    void hiddenRowsAndColumns();
    void cellProperties();
    void setDataKeepsCurrentCell();
    void colourPainting_data();
    void colourPainting();
    void selectionIsTinted();
    void alignmentPainting_data();
    void alignmentPainting();
    void pictureIsPainted();
    void changedCellsPaintAsAFreshGrid_data();
    void changedCellsPaintAsAFreshGrid();
    void userClickNotifies();
    void codeMovesNotifyNothing();
    void keyboard_data();
    void keyboard();
    void keyboardScrollsIntoView();
    void sweepRepaintsOnce();
};

// The same rectangle A2:C5 reached from each of its corners, and one cell.
static void addDragDirections()
{
    // Shared by the tests that select by code and by mouse, so both ways must give the same
    // selection and the same text. The first pair of columns is where the selection starts, the
    // second where it ends.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");

    QTest::newRow("down right") << 2 << 1 << 5 << 3;
    QTest::newRow("up left") << 5 << 3 << 2 << 1;
    QTest::newRow("down left") << 2 << 3 << 5 << 1;
    QTest::newRow("up right") << 5 << 1 << 2 << 3;
    QTest::newRow("single cell") << 4 << 4 << 4 << 4;
}

void tst_FlexGrid::selectionByCode_data()
{
    addDragDirections();
}

void tst_FlexGrid::selectionByCode()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    auto grid = makeSheet();
    grid->setRow(row);
    grid->setCol(col);
    grid->setRowSel(rowSel);
    grid->setColSel(colSel);
    QCOMPARE(grid->Row(), row);
    QCOMPARE(grid->Col(), col);
    QCOMPARE(grid->RowSel(), rowSel);
    QCOMPARE(grid->ColSel(), colSel);
    // Text() belongs to the starting cell, not to the top left one: "up left" gives "5:3" while
    // its Clip() begins with "2:1".
    QCOMPARE(grid->Text(), QStringLiteral("%1:%2").arg(row).arg(col));
    QCOMPARE(grid->Clip(), expectedBlock(row, col, rowSel, colSel));
}

void tst_FlexGrid::settingRowOrColCollapses()
{
    auto grid = makeSheet();
    grid->setRow(2);
    grid->setCol(2);
    grid->setRowSel(6);
    grid->setColSel(5);

    // One setter collapses both directions: RowSel goes from 6 to the new row 3, and ColSel goes
    // from 5 back to column 2 although the column was not set. setCol() below does the same to the
    // rows.
    grid->setRow(3);
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(grid->RowSel(), 3);
    QCOMPARE(grid->Col(), 2);
    QCOMPARE(grid->ColSel(), 2);

    grid->setRowSel(7);
    grid->setColSel(9);
    grid->setCol(4);
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(grid->RowSel(), 3);
    QCOMPARE(grid->Col(), 4);
    QCOMPARE(grid->ColSel(), 4);

    // The program may make a header cell current (start-up formats them so).
    grid->setRow(7);
    grid->setCol(0);
    QCOMPARE(grid->Row(), 7);
    QCOMPARE(grid->Col(), 0);
    QCOMPARE(grid->Text(), QStringLiteral("")); // header texts are the program's business
    // Format and text go to the header cell alone; (7, 1), the data cell beside it, must not turn
    // bold.
    grid->setCellFontBold(true);
    grid->setText(QStringLiteral("7"));
    QVERIFY(grid->data().cell(7, 0).bold);
    QCOMPARE(grid->TextMatrix(7, 0), QStringLiteral("7"));
    QVERIFY(!grid->data().cell(7, 1).bold);
}

void tst_FlexGrid::valuesOutsideTheGridIgnored()
{
    auto grid = makeSheet();
    grid->setRow(3);
    grid->setCol(4);
    grid->setRowSel(5);
    grid->setColSel(6);
    // Valid indexes are 0 to 25, so -1 and 26 are the nearest wrong ones. They are ignored and not
    // clamped, and a refused setRow() does not collapse the selection either: RowSel is still 5
    // afterwards.
    for (int bad : {-1, 26, 1000}) {
        grid->setRow(bad);
        grid->setCol(bad);
        grid->setRowSel(bad);
        grid->setColSel(bad);
    }
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(grid->Col(), 4);
    QCOMPARE(grid->RowSel(), 5);
    QCOMPARE(grid->ColSel(), 6);
    // A write past the last row is dropped, and reading there gives an empty string.
    grid->setTextMatrix(30, 1, QStringLiteral("x"));
    QCOMPARE(grid->TextMatrix(30, 1), QString());
    // Negative sizes leave the old size in place. Zero is a valid size and hides the row or
    // column, as hiddenRowsAndColumns() shows.
    grid->setColWidth(2, -5);
    grid->setRowHeight(2, -5);
    QCOMPARE(grid->ColWidth(2), 960);
    QCOMPARE(grid->RowHeight(2), 300);
}

void tst_FlexGrid::resizeKeepsCursorInside()
{
    auto grid = makeSheet();
    grid->setRow(20);
    grid->setCol(3);
    grid->setRowSel(24);
    grid->setColSel(22);
    // Shrinking pulls the positions that fell outside back to the last index and leaves the
    // others: Row 20 and RowSel 24 become 9, ColSel 22 becomes 7, Col 3 stays. The selection
    // survives, unlike after setRow().
    grid->setRows(10);
    grid->setCols(8);
    QCOMPARE(grid->Rows(), 10);
    QCOMPARE(grid->Cols(), 8);
    QCOMPARE(grid->Row(), 9);
    QCOMPARE(grid->Col(), 3);
    QCOMPARE(grid->RowSel(), 9);
    QCOMPARE(grid->ColSel(), 7);
    QCOMPARE(grid->TextMatrix(9, 7), QStringLiteral("9:7"));
    // Growing again gives empty cells in the grid's font and default sizes.
    grid->setGridFont(QStringLiteral("Arial"), 10.0f);
    // Adds rows 10 and 11. The new cells take the grid's font of that moment, so the order after
    // setGridFont() matters.
    grid->setRows(12);
    QCOMPARE(grid->TextMatrix(11, 1), QString());
    QCOMPARE(grid->data().cell(11, 1).fontName, QStringLiteral("Arial"));
    QCOMPARE(grid->data().cell(11, 1).fontSize, 10.0f);
    QCOMPARE(grid->RowHeight(11), 300);
    QCOMPARE(grid->FontName(), QStringLiteral("Arial"));
    QCOMPARE(grid->FontSize(), 10.0f);
}

void tst_FlexGrid::selectionByMouse_data()
{
    addDragDirections();
}

void tst_FlexGrid::selectionByMouse()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    auto grid = makeSheet();
    QWidget *view = grid->viewport();
    SignalLog log(*grid);

    // The press alone already moves the current cell and leaves a selection of one cell; the drag
    // then moves only the far end.
    QTest::mousePress(view, Qt::LeftButton, {}, cellCentre(row, col));
    QCOMPARE(grid->Row(), row);
    QCOMPARE(grid->Col(), col);
    QCOMPARE(grid->RowSel(), row);
    QCOMPARE(grid->ColSel(), col);
    // Move through a cell between the corners, then to the far corner.
    QTest::mouseMove(view, cellCentre((row + rowSel) / 2, (col + colSel) / 2));
    // The release comes at the same place as this last move, so the selection is complete before
    // the button goes up.
    QTest::mouseMove(view, cellCentre(rowSel, colSel));
    QTest::mouseRelease(view, Qt::LeftButton, {}, cellCentre(rowSel, colSel));

    QCOMPARE(grid->Row(), row);
    QCOMPARE(grid->Col(), col);
    QCOMPARE(grid->RowSel(), rowSel);
    QCOMPARE(grid->ColSel(), colSel);
    QCOMPARE(grid->Clip(), expectedBlock(row, col, rowSel, colSel));
    QCOMPARE(log.names.last(), QStringLiteral("Click"));
    QCOMPARE(log.names.count(QStringLiteral("Click")), 1);
    // One EnterCell comes from the press and none from the drag, because the current cell stays
    // where the press put it. A press on (1, 1) would enter nothing, as the cursor stands there
    // already.
    QCOMPARE(log.names.count(QStringLiteral("EnterCell")), (row == 1 && col == 1) ? 0 : 1);
}

void tst_FlexGrid::headerPresses_data()
{
    QTest::addColumn<int>("pressRow");
    QTest::addColumn<int>("pressCol");
    QTest::addColumn<int>("releaseRow");
    QTest::addColumn<int>("releaseCol");
    // The rectangle serves as four numbers and may be inside out. QRect keeps its corners as
    // given, so a left of 4 with a right of 2 records a drag to the left.
    QTest::addColumn<QRect>("selection"); // left = Col, top = Row, right = ColSel, bottom = RowSel

    // A column header selects the data rows 1 to 25 of its column, without the header cell itself;
    // a row header does the same across, and the corner takes the whole data area.
    QTest::newRow("column header") << 0 << 3 << 0 << 3 << QRect(QPoint(3, 1), QPoint(3, 25));
    QTest::newRow("column headers dragged left")
        << 0 << 4 << 0 << 2 << QRect(QPoint(4, 1), QPoint(2, 25));
    QTest::newRow("row header") << 6 << 0 << 6 << 0 << QRect(QPoint(1, 6), QPoint(25, 6));
    QTest::newRow("row headers dragged down")
        << 6 << 0 << 8 << 0 << QRect(QPoint(1, 6), QPoint(25, 8));
    QTest::newRow("corner") << 0 << 0 << 0 << 0 << QRect(QPoint(1, 1), QPoint(25, 25));
}

void tst_FlexGrid::headerPresses()
{
    QFETCH(int, pressRow);
    QFETCH(int, pressCol);
    QFETCH(int, releaseRow);
    QFETCH(int, releaseCol);
    QFETCH(QRect, selection);
    auto grid = makeSheet();
    // Starts away from the expected results, so a press that did nothing could not pass.
    grid->setRow(10);
    grid->setCol(10);
    QWidget *view = grid->viewport();
    SignalLog log(*grid);

    QTest::mousePress(view, Qt::LeftButton, {}, cellCentre(pressRow, pressCol));
    // The selection changes on the press, while Click waits for the release. Code that reacts to
    // Click therefore finds the finished selection.
    QVERIFY(log.names.contains(QStringLiteral("SelChange")));
    QVERIFY(!log.names.contains(QStringLiteral("Click")));
    if (releaseRow != pressRow || releaseCol != pressCol)
        QTest::mouseMove(view, cellCentre(releaseRow, releaseCol));
    QTest::mouseRelease(view, Qt::LeftButton, {}, cellCentre(releaseRow, releaseCol));

    QCOMPARE(grid->Col(), selection.left());
    QCOMPARE(grid->Row(), selection.top());
    QCOMPARE(grid->ColSel(), selection.right());
    QCOMPARE(grid->RowSel(), selection.bottom());
    QCOMPARE(log.names.last(), QStringLiteral("Click"));
}

void tst_FlexGrid::clipOnSelection_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("after"); // Clip of rows 2..4 x columns 2..4 afterwards

    QTest::newRow("fits") << QStringLiteral("a\tb\rc\td")
                          << QStringLiteral("2:2\t2:3\t2:4\r3:2\ta\tb\r4:2\tc\td");
    // The block is 3 by 3 and the selection 2 by 2, so the third column and the third row, all X,
    // have no place. Filling stops at the selection's edge, not at the sheet's.
    QTest::newRow("larger: outside dropped")
        << QStringLiteral("a\tb\tX\rc\td\tX\rX\tX\tX")
        << QStringLiteral("2:2\t2:3\t2:4\r3:2\ta\tb\r4:2\tc\td");
    // One column of text for two selected columns: column 4 keeps "3:4" and "4:4". The CR LF
    // counts as one row break; as two it would leave an empty row between a and c.
    QTest::newRow("partial: rest unchanged")
        << QStringLiteral("a\r\nc") << QStringLiteral("2:2\t2:3\t2:4\r3:2\ta\t3:4\r4:2\tc\t4:4");
}

void tst_FlexGrid::clipOnSelection()
{
    QFETCH(QString, block);
    QFETCH(QString, after);
    auto grid = makeSheet();
    // Selection 3..4 x 3..4 dragged up and left: the block fills from (3, 3).
    grid->setRow(4);
    grid->setCol(4);
    grid->setRowSel(3);
    grid->setColSel(3);
    grid->setClip(block);
    // Filling the block does not turn or collapse the selection that received it.
    QCOMPARE(grid->Row(), 4);
    QCOMPARE(grid->RowSel(), 3);
    // Reads back one row and one column more than was filled, so a block that began at (2, 2)
    // instead of (3, 3) would show.
    grid->setRow(2);
    grid->setCol(2);
    grid->setRowSel(4);
    grid->setColSel(4);
    QCOMPARE(grid->Clip(), after);
    // The last X of the larger block would land here, at 3 + 2 in both directions, if it were not
    // dropped.
    QCOMPARE(grid->TextMatrix(5, 5), QStringLiteral("5:5"));
}

void tst_FlexGrid::sortOnSelection()
{
    auto grid = makeSheet();
    const QStringList keys{"10", "9", "b", "A", "100"};
    for (int r = 1; r <= 5; ++r)
        grid->setTextMatrix(r, 2, keys[r - 1]);
    // Lies below the selected rows and would come first in an ascending sort, so it shows whether
    // the sort stays within rows 1 to 5.
    grid->setTextMatrix(6, 2, QStringLiteral("0"));
    for (int r = 0; r <= 25; ++r)
        grid->setTextMatrix(r, 0, QString::number(r));

    // Rows 5 up to 1 by column B: the selection's direction does not matter.
    grid->setRow(5);
    grid->setCol(2);
    grid->setRowSel(1);
    grid->setColSel(2);
    grid->setSort(3); // not a sort order: nothing happens
    QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("10"));
    // 1 sorts upwards and 2, further down, sorts downwards. The key is the selected column 2.
    // Numbers compare by value and come before texts: 9, 10, 100, then A and b, where a plain text
    // order would put 10 and 100 before 9.
    grid->setSort(1);
    QStringList sorted;
    for (int r = 1; r <= 6; ++r)
        sorted << grid->TextMatrix(r, 2);
    QCOMPARE(sorted, (QStringList{"9", "10", "100", "A", "b", "0"}));
    // Whole rows moved: row 1 now holds what was row 2.
    QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("2:1"));
    // The row moves over its full width, far beyond the selected column. The header text in column
    // 0 stays, so row 1 still reads "1".
    QCOMPARE(grid->TextMatrix(1, 25), QStringLiteral("2:25"));
    QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(grid->TextMatrix(6, 1), QStringLiteral("6:1"));

    // The exact reverse, so the texts now come before the numbers. Row 6 stays in place again.
    grid->setSort(2);
    sorted.clear();
    for (int r = 1; r <= 6; ++r)
        sorted << grid->TextMatrix(r, 2);
    QCOMPARE(sorted, (QStringList{"b", "A", "100", "10", "9", "0"}));
}

void tst_FlexGrid::cellGeometry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("scrollRows");
    QTest::addColumn<int>("scrollCols");
    QTest::addColumn<QRect>("pixels"); // place relative to the viewport's top-left

    const int w = ColWidthPx;
    const int h = RowHeightPx;
    const int x0 = HeaderWidthPx;
    QTest::newRow("first data cell") << 1 << 1 << 0 << 0 << QRect(x0, h, w, h);
    QTest::newRow("row 3, column 2") << 3 << 2 << 0 << 0 << QRect(x0 + w, 3 * h, w, h);
    QTest::newRow("corner header") << 0 << 0 << 0 << 0 << QRect(0, 0, x0, h);
    QTest::newRow("column header 5") << 0 << 5 << 0 << 0 << QRect(x0 + 4 * w, 0, w, h);
    QTest::newRow("row header 7") << 7 << 0 << 0 << 0 << QRect(0, 7 * h, x0, h);
    // The place is worked out even though the cell is outside the window: 40 + 24 * 64 = 1576
    // across and 25 * 20 = 500 down.
    QTest::newRow("far cell not in view") << 25 << 25 << 0 << 0 << QRect(x0 + 24 * w, 25 * h, w, h);
    // Scrolled-off columns and rows are taken from the position: column 4 lies at 40 + (3 - 2) *
    // 64 = 104 and row 5 at (5 - 3) * 20 = 40.
    QTest::newRow("scrolled 2 columns, 3 rows") << 5 << 4 << 3 << 2 << QRect(x0 + w, 2 * h, w, h);
    // A cell scrolled away gets a negative place, here 40 - 128 = -88 across and 20 - 60 = -40
    // down, and not zero.
    QTest::newRow("scrolled out of view") << 1 << 1 << 3 << 2 << QRect(x0 - 2 * w, h - 3 * h, w, h);
    QTest::newRow("headers stay when scrolled") << 0 << 0 << 3 << 2 << QRect(0, 0, x0, h);
    // The header of column 3 moves sideways with its column to the first free place, but stays in
    // the top line however many rows are scrolled.
    QTest::newRow("header of a scrolled column") << 0 << 3 << 3 << 2 << QRect(x0, 0, w, h);
}

void tst_FlexGrid::cellGeometry()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, scrollRows);
    QFETCH(int, scrollCols);
    QFETCH(QRect, pixels);
    auto grid = makeSheet();
    grid->Refresh(); // the scroll bars follow the new sizes
    // The bars count rows and columns, not pixels. A value beyond the bar's range would be cut
    // down by setValue(), so the two checks below make sure that the scrolling really took place.
    grid->verticalScrollBar()->setValue(scrollRows);
    grid->horizontalScrollBar()->setValue(scrollCols);
    QCOMPARE(grid->verticalScrollBar()->value(), scrollRows);
    QCOMPARE(grid->horizontalScrollBar()->value(), scrollCols);
    // Making a cell current from code does not scroll to it; otherwise the rows with cells out of
    // view could not get their expected places.
    grid->setRow(row);
    grid->setCol(col);

    const QPoint origin = grid->viewport()->geometry().topLeft();
    QVERIFY(origin.x() > 0); // the frame is part of the grid
    // The expected places count from the viewport and CellLeft and CellTop from the grid's edge,
    // so the frame's offset is added before turning pixels into twips.
    QCOMPARE(grid->CellLeft(), (origin.x() + pixels.left()) * 15);
    QCOMPARE(grid->CellTop(), (origin.y() + pixels.top()) * 15);
    QCOMPARE(grid->CellWidth(), pixels.width() * 15);
    QCOMPARE(grid->CellHeight(), pixels.height() * 15);
}

void tst_FlexGrid::hiddenRowsAndColumns()
{
    auto grid = makeSheet();
    grid->setRow(3);
    grid->setCol(3);
    const int top3 = grid->CellTop();
    const int left3 = grid->CellLeft();
    // Height or width 0 hides a row or column without removing it, and what follows moves up or
    // left: by 20 * 15 = 300 twips and by 64 * 15 = 960 twips.
    grid->setRowHeight(2, 0);
    grid->setColWidth(1, 0);
    QCOMPARE(grid->CellTop(), top3 - RowHeightPx * 15);
    QCOMPARE(grid->CellLeft(), left3 - ColWidthPx * 15);

    // A click where row 2 used to be lands on row 3, now drawn there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(grid->Col(), 3);
    // The keyboard steps over the hidden row and column.
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QCOMPARE(grid->Row(), 1);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QCOMPARE(grid->Col(), 2);
    // Column 1 is hidden and column 0 is a header, so there is no data column left to go to and
    // the cursor stays.
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QCOMPARE(grid->Col(), 2);
}

void tst_FlexGrid::cellProperties()
{
    auto grid = makeSheet();
    grid->setRow(4);
    grid->setCol(5);
    grid->setCellAlignment(AlignCenterBottom);
    grid->setCellBackColor(0x00C0FFEE);
    // A colour reference for a system colour, which has to come back as the same reference and not
    // as the colour it stands for at the moment.
    grid->setCellForeColor(ButtonFaceColorRef);
    grid->setCellFontName(QStringLiteral("Times New Roman"));
    grid->setCellFontSize(14.0f);
    grid->setCellFontBold(true);
    grid->setCellFontItalic(true);
    grid->setCellFontUnderline(true);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    grid->setCellPicture(picture);
    grid->setText(QStringLiteral("hello"));

    // Only the current cell changed.
    const GridCell &neighbour = grid->data().cell(4, 4);
    // These are the values of an unformatted cell: general alignment, back colour 0 for the
    // default, and a null picture.
    QCOMPARE(neighbour.alignment, std::int16_t(AlignGeneral));
    QCOMPARE(neighbour.backColor, 0);
    QVERIFY(!neighbour.bold);
    QVERIFY(neighbour.picture.isNull());

    // Leaves the cell and comes back, so the getters must read what the cell stores and not
    // something remembered from the setters.
    grid->setRow(1);
    grid->setRow(4);
    grid->setCol(5);
    QCOMPARE(grid->CellAlignment(), std::int16_t(AlignCenterBottom));
    QCOMPARE(grid->CellBackColor(), 0x00C0FFEE);
    QCOMPARE(grid->CellForeColor(), ButtonFaceColorRef);
    QCOMPARE(grid->CellFontName(), QStringLiteral("Times New Roman"));
    QCOMPARE(grid->CellFontSize(), 14.0f);
    QVERIFY(grid->CellFontBold());
    QVERIFY(grid->CellFontItalic());
    QVERIFY(grid->CellFontUnderline());
    QCOMPARE(grid->CellPicture(), picture);
    QCOMPARE(grid->CellPicture().cacheKey(), picture.cacheKey()); // the same picture, not a copy
    QCOMPARE(grid->Text(), QStringLiteral("hello"));
    QCOMPARE(grid->TextMatrix(4, 5), QStringLiteral("hello"));

    // Reading a colour and setting it back leaves the cell as it was.
    const GridData before = grid->data();
    // If a getter turned the button face reference into plain red, green and blue, writing it back
    // would change the stored cell and this comparison would fail.
    grid->setCellBackColor(grid->CellBackColor());
    grid->setCellForeColor(grid->CellForeColor());
    QVERIFY(grid->data() == before);
}

void tst_FlexGrid::setDataKeepsCurrentCell()
{
    auto grid = makeSheet();
    grid->setRow(5);
    grid->setCol(6);
    // The same size as the old data, so the current cell stays valid and its text is that of the
    // new data.
    GridData data(26, 26);
    data.cell(5, 6).text = QStringLiteral("loaded");
    grid->setData(data);
    QCOMPARE(grid->Row(), 5);
    QCOMPARE(grid->Col(), 6);
    QCOMPARE(grid->Text(), QStringLiteral("loaded"));
    QVERIFY(grid->data() == data);

    // With 4 rows and 3 columns the last indexes are 3 and 2, so the current cell (5, 6) is pulled
    // back to (3, 2).
    grid->setData(GridData(4, 3));
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(grid->Col(), 2);
    QCOMPARE(grid->Rows(), 4);
}

void tst_FlexGrid::colourPainting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("backColor");
    QTest::addColumn<QColor>("expected");

    const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
    // 0 means the default and not black: white in a data cell, the palette's button colour in a
    // header cell.
    QTest::newRow("data cell, 0 is white") << 3 << 3 << 0 << QColor(Qt::white);
    QTest::newRow("data cell red") << 3 << 3 << 0x000000FF << QColor(255, 0, 0);
    QTest::newRow("data cell blue") << 3 << 3 << 0x00FF0000 << QColor(0, 0, 255);
    // Red is in the lowest byte, the reverse of the usual hex notation: 0x00336699 is red 0x99,
    // green 0x66, blue 0x33.
    QTest::newRow("data cell mixed") << 3 << 3 << 0x00336699 << QColor(0x99, 0x66, 0x33);
    QTest::newRow("data cell button face") << 3 << 3 << int(ButtonFaceColorRef) << buttonFace;
    QTest::newRow("header, 0 is button face") << 0 << 3 << 0 << buttonFace;
    QTest::newRow("header yellow") << 3 << 0 << 0x0000FFFF << QColor(255, 255, 0);
}

void tst_FlexGrid::colourPainting()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, backColor);
    QFETCH(QColor, expected);
    auto grid = makeSheet();
    grid->setTextMatrix(row, col, QString()); // no text over the probe
    grid->setRow(row);
    grid->setCol(col);
    grid->setCellBackColor(backColor);
    // The current cell carries a focus frame; the probe sits in its middle.
    const QImage image = grabImage(*grid);
    QCOMPARE(currentCellPixel(*grid, image), expected);
    // Ten pixels left and three up is still inside the narrowest cell tested, the 40 by 20 row
    // header, so the fill must reach beyond the middle.
    QCOMPARE(currentCellPixel(*grid, image, -10, -3), expected);
    // Another white cell nearby: colours are per cell.
    grid->setRow(row == 0 ? 1 : row + 1);
    grid->setTextMatrix(grid->Row(), col, QString());
    QCOMPARE(currentCellPixel(*grid, image), row == 0
                                                 ? QColor(Qt::white)
                                                 : (col == 0 ? FlexGrid::defaultBackColor(true)
                                                             : FlexGrid::defaultBackColor(false)));
}

void tst_FlexGrid::selectionIsTinted()
{
    auto grid = makeSheet();
    grid->setTextMatrix(2, 2, QString());
    grid->setTextMatrix(3, 3, QString());
    grid->setTextMatrix(5, 5, QString());
    grid->setRow(2);
    grid->setCol(2);
    grid->setRowSel(3);
    grid->setColSel(3);
    // Grabbed while B2 to C3 is selected. The later setRow() and setCol() calls change only where
    // currentCellPixel() looks; the image still shows this selection.
    const QImage image = grabImage(*grid);
    const QColor current = currentCellPixel(*grid, image);
    grid->setRow(3);
    grid->setCol(3);
    const QColor selected = currentCellPixel(*grid, image);
    grid->setRow(5);
    grid->setCol(5);
    const QColor outside = currentCellPixel(*grid, image);
    // The current cell belongs to the selection but keeps its plain background, which marks it off
    // from the tinted rest.
    QCOMPARE(current, QColor(Qt::white));
    QCOMPARE(outside, QColor(Qt::white));
    QVERIFY2(selected != QColor(Qt::white), "selected cells are drawn with a tint");
}

void tst_FlexGrid::alignmentPainting_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column"); // third of the cell holding the ink: 0 left, 1 middle, 2 right
    QTest::addColumn<int>("band");   // 0 top, 1 middle, 2 bottom

    // From 0 to 8 the code is 3 * column + band: 5 / 3 = 1 is the middle column and 5 % 3 = 2 the
    // bottom band. 9 leaves the side to the content, text to the left and numbers to the right,
    // centred in height.
    QTest::newRow("0 left top") << 0 << "ii" << 0 << 0;
    QTest::newRow("1 left centre") << 1 << "ii" << 0 << 1;
    QTest::newRow("2 left bottom") << 2 << "ii" << 0 << 2;
    QTest::newRow("3 centre top") << 3 << "ii" << 1 << 0;
    QTest::newRow("4 centre") << 4 << "ii" << 1 << 1;
    QTest::newRow("5 centre bottom") << 5 << "ii" << 1 << 2;
    QTest::newRow("6 right top") << 6 << "ii" << 2 << 0;
    QTest::newRow("7 right centre") << 7 << "ii" << 2 << 1;
    QTest::newRow("8 right bottom") << 8 << "ii" << 2 << 2;
    QTest::newRow("9 general text") << 9 << "ii" << 0 << 1;
    QTest::newRow("9 general number") << 9 << "11" << 2 << 1;
}

void tst_FlexGrid::alignmentPainting()
{
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, band);
    auto grid = makeSheet();
    // A cell 3 times as wide and high as its text, drawn in a large font.
    grid->setColWidth(2, 1800);
    grid->setRowHeight(2, 1200);
    grid->setRow(2);
    grid->setCol(2);
    grid->setCellAlignment(std::int16_t(alignment));
    grid->setCellFontSize(14.0f);
    grid->setText(text);
    // Has to be read while the cell is still current, before the cursor moves to row 5.
    const QRect cell(grid->CellLeft() / 15, grid->CellTop() / 15, grid->CellWidth() / 15,
                     grid->CellHeight() / 15);
    grid->setRow(5); // keep the focus frame out of the probed cell
    const QImage image = grabImage(*grid);
    // Leave out the grid line on the right and bottom pixel.
    const QRect ink = inkBox(image, cell.adjusted(0, 0, -1, -1));
    QVERIFY2(!ink.isEmpty(), "the text is drawn");
    const QPoint middle = ink.center() - cell.topLeft();
    // Whole-number division gives the third directly: in a cell 120 wide, a middle at 60 gives 180
    // / 120 = 1, and one at 100 gives 300 / 120 = 2.
    QCOMPARE(middle.x() * 3 / cell.width(), column);
    QCOMPARE(middle.y() * 3 / cell.height(), band);
}

void tst_FlexGrid::pictureIsPainted()
{
    auto grid = makeSheet();
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    grid->setRow(4);
    grid->setCol(2);
    grid->setText(QString());
    grid->setCellAlignment(AlignCenterCenter);
    grid->setCellPicture(picture);
    const QImage image = grabImage(*grid);
    QCOMPARE(currentCellPixel(*grid, image), QColor(0, 200, 0));
    // The picture is 10 pixels wide and centred, so it ends 5 pixels from the middle. At 20 the
    // cell's background must show, which it would not if the picture were stretched or tiled.
    QCOMPARE(currentCellPixel(*grid, image, 20, 0), QColor(Qt::white));
}

void tst_FlexGrid::changedCellsPaintAsAFreshGrid_data()
{
    // A change of what a cell's text is laid out from, made on a grid that
    // has painted its cells already.
    using Change = GridChange;
    QTest::addColumn<Change>("change");
    // Wraps a change so that B2 is current before it runs. The inner function holds its own copy
    // of the change, because it is called long after this one has returned.
    auto atB2 = [](const std::function<void(FlexGrid &)> &set) {
        return [set](FlexGrid &grid) {
            grid.setRow(2);
            grid.setCol(2);
            set(grid);
        };
    };
    // Reaches the cells without a face of their own, which the test arranges in row 2, and leaves
    // cells with their own face to themselves.
    QTest::newRow("grid font") << Change(
        [](FlexGrid &grid) { grid.setGridFont(QStringLiteral("Courier New"), 14); });
    QTest::newRow("column width") << Change([](FlexGrid &grid) { grid.setColWidth(2, 2400); });
    QTest::newRow("row height") << Change([](FlexGrid &grid) { grid.setRowHeight(2, 900); });
    QTest::newRow("text") << Change(
        atB2([](FlexGrid &grid) { grid.setText(grid.Text().toUpper()); }));
    QTest::newRow("number") << Change(atB2([](FlexGrid &grid) {
        grid.setCellAlignment(AlignGeneral);
        // Forty digits, too wide for the cell, so the cell is laid out as a number that does not
        // fit.
        grid.setText(QStringLiteral("1234567890123456789012345678901234567890"));
    }));
    QTest::newRow("alignment") << Change(atB2([](FlexGrid &grid) {
        // Adding 3 moves the text one column to the right and keeps its height: 1 becomes 4. From
        // the right column it wraps to the left: 7 + 3 = 10, and 10 % 9 = 1.
        grid.setCellAlignment(std::int16_t((grid.CellAlignment() + 3) % 9));
    }));
    QTest::newRow("face") << Change(
        atB2([](FlexGrid &grid) { grid.setCellFontName(QStringLiteral("Times New Roman")); }));
    QTest::newRow("no face") << Change(atB2([](FlexGrid &grid) { grid.setCellFontName({}); }));
    QTest::newRow("size") << Change(atB2([](FlexGrid &grid) { grid.setCellFontSize(20); }));
    QTest::newRow("bold") << Change(atB2([](FlexGrid &grid) { grid.setCellFontBold(false); }));
    QTest::newRow("italic") << Change(atB2([](FlexGrid &grid) { grid.setCellFontItalic(false); }));
    QTest::newRow("underline") << Change(
        atB2([](FlexGrid &grid) { grid.setCellFontUnderline(false); }));
    // Moves rows to new places without editing a text, so a layout kept by position alone would be
    // painted in the wrong row.
    QTest::newRow("sort") << Change([](FlexGrid &grid) {
        grid.setRow(1);
        grid.setCol(1);
        grid.setRowSel(25);
        grid.setColSel(25);
        grid.setSort(2);
    });
}

// A grid keeps each cell's laid-out text while the cell stays as it was; a
// change of the text, its format, the grid's font or the cell's size paints
// the cells as a grid that shows the changed sheet from the start does.
void tst_FlexGrid::changedCellsPaintAsAFreshGrid()
{
    QFETCH(GridChange, change);
    auto show = [](FlexGrid &grid) {
        // Both grids need the same size, or their images could not be compared pixel by pixel.
        grid.resize(900, 600);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    };
    // The loop that follows clears the face in the odd columns of row 2. Column 2 keeps its own,
    // so the changes made at B2 to another face or to none have something to change.
    GridData sheet = largest::sheet(1);
    // Cells in the grid's default face as well as cells in faces of their own.
    for (int c = 1; c < 26; c += 2)
        sheet.cell(2, c).fontName.clear();
    FlexGrid grid;
    show(grid);
    grid.setData(sheet);
    grid.setRow(1);
    grid.setCol(1);
    // This grab also paints the visible cells once, so their layouts exist before the change.
    // Without it the test would not reach the case of an outdated layout.
    const QImage unchanged = grabImage(grid);
    change(grid);
    QCoreApplication::processEvents();
    const QImage changed = grabImage(grid);
    // A change that has no visible effect would make the comparison with the fresh grid pass for
    // nothing.
    QVERIFY(changed != unchanged);

    FlexGrid fresh;
    show(fresh);
    // The fresh grid gets just the data, so sizes and the grid's font must be part of it. The
    // selection is copied too, with Row and Col first, because the tint and the focus frame are on
    // the image as well.
    fresh.setData(grid.data());
    fresh.setRow(grid.Row());
    fresh.setCol(grid.Col());
    fresh.setRowSel(grid.RowSel());
    fresh.setColSel(grid.ColSel());
    QCoreApplication::processEvents();
    QCOMPARE(largestDifference(changed, grabImage(fresh)), 0);
}

void tst_FlexGrid::userClickNotifies()
{
    auto grid = makeSheet();
    SignalLog log(*grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 2));
    // The order matters to listeners: the new cell is entered before the selection is reported,
    // and Click comes last.
    QCOMPARE(log.names, (QStringList{"EnterCell", "SelChange", "Click"}));
    QCOMPARE(grid->Row(), 3);
    QCOMPARE(grid->Col(), 2);

    // A click on the current cell enters nothing new.
    log.names.clear();
    // The press still reports SelChange although the selection ends up the same; only EnterCell
    // depends on a new current cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 2));
    QCOMPARE(log.names, (QStringList{"SelChange", "Click"}));

    // Dragging reports each change of the selection once.
    log.names.clear();
    QWidget *view = grid->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, cellCentre(3, 2));
    QTest::mouseMove(view, cellCentre(4, 2));
    // Three pixels further is still cell (4, 2), so this move reports nothing. The three SelChange
    // come from the press, the move to row 4 and the move to (5, 3).
    QTest::mouseMove(view, cellCentre(4, 2) + QPoint(3, 3));
    QTest::mouseMove(view, cellCentre(5, 3));
    QTest::mouseRelease(view, Qt::LeftButton, {}, cellCentre(5, 3));
    QCOMPARE(log.names, (QStringList{"SelChange", "SelChange", "SelChange", "Click"}));

    // A click beyond the last cell changes nothing and is no click on the grid.
    grid->setRows(3);
    grid->setCols(3);
    log.names.clear();
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(500, 300));
    QCOMPARE(log.names, QStringList());
    QCOMPARE(grid->Row(), 2);
}

void tst_FlexGrid::codeMovesNotifyNothing()
{
    auto grid = makeSheet();
    // The spies are connected after makeSheet(), but its moves would not count either:
    // notifications belong to the user's actions, which lets handlers move the cursor without
    // calling themselves again.
    QSignalSpy enter(grid.get(), &FlexGrid::EnterCell);
    QSignalSpy selection(grid.get(), &FlexGrid::SelChange);
    QSignalSpy click(grid.get(), &FlexGrid::Click);
    // A formatting sweep as the sheets run it, then the selection put back.
    for (int r = 1; r < 26; ++r) {
        for (int c = 1; c < 26; ++c) {
            grid->setRow(r);
            grid->setCol(c);
            grid->setCellBackColor(0x00FFFFFF);
        }
    }
    grid->setRow(2);
    grid->setCol(3);
    grid->setRowSel(6);
    grid->setColSel(1);
    grid->setText(QStringLiteral("x"));
    grid->setClip(QStringLiteral("a\tb"));
    grid->setSort(1);
    grid->setRows(20);
    // Lets queued events run first, so a notification sent late would be counted too.
    QCoreApplication::processEvents();
    QCOMPARE(enter.count(), 0);
    QCOMPARE(selection.count(), 0);
    QCOMPARE(click.count(), 0);
}

void tst_FlexGrid::keyboard_data()
{
    // The points hold the column as x and the row as y, the reverse of the (row, column) order
    // used in the other tests.
    QTest::addColumn<QPoint>("start");    // (col, row) current cell
    QTest::addColumn<QPoint>("startSel"); // (colSel, rowSel)
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("cell"); // (Col, Row) afterwards
    QTest::addColumn<QPoint>("sel");  // (ColSel, RowSel) afterwards
    QTest::addColumn<QStringList>("notifications");

    // A key that moves the current cell reports both names, one that changes only the far end
    // reports SelChange, and one that changes nothing stays silent.
    const QStringList moved{"EnterCell", "SelChange"};
    const QStringList extended{"SelChange"};
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("down") << QPoint(3, 3) << QPoint(3, 3) << int(Qt::Key_Down) << none
                          << QPoint(3, 4) << QPoint(3, 4) << moved;
    QTest::newRow("up") << QPoint(3, 3) << QPoint(3, 3) << int(Qt::Key_Up) << none << QPoint(3, 2)
                        << QPoint(3, 2) << moved;
    QTest::newRow("left") << QPoint(3, 3) << QPoint(3, 3) << int(Qt::Key_Left) << none
                          << QPoint(2, 3) << QPoint(2, 3) << moved;
    QTest::newRow("right") << QPoint(3, 3) << QPoint(3, 3) << int(Qt::Key_Right) << none
                           << QPoint(4, 3) << QPoint(4, 3) << moved;
    QTest::newRow("up at the top stays on data")
        << QPoint(3, 1) << QPoint(3, 1) << int(Qt::Key_Up) << none << QPoint(3, 1) << QPoint(3, 1)
        << QStringList();
    QTest::newRow("left at the edge stays on data")
        << QPoint(1, 3) << QPoint(1, 3) << int(Qt::Key_Left) << none << QPoint(1, 3) << QPoint(1, 3)
        << QStringList();
    QTest::newRow("down at the bottom") << QPoint(3, 25) << QPoint(3, 25) << int(Qt::Key_Down)
                                        << none << QPoint(3, 25) << QPoint(3, 25) << QStringList();
    QTest::newRow("shift down extends") << QPoint(3, 3) << QPoint(3, 3) << int(Qt::Key_Down)
                                        << shift << QPoint(3, 3) << QPoint(3, 4) << extended;
    // With shift the far end moves, from column 5 to 4, and the current cell stays at column 3.
    QTest::newRow("shift left extends the far corner")
        << QPoint(3, 3) << QPoint(5, 6) << int(Qt::Key_Left) << shift << QPoint(3, 3)
        << QPoint(4, 6) << extended;
    QTest::newRow("shift up past the anchor") << QPoint(3, 3) << QPoint(3, 3) << int(Qt::Key_Up)
                                              << shift << QPoint(3, 3) << QPoint(3, 2) << extended;
    // Without shift the step starts from the current cell, 3 to 4, and not from the far end at
    // column 5.
    QTest::newRow("arrow collapses an extended selection")
        << QPoint(3, 3) << QPoint(5, 6) << int(Qt::Key_Right) << none << QPoint(4, 3)
        << QPoint(4, 3) << moved;
    // The cursor cannot go above row 1, but the selection shrinks to one cell, which counts as a
    // change of the selection and not as entering a cell.
    QTest::newRow("arrow at the edge still collapses")
        << QPoint(3, 1) << QPoint(5, 6) << int(Qt::Key_Up) << none << QPoint(3, 1) << QPoint(3, 1)
        << extended;
    QTest::newRow("home") << QPoint(7, 4) << QPoint(7, 4) << int(Qt::Key_Home) << none
                          << QPoint(1, 4) << QPoint(1, 4) << moved;
    QTest::newRow("end") << QPoint(7, 4) << QPoint(7, 4) << int(Qt::Key_End) << none
                         << QPoint(25, 4) << QPoint(25, 4) << moved;
    QTest::newRow("ctrl home") << QPoint(7, 4) << QPoint(7, 4) << int(Qt::Key_Home) << ctrl
                               << QPoint(1, 1) << QPoint(1, 1) << moved;
    QTest::newRow("ctrl end") << QPoint(7, 4) << QPoint(7, 4) << int(Qt::Key_End) << ctrl
                              << QPoint(25, 25) << QPoint(25, 25) << moved;
    QTest::newRow("shift end") << QPoint(7, 4) << QPoint(7, 4) << int(Qt::Key_End) << shift
                               << QPoint(7, 4) << QPoint(25, 4) << extended;
    // Down leads to row 5, and the column moves from header column 0 to 1, so a key brings the
    // cursor back to the data cells.
    QTest::newRow("from a header cell made current by code")
        << QPoint(0, 4) << QPoint(0, 4) << int(Qt::Key_Down) << none << QPoint(1, 5) << QPoint(1, 5)
        << moved;
}

void tst_FlexGrid::keyboard()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, startSel);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, sel);
    QFETCH(QStringList, notifications);
    auto grid = makeSheet();
    grid->setRow(start.y());
    grid->setCol(start.x());
    grid->setRowSel(startSel.y());
    grid->setColSel(startSel.x());
    SignalLog log(*grid);
    QTest::keyClick(grid.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QPoint(grid->Col(), grid->Row()), cell);
    QCOMPARE(QPoint(grid->ColSel(), grid->RowSel()), sel);
    QCOMPARE(log.names, notifications);
}

void tst_FlexGrid::keyboardScrollsIntoView()
{
    auto grid = makeSheet();
    grid->Refresh();
    const QRect view = grid->viewport()->geometry();
    // The cursor starts at (1, 1), so 24 steps each way end exactly on the last row and column,
    // 25.
    for (int i = 0; i < 24; ++i)
        QTest::keyClick(grid.get(), Qt::Key_Down);
    for (int i = 0; i < 24; ++i)
        QTest::keyClick(grid.get(), Qt::Key_Right);
    QCOMPARE(grid->Row(), 25);
    QCOMPARE(grid->Col(), 25);
    QVERIFY(grid->verticalScrollBar()->value() > 0);
    QVERIFY(grid->horizontalScrollBar()->value() > 0);
    // Being inside the viewport is not enough: the headers stay in place over its top 20 and left
    // 40 pixels, and a cell behind them would be hidden. The viewport's rectangle and CellLeft and
    // CellTop both count from the grid's edge.
    auto fullyShown = [&] {
        const QRect cell(grid->CellLeft() / 15, grid->CellTop() / 15, grid->CellWidth() / 15,
                         grid->CellHeight() / 15);
        return view.contains(cell) && cell.top() >= view.top() + RowHeightPx &&
               cell.left() >= view.left() + HeaderWidthPx;
    };
    QVERIFY(fullyShown());
    // Row 1 and column 1 are fully visible only with both bars at 0, so going home must scroll all
    // the way back.
    QTest::keyClick(grid.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid->verticalScrollBar()->value(), 0);
    QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    QVERIFY(fullyShown());
    QTest::keyClick(grid.get(), Qt::Key_PageDown);
    QVERIFY(grid->Row() > 5);
    QVERIFY(fullyShown());
}

void tst_FlexGrid::sweepRepaintsOnce()
{
    auto grid = makeSheet();
    // Clears the repaints still waiting from the set-up, so that the counter sees only those of
    // the sweep.
    QCoreApplication::processEvents();
    PaintCounter counter;
    // The cells are painted on the viewport, so its paint events are the ones to count.
    grid->viewport()->installEventFilter(&counter);
    for (int r = 1; r < 26; ++r) {
        for (int c = 1; c < 26; ++c) {
            grid->setRow(r);
            grid->setCol(c);
            grid->setCellBackColor(0x00FFFFFF);
            grid->setCellFontBold(true);
        }
        grid->setRowHeight(r, 380);
    }
    // The setters may ask for a repaint but must not paint at once; doing so would paint the
    // window again and again for 625 cells.
    QCOMPARE(counter.paints, 0);
    QCoreApplication::processEvents();
    // A second round, so that a repaint asked for during the first would be counted as well and
    // break the expected single paint.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
}

// Supplies main() with an application object. The moc output has to be included after it because
// the test class with its Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_FlexGrid)
#include "tst_flexgrid.moc"
