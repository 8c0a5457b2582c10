/*
 * Drives the spreadsheet engine through automation calls by member name, then checks both what the
 * calls return and what they leave in the engine's model. Every test builds its own EngineFixture,
 * so no workbook state passes from one test to the next; the page output is global and is set and
 * cleared by the printing test itself. Refusals travel as thrown AutomationErrors, which failureOf
 * turns into values whose reason and member can be compared. The table-driven tests run once for
 * each row of the _data slot that shares their name.
 */
#include "core/engine/automationobject.h"
#include "core/engine/spreadsheetengine.h"
#include "core/print/pageoutput.h"

#include <QtTest>

namespace {

// An engine with one new workbook, as the print run leaves it before its
// first worksheet.
struct EngineFixture {
    // Must stay declared before app: members are built in order of declaration, and app is
    // initialised from engine.application().
    SpreadsheetEngine engine;
    AutomationObject app{engine.application()};

    // The new workbook is active and holds Sheet1, Sheet2 and Sheet3 with Sheet1 active. The names
    // and indexes in the tests count on this.
    EngineFixture() { app.object("Workbooks").call("Add"); }

    // Asks for the active sheet anew on each call, so the result follows Sheets.Add, Delete and a
    // second Workbooks.Add. An object kept from an earlier call stays with its own sheet.
    AutomationObject sheet() const { return app.object("ActiveSheet"); }
    // Reads the model past the automation layer, so a test can compare what was stored with what
    // the members report. It dereferences the active workbook, which the constructor's Add
    // provides.
    const EngineWorkbook &book() const { return *engine.model().activeWorkbook; }
    // Gives the names in the order the workbook keeps its sheets, so one comparison checks names,
    // count and position.
    QStringList names() const
    {
        QStringList result;
        for (const auto &s : book().sheets)
            result << s->name;
        return result;
    }
    // The example chart's data block on the active sheet, selected.
    void writeChartBlock() const
    {
        const AutomationObject s = sheet();
        const char *months[] = {"Jan", "Feb", "Mar"};
        // Row 39 takes the categories from column B on. A39 to A41 stay empty, which is why the
        // two series later carry the default names Series1 and Series2.
        for (int k = 1; k <= 3; ++k)
            s.object("Cells", {39, k + 1}).set("Value", QString::fromLatin1(months[k - 1]));
        for (int r = 1; r <= 2; ++r) {
            // Rows 40 and 41 become 101, 102, 103 and 201, 202, 203. The hundreds tell the row and
            // the units the column, so rows and columns taken the wrong way round would show in
            // the values.
            for (int c = 1; c <= 3; ++c)
                s.object("Cells", {39 + r, c + 1}).set("Value", r * 100 + c);
        }
        // The tests give Charts.Add no range, so the selection has to be in place before a chart
        // is added; it tells the chart which block to plot.
        s.object("Range", {"A39:D41"}).call("Select");
    }
};

// The failure a statement throws; an empty member when it succeeds.
template <class Statement> AutomationError failureOf(Statement statement)
{
    // Only AutomationError is caught; an exception of another type passes through and is not
    // mistaken for a refusal.
    try {
        statement();
    } catch (const AutomationError &error) {
        return error;
    }
    // The empty reason of this value is what the tables expect for accepted input, so a single
    // comparison covers both success and failure.
    return {};
}

// A statement of a caller of the engine.
using EngineCall = std::function<void(EngineFixture &)>;

} // namespace

// Lets a QVariant carry an EngineCall, as addColumn and QFETCH need. It stands outside the unnamed
// namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(EngineCall)

class tst_SpreadsheetEngine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data is not a test
    // but fills the table for the slot named without the suffix.
    void unknownMembersFail();
    void membersWithoutArgumentsRefuseThem_data();
    void membersWithoutArgumentsRefuseThem();
    void memberNamesIgnoreCase();
    void limits_data();
    void limits();
    void cellTextsAreLiteral();
    void sheetsAddGoesBeforeTheActiveSheet();
    void sheetNamesAreUnique();
    void indexesOutsideTheSheet_data();
    void indexesOutsideTheSheet();
    void writesToHugeRangesAreRefused();
    void chartIsPlacedOnTheNamedSheet();
    void chartMembersCheckTheirArguments();
    void printOutPrintsPageOneOnTheCurrentOutput();
};

// An unknown name, a write to a read-only property and a write to a method are all refused; the
// error's member says which name failed.
void tst_SpreadsheetEngine::unknownMembersFail()
{
    EngineFixture f;
    const AutomationError error = failureOf([&] { f.app.value("Visible"); });
    QCOMPARE(error.member, QStringLiteral("Visible"));
    QCOMPARE(error.reason, QStringLiteral("Object doesn't support this property or method"));
    // A read-only member cannot be written, a method cannot be written either.
    QCOMPARE(failureOf([&] { f.app.set("ActiveSheet", 1); }).member, QStringLiteral("ActiveSheet"));
    // Compared with the reason of the first failure, so an unknown member and an unwritable method
    // must share one wording.
    QCOMPARE(failureOf([&] { f.sheet().set("Delete", 1); }).reason, error.reason);
}

void tst_SpreadsheetEngine::memberNamesIgnoreCase()
{
    EngineFixture f;
    const AutomationObject font = f.sheet().object("cells", {1, 1}).object("FONT");
    font.set("UnderLine", true);
    // The text "True" is accepted as a Boolean, whereas limits() shows that "yes" is a type
    // mismatch.
    font.set("bold", "True");
    // A sheet stores only the cells that something was written to, so the pointer is checked
    // before it is used.
    const SheetCell *cell = f.book().activeSheet->findCell(1, 1);
    QVERIFY(cell);
    QVERIFY(cell->format.font.underline);
    QVERIFY(cell->format.font.bold);
    // Reads back through a third spelling, which shows that reading ignores case as writing does.
    QCOMPARE(f.sheet().object("CELLS", {1, 1}).object("Font").value("underline"), QVariant(true));
}

// Where a range has an edge, the rows put the last accepted value beside the first refused one,
// such as 409 and 409.5 for a row height. The expected reason is the full message, so a change of
// wording needs a change here.
void tst_SpreadsheetEngine::limits_data()
{
    QTest::addColumn<QString>("target"); // font, interior, cell or sheet
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("reason"); // empty: accepted

    // Shared by both ends of the range: 409.5 is too high and -1 too low.
    const QString rows = "the value must lie between 0 and 409";
    QTest::newRow("row height 409") << "cell"
                                    << "RowHeight" << QVariant(409.0) << "";
    QTest::newRow("row height 409.5") << "cell"
                                      << "RowHeight" << QVariant(409.5) << rows;
    QTest::newRow("row height -1") << "cell"
                                   << "RowHeight" << QVariant(-1) << rows;
    QTest::newRow("column width 255") << "cell"
                                      << "ColumnWidth" << QVariant(255) << "";
    QTest::newRow("column width 255.5")
        << "cell"
        << "ColumnWidth" << QVariant(255.5) << "the value must lie between 0 and 255";
    QTest::newRow("font size 1") << "font"
                                 << "Size" << QVariant(1) << "";
    QTest::newRow("font size 0") << "font"
                                 << "Size" << QVariant(0) << "the value must lie between 1 and 409";
    // Text that is a number as a whole is converted. "8pt" and the empty text fail in the
    // conversion, so they report a type mismatch and never a range.
    QTest::newRow("font size as text") << "font"
                                       << "Size" << QVariant("8") << "";
    QTest::newRow("font size 8pt") << "font"
                                   << "Size" << QVariant("8pt") << "Type mismatch";
    QTest::newRow("font size empty") << "font"
                                     << "Size" << QVariant("") << "Type mismatch";
    // 16777215 is 0xFFFFFF, the largest value that three colour bytes can hold, so 16777216 is the
    // first one refused.
    QTest::newRow("colour white") << "font"
                                  << "Color" << QVariant(16777215) << "";
    QTest::newRow("colour as text") << "interior"
                                    << "Color" << QVariant("12632256") << "";
    QTest::newRow("colour too large")
        << "interior"
        << "Color" << QVariant(16777216) << "the value must lie between 0 and 16777215";
    // With its top bit set, 0x8000000F becomes -2147483633 as a 32-bit int, so it is refused for
    // lying below 0.
    QTest::newRow("system colour")
        << "font"
        << "Color" << QVariant(int(0x8000000F)) << "the value must lie between 0 and 16777215";
    QTest::newRow("bold from a number") << "font"
                                        << "Bold" << QVariant(1) << "";
    QTest::newRow("bold from a word") << "font"
                                      << "Bold" << QVariant("yes") << "Type mismatch";
    // A lone space gets the length message, so a name made of blanks counts as empty.
    QTest::newRow("empty font name")
        << "font"
        << "Name" << QVariant(" ") << "a font name has 1 to 255 characters";
    QTest::newRow("centre") << "cell"
                            << "HorizontalAlignment" << QVariant(-4108) << "";
    QTest::newRow("general") << "cell"
                             << "HorizontalAlignment" << QVariant(1) << "";
    // The alignment is a choice from a list and not a range: 0 lies between -4108 and 1, both
    // accepted, and is still refused.
    QTest::newRow("alignment 0") << "cell"
                                 << "HorizontalAlignment" << QVariant(0)
                                 << "the alignment must be 1, -4131, -4108 or -4152";
    // One character over the limit, to pin the exact edge.
    QTest::newRow("long text") << "cell"
                               << "Value" << QVariant(QString(32768, u'x'))
                               << "a cell holds at most 32767 characters";
    QTest::newRow("sheet name of 31") << "sheet"
                                      << "Name" << QVariant(QString(31, u'n')) << "";
    QTest::newRow("sheet name of 32")
        << "sheet"
        << "Name" << QVariant(QString(32, u'n')) << "a sheet name has 1 to 31 characters";
    QTest::newRow("empty sheet name")
        << "sheet"
        << "Name" << QVariant("") << "a sheet name has 1 to 31 characters";
    // At five characters the length is fine, so this refusal can come only from the check of the
    // characters.
    QTest::newRow("sheet name with a colon")
        << "sheet"
        << "Name" << QVariant("Q1:Q2") << "a sheet name cannot hold any of []:*?/\\";
    QTest::newRow("sheet name with a bracket")
        << "sheet"
        << "Name" << QVariant("[Q1]") << "a sheet name cannot hold any of []:*?/\\";
}

void tst_SpreadsheetEngine::limits()
{
    QFETCH(QString, target);
    QFETCH(QString, member);
    QFETCH(QVariant, value);
    QFETCH(QString, reason);

    EngineFixture f;
    // Cells takes the row first, so this is B3.
    const AutomationObject cell = f.sheet().object("Cells", {3, 2});
    // The last branch takes every target other than font, interior and sheet as the cell, so a new
    // kind of target in the table needs its own branch here.
    const AutomationObject object = target == "font"       ? cell.object("Font")
                                    : target == "interior" ? cell.object("Interior")
                                    : target == "sheet"    ? f.sheet()
                                                           : cell;
    // Has to be read before the write, because a refused row is compared with it afterwards.
    const QVariant before = object.value(member);
    const AutomationError error = failureOf([&] { object.set(member, value); });
    // For accepted rows both sides are empty; any failure at all then shows its reason in the
    // test's output.
    QCOMPARE(error.reason, reason);
    if (!reason.isEmpty()) {
        QCOMPARE(error.member, member);
        QCOMPARE(object.value(member), before); // a refused value changes nothing
    }
}

void tst_SpreadsheetEngine::cellTextsAreLiteral()
{
    EngineFixture f;
    const AutomationObject sheet = f.sheet();
    // Texts that look like a formula, a date or a number, then an empty text, and last values that
    // really are numbers and a Boolean.
    const QVariantList values{"=1+1", "1/2", "12.50", "", 347, 8.25, true};
    for (int c = 1; c <= values.size(); ++c)
        sheet.object("Cells", {1, c}).set("Value", values[c - 1]);
    // The empty text reads back as an invalid QVariant, which is an empty cell, and the int 347 as
    // the double 347.0. "12.50" keeps its final zero because it stays a text.
    const QVariantList expected{"=1+1", "1/2", "12.50", QVariant(), 347.0, 8.25, true};
    for (int c = 1; c <= expected.size(); ++c) {
        const QVariant read = sheet.object("Cells", {1, c}).value("Value");
        // The types are compared on their own because QVariant's comparison converts between
        // number types: 347 and 347.0 would count as equal.
        QCOMPARE(read.typeId(), expected[c - 1].typeId());
        QCOMPARE(read, expected[c - 1]);
    }
}

void tst_SpreadsheetEngine::sheetsAddGoesBeforeTheActiveSheet()
{
    EngineFixture f;
    QCOMPARE(f.names(), (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
    QCOMPARE(f.book().name, QStringLiteral("Book1"));
    f.app.object("Sheets").call("Add");
    QCOMPARE(f.names(), (QStringList{"Sheet4", "Sheet1", "Sheet2", "Sheet3"}));
    QCOMPARE(f.sheet().value("Name"), QVariant("Sheet4"));
    // Indexes start at 1 and follow the present order. With Sheet4 in front, the third sheet is
    // Sheet2.
    f.app.object("Sheets", {3}).call("Delete");
    f.app.object("Sheets").call("Add");
    // The freed name Sheet2 is not used again: the new sheet is Sheet5. It stands before Sheet4,
    // so deleting a sheet that was not active left Sheet4 active.
    QCOMPARE(f.names(), (QStringList{"Sheet5", "Sheet4", "Sheet1", "Sheet3"}));
    QCOMPARE(f.app.object("Sheets").value("Count"), QVariant(4));
    // Deleting the active sheet makes the one after it active.
    f.app.object("Sheets", {1}).call("Delete");
    QCOMPARE(f.sheet().value("Name"), QVariant("Sheet4"));
    // The last sheet stays.
    for (int i = 3; i >= 2; --i)
        f.app.object("Sheets", {i}).call("Delete");
    // The loop went down from 3 to 2 because a deletion shifts the sheets behind it to lower
    // indexes. Sheet4 is the one left, and its deletion is refused.
    const AutomationError error = failureOf([&] { f.app.object("Sheets", {1}).call("Delete"); });
    QCOMPARE(error.reason, QStringLiteral("A workbook must keep at least one worksheet"));
    QCOMPARE(f.names(), QStringList{"Sheet4"});
    // A new workbook starts its own names.
    f.app.object("Workbooks").call("Add");
    QCOMPARE(f.names(), (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
    // Workbook numbers run on within the engine while sheet numbers start again. book() already
    // shows the new workbook, since adding it made it active.
    QCOMPARE(f.book().name, QStringLiteral("Book2"));
}

void tst_SpreadsheetEngine::sheetNamesAreUnique()
{
    EngineFixture f;
    const AutomationObject first = f.app.object("Sheets", {1});
    // The comparison ignores case, and the message quotes the name as it was given, not Sheet2 as
    // it is stored.
    QCOMPARE(failureOf([&] { first.set("Name", "SHEET2"); }).reason,
             QStringLiteral("another sheet is already named SHEET2"));
    first.set("Name", "sheet1"); // its own name, in another case
    first.set("Name", "Sheet5");
    f.app.object("Sheets").call("Add");
    // Sheet4 is free here, yet the new sheet becomes Sheet6: its number goes past the highest one
    // in use instead of filling the gap.
    QCOMPARE(f.names(), (QStringList{"Sheet6", "Sheet5", "Sheet2", "Sheet3"}));
    // A deleted sheet is gone for its objects too.
    first.call("Delete");
    // The object outlives the sheet it stands for, so each use after the deletion has to end in an
    // error and not reach the removed sheet.
    QCOMPARE(failureOf([&] { first.value("Name"); }).reason,
             QStringLiteral("The worksheet has been deleted"));
}

void tst_SpreadsheetEngine::membersWithoutArgumentsRefuseThem_data()
{
    // A row holds a whole statement because the rows differ in object, in kind of access and in
    // form of argument, which a few strings could not describe.
    QTest::addColumn<EngineCall>("statement");
    QTest::newRow("read ActiveSheet(1)")
        << EngineCall([](EngineFixture &f) { f.app.value("ActiveSheet", {1}); });
    QTest::newRow("read Workbooks.Count(1)")
        << EngineCall([](EngineFixture &f) { f.app.object("Workbooks").value("Count", {1}); });
    // set takes the value before the arguments, so false is the value and {1} the argument that is
    // refused.
    QTest::newRow("write DisplayAlerts(1)")
        << EngineCall([](EngineFixture &f) { f.app.set("DisplayAlerts", false, {1}); });
    QTest::newRow("call Workbooks.Add(1)")
        << EngineCall([](EngineFixture &f) { f.app.object("Workbooks").call("Add", {1}); });
    // The list of positional arguments is empty, so it is the name Template that causes the
    // failure, with a message of its own.
    QTest::newRow("call Add with a named argument") << EngineCall([](EngineFixture &f) {
        f.app.object("Workbooks").call("Add", {}, {{"Template", 1}});
    });
    QTest::newRow("read a sheet's Name(1)")
        << EngineCall([](EngineFixture &f) { f.sheet().value("Name", {1}); });
}

void tst_SpreadsheetEngine::membersWithoutArgumentsRefuseThem()
{
    QFETCH(EngineCall, statement);
    EngineFixture f;
    const AutomationError error = failureOf([&] { statement(f); });
    // Two wordings are accepted, one for positional and one for named arguments. The empty reason
    // of a statement that succeeds matches neither, so it fails here.
    QVERIFY2(error.reason.contains("Wrong number of arguments") ||
                 error.reason.startsWith("Named argument not found"),
             qPrintable(error.reason));
}

void tst_SpreadsheetEngine::indexesOutsideTheSheet_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("reason");

    const QString out = "Subscript out of range";
    // Rows run from 1 to 1048576 and columns from 1 to 16384. These indexes lie one step outside,
    // and Cells(1048576,16384) further down is the last cell accepted.
    QTest::newRow("Cells(0,1)") << "Cells" << QVariantList{0, 1} << out;
    QTest::newRow("Cells(1048577,1)") << "Cells" << QVariantList{1048577, 1} << out;
    QTest::newRow("Cells(1,16385)") << "Cells" << QVariantList{1, 16385} << out;
    QTest::newRow("Cells(1)") << "Cells" << QVariantList{1}
                              << "Wrong number of arguments or invalid property assignment";
    QTest::newRow("Cells(a,1)") << "Cells" << QVariantList{"a", 1} << "Type mismatch";
    // XFD is column 16384 (24 x 676 + 6 x 26 + 4), so XFE is the first column name past the edge.
    // Range reports an unknown name where Cells reports a subscript.
    QTest::newRow("Range(XFE1)") << "Range" << QVariantList{"XFE1"} << "No cells are named XFE1";
    QTest::newRow("Range(A0)") << "Range" << QVariantList{"A0"} << "No cells are named A0";
    QTest::newRow("Range(B2:A)") << "Range" << QVariantList{"B2:A"} << "No cells are named B2:A";
    // The new sheet has no chart objects, so even the first index is out of range.
    QTest::newRow("ChartObjects(1)") << "ChartObjects" << QVariantList{1} << out;
    QTest::newRow("Cells(1048576,16384)") << "Cells" << QVariantList{1048576, 16384} << "";
    QTest::newRow("Range(a1:xfd2)") << "Range" << QVariantList{"d41:a39"} << "";
}

void tst_SpreadsheetEngine::indexesOutsideTheSheet()
{
    QFETCH(QString, member);
    QFETCH(QVariantList, args);
    QFETCH(QString, reason);

    EngineFixture f;
    QCOMPARE(failureOf([&] { f.sheet().object(member, args); }).reason, reason);
    // The workbook has sheets 1 to 3, so 4 and 0 are the nearest indexes outside. These two checks
    // do not depend on the row of the table.
    QCOMPARE(failureOf([&] { f.app.object("Sheets", {4}); }).reason,
             QStringLiteral("Subscript out of range"));
    QCOMPARE(failureOf([&] { f.app.object("Sheets", {0}); }).reason,
             QStringLiteral("Subscript out of range"));
}

void tst_SpreadsheetEngine::writesToHugeRangesAreRefused()
{
    EngineFixture f;
    // Making a range over the whole sheet is allowed; the limit applies to what is then done with
    // it.
    const AutomationObject whole = f.sheet().object("Range", {"A1:XFD1048576"});
    const QString limit = "a write reaches at most 1048576 cells";
    QCOMPARE(failureOf([&] { whole.set("Value", "x"); }).reason, limit);
    // Interior and Font are refused as soon as they are fetched, before one of their properties is
    // set.
    QCOMPARE(failureOf([&] { whole.object("Interior"); }).reason, limit);
    QCOMPARE(failureOf([&] { whole.object("Font"); }).reason, limit);
    QCOMPARE(failureOf([&] { whole.set("HorizontalAlignment", -4108); }).reason, limit);
    // The limit is checked before a cell is created, so four refused writes leave the sheet empty.
    QVERIFY(f.book().activeSheet->cells.empty());
    // Selecting needs no cells; a range just over the limit is refused too.
    whole.call("Select");
    // Two columns of 524289 rows make 1048578 cells, two more than the limit.
    QCOMPARE(failureOf([&] { f.sheet().object("Range", {"A1:B524289"}).set("Value", 1); }).reason,
             limit);
    f.sheet().object("Range", {"A1:B10"}).object("Interior").set("Color", 255);
    // Colouring 2 x 10 cells creates all 20 of them, though none has a value.
    QCOMPARE(f.book().activeSheet->cells.size(), std::size_t(20));
}

void tst_SpreadsheetEngine::chartIsPlacedOnTheNamedSheet()
{
    EngineFixture f;
    f.writeChartBlock();
    f.app.object("Charts").call("Add");
    const AutomationObject chart = f.app.object("ActiveChart");
    chart.set("ChartType", "65");
    // Where has to be 2; with 1 the call is refused even though Sheet1 exists.
    QCOMPARE(failureOf([&] {
                 chart.call("Location", {}, {{"Where", 1}, {"Name", "Sheet1"}});
             }).reason,
             QStringLiteral("a chart can only be placed as an object in a worksheet"));
    // A refused Location leaves the chart waiting, so the same chart can still be placed by the
    // later call.
    QCOMPARE(failureOf([&] {
                 chart.call("Location", {}, {{"Where", 2}, {"Name", "Sheet9"}});
             }).reason,
             QStringLiteral("No worksheet is named Sheet9"));
    // Deleted while the chart is still waiting, to show that placing it does not depend on the
    // sheets staying as they were.
    f.app.object("Sheets", {2}).call("Delete");
    chart.call("Location", {}, {{"where", 2}, {"NAME", "sheet1"}});
    // A reference into the model, so later checks see what the automation objects change. It stays
    // valid because Sheet1 is not deleted below.
    const Worksheet &sheet = *f.book().activeSheet;
    QCOMPARE(sheet.name, QStringLiteral("Sheet1"));
    QCOMPARE(sheet.chartObjects.size(), std::size_t(1));
    // A new chart waits in pendingCharts until Location moves it to a sheet, so none may be left
    // behind.
    QVERIFY(f.book().pendingCharts.empty());

    const AutomationObject object = f.sheet().object("ChartObjects", {1});
    // Place and size before a statement sets them: 360 x 216 at the left edge.
    QCOMPARE(object.value("Left"), QVariant(0.0));
    QCOMPARE(object.value("Width"), QVariant(360.0));
    QCOMPARE(object.value("Height"), QVariant(216.0));
    object.set("Top", 400);
    object.set("Width", "475");
    // ChartObjects(1) is element 0 of the model's list. The int 400 and the text "475" are both
    // stored as doubles.
    QCOMPARE(sheet.chartObjects[0].top, 400.0);
    QCOMPARE(sheet.chartObjects[0].width, 475.0);
    QCOMPARE(failureOf([&] { f.sheet().object("ChartObjects", {2}); }).reason,
             QStringLiteral("Subscript out of range"));

    // Selecting cells leaves no active chart; activating the object gives it back.
    f.sheet().object("Range", {"A1:A1"}).call("Select");
    // value() can return nothing without failing, so the missing chart shows as a null dispatch;
    // object() needs an object and throws.
    QVERIFY(!dispatchOf(f.app.value("ActiveChart")));
    QCOMPARE(failureOf([&] { f.app.object("ActiveChart"); }).reason,
             QStringLiteral("Object required"));
    object.call("Activate");
    // The type was given as the text "65" before the chart was placed. Reading the number 65 shows
    // that it was converted and that the same chart is active again.
    QCOMPARE(f.app.object("ActiveChart").value("ChartType"), QVariant(65));

    // Series in rows with the block's first row as categories and first column as names.
    const ChartData data = chartData(*sheet.chartObjects[0].chart);
    QCOMPARE(data.categories, (QStringList{"Jan", "Feb", "Mar"}));
    QCOMPARE(data.series.size(), std::size_t(2));
    QCOMPARE(data.series[0].name, QStringLiteral("Series1"));
    QCOMPARE(data.series[1].values, (std::vector<double>{201, 202, 203}));
    f.app.object("ActiveChart").object("SeriesCollection", {2}).set("Name", "South");
    // The chart data is worked out again, because data was taken before the series was renamed.
    QCOMPARE(chartData(*sheet.chartObjects[0].chart).series[1].name, QStringLiteral("South"));
    // By columns the same block holds three series of two values.
    f.app.object("ActiveChart").call("ChartWizard", {}, {{"PlotBy", 2}});
    QCOMPARE(chartData(*sheet.chartObjects[0].chart).series.size(), std::size_t(3));
}

void tst_SpreadsheetEngine::chartMembersCheckTheirArguments()
{
    EngineFixture f;
    f.writeChartBlock();
    f.app.object("Charts").call("Add");
    const AutomationObject chart = f.app.object("ActiveChart");
    // 52 lies between the accepted 51 and 65, so the type is checked against a list and not a
    // range.
    QCOMPARE(failureOf([&] { chart.set("ChartType", 52); }).reason,
             QStringLiteral("the chart type must be 51, 4 or 65"));
    QCOMPARE(failureOf([&] { chart.object("SeriesCollection", {3}); }).reason,
             QStringLiteral("Subscript out of range"));
    QCOMPARE(failureOf([&] { chart.object("Axes", {3}); }).reason,
             QStringLiteral("Subscript out of range"));
    QCOMPARE(failureOf([&] {
                 // The second argument has to be 1; 2 is refused even though axis 1 exists.
                 chart.object("Axes", {1, 2});
             }).reason,
             QStringLiteral("Subscript out of range"));
    // A new chart has no titles, and asking for one is an error instead of an empty title.
    QCOMPARE(failureOf([&] { chart.object("ChartTitle"); }).reason,
             QStringLiteral("The chart has no title"));
    QCOMPARE(failureOf([&] {
                 chart.object("Axes", {2, 1}).object("AxisTitle");
             }).reason,
             QStringLiteral("The axis has no title"));
    QCOMPARE(failureOf([&] {
                 chart.call("ChartWizard", {}, {{"Gallery", 1}});
             }).reason,
             QStringLiteral("Named argument not found: Gallery"));
    QCOMPARE(failureOf([&] {
                 chart.call("ChartWizard", {}, {{"PlotBy", 3}});
             }).reason,
             QStringLiteral("the value must lie between 1 and 2"));

    // A font given to an axis title before its text survives the text.
    chart.object("Axes", {2, 1}).set("HasTitle", true);
    // HasTitle has to be true first, or AxisTitle fails as it did above. The object is kept and
    // written to three times, so it must refer to the axis title itself and not to a copy.
    const AutomationObject characters =
        chart.object("Axes", {2, 1}).object("AxisTitle").object("Characters");
    characters.object("Font").set("Name", "Arial");
    characters.object("Font").set("Size", "8");
    characters.set("Text", "Units");
    // The chart was never placed, so it is still the first one waiting. The model counts axes from
    // 0, so axes[1] is Axes(2).
    const ChartAxis &axis = f.book().pendingCharts.at(0)->axes[1];
    QCOMPARE(axis.title.text, QStringLiteral("Units"));
    QCOMPARE(axis.title.font.name, QStringLiteral("Arial"));
    QCOMPARE(axis.title.font.size, 8.0);
    // Axes(1) and Axes(1, 1) are the same axis.
    chart.object("Axes", {1}).object("TickLabels").set("Orientation", -4128);
    QCOMPARE(chart.object("Axes", {1, 1}).object("TickLabels").value("Orientation"),
             QVariant(-4128));
}

void tst_SpreadsheetEngine::printOutPrintsPageOneOnTheCurrentOutput()
{
    // Takes the place of a printer and notes the name of each sheet it is asked to print.
    struct Pages final : PageOutput {
        QStringList names;
        void printPageOne(const Worksheet &sheet) override { names << sheet.name; }
    };
    EngineFixture f;
    // The output is global and not part of the engine, so it is cleared first to make sure that
    // none is set.
    setCurrentPageOutput(nullptr);
    QCOMPARE(failureOf([&] {
                 f.sheet().call("PrintOut", {}, {{"From", 1}, {"To", 1}});
             }).reason,
             QStringLiteral("no printer is set up"));
    // The test keeps its own pointer so that it can read the names after printing.
    const auto pages = std::make_shared<Pages>();
    setCurrentPageOutput(pages);
    f.sheet().call("PrintOut", {}, {{"From", 1}, {"To", 1}});
    // By position the two arguments are From and To, the same request as the named form above.
    f.sheet().call("printout", {1, 1});
    QCOMPARE(failureOf([&] {
                 f.sheet().call("PrintOut", {}, {{"From", 1}, {"To", 2}});
             }).reason,
             QStringLiteral("only page 1 can be printed"));
    QCOMPARE(failureOf([&] {
                 f.sheet().call("PrintOut", {}, {{"Copies", 2}});
             }).reason,
             QStringLiteral("Named argument not found: Copies"));
    // Two names for the two accepted calls: the refused ones sent nothing to the output.
    QCOMPARE(pages->names, (QStringList{"Sheet1", "Sheet1"}));
    setCurrentPageOutput(nullptr);
}

QTEST_MAIN(tst_SpreadsheetEngine)
#include "tst_spreadsheetengine.moc"
