/*
 * Pins down, statement by statement, what a print run asks of the spreadsheet engine, and what is
 * left behind when a statement fails or a chart cannot be used. Typically a test starts the
 * engine, hands a workbook and the checked sheets to printSheets(), and then reads the traces kept
 * by the fixture: the call log, the printed pages and the engine's own workbook. The line builders
 * compose the expected log in the order in which the statements must be made. StartExcel() has to
 * come before printSheets(); tests clear the log in between when only the later statements count.
 */
#include "core/print/printrun.h"
#include "printfixture.h"
#include "recordingfixture.h"

#include <QtTest>

using namespace printfixture;

namespace {

// Keeps the start of each sheet and the end of the transfer. Row progress is dropped, so the first
// and last notes are a sheet's start and the end.
struct NoteObserver final : PrintRunObserver {
    QStringList notes;
    void sheetStarted(int sheet, const QString &caption) override
    {
        notes << QStringLiteral("sheet %1: %2").arg(sheet).arg(caption);
    }
    void transferRow(int) override {}
    void transferEnded() override { notes << "ended"; }
};

// The log of StartExcel(). Only the start that creates the engine has the CreateObject line. With
// three sheets in a new workbook that makes 7 lines: create, add, alerts, count, Delete(3),
// Delete(2) and alerts again; on a running engine it is 6.
QStringList startLines(bool first, int sheetsInNewWorkbook = 3)
{
    QStringList lines;
    if (first)
        lines << R"(CreateObject("Excel.Application") -> ExcelApp)";
    lines << "ExcelApp.Workbooks.Add() -> ExcelWorkbook"
          << "ExcelApp.DisplayAlerts = false"
          << QStringLiteral("ExcelWorkbook.Worksheets.Count -> %1").arg(sheetsInNewWorkbook);
    // Runs from the last index down to 2, so the first sheet is left over; a workbook that begins
    // with one sheet gets no Delete line.
    for (int i = sheetsInNewWorkbook; i >= 2; --i)
        lines << QStringLiteral("ExcelApp.Sheets(%1).Delete()").arg(i);
    lines << "ExcelApp.DisplayAlerts = false";
    return lines;
}

// The statements of CreateChart for the example chart on slot s.
QStringList chartLines(int s)
{
    // The document's sheets 1 to 3 become Sheet4 to Sheet6 in the engine, clear of the name Sheet1
    // that the new workbook keeps.
    const QString sheet = QStringLiteral("Sheet%1").arg(s + 3);
    // These are 51 statements, a number the totals in recordedSequence_data() build on. Categories
    // stand in row 39 from column B, each series in a row below, and column A gets no value; three
    // categories and two series therefore select A39:D41. The quotes belong to the record: the
    // chart type appears as the text "51", the cell values as plain numbers.
    return {
        R"(ExcelApp.ActiveSheet.Range("B39:B39").Select())",
        R"(ExcelSheet.Cells(39,2).Value = "Jan")",
        R"(ExcelSheet.Cells(39,3).Value = "Feb")",
        R"(ExcelSheet.Cells(39,4).Value = "Mar")",
        "ExcelSheet.Cells(40,2).Value = 100",
        "ExcelSheet.Cells(40,3).Value = 200",
        "ExcelSheet.Cells(40,4).Value = 347",
        "ExcelSheet.Cells(41,2).Value = 50",
        "ExcelSheet.Cells(41,3).Value = 0",
        "ExcelSheet.Cells(41,4).Value = 300",
        R"(ExcelSheet.Range("A39:D41").Select())",
        "ExcelApp.Charts.Add()",
        R"(ActiveChart.ChartType = "51")",
        QStringLiteral(R"(ActiveChart.Location(Name:="%1", Where:=2))").arg(sheet),
        "ActiveChart.ChartWizard(PlotBy:=1)",
        "ActiveChart.HasLegend = true",
        "ActiveChart.HasTitle = true",
        R"(ActiveChart.SeriesCollection(1).Name = "North")",
        R"(ActiveChart.SeriesCollection(2).Name = "South")",
        "ActiveChart.HasTitle = true",
        "ActiveChart.Axes(1,1).HasTitle = true",
        "ActiveChart.Axes(2,1).HasTitle = true",
        R"(ActiveChart.ChartTitle.Characters.Text = "Sales")",
        R"(ActiveChart.ChartTitle.Characters.Font.Name = "Arial")",
        R"(ActiveChart.ChartTitle.Characters.Font.Size = "8")",
        R"(ActiveChart.ChartTitle.Characters.Font.Color = "0")",
        "ActiveChart.ChartTitle.Characters.Font.Bold = false",
        "ActiveChart.ChartTitle.Characters.Font.Italic = false",
        "ActiveChart.ChartTitle.Characters.Font.Underline = false",
        R"(ActiveChart.Axes(1,1).AxisTitle.Characters.Text = "Month")",
        R"(ActiveChart.Axes(1).TickLabels.Font.Name = "Arial")",
        R"(ActiveChart.Axes(1).TickLabels.Font.Size = "8")",
        "ActiveChart.Axes(1).TickLabels.Font.Bold = false",
        "ActiveChart.Axes(1).TickLabels.Font.Italic = false",
        "ActiveChart.Axes(1).TickLabels.Font.Underline = false",
        R"(ActiveChart.Axes(1).TickLabels.Font.Color = "0")",
        "ActiveChart.Axes(1).TickLabels.Orientation = -4128",
        R"(ActiveChart.Axes(2,1).AxisTitle.Characters.Font.Name = "Arial")",
        R"(ActiveChart.Axes(2,1).AxisTitle.Characters.Font.Size = "8")",
        "ActiveChart.Axes(2,1).AxisTitle.Characters.Font.Bold = false",
        "ActiveChart.Axes(2,1).AxisTitle.Characters.Font.Italic = false",
        "ActiveChart.Axes(2,1).AxisTitle.Characters.Font.Underline = false",
        R"(ActiveChart.Axes(2,1).AxisTitle.Characters.Font.Color = "0")",
        R"(ActiveChart.Axes(2,1).AxisTitle.Characters.Text = "Units")",
        "ActiveChart.PlotArea.Interior.Color = 12632256",
        "ActiveChart.ChartArea.Interior.Color = 16777215",
        "ExcelSheet.ChartObjects(1).Activate()",
        "ExcelSheet.ChartObjects(1).Left = 0",
        "ExcelSheet.ChartObjects(1).Top = 400",
        "ExcelSheet.ChartObjects(1).Width = 475",
        "ExcelSheet.ChartObjects(1).Height = 260",
    };
}

// The statements for printing fresh sheet s, with the example chart or without.
QStringList sheetLines(int s, bool withChart)
{
    // There are 3 lines here, 11 for each of the 25 x 25 cells and 2 at the end: 3 + 6875 + 2 =
    // 6880. The 51 lines of a chart raise that to 6931.
    QStringList lines{"ExcelApp.Sheets.Add()", "ExcelApp.ActiveSheet -> ExcelSheet",
                      QStringLiteral(R"(ExcelSheet.Name = "Sheet%1")").arg(s + 3)};
    for (int i = 1; i <= 25; ++i) {
        for (int j = 1; j <= 25; ++j) {
            const QString cell = QStringLiteral("ExcelSheet.Cells(%1,%2).").arg(i).arg(j);
            // Every property of a cell is written even when the cell is empty. 16777215 is the
            // white 0x00FFFFFF that freshSheet() sets; the other values are the cell's defaults,
            // so a changed default has to be changed here too.
            lines << cell + R"(Value = "")" << cell + "Interior.Color = 16777215"
                  << cell + "Font.Color = 0" << cell + "Font.Size = 8.25"
                  << cell + R"(Font.Name = "MS Sans Serif")" << cell + "HorizontalAlignment = -4152"
                  << cell + "RowHeight = 10.0" << cell + "ColumnWidth = 10.0"
                  << cell + "Font.Bold = false" << cell + "Font.Italic = false"
                  << cell + "Font.Underline = false";
        }
    }
    if (withChart)
        lines << chartLines(s);
    lines << R"(ExcelApp.ActiveSheet.Range("A1:A1").Select())"
          << "ExcelApp.ActiveSheet.PrintOut(From:=1, To:=1)";
    return lines;
}

// Index 0 stays false, since sheets count from 1.
std::array<bool, 4> checkedSheets(std::initializer_list<int> sheets)
{
    std::array<bool, 4> checked{};
    for (const int s : sheets)
        checked[std::size_t(s)] = true;
    return checked;
}

// The first line that differs, for a readable failure.
QString firstDifference(const QStringList &actual, const QStringList &expected)
{
    // Walks the length both lists share and reports the first differing index, counted from 0.
    // When one list is just the beginning of the other, the two lengths show it.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        // Both texts go into a single arg() call. Put in one after the other, a "%3" inside the
        // first text would be taken for a place marker and replaced.
        if (actual[i] != expected[i])
            return QStringLiteral("line %1: %2 | expected %3").arg(i).arg(actual[i], expected[i]);
    }
    return QStringLiteral("lengths %1 and %2").arg(actual.size()).arg(expected.size());
}

} // namespace

class tst_PrintRun : public QObject {
    Q_OBJECT

private slots:
    void recordedSequence_data();
    void recordedSequence();
    void secondCommandAddsAWorkbookToTheSameEngine();
    void largerNewWorkbookIsCutDownToOneSheet();
    void failureStopsTheRun_data();
    void failureStopsTheRun();
    void unusableChartPrintsNothing_data();
    void unusableChartPrintsNothing();
    void emptyTitleStyleKeepsTheEngineDefault();
    void lostEngineIsStartedAnew();
    void seriesNamesBeyondTheSeriesAreLeftOut();
    void categoriesBeyondZUseProperColumnNames();
};

void tst_PrintRun::recordedSequence_data()
{
    // The checked sheets and charts are given by their numbers in the document, 1 to 3; pages and
    // tab order hold the engine's names, whose numbers are three higher.
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("charts");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<int>("statements");

    QTest::newRow("Sheet2 without a chart")
        << QList<int>{2} << QList<int>{} << QStringList{"Sheet5"} << QStringList{"Sheet5", "Sheet1"}
        << 7 + 6880;
    QTest::newRow("Sheet2 with a chart") << QList<int>{2} << QList<int>{2} << QStringList{"Sheet5"}
                                         << QStringList{"Sheet5", "Sheet1"} << 7 + 6931;
    // The tabs run against the print order, because each added sheet goes in front of the one
    // active before it. The total is 7 + 6931 + 6880 + 6931 = 20749 statements.
    QTest::newRow("All, charts on 1 and 3")
        << QList<int>{1, 2, 3} << QList<int>{1, 3} << QStringList{"Sheet4", "Sheet5", "Sheet6"}
        << QStringList{"Sheet6", "Sheet5", "Sheet4", "Sheet1"} << 7 + 6931 + 6880 + 6931;
}

void tst_PrintRun::recordedSequence()
{
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, charts);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, tabOrder);
    QFETCH(int, statements);

    RecordingFixture fixture;
    WorkbookContent book = freshWorkbook();
    std::array<bool, 4> marks{};
    // The marks carry no order, while the expected lines are joined in the order of the row. A row
    // therefore has to list its sheets rising, the way they are printed.
    for (const int s : checked)
        marks[std::size_t(s)] = true;
    for (const int s : charts) {
        book.SheetHasChart[std::size_t(s)] = true;
        book.Charts[std::size_t(s)] = exampleChart();
    }
    NoteObserver observer;
    QString error;
    QVERIFY2(fixture.run.StartExcel(&error), qPrintable(error));
    QVERIFY(fixture.excelStarted);
    QVERIFY2(fixture.run.printSheets(book, marks, observer, &error), qPrintable(error));

    QStringList expected = startLines(true);
    for (const int s : checked)
        expected << sheetLines(s, charts.contains(s));
    const QStringList &actual = fixture.log->lines();
    // The total is compared before the lines. It is written out in the row and not taken from the
    // builders, so a statement missing from a builder and from the run alike still shows.
    QCOMPARE(actual.size(), statements);
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    QCOMPARE(fixture.pages->printed, pages);
    QCOMPARE(fixture.sheetNames(), tabOrder);
    // The caption uses the document's sheet number and not the engine's name: Sheet2, although the
    // page printed for it is Sheet5.
    QCOMPARE(observer.notes.first(),
             QStringLiteral("sheet %1: Please wait.....while Data is being Transfered from "
                            "Sheet%1 to Print.")
                 .arg(checked.first()));
}

void tst_PrintRun::secondCommandAddsAWorkbookToTheSameEngine()
{
    RecordingFixture fixture;
    NoteObserver observer;
    QString error;
    const WorkbookContent book = freshWorkbook();
    QVERIFY(fixture.run.StartExcel(&error));
    QVERIFY(fixture.run.printSheets(book, checkedSheets({2}), observer, &error));
    // Cleared so that the next comparison sees the second start alone, which has no CreateObject
    // line.
    fixture.log->clear();
    QVERIFY(fixture.run.StartExcel(&error));
    QCOMPARE(fixture.log->lines(), startLines(false));
    QVERIFY(fixture.run.printSheets(book, checkedSheets({2}), observer, &error));
    QCOMPARE(fixture.engines.size(), std::size_t(1));
    // The first workbook stays open beside the second. Each has its own sheets, so the name Sheet5
    // can be used again and is printed twice.
    QCOMPARE(fixture.engines.front()->model().workbooks.size(), std::size_t(2));
    QCOMPARE(fixture.activeWorkbook().name, QStringLiteral("Book2"));
    QCOMPARE(fixture.pages->printed, (QStringList{"Sheet5", "Sheet5"}));
}

// Deleting from the last sheet down leaves exactly the first, whatever the
// number; rising indexes would run past the end after two deletions.
void tst_PrintRun::largerNewWorkbookIsCutDownToOneSheet()
{
    RecordingFixture fixture;
    // Has to be set before StartExcel(), since the factory reads the number when it creates the
    // engine.
    fixture.sheetsInNewWorkbook = 5;
    NoteObserver observer;
    QString error;
    QVERIFY2(fixture.run.StartExcel(&error), qPrintable(error));
    QCOMPARE(fixture.log->lines(), startLines(true, 5));
    QCOMPARE(fixture.sheetNames(), QStringList{"Sheet1"});
    QVERIFY2(fixture.run.printSheets(freshWorkbook(), checkedSheets({2}), observer, &error),
             qPrintable(error));
    // The printed sheet can be called Sheet5 because the workbook's own Sheet5 was among those
    // deleted at the start.
    QCOMPARE(fixture.sheetNames(), (QStringList{"Sheet5", "Sheet1"}));
}

void tst_PrintRun::failureStopsTheRun_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("tabOrder");

    // The occurrence counts matching calls, so the second PrintOut is that of Sheet2. A sheet is
    // added before it is filled and printed, which is why the failing one is among the tabs but
    // not among the pages.
    QTest::newRow("PrintOut of Sheet2")
        << "PrintOut" << 2 << "Printing stopped at Sheet2: the printer refused the job (PrintOut)."
        << QStringList{"Sheet4"} << QStringList{"Sheet5", "Sheet4", "Sheet1"};
    QTest::newRow("PrintOut of Sheet1")
        << "PrintOut" << 1 << "Printing stopped at Sheet1: the printer refused the job (PrintOut)."
        << QStringList{} << QStringList{"Sheet4", "Sheet1"};
    // Only sheets 1 and 3 have charts, so the second Charts.Add belongs to Sheet3. The full stop
    // of the fault text ends up behind the method's name: "refused the job." becomes "refused the
    // job (Add)."
    QTest::newRow("Charts.Add of Sheet3")
        << "Charts.Add" << 2 << "Printing stopped at Sheet3: the printer refused the job (Add)."
        << QStringList{"Sheet4", "Sheet5"} << QStringList{"Sheet6", "Sheet5", "Sheet4", "Sheet1"};
}

void tst_PrintRun::failureStopsTheRun()
{
    QFETCH(QString, failing);
    QFETCH(int, occurrence);
    QFETCH(QString, message);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, tabOrder);

    RecordingFixture fixture;
    NoteObserver observer;
    QString error;
    QVERIFY(fixture.run.StartExcel(&error));
    fixture.log->failAt(failing, "the printer refused the job.", occurrence);
    QVERIFY(!fixture.run.printSheets(workbookWithCharts({1, 3}), checkedSheets({1, 2, 3}), observer,
                                     &error));
    QCOMPARE(error, message);
    QCOMPARE(fixture.pages->printed, pages);
    // Nothing after the failing statement: no later sheet was added.
    QCOMPARE(fixture.sheetNames(), tabOrder);
    // Sheet1 came with the workbook and each other tab from one Sheets.Add(), so there is one call
    // fewer than there are tabs.
    QCOMPARE(fixture.log->lines().count("ExcelApp.Sheets.Add()"), tabOrder.size() - 1);
    // A statement that fails is not logged, so the last line is the one made just before it.
    QVERIFY(!fixture.log->lines().last().contains(failing));
    // The observer is told of the end after a failure too.
    QCOMPARE(observer.notes.last(), QStringLiteral("ended"));
}

void tst_PrintRun::unusableChartPrintsNothing_data()
{
    QTest::addColumn<ChartDefinition>("chart");
    QTest::addColumn<QString>("reason");

    // Each chart below is the example with one thing spoilt, so the reason can only come from
    // that. An unset type is quoted as an empty text, which tells it from a stored 0, while an
    // unset series count is reported as 0.
    ChartDefinition noType = exampleChart(ChartType(0));
    QTest::newRow("type 0") << noType << "its chart type \"0\" is none of 51, 4 and 65";
    ChartDefinition unsetType = exampleChart();
    unsetType.ExcelChartType.reset();
    QTest::newRow("type unset") << unsetType << "its chart type \"\" is none of 51, 4 and 65";
    QTest::newRow("type 52") << exampleChart(ChartType(52))
                             << "its chart type \"52\" is none of 51, 4 and 65";
    ChartDefinition unsetRows = exampleChart();
    unsetRows.DataRowCount.reset();
    QTest::newRow("series unset") << unsetRows << "it has 0 series, not 1 to 26";
    ChartDefinition wide = exampleChart();
    // One more than the upper limit of 26.
    wide.DataColCount = 27;
    QTest::newRow("27 categories") << wide << "it has 27 categories, not 1 to 26";
    ChartDefinition size = exampleChart();
    // A size that holds no number but keeps the word it was read from, which the message then
    // quotes.
    size.TitleStyles[2].FontSize = StoredNumber<double>::fromDocument(std::nullopt, "big", false);
    QTest::newRow("font size a word")
        << size << "the font size \"big\" of the X axis title is no size of 1 to 409 points";
    ChartDefinition color = exampleChart();
    color.TitleStyles[3].Color = -2147483633;
    QTest::newRow("colour a system reference")
        << color << "the colour \"-2147483633\" of the Y axis title is no colour number";
}

void tst_PrintRun::unusableChartPrintsNothing()
{
    QFETCH(ChartDefinition, chart);
    QFETCH(QString, reason);

    RecordingFixture fixture;
    NoteObserver observer;
    QString error;
    QVERIFY(fixture.run.StartExcel(&error));
    // Cleared after the start, so that an empty log later shows that the refused run did not send
    // a single statement.
    fixture.log->clear();
    WorkbookContent book = workbookWithCharts({1});
    // The chart of sheet 1 is usable and sheet 1 would be printed first. That nothing is printed
    // shows that the charts of the checked sheets are examined before the first statement is made.
    book.SheetHasChart[3] = true;
    book.Charts[3] = chart;
    QVERIFY(!fixture.run.printSheets(book, checkedSheets({1, 2, 3}), observer, &error));
    QCOMPARE(error, "The chart of Sheet3 cannot be rebuilt: " + reason + ". Nothing was printed.");
    QVERIFY(fixture.log->lines().isEmpty());
    QVERIFY(fixture.pages->printed.isEmpty());
    // An unchecked sheet's chart is not looked at.
    QVERIFY2(fixture.run.printSheets(book, checkedSheets({2}), observer, &error),
             qPrintable(error));
}

// Documents of other programs leave the X title's font, size and colour
// empty: those calls are not made and the run goes through.
void tst_PrintRun::emptyTitleStyleKeepsTheEngineDefault()
{
    RecordingFixture fixture;
    NoteObserver observer;
    QString error;
    QVERIFY(fixture.run.StartExcel(&error));
    WorkbookContent book = workbookWithCharts({1});
    // Style 2 is the X axis title. Its font, size and colour are what the run sends to the tick
    // labels of axis 1, so those calls are the ones to disappear.
    TitleStyle &x = book.Charts[1].TitleStyles[2];
    x.FontName.reset();
    x.FontSize = StoredNumber<double>();
    x.Color = StoredNumber<std::int32_t>();
    QVERIFY2(fixture.run.printSheets(book, checkedSheets({1}), observer, &error),
             qPrintable(error));
    // The closing dot keeps the Orientation line out. Bold, Italic and Underline are still sent,
    // as only the name, size and colour were emptied.
    const QStringList tickLines = fixture.log->lines().filter("TickLabels.Font.");
    QCOMPARE(tickLines, (QStringList{"ActiveChart.Axes(1).TickLabels.Font.Bold = false",
                                     "ActiveChart.Axes(1).TickLabels.Font.Italic = false",
                                     "ActiveChart.Axes(1).TickLabels.Font.Underline = false"}));
    // Sheet4 is the engine's sheet for the document's sheet 1. Its tick labels must keep the font
    // the engine gave them, which shows that the missing calls were not replaced by empty values.
    const Chart &chart = *fixture.activeWorkbook().findSheet("Sheet4")->chartObjects.at(0).chart;
    QCOMPARE(chart.axes[0].tickFont, (FontStyle{"Calibri", 9}));
}

void tst_PrintRun::lostEngineIsStartedAnew()
{
    RecordingFixture fixture;
    QString error;
    QVERIFY(fixture.run.StartExcel(&error));
    fixture.log->clear();
    // The engine of the first start is still held, so the next Workbooks.Add goes to it and fails.
    // StartExcel() then creates a new engine and makes the call again; the failure strikes once,
    // so this second attempt succeeds.
    fixture.log->failAt("Workbooks.Add", "The remote procedure call failed");
    QVERIFY2(fixture.run.StartExcel(&error), qPrintable(error));
    // The failed call left no line, so the log reads like that of a first start.
    QCOMPARE(fixture.log->lines(), startLines(true));
    QCOMPARE(fixture.engines.size(), std::size_t(2));
    QVERIFY(fixture.excelStarted);

    // A failure of the engine's very first start is reported.
    RecordingFixture other;
    // From here on a new engine would come from the factory of the second fixture, which replaced
    // that of the first. With no earlier engine that could have been lost there is no second
    // attempt: the failure goes to the caller and excelStarted stays false.
    other.log->failAt("Workbooks.Add", "The remote procedure call failed");
    QVERIFY(!other.run.StartExcel(&error));
    QCOMPARE(error, "Printing could not start: The remote procedure call failed (Add).");
    QVERIFY(!other.excelStarted);
}

// A definition naming more series than it holds names only those it holds.
void tst_PrintRun::seriesNamesBeyondTheSeriesAreLeftOut()
{
    RecordingFixture fixture;
    NoteObserver observer;
    QString error;
    QVERIFY(fixture.run.StartExcel(&error));
    WorkbookContent book = workbookWithCharts({1});
    // Three names for two rows of data: a third SeriesCollection statement would address a series
    // the chart does not have.
    book.Charts[1].SeriesNameCount = 3;
    book.Charts[1].SeriesNames[3] = "West";
    QVERIFY2(fixture.run.printSheets(book, checkedSheets({1}), observer, &error),
             qPrintable(error));
    QCOMPARE(fixture.log->lines().filter("SeriesCollection").size(), 2);
}

void tst_PrintRun::categoriesBeyondZUseProperColumnNames()
{
    RecordingFixture fixture;
    NoteObserver observer;
    QString error;
    QVERIFY(fixture.run.StartExcel(&error));
    WorkbookContent book = workbookWithCharts({1});
    // Categories begin in column B, so 26 of them end in column 27, which is AA. Counting 26
    // characters on from "A" would pass "Z" and give "[", which names no column.
    book.Charts[1].DataColCount = 26;
    QVERIFY2(fixture.run.printSheets(book, checkedSheets({1}), observer, &error),
             qPrintable(error));
    QVERIFY(fixture.log->lines().contains(R"(ExcelSheet.Range("A39:AA41").Select())"));
    const Chart &chart = *fixture.activeWorkbook().findSheet("Sheet4")->chartObjects.at(0).chart;
    // Only three category titles are set, yet the chart has 26 categories: the number of data
    // columns decides, not the number of titles.
    QCOMPARE(chartData(chart).categories.size(), 26);
}

QTEST_MAIN(tst_PrintRun)
#include "tst_printrun.moc"
