/*
 * Checks how finishChart turns the inputs of a ChartFixture into a stored definition or an error
 * text. The tests mostly follow one path: build a fixture, change a few cells, finish it on top of
 * an earlier definition, then compare the result or the message. Where the picture matters,
 * drawChart is called as well, since finishing and drawing are separate steps on the same inputs.
 * The last test carries a definition and its picture through a workbook file.
 */
#include "chartfixture.h"
#include "core/chart/chartfinish.h"
#include "core/chart/chartrenderer.h"
#include "core/common/cellname.h"
#include "core/document/griddocument.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Finish's definition of a chart: what it stores, what it refuses, and the
// chart kept through Save and Open.
namespace {

// The numbers of example A without its names, titles and colours, for tests that need the
// fixture's plain defaults around them.
QList<QStringList> exampleAData()
{
    return {{QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("347")},
            {QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("300")}};
}

// The title style that results when a test sets only the text: Arial, 8 and colour 0, with bold,
// underline and italic left as a new TitleStyle has them. The font name and size must match what
// the ChartFixture constructor writes.
TitleStyle defaultTitle(const QString &text)
{
    TitleStyle title;
    title.Text = text;
    title.FontName = QStringLiteral("Arial");
    title.FontSize = 8;
    title.Color = 0;
    return title;
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase before the tests and
// cleanupTestCase after them. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row.
class tst_ChartFinish : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exampleA_data();
    void exampleA();
    void wholeNumbers_data();
    void wholeNumbers();
    void refusedCells_data();
    void refusedCells();
    void headingRowOfWordsIsRefused();
    void tooManySeriesIsRefused();
    void titleStylesReplaceTheEarlierChart();
    void elementsBeyondTheCountsKeepTheirContents();
    void yTitleSizeDefaultsToEight();
    void titleSizesAreKeptAsDrawn_data();
    void titleSizesAreKeptAsDrawn();
    void sheetCellNames_data();
    void sheetCellNames();
    void newChartErasesAnOpenedPicture();
    void saveAndOpenKeepTheChart();
};

// Finish reads currency and percent texts by the default locale, so it is pinned here; otherwise
// rows such as "$850.00" would pass or fail with the machine's settings.
void tst_ChartFinish::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void tst_ChartFinish::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

// Circle and square markers both end as LineWithMarkers, so the stored type alone can't tell them
// apart. Without a flag the result is LineWithMarkers too.
void tst_ChartFinish::exampleA_data()
{
    QTest::addColumn<ChartKindFlags>("kind");
    QTest::addColumn<ChartType>("type");
    QTest::newRow("bar") << BarKind << ChartType::Bar;
    QTest::newRow("line") << LineKind << ChartType::Line;
    QTest::newRow("circle line") << CircleLineKind << ChartType::LineWithMarkers;
    QTest::newRow("square line") << SquareLineKind << ChartType::LineWithMarkers;
    QTest::newRow("no kind, styles from the line layout")
        << ChartKindFlags{} << ChartType::LineWithMarkers;
}

void tst_ChartFinish::exampleA()
{
    QFETCH(ChartKindFlags, kind);
    QFETCH(ChartType, type);
    auto chart = ChartFixture::exampleA(kind);
    const FinishedChart finished =
        finishChart(chart->inputs, SheetOrigin{2, 2}, ChartDefinition::startupState());
    // Stops the test before the optional is dereferenced below, and shows the refusal text as the
    // reason.
    QVERIFY2(finished.definition, qPrintable(finished.error));
    // Starting from the same state that was passed to finishChart makes the comparison cover
    // untouched elements too: whatever isn't set below must come out unchanged.
    ChartDefinition expected = ChartDefinition::startupState();
    expected.DataRowCount = 2;
    expected.DataColCount = 3;
    // Stored arrays count from 1, series first and category second, so Values[2][3] is the third
    // value of South.
    expected.Values[1][1] = 100;
    expected.Values[1][2] = 200;
    expected.Values[1][3] = 347;
    expected.Values[2][1] = 50;
    expected.Values[2][2] = 0;
    expected.Values[2][3] = 300;
    expected.CategoryTitleCount = 3;
    expected.CategoryTitles[1] = QStringLiteral("Jan");
    expected.CategoryTitles[2] = QStringLiteral("Feb");
    expected.CategoryTitles[3] = QStringLiteral("Mar");
    expected.SeriesNameCount = 2;
    expected.SeriesNames[1] = QStringLiteral("North");
    expected.SeriesNames[2] = QStringLiteral("South");
    expected.ExcelChartType = type;
    expected.TitleStyles[1] = defaultTitle(QStringLiteral("Sales"));
    expected.TitleStyles[2] = defaultTitle(QStringLiteral("Month"));
    expected.TitleStyles[3] = defaultTitle(QStringLiteral("Units"));
    QCOMPARE(*finished.definition, expected);
    QVERIFY(finished.error.isEmpty());
}

// Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The range is checked after
// rounding, which is why -2147483648.5 is accepted as the least int.
void tst_ChartFinish::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("12.5 to even") << "12.5" << 12;
    QTest::newRow("13.5 to even") << "13.5" << 14;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("-0.5") << "-0.5" << 0;
    QTest::newRow("least") << "-2147483648.5" << std::numeric_limits<int>::min();
    QTest::newRow("greatest") << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("exponent") << "1e3" << 1000;
    // The currency and percent forms of the user's locale, here the C locale.
    QTest::newRow("amount") << "$850.00" << 850;
    // Grouping commas are accepted within a currency amount, although refusedCells_data has a
    // plain "1,000" refused.
    QTest::newRow("grouped amount") << "$1,100.00" << 1100;
    QTest::newRow("amount to even") << "$5.50" << 6;
    QTest::newRow("amount without cents") << "$5" << 5;
    // Parentheses mean a negative amount; 1430.50 then rounds to the even 1430, giving -1430.
    QTest::newRow("negative amount") << "($1,430.50)" << -1430;
    // A percent text keeps the number in front of the sign and isn't divided by 100: 12.50%
    // becomes 12.5 and rounds to 12.
    QTest::newRow("percent") << "12.50%" << 12;
    QTest::newRow("percent without decimals") << "50%" << 50;
    QTest::newRow("negative percent") << " -13.50% " << -14;
}

void tst_ChartFinish::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // One series with two categories; the tested text is the second, so it is read back from
    // Values[1][2].
    ChartFixture chart(BarKind, {{QStringLiteral("1"), text}});
    const FinishedChart finished =
        finishChart(chart.inputs, SheetOrigin{}, ChartDefinition::startupState());
    QVERIFY2(finished.definition, qPrintable(finished.error));
    QCOMPARE(finished.definition->Values[1][2], value);
}

// Three kinds of refusal with their exact wording. A cell of blanks counts as empty, and the
// not-whole and outside messages quote the cell's text.
void tst_ChartFinish::refusedCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString notWhole =
        QStringLiteral("The chart was not finished: cell C4 holds \"%1\", which is not a whole "
                       "number.");
    const QString outside =
        QStringLiteral("The chart was not finished: cell C4 holds \"%1\", which "
                       "is outside -2147483648 to 2147483647.");
    const QString empty = QStringLiteral("The chart was not finished: cell C4 is empty. Every cell "
                                         "of the chart's data must hold a whole number.");
    QTest::newRow("empty") << "" << empty;
    QTest::newRow("blanks only") << "   " << empty;
    // A number followed by other text is refused rather than cut short, and so are a doubled
    // percent sign and a currency sign combined with a percent sign.
    for (const char *text : {"abc", "12abc", "$", "5%%", "$5.00%", "1,000"})
        QTest::newRow(text) << text << notWhole.arg(QString::fromLatin1(text));
    // The first two miss the int range by one. 1e400 is too large even for a double, yet must be
    // reported as outside the range and not as something that isn't a number.
    for (const char *text : {"2147483648", "-2147483649", "1e400", "-1e400"})
        QTest::newRow(text) << text << outside.arg(QString::fromLatin1(text));
}

void tst_ChartFinish::refusedCells()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The block was copied from B3: data cell (2, 2) is sheet cell C4.
    ChartFixture chart(BarKind,
                       {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), text}});
    const FinishedChart finished =
        finishChart(chart.inputs, SheetOrigin{3, 2}, ChartDefinition::startupState());
    QVERIFY(!finished.definition);
    QCOMPARE(finished.error, message);
}

// Column headings copied along with the data aren't skipped. Both cells of the first row are
// words, and the message names the leftmost: data cell (1, 1) with origin row 3, column 2 is B3.
void tst_ChartFinish::headingRowOfWordsIsRefused()
{
    ChartFixture chart(LineKind, {{QStringLiteral("Sales"), QStringLiteral("Costs")},
                                  {QStringLiteral("10"), QStringLiteral("20")}});
    const FinishedChart finished =
        finishChart(chart.inputs, SheetOrigin{3, 2}, ChartDefinition::startupState());
    QVERIFY(!finished.definition);
    QCOMPARE(finished.error,
             QStringLiteral("The chart was not finished: cell B3 holds \"Sales\", which is not a "
                            "whole number."));
}

void tst_ChartFinish::tooManySeriesIsRefused()
{
    // 27 series of one valid cell each, one above the limit, so the count is the only ground for
    // refusal.
    ChartFixture chart(BarKind, QList<QStringList>(27, QStringList{QStringLiteral("1")}));
    const FinishedChart finished =
        finishChart(chart.inputs, SheetOrigin{}, ChartDefinition::startupState());
    QVERIFY(!finished.definition);
    QCOMPARE(finished.error, QStringLiteral("The chart was not finished: a chart holds at most 26 "
                                            "series and 26 categories."));
}

// Title styles come from the style grid alone. The earlier chart has all its attributes on and
// colour 255, so anything carried over from it would show in the comparisons.
void tst_ChartFinish::titleStylesReplaceTheEarlierChart()
{
    ChartDefinition earlier = ChartDefinition::startupState();
    for (TitleStyle &title : earlier.TitleStyles) {
        title.Bold = title.Underline = title.Italic = true;
        title.Color = 255;
    }
    earlier.ExcelChartType = ChartType::Line;
    // The two kinds may keep an attribute in different columns, so the italic cell is found
    // through the fixture's layout.
    for (ChartKindFlags kind : {BarKind, LineKind}) {
        ChartFixture chart(kind, exampleAData());
        chart.setColor(StyleRows::XAxisTitle, ChartFixture::White);
        // An "X" in the attribute's cell switches it on; titles without one must come out with it
        // off.
        chart.setText(StyleRows::YAxisTitle, chart.layout().italicCol, QStringLiteral("X"));
        const FinishedChart finished = finishChart(chart.inputs, SheetOrigin{}, earlier);
        QVERIFY(finished.definition);
        const auto &titles = finished.definition->TitleStyles;
        QCOMPARE(titles[1].Bold, false);
        QCOMPARE(titles[1].Underline, false);
        QCOMPARE(titles[1].Italic, false);
        QCOMPARE(titles[1].Color, StoredNumber<std::int32_t>(0));
        // 16777215 is 0x00FFFFFF, the White set above.
        QCOMPARE(titles[2].Color, StoredNumber<std::int32_t>(16777215));
        QCOMPARE(titles[3].Italic, true);
        QCOMPARE(titles[3].Bold, false);
    }
}

// Finishing overwrites only the block in use. With two series of three categories, Values[3][4]
// stays 99 and the third name stays West although the count drops from 3 to 2, so a reader of the
// definition has to go by the counts.
void tst_ChartFinish::elementsBeyondTheCountsKeepTheirContents()
{
    ChartDefinition earlier = ChartDefinition::startupState();
    earlier.Values[3][4] = 99;
    earlier.Values[1][1] = 5;
    earlier.SeriesNameCount = 3;
    earlier.SeriesNames[3] = QStringLiteral("West");
    earlier.CategoryTitles[4] = QStringLiteral("Apr");
    ChartFixture chart(BarKind, exampleAData());
    const FinishedChart finished = finishChart(chart.inputs, SheetOrigin{}, earlier);
    QVERIFY(finished.definition);
    QCOMPARE(finished.definition->Values[1][1], 100);
    QCOMPARE(finished.definition->Values[3][4], 99);
    QCOMPARE(finished.definition->SeriesNameCount, 2);
    QCOMPARE(finished.definition->SeriesNames[3], QStringLiteral("West"));
    QCOMPARE(finished.definition->CategoryTitles[4], QStringLiteral("Apr"));
}

// Both axis titles have their size cell emptied, but only the Y title falls back to 8.
void tst_ChartFinish::yTitleSizeDefaultsToEight()
{
    ChartFixture chart(BarKind, exampleAData());
    chart.setText(StyleRows::YAxisTitle, 1, QStringLiteral("Units"));
    chart.setText(StyleRows::YAxisTitle, StyleLayout::bar().fontSizeCol, QString());
    chart.setText(StyleRows::XAxisTitle, StyleLayout::bar().fontSizeCol, QString());
    const FinishedChart finished =
        finishChart(chart.inputs, SheetOrigin{}, ChartDefinition::startupState());
    QVERIFY(finished.definition);
    QCOMPARE(finished.definition->TitleStyles[3].FontSize, std::optional(StoredNumber<double>(8)));
    // An empty size cell gives a size that is set but holds no number.
    QCOMPARE(finished.definition->TitleStyles[2].FontSize, std::optional(StoredNumber<double>()));
}

// A size cell keeps the size the title was drawn in: none for an empty
// cell, else the number its text starts with.
void tst_ChartFinish::titleSizesAreKeptAsDrawn_data()
{
    QTest::addColumn<QString>("cell");
    // An empty optional stands for a stored size without a number. It is wrapped again in the
    // comparison, because the definition's FontSize is itself optional and must be set in each
    // row.
    QTest::addColumn<std::optional<double>>("points");
    QTest::newRow("the default 8") << "8" << std::optional(8.0);
    QTest::newRow("15 of the size box") << "15" << std::optional(15.0);
    QTest::newRow("empty") << "" << std::optional<double>();
    QTest::newRow("with a unit") << "12pt" << std::optional(12.0);
}

void tst_ChartFinish::titleSizesAreKeptAsDrawn()
{
    QFETCH(QString, cell);
    QFETCH(std::optional<double>, points);
    for (ChartKindFlags kind : {BarKind, LineKind}) {
        // Example A is needed here because its title text, Sales, is what the recorded drawing is
        // searched for.
        auto chart = ChartFixture::exampleA(kind);
        chart->setText(StyleRows::ChartTitle, chart->layout().fontSizeCol, cell);
        const FinishedChart finished =
            finishChart(chart->inputs, SheetOrigin{}, ChartDefinition::startupState());
        QVERIFY(finished.definition);
        QCOMPARE(finished.definition->TitleStyles[1].FontSize,
                 std::optional(StoredNumber<double>(points)));
        // The title was drawn in that size; without one, in the titles' 8.
        drawChart(chart->inputs);
        const auto &operations = chart->recorder.operations();
        const auto title = std::find_if(operations.begin(), operations.end(), [](const auto &op) {
            return op.kind == DrawOperation::Kind::Print && op.text == u"Sales";
        });
        // Must precede the use of title, which would otherwise dereference the end iterator when
        // no such text was printed.
        QVERIFY(title != operations.end());
        QCOMPARE(title->fontSize, points.value_or(8));
    }
}

// Columns count from 1 and letters have no zero: 26 is Z and 27 carries over to AA.
void tst_ChartFinish::sheetCellNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("name");
    QTest::newRow("B3") << 3 << 2 << "B3";
    QTest::newRow("A1") << 1 << 1 << "A1";
    QTest::newRow("Y25") << 25 << 25 << "Y25";
    QTest::newRow("Z1") << 1 << 26 << "Z1";
    QTest::newRow("AA1") << 1 << 27 << "AA1";
}

void tst_ChartFinish::sheetCellNames()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, name);
    QCOMPARE(cellName(row, col), name);
}

void tst_ChartFinish::newChartErasesAnOpenedPicture()
{
    // An opened picture of an earlier chart in green under the new drawing:
    // the new chart comes out exactly as on an empty picture.
    for (ChartKindFlags kind : {BarKind, SquareLineKind}) {
        auto fresh = ChartFixture::exampleA(kind);
        drawChart(fresh->inputs);
        auto reused = ChartFixture::exampleA(kind);
        // The old picture takes the size of the surface's own image, so green could show anywhere
        // that the new drawing leaves unpainted.
        QImage old(fresh->surface.Image().size(), QImage::Format_RGB32);
        old.fill(Qt::green);
        reused->surface.setPicture(old);
        drawChart(reused->inputs);
        QCOMPARE(reused->surface.Image(), fresh->surface.Image());
    }
}

void tst_ChartFinish::saveAndOpenKeepTheChart()
{
    auto chart = ChartFixture::exampleA(BarKind);
    const FinishedChart finished =
        finishChart(chart->inputs, SheetOrigin{}, ChartDefinition::startupState());
    QVERIFY(finished.definition);
    // Finishing yields only the definition; the picture saved further down exists only once this
    // has drawn it.
    drawChart(chart->inputs);

    std::array<GridData, 4> sheets{GridData(26, 26), GridData(26, 26), GridData(26, 26),
                                   GridData(26, 26)};
    std::array<ChartDefinition, 4> charts;
    charts.fill(ChartDefinition::startupState());
    // The chart sits at index 2, between sheets without one, so a definition, flag or picture
    // stored under the wrong index would be noticed.
    charts[2] = *finished.definition;
    const std::array<bool, 4> flags{false, false, true, false};
    std::array<QImage, 4> images;
    images[2] = chart->surface.Image();
    // The folder is deleted with this object, so it has to outlive both the save and the open.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.grd"));
    QString error;
    QVERIFY2(saveWorkbook(path, sheets, charts, flags, images, {}, &error), qPrintable(error));

    // Start-up definitions are passed in as the previous state, so the finished chart found at
    // index 2 afterwards can only have come from the file.
    std::array<ChartDefinition, 4> previous;
    previous.fill(ChartDefinition::startupState());
    const std::optional<WorkbookContent> opened = openWorkbook(path, previous, {}, &error);
    QVERIFY2(opened, qPrintable(error));
    QCOMPARE(opened->SheetHasChart, flags);
    QCOMPARE(opened->Charts[2], *finished.definition);
    // The picture read back is put on a surface of the fixture's size, so that both sides of the
    // comparison are images taken from a Surface.
    Surface reopened(11640, 7735);
    reopened.setPicture(opened->ChartPictures[2]);
    QCOMPARE(reopened.Image(), chart->surface.Image());
}

// Supplies main(). The .moc include below is needed because the Q_OBJECT class is declared in this
// source file rather than in a header.
QTEST_MAIN(tst_ChartFinish)
#include "tst_chartfinish.moc"
