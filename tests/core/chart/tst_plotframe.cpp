/*
 * Draws small charts on a fixture's surface and compares the recorded drawing operations, and the
 * returned PlotScale, with fixed numbers. PreviewGraph or PreviewGraph2 runs first: it draws
 * frame, grid and ticks and returns the category step and axis maximum. DataPrint then needs that
 * scale to print the category names and value labels, and returns a scale that carries the scale
 * top and category counter. Operations are compared as text lines, so a change in rounding,
 * coordinates, colour or order fails a test. Every test builds its own chart, so no state passes
 * between them.
 */
#include "chartfixture.h"
#include "core/chart/plotframe.h"

#include <QTest>

// The frame, ticks, grid lines, labels and scale of PreviewGraph,
// PreviewGraph2 and DataPrint, as the operations they record.
namespace {

// Spells a line as the recorder does, with the colour already in its hex form, so that expected
// and recorded operations compare as plain strings.
QString line(int x1, int y1, int x2, int y2, const QString &color, int width)
{
    return QStringLiteral("Line %1,%2 %3,%4 color %5 width %6")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(color)
        .arg(width);
}

// Picks operations by pen width, which tells category ticks (3) from value ticks (4). The blank
// before the number is part of the match, so asking for 3 does not pick 13. Boxes end in their
// fill and are never picked.
QStringList linesOfWidth(const QStringList &lines, int width)
{
    QStringList result;
    for (const QString &text : lines)
        if (text.endsWith(QStringLiteral(" width %1").arg(width)))
            result << text;
    return result;
}

// Makes a data grid of a single row, in which each value stands for one category.
QList<QStringList> oneRow(const QStringList &values)
{
    return {values};
}

QStringList texts(int count, const QString &text)
{
    return QStringList(count, text);
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with its _data slot. QFETCH must
// name a column with exactly the type given to addColumn.
class tst_PlotFrame : public QObject {
    Q_OBJECT

private slots:
    void frameOperations_data();
    void frameOperations();
    void categoryTicks_data();
    void categoryTicks();
    void axisMaximum_data();
    void axisMaximum();
    void runningMaximum_data();
    void runningMaximum();
    void valueLabels_data();
    void valueLabels();
    void categoryLabels();
    void categoryLabelsOfEightLetters_data();
    void categoryLabelsOfEightLetters();
    void noCategories();
};

void tst_PlotFrame::frameOperations_data()
{
    QTest::addColumn<ChartKindFlags>("kind");
    QTest::newRow("bar layout, PreviewGraph") << BarKind;
    QTest::newRow("line layout, PreviewGraph2") << LineKind;
}

void tst_PlotFrame::frameOperations()
{
    QFETCH(ChartKindFlags, kind);
    auto chart = ChartFixture::exampleA(kind);
    chart->setColor(StyleRows::Background, ChartFixture::Yellow);
    chart->setColor(StyleRows::BorderAndGridLines, ChartFixture::Navy);
    chart->setColor(StyleRows::InsideBackground, ChartFixture::Grey);
    // Both layouts must draw the same frame, so one expected list serves both rows and only the
    // called function differs.
    const PlotScale scale = kind.BarChart ? PreviewGraph(chart->inputs, chart->surface)
                                          : PreviewGraph2(chart->inputs, chart->surface);
    // The plot is 11515 - 1400 = 10115 wide, and 10115 / 3 = 3371.67 rounds to 3372.
    QCOMPARE(scale.CategoryStep, 3372);
    QCOMPARE(scale.DataMaximum, 347);
    QCOMPARE(scale.AxisMaximum, 400);

    // Order matters, as later operations paint over earlier ones. The first Cls still clears to
    // white because the back colour is set after it. Colours read 0x00BBGGRR, so yellow is
    // 0x0000FFFF.
    QStringList expected{
        QStringLiteral("Cls 0x00FFFFFF"),
        QStringLiteral("BackColor 0x0000FFFF"),
        QStringLiteral("FilledBox 1400,700 11515,5505 color 0x00C0C0C0 width 1"),
    };
    const QString navy = QStringLiteral("0x00800000");
    // Ticks stand at 1400 + k * 3372. The rounded step puts the last at 11516, one past the box's
    // edge at 11515.
    for (int x : {1400, 4772, 8144, 11516})
        expected << line(x, 5500, x, 5800, navy, 3);
    // 24 grid boxes of height 200 end at 5500, 5 short of the plot box's bottom at 5505.
    for (int y = 700; y <= 5300; y += 200)
        expected << QStringLiteral("Box 1400,%1 11515,%2 color %3 width 1 fill 1/0x00000000")
                        .arg(y)
                        .arg(y + 200)
                        .arg(navy);
    // 13 value ticks, one at every second grid line; DataPrint prints as many value labels.
    for (int y = 700; y <= 5500; y += 400)
        expected << line(1200, y, 1400, y, navy, 4);
    expected
        << QStringLiteral("Box 1400,700 11515,5505 color %1 width 4 fill 1/0x00000000").arg(navy);
    QCOMPARE(chart->recorder.lines(), expected);
    // The border colour stays behind as ForeColor for whatever is drawn next.
    QCOMPARE(chart->surface.ForeColor(), ChartFixture::Navy);
}

void tst_PlotFrame::categoryTicks_data()
{
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("firstTicks");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<int>("lastTick");
    // The step is 10115 / categories with halves rounded to even, so 1011.5 gives 1012. The
    // rounding error adds up over the ticks: 25 steps of 405 end at 11525, 26 steps of 389 at
    // 11514. There is one tick more than there are categories.
    QTest::newRow("1") << 1 << 10115 << QList<int>{1400, 11515} << 2 << 11515;
    QTest::newRow("2 (10115 / 2 = 5057.5 to even)")
        << 2 << 5058 << QList<int>{1400, 6458, 11516} << 3 << 11516;
    QTest::newRow("3") << 3 << 3372 << QList<int>{1400, 4772} << 4 << 11516;
    QTest::newRow("10") << 10 << 1012 << QList<int>{1400, 2412} << 11 << 11520;
    QTest::newRow("25") << 25 << 405 << QList<int>{1400, 1805} << 26 << 11525;
    QTest::newRow("26") << 26 << 389 << QList<int>{1400, 1789} << 27 << 11514;
}

void tst_PlotFrame::categoryTicks()
{
    QFETCH(int, categories);
    QFETCH(int, step);
    QFETCH(QList<int>, firstTicks);
    QFETCH(int, tickCount);
    QFETCH(int, lastTick);
    ChartFixture chart(BarKind, oneRow(texts(categories, QStringLiteral("1"))));
    QCOMPARE(PreviewGraph(chart.inputs, chart.surface).CategoryStep, step);
    const QStringList ticks = linesOfWidth(chart.recorder.lines(DrawOperation::Kind::Line), 3);
    QCOMPARE(ticks.size(), tickCount);
    const QString black = QStringLiteral("0x00000000");
    for (int k = 0; k < firstTicks.size(); ++k)
        QCOMPARE(ticks[k], line(firstTicks[k], 5500, firstTicks[k], 5800, black, 3));
    QCOMPARE(ticks.last(), line(lastTick, 5500, lastTick, 5800, black, 3));
}

void tst_PlotFrame::axisMaximum_data()
{
    QTest::addColumn<QString>("value");
    // The three numbers are 64-bit because the axis above the largest 32-bit value, 3000000000, no
    // longer fits an int.
    QTest::addColumn<qint64>("dataMaximum");
    QTest::addColumn<qint64>("axisMaximum");
    QTest::addColumn<qint64>("scaleTop");
    // The axis maximum is the first digit plus one, times the value's power of ten: 347 gives (3 +
    // 1) * 100 = 400, and 100 gives 200. Below 10 it is 10, for 0 too. The scale top is 1.2 times
    // the axis maximum, so 400 gives 480.
    QTest::newRow("0") << "0" << 0LL << 10LL << 12LL;
    QTest::newRow("5") << "5" << 5LL << 10LL << 12LL;
    QTest::newRow("9") << "9" << 9LL << 10LL << 12LL;
    QTest::newRow("10") << "10" << 10LL << 20LL << 24LL;
    QTest::newRow("47") << "47" << 47LL << 50LL << 60LL;
    QTest::newRow("99") << "99" << 99LL << 100LL << 120LL;
    QTest::newRow("100") << "100" << 100LL << 200LL << 240LL;
    QTest::newRow("347") << "347" << 347LL << 400LL << 480LL;
    QTest::newRow("950") << "950" << 950LL << 1000LL << 1200LL;
    QTest::newRow("999") << "999" << 999LL << 1000LL << 1200LL;
    QTest::newRow("1000") << "1000" << 1000LL << 2000LL << 2400LL;
    QTest::newRow("9999") << "9999" << 9999LL << 10000LL << 12000LL;
    QTest::newRow("12345") << "12345" << 12345LL << 20000LL << 24000LL;
    QTest::newRow("5200000") << "5200000" << 5200000LL << 6000000LL << 7200000LL;
    QTest::newRow("9999999") << "9999999" << 9999999LL << 10000000LL << 12000000LL;
    QTest::newRow("15000000") << "15000000" << 15000000LL << 20000000LL << 24000000LL;
    QTest::newRow("25000000") << "25000000" << 25000000LL << 30000000LL << 36000000LL;
    QTest::newRow("1500000000") << "1500000000" << 1500000000LL << 2000000000LL << 2400000000LL;
    QTest::newRow("2147483647") << "2147483647" << 2147483647LL << 3000000000LL << 3600000000LL;
    QTest::newRow("1e300 is limited to 32 bits")
        << "1e300" << 2147483647LL << 3000000000LL << 3600000000LL;
    QTest::newRow("12.5 rounds to even") << "12.5" << 12LL << 20LL << 24LL;
    QTest::newRow("a word reads as 0") << "Sales" << 0LL << 10LL << 12LL;
}

void tst_PlotFrame::axisMaximum()
{
    QFETCH(QString, value);
    QFETCH(qint64, dataMaximum);
    QFETCH(qint64, axisMaximum);
    QFETCH(qint64, scaleTop);
    ChartFixture chart(BarKind, oneRow({value}));
    PlotScale scale = PreviewGraph(chart.inputs, chart.surface);
    QCOMPARE(scale.DataMaximum, dataMaximum);
    QCOMPARE(scale.AxisMaximum, axisMaximum);
    scale = DataPrint(chart.inputs, scale, chart.surface);
    QCOMPARE(scale.ScaleTop, scaleTop);
    const QStringList prints = chart.recorder.lines(DrawOperation::Kind::Print);
    // The last print is the topmost value label. Quotes and blanks are part of the searched text,
    // so 12 is not found inside 112.
    QVERIFY(prints.last().contains(QStringLiteral("\" %1 \"").arg(scaleTop)));
}

void tst_PlotFrame::runningMaximum_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<qint64>("dataMaximum");
    // The maximum is rounded as it is taken and the next value is compared with the rounded one:
    // 12.6 sets 13, which 12.9 does not exceed. It starts from 0, so negative values leave 0.
    QTest::newRow("12.6 then 12.9: 12.9 is not above 13") << QStringList{"12.6", "12.9"} << 13LL;
    QTest::newRow("12.9 then 13.4") << QStringList{"12.9", "13.4"} << 13LL;
    QTest::newRow("only values of 0 or less") << QStringList{"-5", "0", "-0.4"} << 0LL;
    QTest::newRow("blanks and trailing text") << QStringList{" 40 ", "30 apples"} << 40LL;
}

void tst_PlotFrame::runningMaximum()
{
    QFETCH(QStringList, values);
    QFETCH(qint64, dataMaximum);
    ChartFixture chart(LineKind, oneRow(values));
    QCOMPARE(PreviewGraph2(chart.inputs, chart.surface).DataMaximum, dataMaximum);
}

void tst_PlotFrame::valueLabels_data()
{
    QTest::addColumn<QString>("dataMaximum");
    QTest::addColumn<QList<int>>("labelValues"); // n = 0..12, in thousands when large
    QTest::addColumn<QList<int>>("labelLefts");
    QTest::addColumn<int>("unit");
    // Label n is n * axis maximum / 10, here n * 40. The left edge moves with the number of
    // digits: 1000 for one, 950 for two, 850 for three.
    QTest::newRow("347: 0, 40, ..., 480")
        << "347" << QList<int>{0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480}
        << QList<int>{1000, 950, 950, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850} << 1;
    QTest::newRow("950: 0, 100, ..., 1200")
        << "950" << QList<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}
        << QList<int>{1000, 850, 850, 850, 850, 850, 850, 850, 850, 850, 750, 750, 750} << 1;
    QTest::newRow("5: 0, 1, ..., 12")
        << "5" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
        << QList<int>{1000, 1000, 950, 950, 950, 950, 950, 950, 950, 950, 950, 950, 950} << 1;
    QTest::newRow("5200000: 0, 600000, ...")
        << "5200000"
        << QList<int>{0, 600, 1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400, 6000, 6600, 7200}
        << QList<int>{1000, 550, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450, 450} << 1000;
    // The top label 3600000000 does not fit an int, so the table holds thousands and the test
    // multiplies by the unit in 64 bits.
    QTest::newRow("2147483647: nine and ten digits move left")
        << "2147483647" << QList<int>{0,       300000,  600000,  900000,  1200000, 1500000, 1800000,
                                      2100000, 2400000, 2700000, 3000000, 3300000, 3600000}
        << QList<int>{1000, 350, 350, 350, 250, 250, 250, 250, 250, 250, 250, 250, 250} << 1000;
}

void tst_PlotFrame::valueLabels()
{
    QFETCH(QString, dataMaximum);
    QFETCH(QList<int>, labelValues);
    QFETCH(QList<int>, labelLefts);
    QFETCH(int, unit);
    // Two values make two categories, whose names are printed before the 13 value labels; hence
    // the offset of 2 below.
    ChartFixture chart(BarKind, oneRow({dataMaximum, QStringLiteral("1")}));
    DataPrint(chart.inputs, PreviewGraph(chart.inputs, chart.surface), chart.surface);
    const QStringList prints = chart.recorder.lines(DrawOperation::Kind::Print);
    QCOMPARE(prints.size(), 2 + 13);
    for (int n = 0; n < 13; ++n)
        QCOMPARE(prints[2 + n], QStringLiteral("Print %1,%2 \" %3 \" Arial 8 bold color 0x00000000")
                                    .arg(labelLefts[n])
                                    .arg(5400 - 400 * n)
                                    .arg(qint64(labelValues[n]) * unit));
}

void tst_PlotFrame::categoryLabels()
{
    auto chart = ChartFixture::exampleA(BarKind);
    chart->setColor(StyleRows::BorderAndGridLines, ChartFixture::Navy);
    const PlotScale scale =
        DataPrint(chart->inputs, PreviewGraph(chart->inputs, chart->surface), chart->surface);
    QCOMPARE(scale.CategoryCounter, 3);
    const QStringList prints = chart->recorder.lines(DrawOperation::Kind::Print);
    // Jan starts at (1400 + 3372) / 2 + 3 * 48 = 2530, and each further name one step of 3372 to
    // the right.
    QCOMPARE(prints.mid(0, 3),
             (QStringList{
                 QStringLiteral("Print 2530,5600 \"Jan\" Arial 11 bold color 0x00800000"),
                 QStringLiteral("Print 5902,5600 \"Feb\" Arial 11 bold color 0x00800000"),
                 QStringLiteral("Print 9274,5600 \"Mar\" Arial 11 bold color 0x00800000"),
             }));
}

void tst_PlotFrame::categoryLabelsOfEightLetters_data()
{
    QTest::addColumn<int>("categories");
    QTest::addColumn<QList<double>>("lefts");
    // (1400 + 10115) / 2 + 8 * 48 = 6141.5. The half is not rounded away, so positions are
    // compared as doubles.
    QTest::newRow("1 keeps its half") << 1 << QList<double>{6141.5};
    QTest::newRow("2") << 2 << QList<double>{3613, 8671};
    QTest::newRow("3: (1400 + 3372) / 2 + 384") << 3 << QList<double>{2770, 6142, 9514};
    QTest::newRow("4") << 4 << QList<double>{2348.5, 4877.5, 7406.5, 9935.5};
}

void tst_PlotFrame::categoryLabelsOfEightLetters()
{
    QFETCH(int, categories);
    QFETCH(QList<double>, lefts);
    ChartFixture chart(BarKind, oneRow(texts(categories, QStringLiteral("1"))));
    chart.inputs.categoryNames = texts(categories, QStringLiteral("Quarters"));
    DataPrint(chart.inputs, PreviewGraph(chart.inputs, chart.surface), chart.surface);
    QList<double> printed;
    // Font size 11 tells the category names from the value labels, which are printed in size 8.
    for (const DrawOperation &operation : chart.recorder.operations())
        if (operation.kind == DrawOperation::Kind::Print && operation.fontSize == 11) {
            QCOMPARE(operation.y1, 5600.0);
            printed << operation.x1;
        }
    QCOMPARE(printed, lefts);
}

void tst_PlotFrame::noCategories()
{
    // A data grid without categories draws the frame with one tick and no
    // category label, and does not stop.
    ChartFixture chart(BarKind, {QStringList{}});
    const PlotScale scale =
        DataPrint(chart.inputs, PreviewGraph(chart.inputs, chart.surface), chart.surface);
    // With nothing to divide the width by, the step is 0 and just the first tick is drawn. The 13
    // prints are the value labels.
    QCOMPARE(scale.CategoryStep, 0);
    QCOMPARE(linesOfWidth(chart.recorder.lines(DrawOperation::Kind::Line), 3).size(), 1);
    QCOMPARE(chart.recorder.lines(DrawOperation::Kind::Print).size(), 13);
}

// Supplies main(). The moc include below is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(tst_PlotFrame)
#include "tst_plotframe.moc"
