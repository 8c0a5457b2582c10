/*
 * Checks how a grid of cells gives out and takes in blocks of text and how it sorts its rows. Row
 * 0 and column 0 are headers, so data starts at 1:1 in each fixture. The clipboard tests fill
 * cells with their own coordinates, which makes a misplaced or wrongly overwritten cell show
 * itself. The sorting tests instead write each row's first position into the last column, outside
 * the keys, and read that column back after the sort. Formats, pictures, row heights and header
 * cells are checked apart, because some travel with a row and others stay at their position.
 */
#include "core/sheet/griddata.h"

#include <QtTest>

namespace {

// A grid whose data cells read "r:c" and whose header column holds the row
// numbers, as on a sheet.
GridData labelledGrid(int rows, int cols)
{
    // The size includes the headers: a 5 by 5 grid has data cells 1..4 in each direction. The
    // corner cell reads "0:0", since the row numbers start below it.
    GridData data(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            data.cell(r, c).text =
                (c == 0 && r > 0) ? QString::number(r) : QStringLiteral("%1:%2").arg(r).arg(c);
    return data;
}

// Texts of rows 1..3 x columns 1..3, cells joined by "|", rows by "/".
QString dataBlock(const GridData &data)
{
    // The grid must have at least 4 rows and 4 columns. An emptied cell shows as nothing between
    // two bars, as in "a||c".
    QStringList rows;
    for (int r = 1; r <= 3; ++r) {
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << data.cell(r, c).text;
        rows << cells.join(u'|');
    }
    return rows.join(u'/');
}

// A grid with one data row per entry of keyRows (its cells the key columns
// 1, 2, ...) and the row's original position written into the last column, so
// that a sorted grid tells where each row came from.
GridData sortFixture(const QList<QStringList> &keyRows, int keyColumns)
{
    const int rows = int(keyRows.size()) + 1;
    // One column for the row numbers and one for the origin mark are added to the key columns.
    const int cols = keyColumns + 2;
    GridData data(rows, cols);
    for (int r = 1; r < rows; ++r) {
        data.cell(r, 0).text = QString::number(r);
        // keyRows counts from 0 and the grid's data rows from 1.
        const QStringList &keys = keyRows[r - 1];
        // A row may bring fewer keys than keyColumns; the remaining key cells stay empty.
        for (int k = 0; k < keys.size(); ++k)
            data.cell(r, 1 + k).text = keys[k];
        data.cell(r, cols - 1).text = QStringLiteral("#%1").arg(r);
    }
    return data;
}

// Reads the marks from top to bottom: a result that begins "#4", "#2" says that the fourth row
// moved to the top and the second one follows it.
QStringList rowOrigins(const GridData &data)
{
    QStringList origins;
    for (int r = 1; r < data.rows(); ++r)
        origins << data.cell(r, data.cols() - 1).text;
    return origins;
}

} // namespace

class tst_GridData : public QObject {
    Q_OBJECT

private slots:
    void clipText_data();
    void clipText();
    void setClipText_data();
    void setClipText();
    void setClipTextKeepsFormats();
    void clipRoundTrip();
    void sortRows_data();
    void sortRows();
    void sortKeepsHeaderColumnAndRowHeights();
    void sortMovesFormatsWithRows();
    void sortDescendingReversesAscending();
};

void tst_GridData::clipText_data()
{
    QTest::addColumn<int>("row1");
    QTest::addColumn<int>("col1");
    QTest::addColumn<int>("row2");
    QTest::addColumn<int>("col2");
    QTest::addColumn<QString>("expected");

    // Tabs part the cells and a lone CR parts the rows, with no separator after the last cell. The
    // first four rows name the same rectangle from each of its corners and must give this same
    // text.
    const QString block = QStringLiteral("2:1\t2:2\t2:3\r3:1\t3:2\t3:3");
    QTest::newRow("down right") << 2 << 1 << 3 << 3 << block;
    QTest::newRow("up left") << 3 << 3 << 2 << 1 << block;
    QTest::newRow("down left") << 2 << 3 << 3 << 1 << block;
    QTest::newRow("up right") << 3 << 1 << 2 << 3 << block;
    QTest::newRow("single cell, no separator") << 4 << 2 << 4 << 2 << QStringLiteral("4:2");
    QTest::newRow("one column") << 1 << 2 << 3 << 2 << QStringLiteral("1:2\r2:2\r3:2");
    QTest::newRow("one row") << 1 << 1 << 1 << 3 << QStringLiteral("1:1\t1:2\t1:3");
    // The last row and column of the 5 by 5 grid are 4, so of 4:3 to 9:9 only two cells remain.
    QTest::newRow("corner beyond the grid is cut")
        << 4 << 3 << 9 << 9 << QStringLiteral("4:3\t4:4");
}

void tst_GridData::clipText()
{
    QFETCH(int, row1);
    QFETCH(int, col1);
    QFETCH(int, row2);
    QFETCH(int, col2);
    QFETCH(QString, expected);
    const GridData data = labelledGrid(5, 5);
    QCOMPARE(data.clipText(row1, col1, row2, col2), expected);
}

// The block is laid from the top left cell of the rectangle. Cells of the block that fall outside
// the rectangle are dropped, and cells of the rectangle that the block does not reach keep their
// text.
void tst_GridData::setClipText_data()
{
    QTest::addColumn<int>("row1");
    QTest::addColumn<int>("col1");
    QTest::addColumn<int>("row2");
    QTest::addColumn<int>("col2");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("expected"); // rows 1..3 x columns 1..3 afterwards

    // Before: 1:1|1:2|1:3/2:1|2:2|2:3/3:1|3:2|3:3
    QTest::newRow("exact fit, CR rows") << 1 << 1 << 2 << 2 << QStringLiteral("a\tb\rc\td")
                                        << QStringLiteral("a|b|1:3/c|d|2:3/3:1|3:2|3:3");
    // CR LF must count as one break. Read as two, it would put an empty row between, and "c" and
    // "d" would fall below the rectangle.
    QTest::newRow("CR LF rows") << 1 << 1 << 2 << 2 << QStringLiteral("a\tb\r\nc\td")
                                << QStringLiteral("a|b|1:3/c|d|2:3/3:1|3:2|3:3");
    QTest::newRow("LF rows") << 1 << 1 << 2 << 2 << QStringLiteral("a\tb\nc\td")
                             << QStringLiteral("a|b|1:3/c|d|2:3/3:1|3:2|3:3");
    QTest::newRow("corners in reverse order") << 2 << 2 << 1 << 1 << QStringLiteral("a\tb\rc\td")
                                              << QStringLiteral("a|b|1:3/c|d|2:3/3:1|3:2|3:3");
    QTest::newRow("larger block: outside dropped")
        << 2 << 2 << 3 << 3 << QStringLiteral("a\tb\tx\rc\td\tx\rx\tx\tx")
        << QStringLiteral("1:1|1:2|1:3/2:1|a|b/3:1|c|d");
    // The second block row has one cell, so 2:1 becomes "c" while 2:2 and the whole third row
    // stay.
    QTest::newRow("partial block: rest unchanged")
        << 1 << 1 << 3 << 3 << QStringLiteral("a\tb\rc")
        << QStringLiteral("a|b|1:3/c|2:2|2:3/3:1|3:2|3:3");
    // An empty cell in the block differs from a missing one: it overwrites 1:2 with nothing.
    QTest::newRow("empty cells are written") << 1 << 1 << 1 << 3 << QStringLiteral("a\t\tc")
                                             << QStringLiteral("a||c/2:1|2:2|2:3/3:1|3:2|3:3");
    // "a" and a tab make two cells, the second empty, so 1:2 is cleared; 1:3 has no counterpart
    // and stays.
    QTest::newRow("trailing tab empties the next cell")
        << 1 << 1 << 1 << 3 << QStringLiteral("a\t")
        << QStringLiteral("a||1:3/2:1|2:2|2:3/3:1|3:2|3:3");
    // Were the final break to open a row, 2:1 would be emptied.
    QTest::newRow("trailing line break opens no row")
        << 1 << 1 << 2 << 1 << QStringLiteral("a\r\n")
        << QStringLiteral("a|1:2|1:3/2:1|2:2|2:3/3:1|3:2|3:3");
    QTest::newRow("empty first row") << 1 << 1 << 2 << 1 << QStringLiteral("\rb")
                                     << QStringLiteral("|1:2|1:3/b|2:2|2:3/3:1|3:2|3:3");
    // An empty text still counts as one row with one empty cell, so 2:2 is cleared and the other
    // three cells of the rectangle stay.
    QTest::newRow("empty block empties the first cell")
        << 2 << 2 << 3 << 3 << QString() << QStringLiteral("1:1|1:2|1:3/2:1||2:3/3:1|3:2|3:3");
}

void tst_GridData::setClipText()
{
    QFETCH(int, row1);
    QFETCH(int, col1);
    QFETCH(int, row2);
    QFETCH(int, col2);
    QFETCH(QString, block);
    QFETCH(QString, expected);
    GridData data = labelledGrid(5, 5);
    data.setClipText(row1, col1, row2, col2, block);
    QCOMPARE(dataBlock(data), expected);
    // Every rectangle above lies in rows 1..3 x columns 1..3: nothing else changes.
    const GridData original = labelledGrid(5, 5);
    // Covers the headers as well as row 4 and column 4, which lie just past the rectangles.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (r < 1 || r > 3 || c < 1 || c > 3)
                QCOMPARE(data.cell(r, c).text, original.cell(r, c).text);
}

// Pasting replaces the text of a cell and nothing else: weight, colour and alignment set before
// must still be there.
void tst_GridData::setClipTextKeepsFormats()
{
    GridData data = labelledGrid(4, 4);
    data.cell(1, 1).bold = true;
    data.cell(1, 1).backColor = 0x0000FF;
    data.cell(1, 1).alignment = AlignRightBottom;
    data.setClipText(1, 1, 1, 1, QStringLiteral("new"));
    QCOMPARE(data.cell(1, 1).text, QStringLiteral("new"));
    QVERIFY(data.cell(1, 1).bold);
    QCOMPARE(data.cell(1, 1).backColor, 0x0000FF);
    QCOMPARE(data.cell(1, 1).alignment, std::int16_t(AlignRightBottom));
}

void tst_GridData::clipRoundTrip()
{
    GridData data = labelledGrid(6, 6);
    const QString block = data.clipText(1, 1, 2, 3);
    // The target has the same 2 by 3 shape but starts at 4:2, so the text must not depend on where
    // it was taken from. The cells left and right of the target row are checked for spill.
    data.setClipText(4, 2, 5, 4, block);
    QCOMPARE(data.clipText(4, 2, 5, 4), block);
    QCOMPARE(data.cell(4, 1).text, QStringLiteral("4:1"));
    QCOMPARE(data.cell(4, 5).text, QStringLiteral("4:5"));
}

void tst_GridData::sortRows_data()
{
    QTest::addColumn<QList<QStringList>>("keyRows");
    QTest::addColumn<int>("row1");
    QTest::addColumn<int>("row2");
    QTest::addColumn<int>("col1");
    QTest::addColumn<int>("col2");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected"); // origin of each row afterwards

    using Rows = QList<QStringList>;
    const int up = int(SortOrder::GenericAscending);
    const int down = int(SortOrder::GenericDescending);

    // By value the order is 2, 9, 10, 100. Compared as texts, "10" and "100" would come before
    // "2".
    QTest::newRow("numbers by value: 10 after 9")
        << Rows{{"10"}, {"9"}, {"100"}, {"2"}} << 1 << 4 << 1 << 1 << up
        << QStringList{"#4", "#2", "#1", "#3"};
    // Blanks around a number are ignored and "1e1" reads as 10, which gives -1, 2.5, 3, 10.
    QTest::newRow("signs, fractions, blanks")
        << Rows{{" 3 "}, {"-1"}, {"2.5"}, {"1e1"}} << 1 << 4 << 1 << 1 << up
        << QStringList{"#2", "#3", "#1", "#4"};
    // Compared with case, the capitals of "Banana2" and "Cherry" would bring them ahead of
    // "apple".
    QTest::newRow("texts ignore case") << Rows{{"banana"}, {"Cherry"}, {"apple"}, {"Banana2"}} << 1
                                       << 4 << 1 << 1 << up << QStringList{"#3", "#1", "#4", "#2"};
    // "12a" is not a number as a whole and sorts as text. The empty cell is a text too and comes
    // before the others: 9, 10, "", "12a", "b".
    QTest::newRow("numbers before texts")
        << Rows{{"b"}, {"10"}, {"12a"}, {"9"}, {""}} << 1 << 5 << 1 << 1 << up
        << QStringList{"#4", "#2", "#5", "#3", "#1"};
    QTest::newRow("numbers before texts, descending")
        << Rows{{"b"}, {"10"}, {"12a"}, {"9"}, {""}} << 1 << 5 << 1 << 1 << down
        << QStringList{"#1", "#3", "#5", "#2", "#4"};
    QTest::newRow("second key breaks ties")
        << Rows{{"x", "2"}, {"y", "1"}, {"x", "1"}, {"y", "0"}} << 1 << 4 << 1 << 2 << up
        << QStringList{"#3", "#1", "#4", "#2"};
    // The leftmost column stays the first key however the corners are given. With column 2 as
    // first key, row 4 with its "0" would lead.
    QTest::newRow("key columns given right to left")
        << Rows{{"x", "2"}, {"y", "1"}, {"x", "1"}, {"y", "0"}} << 4 << 1 << 2 << 1 << up
        << QStringList{"#3", "#1", "#4", "#2"};
    // Rows 2 and 3 both hold "1" in column 2 and keep their order; the texts in column 1 do not
    // break the tie.
    QTest::newRow("only the selected key column counts")
        << Rows{{"x", "2"}, {"y", "1"}, {"x", "1"}, {"y", "0"}} << 1 << 4 << 2 << 2 << up
        << QStringList{"#4", "#2", "#3", "#1"};
    QTest::newRow("stable ascending")
        << Rows{{"b"}, {"A"}, {"a"}, {"B"}, {"1"}, {"1.0"}} << 1 << 6 << 1 << 1 << up
        << QStringList{"#5", "#6", "#2", "#3", "#1", "#4"};
    // Equal keys keep their order in a descending sort as well: "b" stays before "B", and "1"
    // before "1.0". Reading the ascending result backwards would swap each of these pairs.
    QTest::newRow("stable descending")
        << Rows{{"b"}, {"A"}, {"a"}, {"B"}, {"1"}, {"1.0"}} << 1 << 6 << 1 << 1 << down
        << QStringList{"#1", "#4", "#2", "#3", "#5", "#6"};
    // Only rows 2 to 4 are sorted; the 9 above and the 0 below stay although they are out of
    // order.
    QTest::newRow("rows outside the range stay")
        << Rows{{"9"}, {"3"}, {"2"}, {"1"}, {"0"}} << 2 << 4 << 1 << 1 << up
        << QStringList{"#1", "#4", "#3", "#2", "#5"};
    QTest::newRow("range given bottom to top")
        << Rows{{"9"}, {"3"}, {"2"}, {"1"}, {"0"}} << 4 << 2 << 1 << 1 << up
        << QStringList{"#1", "#4", "#3", "#2", "#5"};
    QTest::newRow("single row does nothing")
        << Rows{{"9"}, {"3"}} << 2 << 2 << 1 << 1 << up << QStringList{"#1", "#2"};
}

void tst_GridData::sortRows()
{
    QFETCH(QList<QStringList>, keyRows);
    QFETCH(int, row1);
    QFETCH(int, row2);
    QFETCH(int, col1);
    QFETCH(int, col2);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    // There are two key columns even where the data gives one key, so the origin mark is in column
    // 3 throughout.
    GridData data = sortFixture(keyRows, 2);
    data.sortRows(row1, row2, col1, col2, SortOrder(order));
    QCOMPARE(rowOrigins(data), expected);
    // Every row moved as a whole: its keys still sit beside its origin mark.
    for (int r = 1; r < data.rows(); ++r) {
        // Dropping the "#" turns "#4" into 4, whose keys are at index 3 of keyRows.
        const int origin = data.cell(r, data.cols() - 1).text.mid(1).toInt();
        const QStringList &keys = keyRows[origin - 1];
        for (int k = 0; k < keys.size(); ++k)
            QCOMPARE(data.cell(r, 1 + k).text, keys[k]);
    }
}

void tst_GridData::sortKeepsHeaderColumnAndRowHeights()
{
    GridData data = sortFixture({{"3"}, {"1"}, {"2"}}, 1);
    // Row 2 keeps the default height. The sort brings rows 2, 3, 1 to positions 1, 2, 3, so
    // heights that moved along would read default, 900, 600 instead of 600, default, 900.
    data.setRowHeight(1, 600);
    data.setRowHeight(3, 900);
    data.cell(1, 0).bold = true;
    data.sortRows(1, 3, 1, 1, SortOrder::GenericAscending);
    QCOMPARE(rowOrigins(data), (QStringList{"#2", "#3", "#1"}));
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(data.cell(r, 0).text, QString::number(r));
    QVERIFY(data.cell(1, 0).bold);
    QCOMPARE(data.rowHeight(1), 600);
    QCOMPARE(data.rowHeight(2), GridData::DefaultRowHeight);
    QCOMPARE(data.rowHeight(3), 900);
}

void tst_GridData::sortMovesFormatsWithRows()
{
    // With "b" above "a", the ascending sort swaps the two rows.
    GridData data = sortFixture({{"b"}, {"a"}}, 1);
    data.cell(1, 1).bold = true;
    data.cell(1, 1).backColor = 0x0000FF;
    data.cell(1, 2).foreColor = 0x00FF00;
    data.cell(1, 2).fontName = QStringLiteral("Arial");
    data.cell(1, 2).alignment = AlignCenterBottom;
    data.cell(1, 2).picture = QImage(4, 4, QImage::Format_RGB32);
    // These are copies taken before the sort, because afterwards the same positions hold the other
    // row's cells.
    GridCell firstKey = data.cell(1, 1);
    GridCell firstMark = data.cell(1, 2);
    GridCell secondKey = data.cell(2, 1);

    data.sortRows(1, 2, 1, 1, SortOrder::GenericAscending);
    QCOMPARE(data.cell(2, 1), firstKey);
    QCOMPARE(data.cell(2, 2), firstMark);
    QCOMPARE(data.cell(1, 1), secondKey);
    QVERIFY(!data.cell(1, 1).bold);
}

void tst_GridData::sortDescendingReversesAscending()
{
    // Distinct keys: descending is exactly ascending read backwards.
    const QList<QStringList> keys{{"b"}, {"10"}, {"C"}, {"9"}, {"a"}, {"-3"}, {"zz"}, {"0.5"}};
    GridData ascending = sortFixture(keys, 1);
    // Copied before either sort, so both start from the same order and neither builds on the
    // other's result.
    GridData descending = ascending;
    ascending.sortRows(1, 8, 1, 1, SortOrder::GenericAscending);
    descending.sortRows(1, 8, 1, 1, SortOrder::GenericDescending);
    QStringList reversed = rowOrigins(ascending);
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(rowOrigins(descending), reversed);
    // Two wrong orders could still mirror each other, so the ascending one is also pinned down:
    // -3, 0.5, 9, 10, a, b, C, zz.
    QCOMPARE(rowOrigins(ascending), (QStringList{"#6", "#8", "#4", "#2", "#5", "#1", "#3", "#7"}));
}

QTEST_APPLESS_MAIN(tst_GridData)
#include "tst_griddata.moc"
