/*
 * Checks how values become bars, lines and markers, in twips on the recorded operations and in
 * pixels on the image. Most cases build a small fixture chart and pass it to drawData, which runs
 * the frame and label routines for their scale and then records the data routine alone. Expected
 * operations are written as text lines, so their order and the pen width left over from an earlier
 * operation are part of what is tested. The pixel cases look at the surface's image instead, where
 * the fill patterns and clipping show.
 */
#include "chartfixture.h"
#include "core/chart/chartseries.h"
#include "core/chart/plotframe.h"
#include "core/common/colors.h"

#include <QTest>

#include <functional>

// DrawBar and DrawLine as the operations they record after the frame and
// labels, and the bars' patterns as pixels on the picture.
namespace {

// Runs the frame and labels, then the data routine, recording only the latter.
PlotScale drawData(ChartFixture &chart)
{
    // With the recorder detached the frame and labels still paint and still produce the scale, but
    // leave no operations. It is attached again before the data routine, so index 0 in the tests
    // is the first operation of the first bar or line.
    chart.surface.setRecorder(nullptr);
    const bool bars = chart.inputs.kind.BarChart;
    PlotScale scale = bars ? PreviewGraph(chart.inputs, chart.surface)
                           : PreviewGraph2(chart.inputs, chart.surface);
    scale = DataPrint(chart.inputs, scale, chart.surface);
    chart.surface.setRecorder(&chart.recorder);
    return bars ? DrawBar(chart.inputs, scale, chart.surface)
                : DrawLine(chart.inputs, scale, chart.surface);
}

QString box(const QString &kind, int left, int top, int right, int bottom, const QString &rest)
{
    return QStringLiteral("%1 %2,%3 %4,%5 %6")
        .arg(kind)
        .arg(left)
        .arg(top)
        .arg(right)
        .arg(bottom)
        .arg(rest);
}

// The three operations of one bar: the filled box in its back colour, the
// pattern box in its fill colour and the black outline.
QStringList bar(int left, int top, int right, const QString &back, int backWidth, int fill,
                const QString &fillColor)
{
    // The outline repeats the pattern's fill style and colour because these stay set on the
    // surface after the pattern box.
    const QString pattern = QStringLiteral("fill %1/%2").arg(fill).arg(fillColor);
    return {
        box(QStringLiteral("FilledBox"), left, top, right, 5475,
            QStringLiteral("color %1 width %2").arg(back).arg(backWidth)),
        box(QStringLiteral("Box"), left, top, right, 5475,
            QStringLiteral("color %1 width 1 %2").arg(fillColor, pattern)),
        box(QStringLiteral("Box"), left, top, right, 5475,
            QStringLiteral("color 0x00000000 width 2 %1").arg(pattern)),
    };
}

// One inner list per series, each with the same value for all its categories, so that only the
// counts influence the geometry.
QList<QStringList> rows(int series, int categories, const QString &value)
{
    return QList<QStringList>(series, QStringList(categories, value));
}

} // namespace

class tst_ChartSeries : public QObject {
    Q_OBJECT

private slots:
    void valueScale_data();
    void valueScale();
    void barsOfExampleA();
    void barWidths_data();
    void barWidths();
    void oneBarPerCategory_data();
    void oneBarPerCategory();
    void badPatternsFallBack_data();
    void badPatternsFallBack();
    void barPatternPixels_data();
    void barPatternPixels();
    void squareMarkersOfExampleA();
    void markers_data();
    void markers();
    void lineWidths();
    void lineStep_data();
    void lineStep();
    void oneCategoryDrawsNoLine();
    void extremeValuesStayOnTheSurface();
};

// The expected y is 5475 - value * 4725 / 480, rounded to a whole twip with halves going to the
// even neighbour. A value of 100 gives 4490.625 and so 4491; 400 gives 1537.5 and so 1538; -400
// gives 9412.5 and so 9412. Negative values go below the base line and are not cut off here.
void tst_ChartSeries::valueScale_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("y");
    QTest::newRow("0 on the base line") << 0.0 << 5475.0;
    QTest::newRow("40") << 40.0 << 5081.0;
    QTest::newRow("100") << 100.0 << 4491.0;
    QTest::newRow("347") << 347.0 << 2059.0;
    QTest::newRow("400: 1537.5 to even") << 400.0 << 1538.0;
    QTest::newRow("480 at the top") << 480.0 << 750.0;
    QTest::newRow("-50 below the base line") << -50.0 << 5967.0;
    QTest::newRow("-400: 9412.5 to even") << -400.0 << 9412.0;
}

void tst_ChartSeries::valueScale()
{
    QFETCH(double, value);
    QFETCH(double, y);
    PlotScale scale;
    // valueY needs no other field set, so a scale made by hand is enough.
    scale.ScaleTop = 480;
    QCOMPARE(scale.valueY(value), y);
}

void tst_ChartSeries::barsOfExampleA()
{
    auto chart = ChartFixture::exampleA(BarKind);
    const PlotScale scale = drawData(*chart);
    QCOMPARE(scale.ScaleTop, 480);
    QCOMPARE(scale.CategoryCounter, 3);
    const QString blue = QStringLiteral("0x00FF0000");
    const QString red = QStringLiteral("0x000000FF");
    const QString yellow = QStringLiteral("0x0000FFFF");
    const QString black = QStringLiteral("0x00000000");
    QStringList expected;
    // Bars are grouped by category, with the series side by side: the second starts at 2850, where
    // the first ends, and the next group starts 3372 further on at 5099. The first filled box has
    // width 4, still in force from the frame; later ones have width 2, left by the outline before
    // them. The bar with its top at 5475 has no height but still records its three operations.
    expected << bar(1727, 4491, 2850, blue, 4, 4, yellow) << bar(2850, 4983, 3973, red, 2, 1, black)
             << bar(5099, 3506, 6222, blue, 2, 4, yellow) << bar(6222, 5475, 7345, red, 2, 1, black)
             << bar(8471, 2059, 9594, blue, 2, 4, yellow)
             << bar(9594, 2522, 10717, red, 2, 1, black);
    QCOMPARE(chart->recorder.lines(), expected);
}

void tst_ChartSeries::barWidths_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::newRow("1 x 1: 5056.5 to even") << 1 << 1 << 2544 << 5056;
    QTest::newRow("1 x 2") << 1 << 2 << 1926 << 2528;
    QTest::newRow("2 x 3") << 2 << 3 << 1727 << 1123;
    // 2544 + 25 * 358 = 11494 still lies in the slot, while one twip more per bar would end at
    // 11519, past it.
    QTest::newRow("25 x 1 narrowed to stay in the slot") << 25 << 1 << 2544 << 358;
    QTest::newRow("8 x 1 narrowed by two twips") << 8 << 1 << 2544 << 1121;
    QTest::newRow("25 x 25") << 25 << 25 << 1432 << 14;
}

void tst_ChartSeries::barWidths()
{
    QFETCH(int, series);
    QFETCH(int, categories);
    QFETCH(int, left);
    QFETCH(int, width);
    ChartFixture chart(BarKind, rows(series, categories, QStringLiteral("5")));
    const PlotScale scale = drawData(chart);
    const std::vector<DrawOperation> &operations = chart.recorder.operations();
    // Each bar records three operations, so bar n starts at index 3 * n.
    QCOMPARE(operations.size(), std::size_t(3 * series * categories));
    QCOMPARE(operations.front().x1, double(left));
    QCOMPARE(operations.front().x2, double(left + width));
    // The last bar of the first group ends within its slot.
    const DrawOperation &lastOfGroup = operations[std::size_t(3 * (series - 1))];
    QCOMPARE(lastOfGroup.x2, double(left + series * width));
    QVERIFY(lastOfGroup.x2 <= 1400 + scale.CategoryStep);
}

void tst_ChartSeries::oneBarPerCategory_data()
{
    QTest::addColumn<int>("categories");
    // The range runs from a single category to one past 25, to catch a bar lost or added by
    // rounding of the category step.
    for (int c : {1, 2, 3, 7, 13, 20, 25, 26})
        QTest::addRow("%d categories", c) << c;
}

void tst_ChartSeries::oneBarPerCategory()
{
    QFETCH(int, categories);
    ChartFixture chart(BarKind, rows(1, categories, QStringLiteral("5")));
    QCOMPARE(drawData(chart).CategoryCounter, categories);
    // A bar has exactly one FilledBox, which makes that kind the one to count; its pattern and
    // outline are both plain boxes.
    QCOMPARE(chart.recorder.lines(DrawOperation::Kind::FilledBox).size(), categories);
}

// Patterns are numbered from 1 and fill styles from 0, so "1" becomes 0 and "8" becomes 7. Text
// that is not a whole number from 1 to 8 gives fill style 1, which is transparent.
void tst_ChartSeries::badPatternsFallBack_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("fillStyle");
    QTest::newRow("1 solid") << "1" << 0;
    QTest::newRow("8 diagonal cross") << "8" << 7;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("9") << "9" << 1;
    QTest::newRow("-3") << "-3" << 1;
    QTest::newRow("2.5") << "2.5" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("a word") << "Solid" << 1;
}

void tst_ChartSeries::badPatternsFallBack()
{
    QFETCH(QString, pattern);
    QFETCH(int, fillStyle);
    ChartFixture chart(BarKind, rows(2, 1, QStringLiteral("5")));
    chart.inputs.seriesFillStyles[0] = pattern;
    chart.inputs.seriesFillStyles[1] = QString(); // never loaded
    drawData(chart);
    const std::vector<DrawOperation> &operations = chart.recorder.operations();
    // Index 1 is the pattern box of the first bar and index 4 that of the second, as each bar
    // takes three operations in the order filled box, pattern, outline.
    QCOMPARE(int(operations[1].fillStyle), fillStyle);
    QCOMPARE(int(operations[4].fillStyle), 1);
}

void tst_ChartSeries::barPatternPixels_data()
{
    QTest::addColumn<QString>("pattern");
    // Which lines of the bar's interior are wholly in the fill colour, and
    // which way its fill pixels continue.
    QTest::addColumn<bool>("fullRows");
    QTest::addColumn<bool>("fullColumns");
    QTest::addColumn<bool>("rising");  // a fill pixel has one up and right of it
    QTest::addColumn<bool>("falling"); // a fill pixel has one down and right of it
    QTest::addColumn<bool>("anyFill");
    QTest::addColumn<bool>("allFill");
    // A solid fill satisfies all the columns at once, and a transparent one none of them. The test
    // skips the diagonal checks for both, as well as for patterns with full rows or columns.
    QTest::newRow("1 solid") << "1" << true << true << true << true << true << true;
    QTest::newRow("2 transparent") << "2" << false << false << false << false << false << false;
    QTest::newRow("3 horizontal line") << "3" << true << false << false << false << true << false;
    QTest::newRow("4 vertical line") << "4" << false << true << false << false << true << false;
    QTest::newRow("5 upward diagonal") << "5" << false << false << true << false << true << false;
    QTest::newRow("6 downward diagonal") << "6" << false << false << false << true << true << false;
    QTest::newRow("7 cross") << "7" << true << true << false << false << true << false;
    QTest::newRow("8 diagonal cross") << "8" << false << false << true << true << true << false;
}

void tst_ChartSeries::barPatternPixels()
{
    QFETCH(QString, pattern);
    QFETCH(bool, fullRows);
    QFETCH(bool, fullColumns);
    QFETCH(bool, rising);
    QFETCH(bool, falling);
    QFETCH(bool, anyFill);
    QFETCH(bool, allFill);
    // One bar of 9 at ScaleTop 12: from (2544, 1931) to (7600, 5475) twips,
    // pixels 170..507 x 129..365.
    ChartFixture chart(BarKind, rows(1, 1, QStringLiteral("9")));
    // Red is the back colour and blue the fill, so one look at a pixel tells pattern from
    // background.
    chart.setColor(StyleRows::FirstSeries, ChartFixture::Red);
    chart.style().cell(StyleRows::FirstSeries, StyleLayout::bar().fillColorCol).backColor =
        ChartFixture::Blue;
    chart.inputs.seriesFillStyles[0] = pattern;
    drawData(chart);

    const QImage &image = chart.surface.Image();
    // The rectangle covers pixels 180..479 by 135..354. It stays clear of the black outline on all
    // sides, because isFill accepts only the two bar colours.
    const QRect interior(180, 135, 300, 220);
    auto isFill = [&](int x, int y) {
        const std::int32_t color = bgrFromColor(QColor(image.pixel(x, y)));
        // The QCOMPARE and QVERIFY macros return without a value and so cannot be used in a lambda
        // that returns bool. qFatal ends the whole run instead.
        if (color != ChartFixture::Blue && color != ChartFixture::Red)
            qFatal("pixel %d,%d is %x, neither the fill nor the back colour", x, y,
                   unsigned(color));
        return color == ChartFixture::Blue;
    };
    // Tells whether at least one complete row, or column, of the interior has the fill colour. The
    // inner loop stops at the first pixel in the back colour.
    auto anyLine = [&](bool rowsNotColumns) {
        const int count = rowsNotColumns ? interior.height() : interior.width();
        const int length = rowsNotColumns ? interior.width() : interior.height();
        for (int i = 0; i < count; ++i) {
            bool full = true;
            for (int k = 0; k < length && full; ++k)
                full = rowsNotColumns ? isFill(interior.left() + k, interior.top() + i)
                                      : isFill(interior.left() + i, interior.top() + k);
            if (full)
                return true;
        }
        return false;
    };
    // Every fill pixel continues in the direction (all of them do, or not).
    auto continues = [&](int dy) {
        bool seen = false;
        // The loops leave out the top and bottom rows and the last column, so the neighbour at x +
        // 1 and y - 1 or y + 1 still lies within the interior.
        for (int y = interior.top() + 1; y < interior.bottom(); ++y)
            for (int x = interior.left(); x < interior.right(); ++x)
                if (isFill(x, y)) {
                    seen = true;
                    if (!isFill(x + 1, y + dy))
                        return false;
                }
        // Without a single fill pixel the answer is false, so an empty pattern does not count as
        // continuing.
        return seen;
    };
    bool any = false;
    bool all = true;
    for (int y = interior.top(); y <= interior.bottom(); ++y)
        for (int x = interior.left(); x <= interior.right(); ++x) {
            any = any || isFill(x, y);
            all = all && isFill(x, y);
        }
    QCOMPARE(any, anyFill);
    QCOMPARE(all, allFill);
    QCOMPARE(anyLine(true), fullRows);
    QCOMPARE(anyLine(false), fullColumns);
    if (!fullRows && !fullColumns && anyFill) {
        // In a diagonal cross, pixels of one diagonal lack a neighbour along the other, so neither
        // direction holds throughout. That is why both expectations are false when rising and
        // falling are both set.
        QCOMPARE(continues(-1), rising && !falling);
        QCOMPARE(continues(+1), falling && !rising);
    }
    // The black outline two pixels wide and the picture beside the bar.
    QCOMPARE(bgrFromColor(QColor(image.pixel(170, 200))), ChartFixture::Black);
    QCOMPARE(bgrFromColor(QColor(image.pixel(171, 200))), ChartFixture::Black);
    // Row 120 lies nine pixels above the bar's top at 129, where the grey of the picture must be
    // untouched.
    QCOMPARE(bgrFromColor(QColor(image.pixel(300, 120))), ChartFixture::Grey);
}

void tst_ChartSeries::squareMarkersOfExampleA()
{
    auto chart = ChartFixture::exampleA(SquareLineKind);
    chart->inputs.markerFillIndex = 1;
    const PlotScale scale = drawData(*chart);
    QCOMPARE(scale.LineStep, 3480);
    const QString blue = QStringLiteral("0x00FF0000");
    const QString red = QStringLiteral("0x000000FF");
    QStringList expected{
        QStringLiteral("Line 1600,4491 5080,3506 color %1 width 1").arg(blue),
        QStringLiteral("Line 5080,3506 8560,2059 color %1 width 1").arg(blue),
        QStringLiteral("Line 1600,4983 5080,5475 color %1 width 1").arg(red),
        QStringLiteral("Line 5080,5475 8560,2522 color %1 width 1").arg(red),
    };
    // Every segment marks both of its ends, so the middle point of three appears twice per series.
    // All lines come before all markers, which keeps the markers on top.
    const QList<std::tuple<int, int, QString>> points{
        {1600, 4491, blue}, {5080, 3506, blue}, {5080, 3506, blue}, {8560, 2059, blue},
        {1600, 4983, red},  {5080, 5475, red},  {5080, 5475, red},  {8560, 2522, red},
    };
    for (const auto &[x, y, color] : points)
        expected << box(QStringLiteral("FilledBox"), x - 75, y - 75, x + 75, y + 75,
                        QStringLiteral("color %1 width 3").arg(color));
    QCOMPARE(chart->recorder.lines(), expected);
    QCOMPARE(chart->surface.FillStyle(), FillStyle::Solid);
}

void tst_ChartSeries::markers_data()
{
    QTest::addColumn<ChartKindFlags>("kind");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("firstMarker");
    // A transparent square is a plain Box with fill style 1 while a solid one is a FilledBox,
    // which has no fill style in its text. Circles are the same operation either way and differ
    // only in fill style, 1 or 0, and fill colour.
    QTest::newRow("square, transparent")
        << SquareLineKind << false
        << "Box 1525,4416 1675,4566 color 0x00FF0000 width 3 fill 1/0x00000000";
    QTest::newRow("square, solid")
        << SquareLineKind << true << "FilledBox 1525,4416 1675,4566 color 0x00FF0000 width 3";
    QTest::newRow("circle, transparent")
        << CircleLineKind << false
        << "Circle 1600,4491 r 100 color 0x00FF0000 width 3 fill 1/0x00000000";
    QTest::newRow("circle, solid")
        << CircleLineKind << true
        << "Circle 1600,4491 r 100 color 0x00FF0000 width 3 fill 0/0x00FF0000";
    QTest::newRow("plain line, no marker") << LineKind << true << "";
}

void tst_ChartSeries::markers()
{
    QFETCH(ChartKindFlags, kind);
    QFETCH(bool, filled);
    QFETCH(QString, firstMarker);
    auto chart = ChartFixture::exampleA(kind);
    chart->inputs.markerFillIndex = filled ? 1 : 0;
    drawData(*chart);
    const QStringList lines = chart->recorder.lines();
    // Two series of three points make four segments, and with two markers per segment eight more
    // operations.
    QCOMPARE(lines.size(), firstMarker.isEmpty() ? 4 : 4 + 8);
    if (!firstMarker.isEmpty()) {
        QCOMPARE(lines[4], firstMarker);
        // The second series' markers take its colour.
        QVERIFY(lines.last().contains(QStringLiteral("color 0x000000FF width 3")));
    }
}

void tst_ChartSeries::lineWidths()
{
    auto chart = ChartFixture::exampleA(LineKind);
    chart->inputs.seriesLineWidths[0] = 7;
    chart->inputs.seriesLineWidths[1] = 11; // outside 1..10: drawn with width 1
    drawData(*chart);
    const std::vector<DrawOperation> &operations = chart->recorder.operations();
    QCOMPARE(operations.size(), std::size_t(4));
    // Operations 0 and 1 are the two segments of the first series, 2 and 3 those of the second.
    QCOMPARE(operations[0].drawWidth, 7);
    QCOMPARE(operations[1].drawWidth, 7);
    QCOMPARE(operations[2].drawWidth, 1);
    QCOMPARE(operations[3].drawWidth, 1);
}

// The step is 10440 divided by the number of categories and rounded, and the last point lies at
// 1600 + (categories - 1) * step. For 25 categories 417.6 becomes 418 and the last x is 1600 + 24
// * 418 = 11632. For 26 the step of 402 is about half a twip too long, which adds up over 25 steps
// to reach 11650.
void tst_ChartSeries::lineStep_data()
{
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("lineStep");
    QTest::addColumn<int>("lastPoint");
    QTest::newRow("2") << 2 << 5220 << 6820;
    QTest::newRow("3") << 3 << 3480 << 8560;
    QTest::newRow("25") << 25 << 418 << 11632;
    QTest::newRow("26: beyond the frame") << 26 << 402 << 11650;
}

void tst_ChartSeries::lineStep()
{
    QFETCH(int, categories);
    QFETCH(int, lineStep);
    QFETCH(int, lastPoint);
    ChartFixture chart(CircleLineKind, rows(1, categories, QStringLiteral("3")));
    QCOMPARE(drawData(chart).LineStep, lineStep);
    const QStringList lines = chart.recorder.lines(DrawOperation::Kind::Line);
    QCOMPARE(lines.size(), categories - 1);
    // The space before and the comma after the number tie the match to an x coordinate.
    QVERIFY2(lines.last().contains(QStringLiteral(" %1,").arg(lastPoint)),
             qPrintable(lines.last()));
    QCOMPARE(chart.recorder.lines(DrawOperation::Kind::Circle).size(), 2 * (categories - 1));
}

void tst_ChartSeries::oneCategoryDrawsNoLine()
{
    // A line needs two points. With one category there is no segment, and since markers are drawn
    // per segment there is no marker either, though the step is still the full 10440.
    ChartFixture chart(SquareLineKind, rows(3, 1, QStringLiteral("3")));
    QCOMPARE(drawData(chart).LineStep, 10440);
    QVERIFY(chart.recorder.operations().empty());
}

void tst_ChartSeries::extremeValuesStayOnTheSurface()
{
    // The least 32-bit value at the smallest scale lies about 8.5e11 twips
    // below the picture; it is drawn clipped and nothing else changes.
    ChartFixture chart(BarKind, {QStringList{QStringLiteral("-1e300"), QStringLiteral("5")}});
    const PlotScale scale = drawData(chart);
    QCOMPARE(scale.ScaleTop, 12);
    // The value -1e300 is limited to -2147483648 before scaling, and the resulting y is recorded
    // unclipped; only the painting is cut at the picture's edge.
    QCOMPARE(chart.recorder.operations().front().y1, 5475.0 - 4725.0 / 12 * -2147483648.0);
    // The first of two bars spans 1926 to 4454 twips, about columns 128 to 297, and the base line
    // is at row 365. Pixel 200,400 is therefore inside the bar and below the base line.
    QCOMPARE(bgrFromColor(QColor(chart.surface.Image().pixel(200, 400))), ChartFixture::Black);
}

QTEST_MAIN(tst_ChartSeries)
#include "tst_chartseries.moc"
