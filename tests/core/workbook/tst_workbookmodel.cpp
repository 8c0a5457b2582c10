/*
 * Drives a Workbook through its public calls and checks both what it holds afterwards and what it
 * tells its listeners. Signal spies count the announcements, and snapshots taken before and after
 * an operation show what it changed. Documents are written into temporary folders, then opened by
 * a second workbook or over a filled one, so that leftovers of earlier content would show.
 * Failures are collected through an ErrorSink, which the tests read as a text or as a list of
 * messages. Sheets, rows and columns count from 1, which leaves index 0 of the arrays unused.
 */
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/twips.h"
#include "core/document/griddocument.h"
#include "core/engine/seriescolors.h"
#include "core/workbook/workbook.h"
#include "filledworkbook.h"

#include <QFile>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets a WorkbookChange travel in a QVariant, which both the test data columns and the arguments
// kept by QSignalSpy need.
Q_DECLARE_METATYPE(WorkbookChange)

namespace {

using Edit = std::function<void(Workbook &)>;
// An operation that can fail, on a workbook, in a fresh folder.
using Operation = std::function<bool(Workbook &, const QString &folder, const ErrorSink &)>;

// A chart picture of one colour.
QImage filled(QRgb colour)
{
    // The size comes from the workbook's own chart picture, in twips, so that a picture made here
    // can equal the one the workbook shows, size included.
    QImage image(twipsSizeToPixels(Workbook::ChartPictureWidth, Workbook::ChartPictureHeight),
                 QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels until it is filled.
    image.fill(colour);
    return image;
}

} // namespace

// The workbook model on its own, with no window: every change goes through
// it and is announced once, and New, Open and Save act on the whole.
class tst_WorkbookModel : public QObject {
    Q_OBJECT

private slots:
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void sameValueChangesNothing();
    void saveAndOpenGiveTheWorkbookBack();
    void failedOpenChangesNothing();
    void openTakesTheDocumentsCharts_data();
    void openTakesTheDocumentsCharts();
    void failureIsReportedOnce_data();
    void failureIsReportedOnce();
    void lostBitmapIsRedrawn_data();
    void lostBitmapIsRedrawn();
    void newClearsTextsColoursAndSizes();
};

// Each row pairs one edit with the one announcement it must cause: the sheet, the range as top,
// left, bottom, right with a mark for changed sizes, and a mark for the chart.
void tst_WorkbookModel::changesAreAnnounced_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<WorkbookChange>("expected");

    QTest::newRow("text") << Edit([](Workbook &b) {
        b.sheet(2)->setCellField(3, 4, &GridCell::text, QStringLiteral("x"));
    }) << WorkbookChange{2, {{3, 4, 3, 4}, false}, false};
    QTest::newRow("bold") << Edit([](Workbook &b) {
        b.sheet(1)->setCellField(5, 6, &GridCell::bold, true);
    }) << WorkbookChange{1, {{5, 6, 5, 6}, false}, false};
    // A size concerns the whole line, so the range runs from 0 to 25 across the other direction,
    // and the size mark is set.
    QTest::newRow("row height") << Edit([](Workbook &b) { b.sheet(3)->setRowHeight(7, 900); })
                                << WorkbookChange{3, {{7, 0, 7, 25}, true}, false};
    QTest::newRow("column width") << Edit([](Workbook &b) { b.sheet(3)->setColWidth(2, 90); })
                                  << WorkbookChange{3, {{0, 2, 25, 2}, true}, false};
    // The corners 4,3 and 2,1 are announced in order, as 2,1 to 4,3. The range is the whole target
    // of nine cells, although the text fills only two.
    QTest::newRow("paste, corners in any order") << Edit([](Workbook &b) {
        b.sheet(1)->setClipText({4, 3, 2, 1}, QStringLiteral("a\tb"));
    }) << WorkbookChange{1, {{2, 1, 4, 3}, false}, false};
    QTest::newRow("sort") << Edit([](Workbook &b) {
        b.sheet(2)->sortRows({1, 1, 25, 25}, SortOrder::GenericAscending);
    }) << WorkbookChange{2, {{1, 1, 25, 25}, false}, false};
    // A chart change names its sheet but leaves the cell range empty.
    QTest::newRow("chart definition")
        << Edit([](Workbook &b) { b.setChartDefinition(3, ChartDefinition::startupState()); })
        << WorkbookChange{3, {}, true};
    QTest::newRow("chart flag") << Edit([](Workbook &b) { b.setSheetHasChart(1, true); })
                                << WorkbookChange{1, {}, true};
    // Putting back the very same content is still announced, unlike a single cell set to its old
    // value. The default WorkbookChange stands for the whole workbook.
    QTest::newRow("whole workbook")
        << Edit([](Workbook &b) { b.setSnapshot(b.snapshot()); }) << WorkbookChange{};
}

void tst_WorkbookModel::changesAreAnnounced()
{
    QFETCH(Edit, edit);
    QFETCH(WorkbookChange, expected);
    Workbook book;
    // Both spies are connected before the edit, as they record only what is emitted after that.
    QSignalSpy announced(&book, &Workbook::contentChanged);
    QSignalSpy flag(&book, &Workbook::changed);
    edit(book);
    QCOMPARE(announced.count(), 1);
    // The first index picks the emission, the second its argument.
    QCOMPARE(announced.at(0).at(0).value<WorkbookChange>(), expected);
    QVERIFY(book.isChanged());
    QCOMPARE(flag.count(), 1);
    QCOMPARE(flag.at(0).at(0).toBool(), true);
    // A second change keeps the flag raised without raising it again.
    book.sheet(1)->setCellField(1, 1, &GridCell::italic, true);
    QCOMPARE(flag.count(), 1);
}

// Four edits that must have no effect: the same text again, bold switched off where it is not set,
// a row beyond the sheet, and a negative height. None may announce anything or raise the changed
// flag.
void tst_WorkbookModel::sameValueChangesNothing()
{
    Workbook book;
    book.sheet(1)->setCellField(2, 2, &GridCell::text, QStringLiteral("kept"));
    // Setting the text raised the flag; it has to be lowered here or the last check could not
    // pass. The spy comes later for the same reason, so that it misses the preparation.
    book.markUnchanged();
    QSignalSpy announced(&book, &Workbook::contentChanged);
    book.sheet(1)->setCellField(2, 2, &GridCell::text, QStringLiteral("kept"));
    book.sheet(1)->setCellField(2, 2, &GridCell::bold, false);
    book.sheet(1)->setCellField(99, 2, &GridCell::text, QStringLiteral("outside"));
    book.sheet(1)->setRowHeight(3, -5);
    QCOMPARE(announced.count(), 0);
    QVERIFY(!book.isChanged());
}

void tst_WorkbookModel::saveAndOpenGiveTheWorkbookBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    Workbook saved;
    fillWorkbook(saved);
    QList<int> savedSheets;
    QString error;
    QVERIFY2(saved.save(
                 path,
                 [&](int sheet, int) {
                     // The callback may come many times for a sheet, so a number is noted only
                     // when it differs from the last. The list then gives the order of the sheets,
                     // and a sheet visited twice with another in between would appear twice.
                     if (savedSheets.isEmpty() || savedSheets.last() != sheet)
                         savedSheets << sheet;
                 },
                 ErrorSink::keepingIn(error)),
             qPrintable(error));
    QCOMPARE(savedSheets, (QList<int>{1, 2, 3}));
    // A successful save lowers the flag and makes the path the workbook's own.
    QVERIFY(!saved.isChanged());
    QCOMPARE(saved.documentPath(), path);

    Workbook opened;
    opened.setSheetHasChart(3, true); // a chart the document does not have
    opened.chartPicture(3)->setBackColor(0x000000FF);
    // Connected after the two preparing edits, so the single announcement counted below is the one
    // of open().
    QSignalSpy announced(&opened, &Workbook::contentChanged);
    QVERIFY2(opened.open(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    QCOMPARE(announced.count(), 1);
    QVERIFY(announced.at(0).at(0).value<WorkbookChange>().isWhole());
    QVERIFY(!opened.isChanged());
    QCOMPARE(opened.documentPath(), path);

    // The snapshots are compared piece by piece, so a failure points to the sheets, the flags, the
    // chart or the picture.
    const WorkbookContent before = saved.snapshot();
    const WorkbookContent after = opened.snapshot();
    for (std::size_t s = 1; s <= 3; ++s)
        QCOMPARE(after.Sheets[s], before.Sheets[s]);
    QCOMPARE(after.SheetHasChart, before.SheetHasChart);
    // ExcelChartType is optional, and QCOMPARE wants the same type on both sides, hence the
    // wrapped value.
    QCOMPARE(after.Charts[2].ExcelChartType, std::optional(ChartType::Bar));
    QCOMPARE(after.ChartPictures[2], before.ChartPictures[2]);
    // Sheet3 has no chart in the document: no picture either.
    QVERIFY(!opened.sheetHasChart(3));
    QVERIFY(after.ChartPictures[3].isNull());
}

// Tries a file that cannot be parsed and then one that does not exist. Content, flag and path must
// stay as they were, and nothing may be announced.
void tst_WorkbookModel::failedOpenChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.grd");
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("#TRUE#\r\nnot a document\r\n");
    // Closing writes out the buffered bytes; open() reads the file by its path and has to find
    // them there.
    broken.close();

    Workbook book;
    fillWorkbook(book);
    const WorkbookContent before = book.snapshot();
    QSignalSpy announced(&book, &Workbook::contentChanged);
    QString error;
    QVERIFY(!book.open(path, {}, ErrorSink::keepingIn(error)));
    QVERIFY2(error.contains("broken.grd"), qPrintable(error));
    QVERIFY(!book.open(dir.filePath("missing.grd"), {}, ErrorSink::keepingIn(error)));
    // The same string is used for both attempts, so finding the new name shows that the second
    // failure left its own message.
    QVERIFY2(error.contains("missing.grd"), qPrintable(error));
    QCOMPARE(announced.count(), 0);
    QVERIFY(book.snapshot() == before);
    // The flag was up from filling the workbook, and a failed open must not lower it, or the
    // unsaved edits would pass for saved.
    QVERIFY(book.isChanged());
    QVERIFY(book.documentPath().isEmpty());
}

void tst_WorkbookModel::openTakesTheDocumentsCharts_data()
{
    using Flags = std::array<bool, 4>;
    // A sheet without a chart in the document has none afterwards, so that
    // no later save claims the earlier workbook's chart.
    QTest::addColumn<Flags>("flagsBefore");
    // The position in the array is the sheet number: {false, false, true, false} flags sheet 2.
    QTest::addColumn<Flags>("flagsInDocument");
    QTest::newRow("none before, none in the document") << Flags{} << Flags{};
    QTest::newRow("sheet 2 in the document") << Flags{} << Flags{false, false, true, false};
    QTest::newRow("sheet 1 before, sheet 3 in the document")
        << Flags{false, true, false, false} << Flags{false, false, false, true};
    QTest::newRow("all before, none in the document") << Flags{false, true, true, true} << Flags{};
    QTest::newRow("all before, sheet 2 in the document")
        << Flags{false, true, true, true} << Flags{false, false, true, false};
}

// Opens a document over a workbook that has other texts, charts and pictures. Everything is marked
// by origin: "opened" against "before", lines against bars, green pictures against red ones, with
// the sheet number as the shade. A mix-up between workbooks or between sheets therefore shows.
void tst_WorkbookModel::openTakesTheDocumentsCharts()
{
    using Flags = std::array<bool, 4>;
    QFETCH(Flags, flagsBefore);
    QFETCH(Flags, flagsInDocument);

    // The document: sheets, charts and pictures that tell they are its own.
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    WorkbookContent document;
    for (std::size_t s = 1; s <= 3; ++s) {
        document.Sheets[s].cell(1, 1).text = QStringLiteral("opened %1").arg(s);
        document.Charts[s] = ChartDefinition::startupState();
        // All three sheets get a definition, flagged or not; a picture is given only where the
        // flag is set.
        document.Charts[s].ExcelChartType = ChartType::Line;
        if (flagsInDocument[s])
            document.ChartPictures[s] = filled(qRgb(0, int(s), 0));
    }
    QString error;
    // The document is written with saveWorkbook() directly, which takes the flags as an argument,
    // so every combination can be produced without a second Workbook.
    QVERIFY2(saveWorkbook(path, document.Sheets, document.Charts, flagsInDocument,
                          document.ChartPictures, {}, &error),
             qPrintable(error));

    // The workbook it is opened over, with sheets, charts and pictures of its own.
    Workbook book;
    for (int s = 1; s <= 3; ++s) {
        book.sheet(s)->setCellField(1, 1, &GridCell::text, QStringLiteral("before %1").arg(s));
        ChartDefinition chart = ChartDefinition::startupState();
        chart.ExcelChartType = ChartType::Bar;
        book.setChartDefinition(s, chart);
        book.setSheetHasChart(s, flagsBefore[std::size_t(s)]);
        book.chartPicture(s)->setPicture(filled(qRgb(s, 0, 0)));
        book.chartPicture(s)->Image(); // as a shown picture is
    }
    // Reads the document once more on its own, as the expected result. This must happen before
    // book.open(), because it is handed the definitions the workbook has now, and opening replaces
    // them.
    const std::optional<WorkbookContent> read =
        openWorkbook(path, book.chartDefinitions(), {}, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(book.open(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));

    const WorkbookContent after = book.snapshot();
    // An untouched workbook provides the blank picture that an unflagged sheet is compared with.
    const Workbook blank;
    QCOMPARE(after.SheetHasChart, flagsInDocument);
    for (std::size_t s = 1; s <= 3; ++s) {
        QCOMPARE(after.Sheets[s], read->Sheets[s]);
        QCOMPARE(after.Sheets[s].cell(1, 1).text, QStringLiteral("opened %1").arg(s));
        QCOMPARE(after.Charts[s], read->Charts[s]);
        // A sheet the document does not flag shows a blank picture, not its own.
        const QImage shown = book.chartPicture(int(s))->Image();
        // Both sides are brought to one format first, since images in different formats can
        // compare as unequal even when they look alike.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 flagsInDocument[s]
                     ? filled(qRgb(0, int(s), 0))
                     : blank.chartPicture(int(s))->Image().convertToFormat(QImage::Format_RGB32));
    }
}

// Each operation returns whether it succeeded, and the second column says what to expect. Most
// kinds of operation come in a working and a failing form.
void tst_WorkbookModel::failureIsReportedOnce_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("save") << Operation([](Workbook &b, const QString &folder, const ErrorSink &s) {
        return b.save(folder + "/book.grd", {}, s);
    }) << true;
    // The folder "none" is never created, so there is nowhere to write the document.
    QTest::newRow("save into no folder")
        << Operation([](Workbook &b, const QString &folder, const ErrorSink &s) {
               return b.save(folder + "/none/book.grd", {}, s);
           })
        << false;
    // The document is first made by another workbook with an error text of its own, so the sink
    // under test hears only of the open.
    QTest::newRow("open") << Operation([](Workbook &b, const QString &folder, const ErrorSink &s) {
        Workbook saved;
        QString error;
        return saved.save(folder + "/book.grd", {}, ErrorSink::keepingIn(error)) &&
               b.open(folder + "/book.grd", {}, s);
    }) << true;
    QTest::newRow("open a missing document")
        << Operation([](Workbook &b, const QString &folder, const ErrorSink &s) {
               return b.open(folder + "/missing.grd", {}, s);
           })
        << false;
    QTest::newRow("import") << Operation([](Workbook &b, const QString &folder,
                                            const ErrorSink &s) {
        QFile csv(folder + "/sales.csv");
        QString leftOut;
        // The comma operator closes the file before the import starts, so that the line is on disk
        // by then. If opening or writing fails, the chain ends with false and the import is not
        // tried.
        return csv.open(QIODevice::WriteOnly) && csv.write("Sales,12\n") > 0 &&
               (csv.close(), b.importSpreadsheet(folder + "/sales.csv", {}, s, &leftOut));
    }) << true;
    QTest::newRow("import a missing spreadsheet")
        << Operation([](Workbook &b, const QString &folder, const ErrorSink &s) {
               QString leftOut;
               return b.importSpreadsheet(folder + "/missing.csv", {}, s, &leftOut);
           })
        << false;
}

// A failure is reported to the sink handed in, once, with its reason; a
// success reports nothing.
void tst_WorkbookModel::failureIsReportedOnce()
{
    QFETCH(Operation, operation);
    QFETCH(bool, succeeds);

    QTemporaryDir dir;
    Workbook book;
    fillWorkbook(book);
    QStringList reported;
    // Appends instead of overwriting, so a message reported twice would be counted twice.
    const ErrorSink record([&](const QString &message) { reported << message; });
    QCOMPARE(operation(book, dir.path(), record), succeeds);
    QCOMPARE(reported.size(), succeeds ? 0 : 1);
    if (!succeeds)
        QVERIFY(!reported.constFirst().isEmpty());
}

void tst_WorkbookModel::lostBitmapIsRedrawn_data()
{
    QTest::addColumn<ChartType>("chartType");
    QTest::newRow("bars") << ChartType::Bar;
    QTest::newRow("lines") << ChartType::Line;
    QTest::newRow("lines with markers") << ChartType::LineWithMarkers;
}

// Saves a chart, deletes its bitmap and opens the document again: the picture then has to be drawn
// from the chart definition.
void tst_WorkbookModel::lostBitmapIsRedrawn()
{
    QFETCH(ChartType, chartType);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    Workbook saved;
    fillWorkbook(saved);
    // Two series over three categories.
    ChartDefinition chart = saved.chartDefinition(2);
    chart.ExcelChartType = chartType;
    chart.DataRowCount = 2;
    chart.DataColCount = 3;
    for (std::size_t c = 1; c <= 3; ++c) {
        chart.Values[1][c] = std::int32_t(10 * c);
        // The first series rises 10, 20, 30 while this one falls 30, 20, 10. They meet only at the
        // second category, so neither can cover the other completely.
        chart.Values[2][c] = std::int32_t(40 - 10 * c);
        chart.CategoryTitles[c] = QStringLiteral("Q%1").arg(c);
    }
    chart.CategoryTitleCount = 3;
    chart.SeriesNameCount = 2;
    chart.SeriesNames = {QString(), QStringLiteral("North"), QStringLiteral("South")};
    chart.TitleStyles[1].Text = QStringLiteral("Sales");
    saved.setChartDefinition(2, chart);
    QString error;
    QVERIFY2(saved.save(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    const QString bitmap = dir.filePath("book2.bmp");
    // That the removal succeeds also proves that Save had written the bitmap under this name, the
    // document's name with the sheet number added.
    QVERIFY(QFile::remove(bitmap));

    Workbook opened;
    QStringList redrawn;
    // The last argument collects the paths of the bitmaps that had to be redrawn.
    QVERIFY2(opened.open(path, {}, ErrorSink::keepingIn(error), &redrawn), qPrintable(error));
    QCOMPARE(redrawn.size(), 1);
    // Compared as absolute paths, so a different spelling of the same file does not matter.
    QCOMPARE(QFileInfo(redrawn.first()).absoluteFilePath(), QFileInfo(bitmap).absoluteFilePath());
    QVERIFY(opened.sheetHasChart(2));
    QCOMPARE(opened.chartDefinition(2).ExcelChartType, std::optional(chartType));
    // Column 3 of the second series is 40 - 10 * 3 = 10, which shows that the numbers came from
    // the document itself.
    QCOMPARE(opened.chartDefinition(2).Values[2][3], 10);
    // The saved picture was plain green; the redrawn one shows both series
    // in colours of their own.
    const QImage picture = opened.snapshot().ChartPictures[2];
    QVERIFY(!picture.isNull());
    int first = 0;
    int second = 0;
    const QRgb firstColor = seriesColor(0).rgb();
    const QRgb secondColor = seriesColor(1).rgb();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The alpha bits are set on both sides, so only red, green and blue decide. The match
            // is exact: blended pixels at the edge of a line or bar are not counted.
            const QRgb pixel = picture.pixel(x, y) | 0xFF000000;
            first += pixel == (firstColor | 0xFF000000) ? 1 : 0;
            second += pixel == (secondColor | 0xFF000000) ? 1 : 0;
        }
    // More than 20 pixels of each colour are asked for, so a few stray ones are not enough. The
    // message gives both counts.
    QVERIFY2(first > 20 && second > 20, qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
    // The document on disk lacks the bitmap: the workbook counts as changed,
    // and Save writes the bitmap again.
    QVERIFY(opened.isChanged());
    QVERIFY2(opened.save(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    QVERIFY(QFile::exists(bitmap));
}

void tst_WorkbookModel::newClearsTextsColoursAndSizes()
{
    QTemporaryDir dir;
    Workbook book;
    fillWorkbook(book);
    QString error;
    QVERIFY2(book.save(dir.filePath("book.grd"), {}, ErrorSink::keepingIn(error)),
             qPrintable(error));
    // An edit after the save, so that the workbook is changed again and has a path when it is
    // emptied; both have to be reset.
    book.sheet(2)->setCellField(6, 6, &GridCell::foreColor, std::int32_t(0x00FF00));

    QList<int> clearedSheets;
    book.newWorkbook([&](int sheet, int) {
        if (clearedSheets.isEmpty() || clearedSheets.last() != sheet)
            clearedSheets << sheet;
    });
    // The sheets are cleared from the last to the first, the reverse of the order in which they
    // are saved.
    QCOMPARE(clearedSheets, (QList<int>{3, 2, 1}));
    const GridData &sheet2 = book.sheet(2)->data();
    QCOMPARE(sheet2.cell(1, 1).text, QString());
    QCOMPARE(sheet2.cell(3, 2).backColor, White);
    // The colour set just before the call is back to 0, while the background returns to White.
    QCOMPARE(sheet2.cell(6, 6).foreColor, 0);
    QCOMPARE(sheet2.rowHeight(4), GridData::DefaultRowHeight);
    QCOMPARE(sheet2.colWidth(5), GridData::DefaultColWidth);
    QCOMPARE(book.sheet(3)->data().cell(25, 25).text, QString());
    // Bold and the charts stay.
    QVERIFY(sheet2.cell(2, 1).bold);
    // Starting anew does not take the chart away, so code that wants a workbook without charts
    // cannot rely on newWorkbook() alone.
    QVERIFY(book.sheetHasChart(2));
    QVERIFY(book.documentPath().isEmpty());
    QVERIFY(!book.isChanged());
}

QTEST_MAIN(tst_WorkbookModel)
#include "tst_workbookmodel.moc"
