/*
 * Checks the wizard's style grids, where rows stand for the parts of a chart and columns for their
 * fonts, colours and pictures. Two layouts, one for bars and one for lines, place the same kinds
 * of style in different columns, so several tests run over both. A grid is first set up from its
 * layout, and then defaults, texts or pictures are put in. Rows 1 to 3 are the titles, 4 to 6 the
 * chart's colours, and the series start at row 7. Chosen pictures are stored in the cells
 * themselves and turned back into numbers by looking them up in a picture list.
 */
#include "core/chart/stylelayout.h"
#include "core/sheet/griddata.h"
#include "core/wizard/colortable.h"
#include "core/wizard/picturelist.h"
#include "core/wizard/stylegrid.h"
#include "core/wizard/wizardimages.h"

#include <QTest>

namespace {

// A style grid as the wizard's Load leaves it, with rows for the series.
GridData styleGrid(const StyleLayout &layout, int series)
{
    // The two columns are only a start: setUpStyleGrid brings the grid to the 10 or 9 columns of
    // its layout.
    GridData grid(StyleRows::BeforeSeries + series, 2);
    setUpStyleGrid(grid, layout);
    return grid;
}

// The share of a picture's pixels that are dark and opaque.
double darkShare(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The condition counts as 1 or 0. Transparent pixels are left out because their colour
            // is not seen.
            dark += color.alpha() > 128 && color.lightness() < 128;
        }
    // A share, not a count, lets pictures of different sizes be compared. The cast comes before
    // the division, which would otherwise cut the result to 0 or 1.
    return double(dark) / (image.width() * image.height());
}

const StyleLayout &layoutFor(bool bar)
{
    return bar ? StyleLayout::bar() : StyleLayout::line();
}

} // namespace

class tst_StyleGrid : public QObject {
    Q_OBJECT

private slots:
    void colorTable_data();
    void colorTable();
    void setUp_data();
    void setUp();
    void defaults_data();
    void defaults();
    void defaultsKeepMarksAndSeriesStyles();
    void textsAndCurrentRow_data();
    void textsAndCurrentRow();
    void pictureNumbersSurviveCopies();
    void picturesDifferInPixels_data();
    void picturesDifferInPixels();
    void fillStylesFallBack();
    void enabling_data();
    void enabling();
    void entrySearchSkipsPositionZero_data();
    void entrySearchSkipsPositionZero();
};

void tst_StyleGrid::colorTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // Red is in the lowest byte and blue in the third, so Red is 0x000000FF and Blue 0x00FF0000.
    QTest::addColumn<int>("bgr");
    QTest::newRow("first") << 0 << "Red" << 0x000000FF;
    QTest::newRow("light turquoise") << 8 << "Light Turquoise" << 0x00A8A800;
    QTest::newRow("blue") << 12 << "Blue" << 0x00FF0000;
    QTest::newRow("burgundy") << 14 << "Burgundy" << 0x00004080;
    QTest::newRow("black") << 19 << "Black" << 0x00000000;
    QTest::newRow("last") << 20 << "White" << 0x00FFFFFF;
}

void tst_StyleGrid::colorTable()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, bgr);
    QCOMPARE(ColorTable()[std::size_t(index)].name, name);
    QCOMPARE(ColorTable()[std::size_t(index)].bgr, bgr);
    // The table counts from 0 and the picture list from 1, so entry 8 has its picture under number
    // 9.
    QCOMPARE(ColorList().key(index + 1), name);
}

void tst_StyleGrid::setUp_data()
{
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("widths"); // columns 0..3
    QTest::newRow("ColorGrid") << true << 10
                               << QStringList{"Field Name", "Back Color", "Fill Style",
                                              "Fill Color", "Bold",       "Underline",
                                              "Italics",    "Font Name",  "Font Size"}
                               << QList<int>{2900, 2500, 900, 1600};
    QTest::newRow("GridLine") << false << 9
                              << QStringList{"Field Name", "Font Name", "Line Color", "Font Size",
                                             "Line Width", "Bold",      "Underline",  "Italics"}
                              << QList<int>{2900, 2500, 1700, 1300};
}

void tst_StyleGrid::setUp()
{
    QFETCH(bool, bar);
    QFETCH(int, cols);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, widths);
    const GridData grid = styleGrid(layoutFor(bar), 1);
    QCOMPARE(grid.cols(), cols);
    for (int c = 1; c < cols; ++c) {
        // The expected headers begin with column 1, hence the shift by one.
        QCOMPARE(grid.cell(0, c).text, headers[c - 1]);
        QCOMPARE(grid.cell(0, c).alignment, AlignCenterCenter);
    }
    for (int c = 0; c < widths.size(); ++c)
        QCOMPARE(grid.colWidth(c), widths[c]);
    // Column 8 holds the font name in the bar layout and lies beyond the four widths listed above.
    if (bar)
        QCOMPARE(grid.colWidth(8), 1700);
}

void tst_StyleGrid::defaults_data()
{
    QTest::addColumn<bool>("bar");
    QTest::newRow("ColorGrid") << true;
    QTest::newRow("GridLine") << false;
}

void tst_StyleGrid::defaults()
{
    QFETCH(bool, bar);
    const StyleLayout &layout = layoutFor(bar);
    GridData grid = styleGrid(layout, 2);
    // This colour sits in a title row, and the defaults must clear it to 0, as the loop over rows
    // 1 to 3 checks.
    grid.cell(1, layout.colorCol).backColor = 0x00FF0000; // an earlier run's colour
    applyStyleDefaults(grid, layout, bar ? QImage() : DrawList().image(1));
    // The columns are written out as numbers rather than taken from the layout, so a wrong column
    // in the layout fails here and does not agree with itself.
    const int colorCol = bar ? 2 : 3;
    const int sizeCol = bar ? 9 : 4;
    const int nameCol = bar ? 8 : 2;
    // Rows 4 to 6 are background, border with grid lines, and inside background: white, black and
    // light grey.
    QCOMPARE(grid.cell(4, colorCol).backColor, 0x00FFFFFF);
    QCOMPARE(grid.cell(5, colorCol).backColor, 0x00000000);
    QCOMPARE(grid.cell(6, colorCol).backColor, 0x00C0C0C0);
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(grid.cell(row, colorCol).backColor, 0);
        QCOMPARE(grid.cell(row, sizeCol).text, QString("8"));
        QCOMPARE(grid.cell(row, sizeCol).alignment, AlignCenterBottom);
        QCOMPARE(grid.cell(row, nameCol).text, QString("Arial"));
        QCOMPARE(grid.cell(row, nameCol).alignment, AlignCenterBottom);
    }
    for (int row = 7; row <= 8; ++row) {
        // Bars are given a null picture and their series cells stay empty; each line series gets
        // the first picture of DrawList.
        if (bar)
            QVERIFY(grid.cell(row, 3).picture.isNull());
        else
            QCOMPARE(DrawList().indexOf(grid.cell(row, 5).picture), 1);
    }
}

// Defaults must not undo choices already made. The mark in a title row and the colour and picture
// of a series all have to survive, even though the picture passed in is null.
void tst_StyleGrid::defaultsKeepMarksAndSeriesStyles()
{
    const StyleLayout &layout = StyleLayout::bar();
    GridData grid = styleGrid(layout, 1);
    grid.cell(2, layout.boldCol).text = "X";
    grid.cell(7, layout.colorCol).backColor = 0x0000FF00;
    grid.cell(7, layout.pictureCol).picture = FillList().image(5);
    applyStyleDefaults(grid, layout, QImage());
    QCOMPARE(grid.cell(2, layout.boldCol).text, QString("X"));
    QCOMPARE(grid.cell(7, layout.colorCol).backColor, 0x0000FF00);
    QCOMPARE(FillList().indexOf(grid.cell(7, layout.pictureCol).picture), 5);
}

void tst_StyleGrid::textsAndCurrentRow_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("lastRow");
    QTest::newRow("one series") << QStringList{"North"} << 7;
    QTest::newRow("three series") << QStringList{"North", "South", "East"} << 9;
}

void tst_StyleGrid::textsAndCurrentRow()
{
    QFETCH(QStringList, names);
    QFETCH(int, lastRow);
    GridData grid = styleGrid(StyleLayout::bar(), int(names.size()));
    // The result is the row of the last series: the first is in row 7, so three names give 9.
    const int last = writeStyleGridTexts(grid, {"Sales", "Month", "Units"}, names);
    QCOMPARE(last, lastRow);
    const QStringList labels{"Title of Graph",
                             "X Axis Title",
                             "Y Axis Title",
                             "Background Color of Graph",
                             "Border and GridLines Color",
                             "Inside Background Color of Graph"};
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(grid.cell(row, 0).text, labels[row - 1]);
    QCOMPARE(grid.cell(1, 1).text, QString("Sales"));
    QCOMPARE(grid.cell(2, 1).text, QString("Month"));
    QCOMPARE(grid.cell(3, 1).text, QString("Units"));
    // Series names go into column 1 like the titles; column 0 holds the labels of the six fixed
    // rows.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(grid.cell(7 + i, 1).text, names[i]);
}

void tst_StyleGrid::pictureNumbersSurviveCopies()
{
    const StyleLayout &layout = StyleLayout::bar();
    GridData grid = styleGrid(layout, 3);
    grid.cell(7, 3).picture = FillList().image(5);
    // Its number in DrawList is 5 as well, but the lookup goes by the picture, so against FillList
    // it must count as none.
    grid.cell(9, 3).picture = DrawList().image(5); // a picture of another list
    const GridData copy = grid;
    // One number for each row from 7 on, with 0 for an empty cell or a picture the list does not
    // hold. Reading from the copy shows that the number comes from the stored picture alone.
    QCOMPARE(seriesPictureNumbers(copy, 3, FillList()), (std::vector<int>{5, 0, 0}));
    GridData lines = styleGrid(StyleLayout::line(), 2);
    // Row 8 is the second series, so the first entry of the result stays 0.
    lines.cell(8, 5).picture = DrawList().image(10);
    QCOMPARE(seriesPictureNumbers(lines, 5, DrawList()), (std::vector<int>{0, 10}));
}

void tst_StyleGrid::picturesDifferInPixels_data()
{
    QTest::addColumn<int>("list"); // 0 GList, 1 ColorList, 2 DrawList, 3 FillList
    QTest::newRow("GList") << 0;
    QTest::newRow("ColorList") << 1;
    QTest::newRow("DrawList") << 2;
    QTest::newRow("FillList") << 3;
}

// Each picture must be told apart on the screen, and the pictures drawn at
// twice the density carry as much ink.
void tst_StyleGrid::picturesDifferInPixels()
{
    QFETCH(int, list);
    // The order must match the numbers given in the data table.
    const PictureList *lists[] = {&GList(), &ColorList(), &DrawList(), &FillList()};
    const PictureList &pictures = *lists[list];
    for (int i = 1; i <= pictures.count(); ++i) {
        QCOMPARE(pictures.image(i).size(), pictures.size());
        QCOMPARE(pictures.image2x(i).size(), pictures.size() * 2);
        QCOMPARE(pictures.image2x(i).devicePixelRatio(), 2.0);
        // Starting at i + 1 compares each pair once and no picture with itself.
        for (int j = i + 1; j <= pictures.count(); ++j)
            QVERIFY2(pictures.image(i) != pictures.image(j),
                     qPrintable(QString("pictures %1 and %2").arg(i).arg(j)));
        // The larger picture has four times the pixels, so shares are compared. With 0.30 dark at
        // normal density, anything between 0.20 and 0.40 passes, which leaves room for smoother
        // edges.
        QVERIFY2(std::abs(darkShare(pictures.image2x(i)) - darkShare(pictures.image(i))) < 0.1,
                 qPrintable(QString("picture %1").arg(i)));
    }
}

void tst_StyleGrid::fillStylesFallBack()
{
    SeriesFillStyleTable table;
    table.fill("5");
    // A count of 25 reaches index 24 and stops before 25, so the neighbour keeps its "5".
    resetSeriesFillStyles(table, 25);
    QCOMPARE(table[24], QString("2"));
    QCOMPARE(table[25], QString("5"));
    // The count is larger than the table and has to be cut to its size; index 25 is reset this
    // time.
    resetSeriesFillStyles(table, 40); // never beyond the table
    QCOMPARE(table[25], QString("2"));
}

// Title rows 1 to 3 enable one group of boxes and series rows from 7 on the other. The header and
// the colour rows 4 to 6 enable neither. Row 31 is 7 + 24, the 25th series.
void tst_StyleGrid::enabling_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("titleBoxes");
    QTest::addColumn<bool>("seriesBoxes");
    QTest::newRow("header") << 0 << false << false;
    QTest::newRow("chart title") << 1 << true << false;
    QTest::newRow("y title") << 3 << true << false;
    QTest::newRow("background") << 4 << false << false;
    QTest::newRow("inside") << 6 << false << false;
    QTest::newRow("first series") << 7 << false << true;
    QTest::newRow("25th series") << 31 << false << true;
}

void tst_StyleGrid::enabling()
{
    QFETCH(int, row);
    QFETCH(bool, titleBoxes);
    QFETCH(bool, seriesBoxes);
    QCOMPARE(styleBoxEnabling(row), (StyleBoxEnabling{titleBoxes, seriesBoxes}));
}

// The search starts at position 1, so an entry at position 0 is reported as -1, just like a text
// that is not in the list. "8" is the first size and gives -1, while "12" gives 3, its position
// counted from 0.
void tst_StyleGrid::entrySearchSkipsPositionZero_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    const QStringList sizes{"8", "10", "11", "12", "13", "14", "15"};
    QTest::newRow("default size") << sizes << "8" << -1;
    QTest::newRow("size 12") << sizes << "12" << 3;
    QTest::newRow("last") << sizes << "15" << 6;
    QTest::newRow("no match") << sizes << "9" << -1;
    QTest::newRow("empty cell") << sizes << "" << -1;
}

void tst_StyleGrid::entrySearchSkipsPositionZero()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(entryFromPositionOne(entries, text), position);
}

QTEST_MAIN(tst_StyleGrid)
#include "tst_stylegrid.moc"
