/*
 * Checks where titles, the vertical Y title and the legends are printed, and in which font and
 * colour. Each case fills style cells of a fixture chart, calls a single routine directly and
 * compares the recorded operations; no frame or scale is needed first. Many cases run for both a
 * bar and a line kind, because the two use separate routines and column layouts but must agree on
 * positions. Font settings belong to the surface and last from one print to the next, which some
 * cases rely on.
 */
#include "chartfixture.h"
#include "core/chart/chartlegend.h"
#include "core/chart/charttitles.h"

#include <QTest>

// Titles, Y titles and legends of both layouts as the operations they record.
namespace {

QString print(double x, double y, const QString &text, const QString &font, const QString &color)
{
    // The shortest format writes 150 without decimals but keeps the half in 6316.5. Passing all
    // the strings to one arg call fills the places together, so a percent sign with a digit inside
    // a title is not replaced.
    return QStringLiteral("Print %1,%2 \"%3\" %4 color %5")
        .arg(QString::number(x, 'f', QLocale::FloatingPointShortest),
             QString::number(y, 'f', QLocale::FloatingPointShortest), text, font, color);
}

// One category with the value 1 per series is enough, as these routines depend on the number of
// series and not on the values.
QList<QStringList> series(int count)
{
    return QList<QStringList>(count, QStringList{QStringLiteral("1")});
}

} // namespace

class tst_ChartTitles : public QObject {
    Q_OBJECT

private slots:
    void titlePlaces_data();
    void titlePlaces();
    void titleStyles_data();
    void titleStyles();
    void emptyNameKeepsTheFontInForce();
    void yTitleLetters_data();
    void yTitleLetters();
    void yTitleWithoutSizeUsesEight();
    void emptyYTitlePrintsNothing();
    void legendEntries_data();
    void legendEntries();
    void barLegendOfExampleA();
    void lineLegend();
};

// Each letter moves the left edge 17 twips to the left, starting from 5320 for the chart title and
// 4920 for the X title. Five letters give 5320 - 85 = 5235 and 4920 - 85 = 4835.
void tst_ChartTitles::titlePlaces_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("titleLeft");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<double>("xTitleLeft");
    QTest::newRow("empty") << "" << 5320.0 << "" << 4920.0;
    QTest::newRow("Sales, Month") << "Sales" << 5235.0 << "Month" << 4835.0;
    QTest::newRow("20 letters") << "Twenty letters long!" << 4980.0 << "Twenty letters long!"
                                << 4580.0;
    // The first character takes two QChars but counts as one letter, so the text has four: 5320 -
    // 4 * 17 = 5252. Counting QChars would give 5235.
    QTest::newRow("letters beyond 16 bits count once")
        << QString::fromUtf8("\xF0\x9F\x93\x88 up") << 5252.0 << "" << 4920.0;
}

void tst_ChartTitles::titlePlaces()
{
    QFETCH(QString, title);
    QFETCH(double, titleLeft);
    QFETCH(QString, xTitle);
    QFETCH(double, xTitleLeft);
    for (ChartKindFlags kind : {BarKind, LineKind}) {
        ChartFixture chart(kind, series(1));
        chart.setText(StyleRows::ChartTitle, 1, title);
        chart.setText(StyleRows::XAxisTitle, 1, xTitle);
        // An empty title is still printed, as an empty string at its place, so two operations are
        // expected in every row.
        kind.BarChart ? Titles(chart.inputs, chart.surface) : Titles1(chart.inputs, chart.surface);
        const QString font = QStringLiteral("Arial 8");
        const QString black = QStringLiteral("0x00000000");
        QCOMPARE(chart.recorder.lines(),
                 (QStringList{print(titleLeft, 150, title, font, black),
                              print(xTitleLeft, 6000, xTitle, font, black)}));
    }
}

void tst_ChartTitles::titleStyles_data()
{
    QTest::addColumn<ChartKindFlags>("kind");
    QTest::newRow("bar layout") << BarKind;
    QTest::newRow("line layout") << LineKind;
}

void tst_ChartTitles::titleStyles()
{
    QFETCH(ChartKindFlags, kind);
    auto chart = ChartFixture::exampleA(kind);
    const StyleLayout &layout = chart->layout();
    chart->setColor(StyleRows::ChartTitle, ChartFixture::Red);
    // An X in a style cell switches that style on. The columns come from the chart's own layout
    // because bar and line grids may place them differently.
    chart->setText(StyleRows::ChartTitle, layout.boldCol, QStringLiteral("X"));
    chart->setText(StyleRows::ChartTitle, layout.italicCol, QStringLiteral("X"));
    chart->setText(StyleRows::ChartTitle, layout.fontSizeCol, QStringLiteral("14"));
    chart->setColor(StyleRows::XAxisTitle, ChartFixture::Navy);
    chart->setText(StyleRows::XAxisTitle, layout.underlineCol, QStringLiteral("X"));
    chart->setText(StyleRows::XAxisTitle, layout.fontNameCol, QStringLiteral("Courier New"));
    kind.BarChart ? Titles(chart->inputs, chart->surface) : Titles1(chart->inputs, chart->surface);
    QCOMPARE(chart->recorder.lines(),
             (QStringList{
                 print(5235, 150, QStringLiteral("Sales"), QStringLiteral("Arial 14 bold italic"),
                       QStringLiteral("0x000000FF")),
                 print(4835, 6000, QStringLiteral("Month"),
                       QStringLiteral("Courier New 8 underline"), QStringLiteral("0x00800000"))}));
}

void tst_ChartTitles::emptyNameKeepsTheFontInForce()
{
    auto chart = ChartFixture::exampleA(LineKind);
    chart->setText(StyleRows::ChartTitle, StyleLayout::line().fontNameCol,
                   QStringLiteral("Times New Roman"));
    chart->setText(StyleRows::ChartTitle, StyleLayout::line().fontSizeCol, QStringLiteral("12"));
    // Titles1 prints the chart title first. With name and size empty, the X title has nothing of
    // its own to set and takes over Times New Roman 12 from that print.
    chart->setText(StyleRows::XAxisTitle, StyleLayout::line().fontNameCol, QString());
    chart->setText(StyleRows::XAxisTitle, StyleLayout::line().fontSizeCol, QString());
    Titles1(chart->inputs, chart->surface);
    const std::vector<DrawOperation> &operations = chart->recorder.operations();
    QCOMPARE(operations[1].fontName, QStringLiteral("Times New Roman"));
    QCOMPARE(operations[1].fontSize, 12.0);
}

// The first letter's top is 2967.5 - 95 * letters, rounded with halves to even: five letters give
// 2492.5 and so 2492, four give 2587.5 and so 2588. Each further letter is 22 twips lower per
// point of font size, 176 at size 8 and 264 at size 12. The size does not affect the start, so
// larger text grows downwards only.
void tst_ChartTitles::yTitleLetters_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("tops");
    QTest::newRow("one letter") << "U"
                                << "8" << QList<int>{2872};
    QTest::newRow("four letters") << "Unit"
                                  << "8" << QList<int>{2588, 2764, 2940, 3116};
    QTest::newRow("five letters: 2492.5 to even")
        << "Units"
        << "8" << QList<int>{2492, 2668, 2844, 3020, 3196};
    QTest::newRow("size 12 advances 264") << "Units"
                                          << "12" << QList<int>{2492, 2756, 3020, 3284, 3548};
    QTest::newRow("size 10 advances 220") << "Ab"
                                          << "10" << QList<int>{2778, 2998};
}

void tst_ChartTitles::yTitleLetters()
{
    QFETCH(QString, title);
    QFETCH(QString, size);
    QFETCH(QList<int>, tops);
    for (ChartKindFlags kind : {BarKind, SquareLineKind}) {
        ChartFixture chart(kind, series(1));
        chart.setText(StyleRows::YAxisTitle, 1, title);
        chart.setText(StyleRows::YAxisTitle, chart.layout().fontSizeCol, size);
        chart.setText(StyleRows::YAxisTitle, chart.layout().boldCol, QStringLiteral("X"));
        kind.BarChart ? YTitle(chart.inputs, chart.surface) : YTitle1(chart.inputs, chart.surface);
        QStringList expected;
        // Each letter is a print of its own, all at x 200, with the same font and colour.
        for (int i = 0; i < tops.size(); ++i)
            expected << print(200, tops[i], title.mid(i, 1),
                              QStringLiteral("Arial %1 bold").arg(size),
                              QStringLiteral("0x00000000"));
        QCOMPARE(chart.recorder.lines(), expected);
    }
}

void tst_ChartTitles::yTitleWithoutSizeUsesEight()
{
    ChartFixture chart(BarKind, series(1));
    chart.setText(StyleRows::YAxisTitle, 1, QStringLiteral("Units"));
    chart.setText(StyleRows::YAxisTitle, StyleLayout::bar().fontSizeCol, QString());
    // The 14 belongs to another row and must not be picked up. At that size the second letter
    // would be at 2492 + 308 = 2800 instead of 2492 + 176 = 2668.
    chart.setText(StyleRows::ChartTitle, StyleLayout::bar().fontSizeCol, QStringLiteral("14"));
    YTitle(chart.inputs, chart.surface);
    const std::vector<DrawOperation> &operations = chart.recorder.operations();
    QCOMPARE(operations[0].fontSize, 8.0);
    QCOMPARE(operations[1].y1, 2668.0);
}

void tst_ChartTitles::emptyYTitlePrintsNothing()
{
    ChartFixture chart(LineKind, series(1));
    chart.setText(StyleRows::YAxisTitle, 1, QString());
    // With neither a letter nor a size the routine must end quietly, without even an empty print,
    // unlike the other two titles.
    chart.setText(StyleRows::YAxisTitle, StyleLayout::line().fontSizeCol, QString());
    YTitle1(chart.inputs, chart.surface);
    QVERIFY(chart.recorder.operations().empty());
}

// Entries share 1300 twips from 6200 down, each of 1300 / count rounded with halves to even: 433
// for three, 162 for eight. A name is printed 100 above the middle of its entry, so for three the
// first is at 6200 + 216.5 - 100 = 6316.5. Rounding down leaves a rest at the bottom: 6200 + 8 *
// 162 = 7496 and not 7500.
void tst_ChartTitles::legendEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<double>>("nameTops");
    QTest::addColumn<int>("lastBottom");
    QTest::newRow("1") << 1 << QList<int>{6200} << QList<double>{6750} << 7500;
    QTest::newRow("2") << 2 << QList<int>{6200, 6850} << QList<double>{6425, 7075} << 7500;
    QTest::newRow("3: entries of 433")
        << 3 << QList<int>{6200, 6633, 7066} << QList<double>{6316.5, 6749.5, 7182.5} << 7499;
    QTest::newRow("8: 162.5 to even")
        << 8 << QList<int>{6200, 6362} << QList<double>{6181, 6343} << 7496;
    QTest::newRow("25") << 25 << QList<int>{6200, 6252} << QList<double>{6126, 6178} << 7500;
}

void tst_ChartTitles::legendEntries()
{
    QFETCH(int, count);
    QFETCH(QList<int>, tops);
    QFETCH(QList<double>, nameTops);
    QFETCH(int, lastBottom);
    for (ChartKindFlags kind : {BarKind, CircleLineKind}) {
        ChartFixture chart(kind, series(count));
        kind.BarChart ? Legend(chart.inputs, chart.surface) : Legend1(chart.inputs, chart.surface);
        QList<double> swatchTops;
        QList<double> printTops;
        double bottom = 0;
        for (const DrawOperation &operation : chart.recorder.operations()) {
            // Only swatches are filled boxes; the legend's frame and the swatch outlines are plain
            // boxes, so this kind gives one top per entry.
            if (operation.kind == DrawOperation::Kind::FilledBox) {
                swatchTops << operation.y1;
                bottom = operation.y2;
            }
            if (operation.kind == DrawOperation::Kind::Print)
                printTops << operation.y1;
        }
        QCOMPARE(swatchTops.size(), count);
        QCOMPARE(printTops.size(), count);
        // The lists hold at most the first few tops. The bottom of the last swatch, compared
        // afterwards, covers the remaining entries.
        for (int k = 0; k < tops.size(); ++k) {
            QCOMPARE(swatchTops[k], double(tops[k]));
            QCOMPARE(printTops[k], nameTops[k]);
        }
        QCOMPARE(bottom, double(lastBottom));
    }
}

void tst_ChartTitles::barLegendOfExampleA()
{
    auto chart = ChartFixture::exampleA(BarKind);
    // The border colour is used for the legend's frame and for the names, but the swatch outlines
    // stay black.
    chart->setColor(StyleRows::BorderAndGridLines, ChartFixture::Navy);
    Legend(chart->inputs, chart->surface);
    const QString font = QStringLiteral("Arial 8 bold");
    QCOMPARE(
        chart->recorder.lines(),
        (QStringList{
            QStringLiteral("Box 7600,6100 11500,7600 color 0x00800000 width 4 fill 1/0x00000000"),
            QStringLiteral("FilledBox 7700,6200 8500,6850 color 0x00FF0000 width 4"),
            QStringLiteral("Box 7700,6200 8500,6850 color 0x0000FFFF width 1 fill 4/0x0000FFFF"),
            QStringLiteral("Box 7700,6200 8500,6850 color 0x00000000 width 2 fill 1/0x0000FFFF"),
            print(8700, 6425, QStringLiteral("North"), font, QStringLiteral("0x00800000")),
            QStringLiteral("FilledBox 7700,6850 8500,7500 color 0x000000FF width 2"),
            QStringLiteral("Box 7700,6850 8500,7500 color 0x00000000 width 1 fill 1/0x00000000"),
            QStringLiteral("Box 7700,6850 8500,7500 color 0x00000000 width 2 fill 1/0x00000000"),
            print(8700, 7075, QStringLiteral("South"), font, QStringLiteral("0x00800000")),
        }));
}

void tst_ChartTitles::lineLegend()
{
    auto chart = ChartFixture::exampleA(LineKind);
    // The line legend counts the series list, not the data rows.
    chart->inputs.seriesNames.removeLast();
    Legend1(chart->inputs, chart->surface);
    QCOMPARE(
        chart->recorder.lines(),
        (QStringList{
            QStringLiteral("Box 7600,6100 11500,7600 color 0x00000000 width 4 fill 1/0x00000000"),
            QStringLiteral("FilledBox 7700,6200 8500,7500 color 0x00FF0000 width 4"),
            QStringLiteral("Box 7700,6200 8500,7500 color 0x00000000 width 3 fill 1/0x00000000"),
            print(8700, 6750, QStringLiteral("North"), QStringLiteral("Arial 8 bold"),
                  QStringLiteral("0x00000000")),
        }));
}

QTEST_MAIN(tst_ChartTitles)
#include "tst_charttitles.moc"
