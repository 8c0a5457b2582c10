/*
 * Tests the chart section of a document, which WriteChartData() writes line by line and
 * ReadChartData() reads back. The section holds six counts, the category titles and series names,
 * a block of 24 lines for each of the slots 1 to 3, and then the data values. The helpers build
 * charts, turn them into bytes and lines, and read them again; most tests compare exact lines or
 * bytes. The rest change one line or one field and check what is read, kept or refused. Line
 * numbers in the tests depend on this layout, so a change to it moves them.
 */
#include "core/document/chartsection.h"
#include "core/document/linereader.h"
#include "core/document/linewriter.h"

#include <QTest>

namespace {

using Charts = std::array<ChartDefinition, 4>;

// The array has a slot 0 as well, but the section covers slots 1 to 3.
Charts startupCharts()
{
    Charts charts;
    for (ChartDefinition &chart : charts)
        chart = ChartDefinition::startupState();
    return charts;
}

// A failed write is only warned about, because QVERIFY cannot be used in a function that returns a
// value; the caller's comparison then has to notice it.
QByteArray writeSection(const Charts &charts)
{
    QByteArray bytes;
    LineWriter writer(bytes);
    QString error;
    if (!WriteChartData(writer, charts, &error))
        qWarning("WriteChartData failed: %s", qPrintable(error));
    return bytes;
}

// The lines of a section, each checked to end in CR LF.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    // The CR LF at the end leaves one empty piece after the last line, which is removed below. An
    // empty line of the section still holds its CR at this point, so it is not mistaken for that
    // piece.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (!line.endsWith('\r'))
            qWarning("line without CR LF: %s", line.constData());
        // Removes the CR that the split at LF has left.
        line.chop(1);
    }
    return lines;
}

// Reads into the charts passed in without resetting them, so a test decides what was there before.
// Lines left over after the section count as a failure too, through expectEnd().
bool readSection(const QByteArray &bytes, Charts &charts, QString *error = nullptr)
{
    LineReader reader(bytes);
    const bool ok = ReadChartData(reader, charts) && reader.expectEnd();
    if (error)
        *error = reader.errorString();
    return ok;
}

// A slot filled as the wizard leaves it: `series` rows over `categories`
// columns, every title styled.
ChartDefinition filledChart(int series, int categories, const QString &tag)
{
    // Titles, names, values and styles are filled from index 1, as the section counts them.
    ChartDefinition chart = ChartDefinition::startupState();
    chart.CategoryTitleCount = categories;
    for (int c = 1; c <= categories; ++c)
        chart.CategoryTitles[std::size_t(c)] = QStringLiteral("%1 Q%2").arg(tag).arg(c);
    chart.SeriesNameCount = series;
    for (int r = 1; r <= series; ++r)
        chart.SeriesNames[std::size_t(r)] = QStringLiteral("%1 Series %2").arg(tag).arg(r);
    chart.ExcelChartType = ChartType::LineWithMarkers;
    chart.DataRowCount = series;
    chart.DataColCount = std::int16_t(categories);
    // No two cells of a chart up to 26 x 26 get the same number, so swapped rows or columns show
    // up. Row 1, column 4 holds 100 - 28 = 72.
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c)
            chart.Values[std::size_t(r)][std::size_t(c)] = r * 100 - c * 7;
    // The three titles differ in size (9, 10, 11), colour (255, 510, 765) and flags, so a mix-up
    // between them is noticed. The quotes in the text make the writer double them.
    for (int t = 1; t <= 3; ++t) {
        TitleStyle &style = chart.TitleStyles[std::size_t(t)];
        style.Text = QStringLiteral("%1 \"title\" %2").arg(tag).arg(t);
        style.FontName = QStringLiteral("Arial");
        style.FontSize = 8 + t;
        style.Color = 255 * t;
        style.Bold = t == 1;
        style.Italic = t == 2;
        style.Underline = t != 2;
    }
    return chart;
}

// The section of a stored document with a 3 x 4 chart in slot 2 (97 lines),
// saved from a document opened before, so that the empty slots hold empty
// texts; one line replaced. Slot 2's block is lines 38-61: the font size of
// its chart title is line 53, the colour of its chart title line 56, its
// chart type line 59.
constexpr int ChartTitleSizeLine = 38 + 15;
constexpr int ChartTitleColorLine = 38 + 18;
// The three colours come between the previous offset and this one.
constexpr int ChartTypeLine = 38 + 21;

// The tests that use this write the section again and expect the same bytes. A first save has
// empty lines where texts are unset, and these would change to quoted empty texts on the next
// save, hence the extra reading and writing.
QByteArray sectionWithLine(int line, const QByteArray &value)
{
    Charts charts = startupCharts();
    charts[2] = filledChart(3, 4, QStringLiteral("B"));
    Charts opened = startupCharts();
    if (!readSection(writeSection(charts), opened))
        qWarning("the written section does not read back");
    QList<QByteArray> lines = linesOf(writeSection(opened));
    // The parameter counts from 1, as the error messages do, and the list from 0.
    lines[line - 1] = value;
    // join() puts CR LF between the lines only, so the last one gets its own.
    return lines.join("\r\n") + "\r\n";
}

using Size = StoredNumber<double>;
using Color = StoredNumber<std::int32_t>;

} // namespace

class tst_ChartSection : public QObject {
    Q_OBJECT

private slots:
    void sectionWithoutCharts();
    void threeByFourChart();
    void readWriteReadKeepsLines();
    void unsetValuesBecomeEmptyTexts();
    void readingKeepsWhatTheSectionDoesNotCover();
    void readConversions();
    void refusedSections_data();
    void refusedSections();
    void refusedDefinitions_data();
    void refusedDefinitions();
    void storedFontSizes_data();
    void storedFontSizes();
    void storedColors_data();
    void storedColors();
    void storedChartTypes_data();
    void storedChartTypes();
    void keptTextGoesWithItsNumber();
};

// Fixes every line of a section in which no slot has a chart.
void tst_ChartSection::sectionWithoutCharts()
{
    const QByteArray bytes = writeSection(startupCharts());
    // Equal counts mean that no LF stands without a CR before it.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QList<QByteArray> lines = linesOf(bytes);

    // With all six counts 0 no titles or names follow, so the first block starts at once.
    QList<QByteArray> expected(6, "0");
    for (int slot = 1; slot <= 3; ++slot) {
        expected << ""
                 << ""
                 << ""; // title texts, unset
        for (int i = 0; i < 9; ++i)
            expected << "#FALSE#"; // bold, italic, underline
        expected << ""
                 << ""
                 << ""
                 << ""
                 << ""
                 << ""; // font names and sizes, unset
        // An unset colour is written as a quoted empty text, unlike the unset texts above, which
        // give a line with nothing on it.
        expected << "\"\""
                 << "\"\""
                 << "\"\""; // colours: empty texts
        expected << "0"
                 << ""
                 << "0"; // chart type, rows unset, columns
    }
    QCOMPARE(lines, expected);
    // Six counts and three blocks of 24 lines; without rows and columns there are no values.
    QCOMPARE(lines.size(), 6 + 72);
}

// Fixes where each part of a filled chart stands, which the line numbers used in later tests build
// on.
void tst_ChartSection::threeByFourChart()
{
    Charts charts = startupCharts();
    charts[2] = filledChart(3, 4, QStringLiteral("B"));
    const QList<QByteArray> lines = linesOf(writeSection(charts));

    // Six counts, 4 category titles and 3 series names, three blocks, and 3 x 4 values make 97
    // lines.
    QCOMPARE(lines.size(), 6 + 7 + 72 + 12);
    // The category counts of slots 1 to 3 come first, then their series counts, so slot 2 owns the
    // second and the fifth line.
    QCOMPARE(lines.mid(0, 6), (QList<QByteArray>{"0", "4", "0", "0", "3", "0"}));
    QCOMPARE(lines.mid(6, 7),
             (QList<QByteArray>{"\"B Q1\"", "\"B Q2\"", "\"B Q3\"", "\"B Q4\"", "\"B Series 1\"",
                                "\"B Series 2\"", "\"B Series 3\""}));
    // Slot 2's block follows slot 1's 24 lines.
    const QList<QByteArray> block = lines.mid(13 + 24, 24);
    // A double quote inside a text is written twice.
    QCOMPARE(block.mid(0, 3), (QList<QByteArray>{"\"B \"\"title\"\" 1\"", "\"B \"\"title\"\" 2\"",
                                                 "\"B \"\"title\"\" 3\""}));
    // Grouped by property, not by title: bold for titles 1 to 3, then italic, then underline.
    QCOMPARE(block.mid(3, 9),
             (QList<QByteArray>{"#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#", "#FALSE#",
                                "#TRUE#", "#FALSE#", "#TRUE#"}));
    QCOMPARE(block.mid(12, 3), (QList<QByteArray>(3, "\"Arial\"")));
    // Sizes and colours are numbers but are stored as quoted texts; the type and the counts below
    // are bare numbers.
    QCOMPARE(block.mid(15, 3), (QList<QByteArray>{"\"9\"", "\"10\"", "\"11\""}));
    QCOMPARE(block.mid(18, 3), (QList<QByteArray>{"\"255\"", "\"510\"", "\"765\""}));
    QCOMPARE(block.mid(21, 3), (QList<QByteArray>{"65", "3", "4"}));
    // Slots 1 and 3 have no data: exactly the 12 values of slot 2, row by row.
    QList<QByteArray> values;
    // The first row is expected as 93, 86, 79, 72, and the next one starts with 193.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            values << QByteArray::number(r * 100 - c * 7);
    QCOMPARE(lines.mid(lines.size() - 12), values);
}

// Takes charts of three sizes through a full circle, including the largest that the counts allow
// and the two extremes of a 32-bit value.
void tst_ChartSection::readWriteReadKeepsLines()
{
    Charts charts = startupCharts();
    // 26 is the highest count the section accepts, for titles and names as well as for rows and
    // columns.
    charts[1] = filledChart(26, 26, QStringLiteral("A"));
    charts[1].Values[26][26] = std::numeric_limits<std::int32_t>::min();
    charts[1].Values[1][1] = std::numeric_limits<std::int32_t>::max();
    charts[2] = filledChart(3, 4, QStringLiteral("B"));
    charts[3] = filledChart(1, 1, QStringLiteral("C"));
    charts[3].ExcelChartType = ChartType::Bar;
    const QByteArray first = writeSection(charts);

    Charts read = startupCharts();
    QString error;
    QVERIFY2(readSection(first, read, &error), qPrintable(error));
    // The charts compare as equal because filledChart() sets the fields that would otherwise
    // change from unset to an empty text or 0.
    QCOMPARE(read[1], charts[1]);
    QCOMPARE(read[2], charts[2]);
    QCOMPARE(read[3], charts[3]);
    // The bytes are compared too, so the unused slot 0 plays no part in the result.
    QCOMPARE(writeSection(read), first);
}

// An unset value and an empty one are different in memory, but a document cannot tell them apart
// in full. After one reading the unset texts are empty texts, and the type and row count are 0.
void tst_ChartSection::unsetValuesBecomeEmptyTexts()
{
    const QByteArray first = writeSection(startupCharts());
    Charts read = startupCharts();
    QString error;
    QVERIFY2(readSection(first, read, &error), qPrintable(error));
    // The optional now holds a value, an empty text, where the startup state had none.
    QCOMPARE(read[1].TitleStyles[1].Text, std::optional<QString>(QString()));
    QCOMPARE(read[1].TitleStyles[3].FontSize, std::optional(StoredNumber<double>()));
    QCOMPARE(read[2].ExcelChartType, std::optional(ChartType(0)));
    QCOMPARE(read[2].DataRowCount, std::optional<int>(0));

    const QList<QByteArray> firstLines = linesOf(first);
    const QByteArray second = writeSection(read);
    const QList<QByteArray> secondLines = linesOf(second);
    QCOMPARE(secondLines.size(), firstLines.size());
    for (qsizetype i = 0; i < firstLines.size(); ++i) {
        // Offsets in a 24-line block: 0 to 2 are the title texts, 12 to 17 the font names and
        // sizes. These change from an empty line to a quoted empty text.
        const bool textLine =
            i >= 6 && ((i - 6) % 24 < 3 || ((i - 6) % 24 >= 12 && (i - 6) % 24 < 18));
        // Offset 22 is the row count. For slot 1 that is index 28, as (28 - 6) % 24 is 22.
        const bool rowCountLine = i >= 6 && (i - 6) % 24 == 22;
        if (textLine)
            QCOMPARE(secondLines[i], QByteArray("\"\""));
        else if (rowCountLine)
            QCOMPARE(secondLines[i], QByteArray("0"));
        else
            QCOMPARE(secondLines[i], firstLines[i]);
    }
    // From then on the section is a fixed point.
    Charts again = startupCharts();
    // The second text has nothing unset left in it, so another round changes nothing.
    QVERIFY(readSection(second, again));
    QCOMPARE(writeSection(again), second);
}

// Reading writes over the charts it is given and touches only what the counts cover. A 2 x 3 chart
// read over a 5 x 10 one therefore leaves the old titles and values beyond 2 x 3 in place.
void tst_ChartSection::readingKeepsWhatTheSectionDoesNotCover()
{
    Charts previous = startupCharts();
    previous[1] = filledChart(5, 10, QStringLiteral("Old"));
    // A cell outside both charts, which must survive as well.
    previous[1].Values[20][20] = 777;

    Charts incoming = startupCharts();
    incoming[1] = filledChart(2, 3, QStringLiteral("New"));

    Charts read = previous;
    QVERIFY(readSection(writeSection(incoming), read));
    const ChartDefinition &chart = read[1];
    QCOMPARE(chart.CategoryTitleCount, 3);
    QCOMPARE(chart.CategoryTitles[3], QStringLiteral("New Q3"));
    QCOMPARE(chart.CategoryTitles[4], QStringLiteral("Old Q4")); // beyond the count: kept
    QCOMPARE(chart.CategoryTitles[10], QStringLiteral("Old Q10"));
    QCOMPARE(chart.SeriesNames[2], QStringLiteral("New Series 2"));
    // The new chart names two series, so the old names from the third on remain.
    QCOMPARE(chart.SeriesNames[5], QStringLiteral("Old Series 5"));
    QCOMPARE(chart.Values[2][3], incoming[1].Values[2][3]);
    QCOMPARE(chart.Values[3][1], previous[1].Values[3][1]); // row 3 lies outside 2 x 3
    // Column 4 lies outside the new chart although row 1 is inside it.
    QCOMPARE(chart.Values[1][4], previous[1].Values[1][4]);
    QCOMPARE(chart.Values[20][20], 777);
    QCOMPARE(chart.DataRowCount, std::optional<int>(2));
}

void tst_ChartSection::readConversions()
{
    Charts charts = startupCharts();
    // The count is still 0, so this title adds no line and the offsets used below hold.
    charts[1].CategoryTitles[1] = QStringLiteral("beyond the count: not written");
    charts[2].ExcelChartType = ChartType::Line;
    charts[3].ExcelChartType = ChartType::Bar;
    const QList<QByteArray> lines = linesOf(writeSection(charts));
    QCOMPARE(lines[0], QByteArray("0"));
    QCOMPARE(lines[3], QByteArray("0"));
    // Without titles slot 2's block starts at index 6 + 24, and the chart type is at offset 21 in
    // a block. Slot 3 follows 24 lines later.
    QCOMPARE(lines[6 + 24 + 21], QByteArray("4"));
    QCOMPARE(lines[6 + 48 + 21], QByteArray("51"));

    Charts read = startupCharts();
    QVERIFY(readSection(writeSection(charts), read));
    QCOMPARE(read[1].CategoryTitleCount, 0);
    // No chart type yet writes 0, which reads back as the code 0.
    QCOMPARE(read[1].ExcelChartType, std::optional(ChartType(0)));
    QCOMPARE(read[2].ExcelChartType, std::optional(ChartType::Line));
    QCOMPARE(read[3].ExcelChartType, std::optional(ChartType::Bar));

    // Empty lines for the chart type and the counts read as 0.
    QList<QByteArray> edited = lines;
    // The type, the row count and the column count of slot 1.
    edited[6 + 21] = "";
    edited[6 + 22] = "";
    edited[6 + 23] = "";
    Charts emptyRead = startupCharts();
    // Set beforehand, so that the zeros expected below must come from the reading and not from the
    // startup state.
    emptyRead[1].ExcelChartType = ChartType::Bar;
    emptyRead[1].DataColCount = 5;
    QVERIFY(readSection(edited.join("\r\n") + "\r\n", emptyRead));
    QCOMPARE(emptyRead[1].ExcelChartType, std::optional(ChartType(0)));
    QCOMPARE(emptyRead[1].DataRowCount, std::optional<int>(0));
    QCOMPARE(emptyRead[1].DataColCount, std::int16_t(0));
}

// Each row damages one line of a good section and gives the start of the message that must follow.
// A negative line number cuts the section off instead, so that this line is the first one missing.
void tst_ChartSection::refusedSections_data()
{
    QTest::addColumn<int>("line");         // 1-based line of the section to replace
    QTest::addColumn<QByteArray>("value"); // its new content
    QTest::addColumn<QString>("error");

    // Section of slot 2 = 3 x 4: counts 1-6, titles 7-13, blocks 14-85, values 86-97.
    QTest::newRow("count above 26")
        << 1 << QByteArray("27") << "Line 1: category title count 27 is out of range 0..26";
    QTest::newRow("negative count")
        << 5 << QByteArray("-1") << "Line 5: series name count -1 is out of range 0..26";
    QTest::newRow("count not a number")
        << 2 << QByteArray("four") << "Line 2: expected a whole number, found \"four\"";
    // A title count may not be empty, whereas the type and the data counts in a block may.
    QTest::newRow("count empty") << 3 << QByteArray()
                                 << "Line 3: expected a whole number, found an empty line";
    QTest::newRow("title unquoted")
        << 7 << QByteArray("B Q1") << "Line 7: expected a text between double quotes";
    QTest::newRow("title unpaired quote")
        << 8 << QByteArray("\"B Q2") << "Line 8: unpaired double quote";
    QTest::newRow("bold of wrong form")
        << 14 + 3 << QByteArray("True") << "Line 17: expected #TRUE# or #FALSE#, found \"True\"";
    // The type is a signed 16-bit number, so 65536 is far above its greatest value, 32767.
    QTest::newRow("chart type beyond 16 bits")
        << 14 + 21 << QByteArray("65536") << "Line 35: the 16-bit number 65536 is out of range";
    QTest::newRow("data rows above 26")
        << 38 + 22 << QByteArray("27") << "Line 60: data row count 27 is out of range 0..26";
    QTest::newRow("data columns negative")
        << 38 + 23 << QByteArray("-3") << "Line 61: data column count -3 is out of range 0..26";
    QTest::newRow("value beyond 32 bits")
        << 90 << QByteArray("2147483648")
        << "Line 90: the 32-bit number 2147483648 is out of range";
    QTest::newRow("value not whole")
        << 97 << QByteArray("1.5") << "Line 97: expected a whole number, found \"1.5\"";
    // Keeps 85 lines, which is everything up to the end of the last block. The counts of slot 2
    // still promise 12 values.
    QTest::newRow("truncated before values")
        << -86 << QByteArray() << "Line 86: the document ends here; a value was expected";
    QTest::newRow("truncated in a block")
        << -40 << QByteArray() << "Line 40: the document ends here; a value was expected";
}

void tst_ChartSection::refusedSections()
{
    QFETCH(int, line);
    QFETCH(QByteArray, value);
    QFETCH(QString, error);

    Charts charts = startupCharts();
    charts[2] = filledChart(3, 4, QStringLiteral("B"));
    QList<QByteArray> lines = linesOf(writeSection(charts));
    // The line numbers in the data are right only for a section of this length.
    QCOMPARE(lines.size(), 97);
    if (line > 0)
        lines[line - 1] = value;
    else
        lines = lines.mid(0, -line - 1); // keep the lines before |line|
    const QByteArray bytes = lines.join("\r\n") + (lines.isEmpty() ? "" : "\r\n");

    Charts read = startupCharts();
    QString message;
    QVERIFY(!readSection(bytes, read, &message));
    // Only the start is compared, so a message may go on with more detail.
    QVERIFY2(message.startsWith(error), qPrintable(message));
}

void tst_ChartSection::refusedDefinitions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("error");
    QTest::newRow("category count 27")
        << "categories"
        << "Chart 2: the category title count 27 is out of range 0..26";
    QTest::newRow("negative series count")
        << "series"
        << "Chart 2: the series name count -2 is out of range 0..26";
    QTest::newRow("rows 30") << "rows"
                             << "Chart 2: the data row count 30 is out of range 0..26";
}

// Puts a count out of range in slot 2 and expects the writer to name the chart, the field and the
// number.
void tst_ChartSection::refusedDefinitions()
{
    // A definition the section could not read back is not written at all.
    QFETCH(QString, field);
    QFETCH(QString, error);
    Charts charts = startupCharts();
    if (field == u"categories")
        charts[2].CategoryTitleCount = 27;
    else if (field == u"series")
        charts[2].SeriesNameCount = -2;
    else
        charts[2].DataRowCount = 30;

    QByteArray bytes;
    LineWriter writer(bytes);
    QString message;
    QVERIFY(!WriteChartData(writer, charts, &message));
    QCOMPARE(message, error);
    // Slot 1 is fine and would be written first, so empty output shows that the counts are checked
    // before anything is written.
    QVERIFY(bytes.isEmpty());
}

// A document's font size text: what it means, and the same line written back.
void tst_ChartSection::storedFontSizes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Size>("size");
    // 8 and 8.25 are in the form the program writes itself, so a plain number is enough to give
    // the same line.
    QTest::newRow("8") << QByteArray("\"8\"") << Size(8);
    QTest::newRow("8.25") << QByteArray("\"8.25\"") << Size(8.25);
    // The number is 8 but the program would write it as "8", so the text has to be kept with it.
    QTest::newRow("8.0") << QByteArray("\"8.0\"") << Size::fromDocument(8, "8.0", true);
    QTest::newRow("leading zero") << QByteArray("\"08\"") << Size::fromDocument(8, "08", true);
    QTest::newRow("blanks around") << QByteArray("\" 8 \"") << Size::fromDocument(8, " 8 ", true);
    QTest::newRow("exponent") << QByteArray("\"1e1\"") << Size::fromDocument(10, "1e1", true);
    // An empty text is the same as no size, while the blanks in the next row are kept as a text
    // without a number.
    QTest::newRow("empty text") << QByteArray("\"\"") << Size();
    QTest::newRow("blank") << QByteArray("\"  \"") << Size::fromDocument(std::nullopt, "  ", true);
    QTest::newRow("a word") << QByteArray("\"big\"")
                            << Size::fromDocument(std::nullopt, "big", false);
    // The 12 is not taken from the front: a text that is not a number as a whole gives none, but
    // it is kept.
    QTest::newRow("number and unit")
        << QByteArray("\"12pt\"") << Size::fromDocument(std::nullopt, "12pt", false);
}

// Puts the text in the line for the size of slot 2's first title, checks what is read and expects
// the whole section back byte for byte.
void tst_ChartSection::storedFontSizes()
{
    QFETCH(QByteArray, line);
    QFETCH(Size, size);
    const QByteArray bytes = sectionWithLine(ChartTitleSizeLine, line);
    Charts read = startupCharts();
    QString error;
    QVERIFY2(readSection(bytes, read, &error), qPrintable(error));
    QCOMPARE(read[2].TitleStyles[1].FontSize, std::optional(size));
    // Compares the whole section, so a change in any other line would be noticed as well.
    QCOMPARE(writeSection(read), bytes);
}

void tst_ChartSection::storedColors_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Color>("color");
    QTest::newRow("255") << QByteArray("\"255\"") << Color(255);
    QTest::newRow("white") << QByteArray("\"16777215\"") << Color(16777215);
    // Negative numbers are valid colours as long as they fit in 32 bits.
    QTest::newRow("system colour") << QByteArray("\"-2147483633\"") << Color(-2147483633);
    QTest::newRow("plus sign") << QByteArray("\"+255\"") << Color::fromDocument(255, "+255", true);
    QTest::newRow("leading zero") << QByteArray("\"0255\"")
                                  << Color::fromDocument(255, "0255", true);
    QTest::newRow("minus zero") << QByteArray("\"-0\"") << Color::fromDocument(0, "-0", true);
    // A fraction is rounded with halves to even, so 2.5 means 2, but the line is still written
    // back as 2.5.
    QTest::newRow("half, to even") << QByteArray("\"2.5\"") << Color::fromDocument(2, "2.5", true);
    QTest::newRow("empty text") << QByteArray("\"\"") << Color();
    QTest::newRow("empty line") << QByteArray() << Color(); // written back as an empty text
    // Too large for 32 bits, so there is no number. The section is not refused for it, as it is
    // for a chart value out of range; the text is kept instead.
    QTest::newRow("beyond 32 bits")
        << QByteArray("\"99999999999\"") << Color::fromDocument(std::nullopt, "99999999999", false);
    QTest::newRow("a word") << QByteArray("\"red\"")
                            << Color::fromDocument(std::nullopt, "red", false);
}

void tst_ChartSection::storedColors()
{
    QFETCH(QByteArray, line);
    QFETCH(Color, color);
    const QByteArray bytes = sectionWithLine(ChartTitleColorLine, line);
    Charts read = startupCharts();
    QString error;
    QVERIFY2(readSection(bytes, read, &error), qPrintable(error));
    // The colour is compared directly, not as an optional like the font size: an unset colour is
    // an empty stored number.
    QCOMPARE(read[2].TitleStyles[1].Color, color);
    // Only an empty line does not come back as it was: the colour is a text.
    const QByteArray expected =
        line.isEmpty() ? sectionWithLine(ChartTitleColorLine, "\"\"") : bytes;
    QCOMPARE(writeSection(read), expected);
}

// Chart type codes the program does not name are kept as they are.
void tst_ChartSection::storedChartTypes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<ChartType>("type");
    // Types are bare numbers, so these lines have no quotes, unlike sizes and colours.
    QTest::newRow("line chart") << QByteArray("4") << ChartType::Line;
    QTest::newRow("bar chart") << QByteArray("51") << ChartType::Bar;
    QTest::newRow("line chart with markers") << QByteArray("65") << ChartType::LineWithMarkers;
    QTest::newRow("no chart yet") << QByteArray("0") << ChartType(0);
    QTest::newRow("another program's 57") << QByteArray("57") << ChartType(57);
    QTest::newRow("negative") << QByteArray("-4100") << ChartType(-4100);
    // This row and the next are the limits of a signed 16-bit number.
    QTest::newRow("least") << QByteArray("-32768") << ChartType(-32768);
    QTest::newRow("greatest") << QByteArray("32767") << ChartType(32767);
}

void tst_ChartSection::storedChartTypes()
{
    QFETCH(QByteArray, line);
    QFETCH(ChartType, type);
    const QByteArray bytes = sectionWithLine(ChartTypeLine, line);
    Charts read = startupCharts();
    QString error;
    QVERIFY2(readSection(bytes, read, &error), qPrintable(error));
    QCOMPARE(read[2].ExcelChartType, std::optional(type));
    // A code without a name in the program has to come back with the same digits.
    QCOMPARE(writeSection(read), bytes);
}

// A kept text is written only with the number it was read with: a size or
// colour the program sets again is written in its own form.
void tst_ChartSection::keptTextGoesWithItsNumber()
{
    // sectionWithLine() replaces one line, so the second text is put in by hand here.
    QList<QByteArray> lines = linesOf(sectionWithLine(ChartTitleSizeLine, "\"8.0\""));
    lines[ChartTitleColorLine - 1] = "\"+255\"";
    const QByteArray bytes = lines.join("\r\n") + "\r\n";
    Charts read = startupCharts();
    QVERIFY(readSection(bytes, read));
    // As long as nothing is set, both texts come back as they were read.
    QCOMPARE(writeSection(read), bytes);

    // The numbers are the same as before, yet assigning them drops the kept texts "8.0" and
    // "+255".
    read[2].TitleStyles[1].FontSize = 8;
    read[2].TitleStyles[1].Color = 255;
    const QList<QByteArray> written = linesOf(writeSection(read));
    QCOMPARE(written[ChartTitleSizeLine - 1], QByteArray("\"8\""));
    QCOMPARE(written[ChartTitleColorLine - 1], QByteArray("\"255\""));
    // Setting a number changes the text of its line but adds or removes none.
    QCOMPARE(written.size(), lines.size());
}

// Reading and writing the section takes no application object, so the test runs without one.
QTEST_APPLESS_MAIN(tst_ChartSection)
#include "tst_chartsection.moc"
