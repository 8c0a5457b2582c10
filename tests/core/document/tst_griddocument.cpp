/*
 * Tests the reading and writing of workbook documents: text files of CRLF-ended lines holding
 * three chart flags, bitmap paths, three sheets of 26 x 26 cells and a chart section. Helpers
 * build content, turn it into bytes with writeDocument and split these into lines, so that a test
 * can edit a line by index and feed the result to readDocument, or through a temporary folder to
 * openWorkbook. Sheets, charts, flags and pictures sit in arrays of four, where indexes 1 to 3
 * stand for the sheets. The tests share no mutable state, and the one that changes process-wide
 * limits restores them before it checks results.
 */
#include "core/document/griddocument.h"
#include "startupsheetfixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

using Sheets = std::array<GridData, 4>;
using Charts = std::array<ChartDefinition, 4>;

// A cell takes 11 lines: text, alignment, background colour, two flags, font name, font size,
// another flag, text colour, row height and column width. One sheet is therefore 26 * 26 * 11 =
// 7436 lines, and a document without bitmap paths has 3 + 3 * 7436 + 78 = 22389. The line numbers
// below are derived from this, so a change to the record layout moves them.
constexpr int FullSheetLines = 26 * 26 * 11;

// Besides being content to save, this is what most tests pass to readDocument and openWorkbook as
// the previous chart definitions, whose values show through where the document has none.
Charts startupCharts()
{
    Charts charts;
    for (ChartDefinition &chart : charts)
        chart = ChartDefinition::startupState();
    return charts;
}

// Every cell differs in text and format; sizes vary by row and column.
GridData richSheet(int sheet)
{
    // Starting from the startup sheet keeps the headings of row 0 and column 0, because the loop
    // replaces texts from row 1 and column 1 on. Formats are replaced in the headings as well.
    GridData grid = startupSheet();
    const QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                            QStringLiteral("Courier New"), QStringLiteral("MS Sans Serif")};
    // The sizes stay within the accepted range 1..409 and include its upper end. The fractions are
    // exact in binary, so a size read back from its decimal text can equal the original float.
    const float sizes[] = {8.25f, 10.0f, 12.5f, 9.75f, 24.0f, 409.0f};
    for (int r = 0; r < 26; ++r) {
        for (int c = 0; c < 26; ++c) {
            GridCell &cell = grid.cell(r, c);
            // k numbers the cells and drives each choice below through a remainder. Cell (1, 1) of
            // sheet 1 has k = 1000 + 26 + 1 = 1027: 1027 % 7 is 5, so its text is 1540.50; its
            // alignment is 7, its font index 3 and its size 10.
            const int k = sheet * 1000 + r * 26 + c;
            if (r > 0 && c > 0) {
                // The remainders cover the texts that are hard to carry: one with double quotes,
                // which must be doubled in the document, an empty one, and one with characters
                // beyond ASCII.
                cell.text = (k % 7 == 0)   ? QStringLiteral("say \"%1\"").arg(k)
                            : (k % 7 == 1) ? QString()
                            : (k % 7 == 2) ? QStringLiteral("\u00c4pfel %1 \u20ac").arg(k)
                                           : QString::number(k * 1.5, 'f', 2);
            }
            // The remainder runs through 0..9, the whole range of alignments the document accepts.
            cell.alignment = std::int16_t(k % 10);
            // The mask keeps a mixed colour at or below white, 0x00FFFFFF, the highest plain
            // colour accepted. The other value is negative as a 32-bit number and must survive as
            // such. The largest k is 3 * 1000 + 675 = 3675, and 3675 * 104729 = 384879075 still
            // fits an int, so neither product overflows.
            cell.backColor = (k % 5 == 0) ? std::int32_t(0x8000000F) : (k * 7919) & 0x00FFFFFF;
            cell.foreColor = (k % 6 == 0) ? std::int32_t(0x8000000F) : (k * 104729) & 0x00FFFFFF;
            cell.bold = k % 2 == 0;
            cell.italic = k % 3 == 0;
            cell.underline = k % 4 == 0;
            cell.fontName = fonts[k % fonts.size()];
            cell.fontSize = sizes[k % 6];
        }
    }
    for (int i = 0; i < 26; ++i) {
        // Heights and widths depend on the sheet number as well, so sheets mixed up by the reader
        // or writer would show. Sheet 2 has row heights from 320 and column widths from 640 in
        // steps of 3, with the last column at the largest size allowed.
        grid.setRowHeight(i, 300 + sheet * 10 + i);
        grid.setColWidth(i, i == 25 ? GridData::MaxSizeTwips : 600 + sheet * 20 + i * 3);
    }
    // This must come after the loop, which would otherwise give row 7 its ordinary height again.
    // Zero is the lower end of the accepted range 0..32767.
    grid.setRowHeight(7, 0); // a hidden row
    return grid;
}

Sheets startupSheets()
{
    // Index 0 belongs to no sheet, yet it has to be a plain 26 x 26 grid: some tests compare the
    // whole array with what the reader returned, index 0 included.
    return {GridData(26, 26), startupSheet(), startupSheet(), startupSheet()};
}

Sheets richSheets()
{
    return {GridData(26, 26), richSheet(1), richSheet(2), richSheet(3)};
}

// Builds a definition with its counts, names, values and three title styles set. Titles, names and
// values start at index 1, and series and categories must stay within 0..26, the counts a document
// can carry. The seed goes into the category titles, values and title texts, so that charts of
// different sheets cannot be confused.
ChartDefinition richChart(int series, int categories, int seed)
{
    ChartDefinition chart = ChartDefinition::startupState();
    chart.CategoryTitleCount = categories;
    for (int c = 1; c <= categories; ++c)
        chart.CategoryTitles[std::size_t(c)] = QStringLiteral("Cat %1.%2").arg(seed).arg(c);
    chart.SeriesNameCount = series;
    // The quotes inside the name make the writer double them and the reader undo that.
    for (int r = 1; r <= series; ++r)
        chart.SeriesNames[std::size_t(r)] = QStringLiteral("Series \"%1\"").arg(r);
    chart.ExcelChartType = ChartType::Bar;
    chart.DataRowCount = series;
    chart.DataColCount = std::int16_t(categories);
    // Series and category each take two decimal digits, so a value tells where it belongs: seed 2,
    // series 3, category 4 gives 20304. Swapped rows and columns would be visible at once.
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c)
            chart.Values[std::size_t(r)][std::size_t(c)] = seed * 10000 + r * 100 + c;
    for (int t = 1; t <= 3; ++t) {
        TitleStyle &style = chart.TitleStyles[std::size_t(t)];
        style.Text = QStringLiteral("Title %1.%2").arg(seed).arg(t);
        style.FontName = QStringLiteral("Arial");
        style.FontSize = 12;
        // Shifting gives each title its own colour: 0x7F8000, 0x3FC000 and 0x1FE000 for titles 1
        // to 3. Together with bold on the first and italic on the third, this shows when title
        // styles are exchanged.
        style.Color = 0x00FF0000 >> t;
        style.Bold = t == 1;
        style.Italic = t == 3;
    }
    return chart;
}

// Draws a picture that can be told from that of another seed by the place and colour of its bar
// and by its first pixel. Saved with 24 bits per pixel it needs 776 * 3 * 516 = 1201248 bytes of
// pixel data, a number that missingDocumentOrBitmap expects in a message.
QImage chartPicture(int seed)
{
    QImage image(776, 516, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(40 + seed * 10, 60, 100, 300, QColor(seed * 80 % 256, 30, 200));
    painter.drawLine(0, 0, 775, 515);
    painter.end();
    // This comes after the painter has ended and after the diagonal line, which starts at the same
    // pixel and would paint over it.
    image.setPixel(0, 0, qRgb(seed, 2 * seed, 3 * seed));
    return image;
}

// Splits at line feeds and takes one carriage return off the end of each line. The empty piece
// after the final line feed is dropped, so the list size is the number of lines, and empty bytes
// give an empty list. Indexes are 0-based, while the reader's messages count lines from 1.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// The inverse of linesOf for a document whose lines end in CRLF, the last one included. Unedited
// lines therefore give back the same bytes.
QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Writes into memory without touching bitmaps or the file system. A failure is logged and the
// bytes written so far are returned, so it is the caller's comparison or read that then fails the
// test.
QByteArray documentBytes(const WorkbookContent &content)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!writeDocument(buffer, content, &error))
        qWarning("writeDocument failed: %s", qPrintable(error));
    return buffer.data();
}

// Sets sheets and charts and leaves the chart flags at their defaults. The document then starts
// with three #FALSE# lines and has no path lines, which the fixed line numbers in
// malformedDocuments_data rely on.
WorkbookContent startupContent()
{
    WorkbookContent content;
    content.Sheets = startupSheets();
    content.Charts = startupCharts();
    return content;
}

// An 8-bit run-length bitmap of 4 x 2 pixels with a grey palette and the
// given run-length codes.
QByteArray runLengthBitmap(const QByteArray &codes)
{
    // Bitmap headers store numbers with the lowest byte first: 1078, which is 0x436, becomes the
    // bytes 36 04 00 00.
    const auto le32 = [](quint32 v) {
        const char bytes[] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF),
                              char(v >> 24 & 0xFF)};
        return QByteArray(bytes, 4);
    };
    // The pixel data follows the file header of 14 bytes, the info header of 40 and 256 palette
    // entries of 4 bytes, so it starts at byte 1078. With the 12 bytes of RunLengthCodes the file
    // size in the header is 1090.
    const quint32 offset = 14 + 40 + 256 * 4;
    QByteArray bytes = "BM" + le32(offset + quint32(codes.size())) + le32(0) + le32(offset);
    // The four bytes in the middle are two 16-bit fields, one plane and 8 bits per pixel. Their
    // length is given explicitly because the literal holds zero bytes, at which a plain C string
    // would stop. The 1 after them selects 8-bit run-length coding.
    bytes += le32(40) + le32(4) + le32(2) + QByteArray("\x01\x00\x08\x00", 4) + le32(1) +
             le32(quint32(codes.size())) + le32(2835) + le32(2835) + le32(256) + le32(0);
    // Entry i has blue, green and red all equal to i, so a code byte such as 0x10 shows up as the
    // grey (0x10, 0x10, 0x10).
    for (int i = 0; i < 256; ++i)
        bytes += QByteArray(3, char(i)) + '\0';
    return bytes + codes;
}

// Two rows of four pixels: 4 x 0x10, then 2 x 0x80 and 2 x 0xF0, then the end.
const QByteArray RunLengthCodes("\x04\x10\x00\x00\x02\x80\x02\xF0\x00\x00\x00\x01", 12);

// A file that cannot be opened gives empty bytes, the same as an empty file. Tests for which the
// difference matters check separately that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content. The file is closed when the function returns, so a caller can
// read, resize or open it by path straight away. A short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots as tests. One with a partner named _data runs once per row of
// that table and fetches the columns by name, so a QFETCH variable must keep the name and type
// given to addColumn. Every test builds its own content and, where it needs files, its own
// temporary folder, which is removed when the test returns.
class tst_GridDocument : public QObject {
    Q_OBJECT

private slots:
    void firstLinesWithoutCharts();
    void headerWithChartsOnSheetsOneAndThree();
    void saveOpenRoundTrip();
    void sameWorkbookSameBytes();
    void bitmapNames_data();
    void bitmapNames();
    void malformedDocuments_data();
    void malformedDocuments();
    void missingDocumentOrBitmap_data();
    void missingDocumentOrBitmap();
    void missingBitmapIsReportedLost();
    void runLengthBitmapOpens();
    void bitmapLoadedFromDocumentFolder_data();
    void bitmapLoadedFromDocumentFolder();
    void failedSaveKeepsOldDocument_data();
    void failedSaveKeepsOldDocument();
    void failedSaveChangesNoFile_data();
    void failedSaveChangesNoFile();
    void writerRefusesValuesItCannotCarry_data();
    void writerRefusesValuesItCannotCarry();
    void progressVisitsEveryRow();
    void fuzzRegressions_data();
    void fuzzRegressions();
    void textEncodings_data();
    void textEncodings();
    void opensWindows1252Document();
    void storedChartFormsSurviveOpenAndSave();
};

// Pins the layout of a document without charts line by line. The other tests compute their line
// indexes from this layout, so a failure here explains many failures elsewhere.
void tst_GridDocument::firstLinesWithoutCharts()
{
    const QByteArray bytes = documentBytes(startupContent());
    // Equal counts mean that no line feed stands without a carriage return before it.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QList<QByteArray> lines = linesOf(bytes);
    QCOMPARE(lines.size(), 3 + 3 * FullSheetLines + 78);

    const QList<QByteArray> expectedStart{
        "#FALSE#", "#FALSE#", "#FALSE#",
        // cell (0, 0): empty, general alignment, default colours, the grid's font
        "\"\"", "9", "0", "#FALSE#", "#FALSE#", "\"MS Sans Serif\"", "8.25", "#FALSE#", "0", "300",
        "600",
        // cell (0, 1): "A", bold and centred
        "\"A\"", "4", "0", "#TRUE#", "#FALSE#", "\"MS Sans Serif\"", "8.25", "#FALSE#", "0", "300",
        "960"};
    QCOMPARE(lines.mid(0, expectedStart.size()), expectedStart);
    // Cell (1, 1) of Sheet1 is white; cell (1, 0) holds "1".
    const int row1 = 3 + 26 * 11;
    // Row 1 starts 26 records after the flags, at index 3 + 286 = 289. Cell (1, 1) is one record
    // further, and its background colour is the third line of that record: 289 + 11 + 2 = 302.
    // White is 0xFFFFFF, or 16777215.
    QCOMPARE(lines[row1], QByteArray("\"1\""));
    QCOMPARE(lines[row1 + 11 + 2], QByteArray("16777215"));
    // Sheet2 starts with its own cell (0, 0), and the chart section follows Sheet3.
    QCOMPARE(lines[3 + FullSheetLines], QByteArray("\"\""));
    // The chart section opens with six counts: the category title counts of the three charts, then
    // their series name counts. They are zero here, so no names follow, and the section is 6 + 3 *
    // 24 = 78 lines long.
    QCOMPARE(lines.mid(3 + 3 * FullSheetLines, 6), QList<QByteArray>(6, "0"));
}

void tst_GridDocument::headerWithChartsOnSheetsOneAndThree()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    const std::array<bool, 4> flags{false, true, false, true};
    const std::array<QImage, 4> images{QImage(), chartPicture(1), QImage(), chartPicture(3)};
    QString error;
    QVERIFY2(saveWorkbook(path, startupSheets(), startupCharts(), flags, images, {}, &error),
             qPrintable(error));

    const QList<QByteArray> lines = linesOf(readFile(path));
    const QString folder = QFileInfo(path).absolutePath();
    // Paths are recorded as absolute, with the platform's separators, and named after the document
    // plus the sheet number: book.grd gives book1.bmp and book3.bmp.
    QCOMPARE(lines.mid(0, 6),
             (QList<QByteArray>{
                 "#TRUE#", "#FALSE#", "#TRUE#",
                 "\"" + QDir::toNativeSeparators(folder + "/book1.bmp").toUtf8() + "\"",
                 "\"" + QDir::toNativeSeparators(folder + "/book3.bmp").toUtf8() + "\"", "\"\""}));
    QVERIFY(QFileInfo(folder + "/book1.bmp").isAbsolute());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("book1.bmp"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("book2.bmp"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("book3.bmp"))));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("book1.bmp"))).left(2), QByteArray("BM"));
    QCOMPARE(lines.size(), 5 + 3 * FullSheetLines + 78);
}

// Saves content that uses most of what a document can carry and compares what comes back. The path
// has a blank in its name, and the first chart has the greatest size allowed, 26 series by 26
// categories.
void tst_GridDocument::saveOpenRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("round trip.grd"));
    const Sheets sheets = richSheets();
    Charts charts = startupCharts();
    // The 26 x 26 chart leaves no value of its range to the previous definitions, while the 3 x 4
    // chart leaves most of them. Both sides of the merging are covered that way.
    charts[1] = richChart(26, 26, 1);
    charts[3] = richChart(3, 4, 3);
    const std::array<bool, 4> flags{false, true, false, true};
    const std::array<QImage, 4> images{QImage(), chartPicture(1), QImage(), chartPicture(3)};
    QString error;
    QVERIFY2(saveWorkbook(path, sheets, charts, flags, images, {}, &error), qPrintable(error));

    // The caller's previous definitions show through where the document does
    // not reach (values outside slot 3's 3 x 4).
    Charts previous = startupCharts();
    previous[3].Values[10][10] = 4242;
    const std::optional<WorkbookContent> opened = openWorkbook(path, previous, {}, &error);
    QVERIFY2(opened, qPrintable(error));
    const WorkbookContent &content = *opened;

    for (int s = 1; s <= 3; ++s) {
        const GridData &expected = sheets[std::size_t(s)];
        const GridData &read = content.Sheets[std::size_t(s)];
        QCOMPARE(read.rows(), 26);
        QCOMPARE(read.cols(), 26);
        for (int r = 0; r < 26; ++r) {
            // One index serves for rows and columns because a sheet has 26 of each.
            QCOMPARE(read.rowHeight(r), expected.rowHeight(r));
            QCOMPARE(read.colWidth(r), expected.colWidth(r));
            for (int c = 0; c < 26; ++c) {
                // The single comparisons tell which property went wrong. The comparison of whole
                // grids after the loops alone would say no more than that the sheets differ.
                const GridCell &a = read.cell(r, c);
                const GridCell &b = expected.cell(r, c);
                QCOMPARE(a.text, b.text);
                QCOMPARE(a.alignment, b.alignment);
                QCOMPARE(a.backColor, b.backColor);
                QCOMPARE(a.foreColor, b.foreColor);
                QCOMPARE(a.bold, b.bold);
                QCOMPARE(a.italic, b.italic);
                QCOMPARE(a.underline, b.underline);
                QCOMPARE(a.fontName, b.fontName);
                QCOMPARE(a.fontSize, b.fontSize);
            }
        }
        QVERIFY(read == expected);
    }
    QCOMPARE(content.Sheets[1].cell(0, 3).text, QStringLiteral("C"));
    // Cell (0, 0) of sheet 2 has k = 2000, which 5 divides, so richSheet gave it the negative
    // colour value.
    QCOMPARE(content.Sheets[2].cell(0, 0).backColor, std::int32_t(0x8000000F));

    QCOMPARE(content.SheetHasChart, flags);
    QVERIFY(content.Charts[1] == charts[1]);
    QVERIFY(content.Charts[2] != charts[2]); // unset texts come back as empty texts
    // A startup chart has no title text set. The document holds an empty text in its place, so the
    // reader returns a set but empty optional.
    QCOMPARE(content.Charts[2].TitleStyles[1].Text, std::optional<QString>(QString()));
    // The document holds the 3 x 4 values alone, so the value at (10, 10) has to come from the
    // previous definitions passed to openWorkbook.
    ChartDefinition expected3 = charts[3];
    expected3.Values[10][10] = 4242;
    QVERIFY(content.Charts[3] == expected3);

    QVERIFY(opened->ChartPictures[2].isNull());
    for (int s : {1, 3}) {
        const QImage &loaded = opened->ChartPictures[std::size_t(s)];
        QCOMPARE(loaded.size(), QSize(776, 516));
        // Images compare as equal only when their formats agree, and a loaded bitmap may have
        // another format than the one that was saved.
        QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), images[std::size_t(s)]);
    }
}

// Writing, reading and writing again must give the same bytes, and so must writing the same
// content twice. The first catches a value that changes form on its way through the reader, the
// second any output that depends on something besides the content.
void tst_GridDocument::sameWorkbookSameBytes()
{
    WorkbookContent content;
    content.Sheets = richSheets();
    // Fully set definitions: unset texts would come back as empty texts.
    content.Charts = {ChartDefinition(), richChart(1, 26, 1), richChart(5, 6, 2),
                      richChart(26, 1, 3)};
    const QByteArray first = documentBytes(content);

    QBuffer buffer;
    buffer.setData(first);
    buffer.open(QIODevice::ReadOnly);
    WorkbookContent read;
    QString error;
    QVERIFY2(readDocument(buffer, startupCharts(), read, &error), qPrintable(error));
    QVERIFY(read.Sheets == content.Sheets);
    QCOMPARE(documentBytes(read), first);
    QCOMPARE(documentBytes(content), first);
}

// The bitmap name is the document name without its last four characters, whatever they are,
// followed by the sheet number and .bmp: Q1.GRD for sheet 2 gives Q12.bmp. The characters are
// taken off just when the file name has more than four. That length counts from the last slash, so
// folders do not add to it.
void tst_GridDocument::bitmapNames_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("bitmap");
    QTest::newRow("book.grd") << "/home/u/book.grd" << 1 << "/home/u/book1.bmp";
    QTest::newRow("sheet 3") << "/home/u/book.grd" << 3 << "/home/u/book3.bmp";
    QTest::newRow("upper case ending") << "C:\\Data\\Q1.GRD" << 2 << "C:\\Data\\Q12.bmp";
    QTest::newRow("other ending") << "/tmp/notes.txt" << 2 << "/tmp/notes2.bmp";
    QTest::newRow("no ending loses four characters") << "/home/u/mybook" << 1 << "/home/u/my1.bmp";
    QTest::newRow("five characters") << "/home/u/a.grd" << 2 << "/home/u/a2.bmp";
    // A shorter file name is kept whole: the bitmap stays in the folder and
    // takes no other file's name.
    QTest::newRow("four characters") << "book" << 3 << "book3.bmp";
    QTest::newRow("four characters in a folder") << "/home/u/book" << 1 << "/home/u/book1.bmp";
    QTest::newRow("three characters") << "/home/u/abc" << 1 << "/home/u/abc1.bmp";
    QTest::newRow("only the ending") << "/home/u/.grd" << 2 << "/home/u/.grd2.bmp";
    QTest::newRow("one character") << "/x" << 3 << "/x3.bmp";
    QTest::newRow("empty") << "" << 2 << "2.bmp";
}

void tst_GridDocument::bitmapNames()
{
    QFETCH(QString, document);
    QFETCH(int, sheet);
    QFETCH(QString, bitmap);
    QCOMPARE(chartBitmapPath(document, sheet), bitmap);
}

void tst_GridDocument::malformedDocuments_data()
{
    // Each row edits a valid document (no charts) and names the line at fault.
    QTest::addColumn<int>("line"); // 1-based line to replace; 0: cut the file at `cut` bytes
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("error");

    constexpr int chart = 3 + 3 * FullSheetLines + 1; // first line of the chart section
    QTest::newRow("boolean of the wrong form")
        << 2 << QByteArray("yes") << 0 << "Line 2: expected #TRUE# or #FALSE#, found \"yes\"";
    QTest::newRow("flag without a path line")
        << 3 << QByteArray("#TRUE#") << 0
        << "Line 5: expected a text between double quotes, found \"9\"";
    QTest::newRow("bad alignment")
        << 5 << QByteArray("12") << 0 << "Line 5: alignment 12 is out of range 0..9";
    QTest::newRow("negative alignment")
        << 5 + 11 << QByteArray("-1") << 0 << "Line 16: alignment -1 is out of range 0..9";
    QTest::newRow("colour beyond 32 bits")
        << 6 << QByteArray("4294967295") << 0
        << "Line 6: the 32-bit number 4294967295 is out of range";
    QTest::newRow("font size zero")
        << 10 << QByteArray("0") << 0 << "Line 10: font size 0 is out of range";
    QTest::newRow("font size too large")
        << 10 << QByteArray("2049") << 0 << "Line 10: font size 2049 is out of range";
    // The limits printing keeps: what opens also prints.
    QTest::newRow("background colour above white")
        << 6 << QByteArray("16777216") << 0 << "Line 6: background colour 16777216 is out of range";
    QTest::newRow("text colour above white")
        << 12 << QByteArray("2147483647") << 0 << "Line 12: text colour 2147483647 is out of range";
    QTest::newRow("font size 2048")
        << 10 << QByteArray("2048") << 0 << "Line 10: font size 2048 is out of range 1..409";
    QTest::newRow("font size 410")
        << 10 << QByteArray("410") << 0 << "Line 10: font size 410 is out of range 1..409";
    // The number is not zero but rounds to the smallest positive float, which prints as
    // 1.4013e-45. The message shows the value after conversion.
    QTest::newRow("font size 1e-45")
        << 10 << QByteArray("1e-45") << 0 << "Line 10: font size 1.4013e-45 is out of range";
    QTest::newRow("text longer than a cell holds")
        << 4 + 11 * 30 << "\"" + QByteArray(32768, 'x') + "\"" << 0
        << "Line 334: the text has 32768 characters, more than 32767";
    // Even 32767 characters of three UTF-8 bytes each, with the two quotes, make 98303 bytes. A
    // line of 100002 bytes can therefore be refused by its length before its characters are
    // counted.
    QTest::newRow("text line longer than any text")
        << 4 << "\"" + QByteArray(100000, 'x') + "\"" << 0
        << "Line 4: the line has 100002 bytes, more than any text of up to 32767 characters";
    QTest::newRow("font name longer than a font's")
        << 9 << "\"" + QByteArray(256, 'A') + "\"" << 0
        << "Line 9: the font name has 256 characters, more than 255";
    QTest::newRow("font name of blanks")
        << 9 << QByteArray("\"   \"") << 0 << "Line 9: the font name \"   \" holds only blanks";
    // The value is 300 and would be in range; it is the 73 characters of the line that make the
    // reader refuse it.
    QTest::newRow("number line longer than any number")
        << 13 << QByteArray(70, '0') + "300" << 0 << "Line 13: expected a whole number, found";
    QTest::newRow("font size not a number")
        << 10 << QByteArray("big") << 0 << "Line 10: expected a number, found \"big\"";
    QTest::newRow("row height too large")
        << 13 << QByteArray("32768") << 0 << "Line 13: row height 32768 is out of range 0..32767";
    QTest::newRow("negative column width")
        << 14 << QByteArray("-5") << 0 << "Line 14: column width -5 is out of range 0..32767";
    QTest::newRow("unpaired quote")
        << 4 << QByteArray("\"abc") << 0 << "Line 4: unpaired double quote";
    QTest::newRow("undoubled quote") << 9 + 11 * 40 << QByteArray("\"MS \"Sans\" Serif\"") << 0
                                     << "Line 449: unpaired double quote in the text";
    // The six counts start at this line. Three category title counts come first, so chart + 4 in
    // the next row is the series name count of the second chart.
    QTest::newRow("count above 26")
        << chart << QByteArray("27") << 0
        << QStringLiteral("Line %1: category title count 27 is out of range 0..26").arg(chart);
    QTest::newRow("negative count")
        << chart + 4 << QByteArray("-1") << 0
        << QStringLiteral("Line %1: series name count -1 is out of range 0..26").arg(chart + 4);
    // The valid document ends at line chart + 77, which is 22389. This line is one past it, and
    // malformedDocuments lengthens the list to make room.
    QTest::newRow("content after the end")
        << chart + 78 << QByteArray("\"more\"") << 0
        << QStringLiteral("Line %1: the document should end before this line").arg(chart + 78);
    QTest::newRow("empty file") << 0 << QByteArray() << 0
                                << "Line 1: the document ends here; a value was expected";
    QTest::newRow("truncated in the header")
        << 0 << QByteArray() << 12 << "Line 2: expected #TRUE# or #FALSE#, found \"#FA\"";
    // A negative cut counts lines to keep: 3 flags and 25 rows of 26 cells make 3 + 7150 = 7153,
    // and the missing line is 7154.
    QTest::newRow("truncated after Sheet1 row 24")
        << 0 << QByteArray() << -(3 + 25 * 26 * 11) << "Line 7154: the document ends here";
    QTest::newRow("truncated in Sheet3")
        << 0 << QByteArray() << -22309
        << "Line 22310: the document ends here; a value was expected";
    QTest::newRow("truncated before the chart section")
        << 0 << QByteArray() << -(chart - 1)
        << QStringLiteral("Line %1: the document ends here").arg(chart);
    QTest::newRow("truncated in the chart section")
        << 0 << QByteArray() << -(chart + 40)
        << QStringLiteral("Line %1: the document ends here").arg(chart + 41);
}

// Damages a valid document as the row says and feeds it first to readDocument, then to
// openWorkbook. Both must refuse it for the same reason, and readDocument must leave the content
// it was given unchanged.
void tst_GridDocument::malformedDocuments()
{
    QFETCH(int, line);
    QFETCH(QByteArray, value);
    QFETCH(int, cut);
    QFETCH(QString, error);

    const QByteArray valid = documentBytes(startupContent());
    QByteArray bytes;
    if (line > 0) {
        QList<QByteArray> lines = linesOf(valid);
        if (line > lines.size())
            lines.resize(line);
        lines[line - 1] = value;
        bytes = joinLines(lines);
    } else if (cut > 0) {
        bytes = valid.left(cut); // cut inside a line
    } else if (cut < 0) {
        bytes = joinLines(linesOf(valid).mid(0, -cut)); // keep the first |cut| lines
    }

    // The reader refuses it and leaves the content as it was.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    WorkbookContent content;
    // The marked cell sets the content apart from a fresh one, so a reader that clears its target
    // or fills it halfway before failing is noticed.
    content.Sheets[1].cell(3, 3).text = QStringLiteral("untouched");
    const WorkbookContent before = content;
    QString message;
    QVERIFY(!readDocument(buffer, startupCharts(), content, &message));
    QVERIFY2(message.startsWith(error), qPrintable(message));
    QVERIFY(content == before);

    // So does openWorkbook, naming the document.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    QVERIFY(writeFile(path, bytes));
    QString openError;
    QVERIFY(!openWorkbook(path, startupCharts(), {}, &openError));
    QCOMPARE(openError,
             QStringLiteral("Cannot open %1:\n%2").arg(QDir::toNativeSeparators(path), message));
}

void tst_GridDocument::missingDocumentOrBitmap_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing document") << "document"
                                      << "Cannot open %1/book.grd:\n";
    QTest::newRow("unreadable bitmap") << "garbage"
                                       << "Cannot open %1/book.grd:\nLine 5: the chart bitmap "
                                          "%1/book3.bmp of Sheet3 cannot be read: ";
    QTest::newRow("bitmap is a folder") << "folder"
                                        << "Cannot open %1/book.grd:\nLine 5: the chart bitmap "
                                           "%1/book3.bmp of Sheet3 cannot be read: ";
    // Files that are not regular, and files too large for a document, are
    // refused before they are read: none of them blocks or floods the open.
    QTest::newRow("document is a FIFO")
        << "document fifo"
        << "Cannot open %1/book.grd:\nit is a FIFO (a named pipe), not a regular file";
    QTest::newRow("document links to /dev/zero")
        << "document zero"
        << "Cannot open %1/book.grd:\nit is a device, not a regular file";
    QTest::newRow("document larger than any")
        << "document large"
        << "Cannot open %1/book.grd:\nit has 314572800 bytes, more than any workbook document";
    QTest::newRow("bitmap is a FIFO")
        << "bitmap fifo"
        << "Cannot open %1/book.grd:\nLine 5: the chart bitmap %1/book3.bmp of Sheet3 cannot be "
           "read: it is a FIFO (a named pipe), not a regular file";
    // Bitmaps whose pixel data does not fit their file.
    QTest::newRow("bitmap cut to 1000 bytes")
        << "bitmap cut"
        << "Cannot open %1/book.grd:\nLine 5: the chart bitmap %1/book3.bmp of Sheet3 cannot be "
           "read: it is cut short: its header gives ";
    // With the size in the header corrected, the check of the file size passes and the one on the
    // pixel data has to find the damage: 776 * 3 * 516 = 1201248 bytes are needed from byte 14 +
    // 40 = 54 on.
    QTest::newRow("bitmap cut, its size mended")
        << "bitmap cut mended"
        << "Cannot open %1/book.grd:\nLine 5: the chart bitmap %1/book3.bmp of Sheet3 cannot be "
           "read: its 776 x 516 pixels of 24 bits need 1201248 bytes from byte 54";
    QTest::newRow("bitmap pixel offset past its end")
        << "bitmap offset"
        << "Cannot open %1/book.grd:\nLine 5: the chart bitmap %1/book3.bmp of Sheet3 cannot be "
           "read: its pixel data would start at byte 9999999";
    QTest::newRow("run-length bitmap without its end")
        << "bitmap rle"
        << "Cannot open %1/book.grd:\nLine 5: the chart bitmap %1/book3.bmp of Sheet3 cannot be "
           "read: its run-length pixel data ends at byte ";
}

// Saves a sound workbook, replaces the document or Sheet3's bitmap as the row says, and expects
// the open to fail. Sheet2's bitmap stays intact, so the message has to single out the damaged
// one.
void tst_GridDocument::missingDocumentOrBitmap()
{
    QFETCH(QString, damage);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    const std::array<bool, 4> flags{false, false, true, true};
    const std::array<QImage, 4> images{QImage(), QImage(), chartPicture(2), chartPicture(3)};
    QString message;
    QVERIFY2(saveWorkbook(path, richSheets(), startupCharts(), flags, images, {}, &message),
             qPrintable(message));

    const QString bitmap = dir.filePath(QStringLiteral("book3.bmp"));
    // The bytes are read before the file is removed, since the cut and offset rows are made from
    // the real bitmap.
    const QByteArray oldBitmap = readFile(bitmap);
    // Overwrites four bytes of the header, lowest byte first. In a bitmap file the size stands at
    // byte 2 and the start of the pixel data at byte 10.
    const auto putAt = [](QByteArray &bytes, int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (8 * i) & 0xFF);
    };
    if (damage.startsWith(u"document")) {
        // The old file has to go first: mkfifo and link fail when the name is taken. The row for a
        // missing document needs no more than this.
        QVERIFY(QFile::remove(path));
        if (damage == u"document fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (damage == u"document zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (damage == u"document large") {
            QVERIFY(writeFile(path, "#FALSE#\r\n"));
            QVERIFY(QFile::resize(path, 300 * 1024 * 1024)); // sparse: takes no disk
        }
    } else if (damage.startsWith(u"bitmap ")) {
        QVERIFY(QFile::remove(bitmap));
        QByteArray bytes = oldBitmap;
        if (damage == u"bitmap fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(bitmap).constData(), 0600), 0);
        } else {
            if (damage == u"bitmap cut") {
                bytes.truncate(1000);
            } else if (damage == u"bitmap cut mended") {
                bytes.truncate(1000);
                putAt(bytes, 2, 1000);
            } else if (damage == u"bitmap offset") {
                putAt(bytes, 10, 9999999);
            } else if (damage == u"bitmap rle") {
                // The first eight bytes hold both rows of pixels. What is left out is the end of
                // the second row and the end of the bitmap.
                bytes = runLengthBitmap(RunLengthCodes.first(8)); // without the last row's end
            }
            QVERIFY(writeFile(bitmap, bytes));
        }
    } else {
        QVERIFY(QFile::remove(bitmap));
        if (damage == u"garbage")
            QVERIFY(writeFile(bitmap, "BM this is no bitmap"));
        else if (damage == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("book3.bmp")));
    }
    QVERIFY(!openWorkbook(path, startupCharts(), {}, &message));
    const QString expected =
        error.arg(QDir::toNativeSeparators(QFileInfo(dir.path()).absoluteFilePath()));
    QVERIFY2(message.startsWith(expected), qPrintable(message));
}

// A bitmap that does not exist is treated differently from one that exists but cannot be read: the
// workbook still opens and the sheet keeps its chart flag. The last argument of openWorkbook
// receives the path of the lost bitmap and stays empty for the others.
void tst_GridDocument::missingBitmapIsReportedLost()
{
    // A document whose bitmap was deleted opens, that sheet's picture null
    // and its bitmap named; the other bitmap is read as before.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    QString error;
    QVERIFY2(saveWorkbook(path, richSheets(), startupCharts(), {false, false, true, true},
                          {QImage(), QImage(), chartPicture(2), chartPicture(3)}, {}, &error),
             qPrintable(error));
    const QString lost = dir.filePath(QStringLiteral("book3.bmp"));
    QVERIFY(QFile::remove(lost));
    PerSheet<QString> lostBitmaps;
    const std::optional<WorkbookContent> opened =
        openWorkbook(path, startupCharts(), {}, &error, &lostBitmaps);
    QVERIFY2(opened, qPrintable(error));
    QVERIFY(opened->SheetHasChart[3]);
    QVERIFY(opened->ChartPictures[3].isNull());
    QCOMPARE(QFileInfo(lostBitmaps[3]).absoluteFilePath(), QFileInfo(lost).absoluteFilePath());
    QVERIFY(!opened->ChartPictures[2].isNull());
    QVERIFY(lostBitmaps[2].isEmpty());
    QVERIFY(opened->Sheets == richSheets());
}

// Counterpart of the row in missingDocumentOrBitmap that leaves out the end of the codes: the same
// bitmap with its end in place must load. The workbook is first saved with an ordinary picture, so
// that the document has its flag and path line, and the file is then replaced.
void tst_GridDocument::runLengthBitmapOpens()
{
    // A whole run-length bitmap passes the checks and shows its pixels.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    QString error;
    QVERIFY2(saveWorkbook(path, startupSheets(), startupCharts(), {false, true, false, false},
                          {QImage(), chartPicture(1), QImage(), QImage()}, {}, &error),
             qPrintable(error));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("book1.bmp"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("book1.bmp")), runLengthBitmap(RunLengthCodes)));
    const std::optional<WorkbookContent> opened = openWorkbook(path, startupCharts(), {}, &error);
    QVERIFY2(opened, qPrintable(error));
    const QImage &image = opened->ChartPictures[1];
    QCOMPARE(image.size(), QSize(4, 2));
    QCOMPARE(image.pixel(0, 1), qRgb(0x10, 0x10, 0x10)); // the first row is the bottom one
    QCOMPARE(image.pixel(1, 0), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(image.pixel(3, 0), qRgb(0xF0, 0xF0, 0xF0));
}

void tst_GridDocument::bitmapLoadedFromDocumentFolder_data()
{
    QTest::addColumn<QString>("recorded"); // %1: a folder that holds another book1.bmp
    QTest::newRow("windows path") << "C:\\elsewhere\\book1.bmp";
    QTest::newRow("absolute unix path") << "/etc/x/book1.bmp";
    QTest::newRow("existing other folder") << "%1/book1.bmp";
    QTest::newRow("relative climb") << "../../book1.bmp";
    QTest::newRow("bare name") << "book1.bmp";
}

// Whatever folder the document records, the bitmap is taken from the document's own folder. Two
// bitmaps of the same name but different seeds tell which was loaded: seed 1 lies beside the
// document, seed 9 in the other folder.
void tst_GridDocument::bitmapLoadedFromDocumentFolder()
{
    QFETCH(QString, recorded);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("docs")));
    QVERIFY(root.mkpath(QStringLiteral("elsewhere")));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(chartPicture(9).save(elsewhere + "/book1.bmp", "BMP"));
    QVERIFY(chartPicture(1).save(dir.filePath(QStringLiteral("docs/book1.bmp")), "BMP"));

    QList<QByteArray> lines = linesOf(documentBytes(startupContent()));
    lines[0] = "#TRUE#";
    if (recorded.contains(u"%1"))
        recorded = recorded.arg(elsewhere);
    // With one flag set, the path line goes directly after the three flags, before the first cell.
    lines.insert(3, "\"" + recorded.toUtf8() + "\"");
    const QString path = dir.filePath(QStringLiteral("docs/book.grd"));
    QVERIFY(writeFile(path, joinLines(lines)));

    QString error;
    const std::optional<WorkbookContent> opened = openWorkbook(path, startupCharts(), {}, &error);
    QVERIFY2(opened, qPrintable(error));
    // The recorded path is returned as it stands in the document, although the picture was loaded
    // from elsewhere.
    QCOMPARE(opened->BitmapPaths[1], recorded);
    QCOMPARE(opened->ChartPictures[1].convertToFormat(QImage::Format_RGB32), chartPicture(1));
}

void tst_GridDocument::failedSaveKeepsOldDocument_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("bitmap path is a folder") << "bitmap"
                                             << "Cannot write file %1/book1.bmp:\n";
    QTest::newRow("chart without picture")
        << "picture"
        << "Cannot write file %1/book1.bmp:\nSheet1 has a chart but no chart picture.";
    QTest::newRow("cell the document cannot carry")
        << "cell"
        << "Cannot write file %1/book.grd:\nSheet2, cell (4, 5): alignment 11 is out of range "
           "0..9.";
    QTest::newRow("cell text longer than printing takes")
        << "long text"
        << "Cannot write file %1/book.grd:\nSheet2, cell (4, 5): the text has 32768 characters, "
           "more than 32767.";
    QTest::newRow("colour above white")
        << "colour"
        << "Cannot write file %1/book.grd:\nSheet2, cell (4, 5): text colour 16777216 is out of "
           "range";
    QTest::newRow("chart title longer than printing takes")
        << "long title"
        << "Cannot write file %1/book.grd:\nChart 2: the text of title 3 has 32768 characters, "
           "more than 32767.";
    QTest::newRow("chart count above 26") << "chart"
                                          << "Cannot write file %1/book.grd:\nChart 3: the series "
                                             "name count 40 is out of range 0..26.";
}

// Starts with an old document in place, makes one thing in the new save impossible and checks that
// the old bytes are still there. Sheet1 has a chart in every row, so a bitmap is due to be written
// even where the fault is in the document itself.
void tst_GridDocument::failedSaveKeepsOldDocument()
{
    QFETCH(QString, failure);
    QFETCH(QString, reasonStart);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QFileInfo(dir.path()).absoluteFilePath();
    const QString path = folder + "/book.grd";
    const QByteArray old = "an old document\r\n";
    QVERIFY(writeFile(path, old));

    Sheets sheets = richSheets();
    Charts charts = startupCharts();
    std::array<QImage, 4> images{QImage(), chartPicture(1), QImage(), QImage()};
    if (failure == u"bitmap")
        QVERIFY(QDir(folder).mkdir(QStringLiteral("book1.bmp")));
    else if (failure == u"picture")
        images[1] = QImage();
    else if (failure == u"cell")
        sheets[2].cell(4, 5).alignment = 11;
    else if (failure == u"chart")
        charts[3].SeriesNameCount = 40;
    else if (failure == u"long text")
        sheets[2].cell(4, 5).text = QString(32768, u'x');
    else if (failure == u"colour")
        sheets[2].cell(4, 5).foreColor = 0x01000000;
    else if (failure == u"long title")
        charts[2].TitleStyles[3].Text = QString(32768, u'x');

    QString error;
    QVERIFY(!saveWorkbook(path, sheets, charts, {false, true, false, false}, images, {}, &error));
    QVERIFY2(error.startsWith(reasonStart.arg(QDir::toNativeSeparators(folder))),
             qPrintable(error));
    QVERIFY(error.endsWith(u'.'));
    QCOMPARE(readFile(path), old);
    // The list must hold the old document alone: no new bitmap and no temporary file may stay
    // behind. A folder named book1.bmp does not count, since just files are listed.
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{QStringLiteral("book.grd")}));
}

// The reasons are the ends of messages. The two limit rows expect the system's own text for EFBIG,
// asked from strerror so that it matches the platform and its language.
void tst_GridDocument::failedSaveChangesNoFile_data()
{
    // An older save left book.grd, book1.bmp and book3.bmp. The new save
    // fails at the file named; what the message says after the file name.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("second bitmap cannot be written") << "folder"
                                                     << "book3.bmp"
                                                     << "Filename refers to a directory";
    QTest::newRow("document meets the file size limit") << "document"
                                                        << "book.grd" << tooLarge;
    QTest::newRow("bitmap meets the file size limit") << "bitmap"
                                                      << "book1.bmp" << tooLarge;
}

// Saves over three old files and makes one of the writes fail. All files must keep their old
// bytes, including those whose new content could have been written: the save has to take effect as
// a whole or not at all.
void tst_GridDocument::failedSaveChangesNoFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QFileInfo(dir.path()).absoluteFilePath();
    const QStringList oldFiles{QStringLiteral("book.grd"), QStringLiteral("book1.bmp"),
                               QStringLiteral("book3.bmp")};
    for (const QString &name : oldFiles)
        QVERIFY(writeFile(folder + "/" + name, "old " + name.toUtf8()));

    // Small pictures, so that the file size limit stops the document (about
    // 150 kB) but not the bitmaps; large ones for the bitmap row.
    const QImage picture = failure == u"bitmap" ? chartPicture(1) : chartPicture(1).scaled(16, 16);
    const std::array<QImage, 4> images{QImage(), picture, QImage(), picture};
    if (failure == u"folder") {
        QVERIFY(QFile::remove(folder + "/book3.bmp"));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("book3.bmp")));
    }
    // A file size limit makes writes stop short as a full disk does.
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (failure != u"folder") {
        // Just the soft limit is lowered. With the hard limit kept, the process may raise the soft
        // one again without special rights.
        const rlimit limit{100 * 1024, before.rlim_max};
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    QString error;
    // The result is stored and checked after the limit and the handler are restored. A failing
    // QVERIFY returns from the function at once and would leave the small limit in force for the
    // tests that follow.
    const bool saved = saveWorkbook(folder + "/book.grd", richSheets(), startupCharts(),
                                    {false, true, false, true}, images, {}, &error);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    const QString start = QStringLiteral("Cannot write file %1:\n")
                              .arg(QDir::toNativeSeparators(folder + "/" + file));
    QVERIFY2(error.startsWith(start), qPrintable(error));
    QVERIFY2(error.endsWith(reason + "."), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
    for (const QString &name : oldFiles)
        if (name != u"book3.bmp" || failure != u"folder")
            QCOMPARE(readFile(folder + "/" + name), "old " + name.toUtf8());
    // In the folder row book3.bmp is a directory, so two files remain. A higher number would mean
    // that a temporary file was left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), failure == u"folder" ? 2 : 3);
}

void tst_GridDocument::writerRefusesValuesItCannotCarry_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("folder is a file") << "file/book.grd"
                                      << "Cannot write file %1/file/book.grd:\n";
    QTest::newRow("missing folder") << "missing/deeper/book.grd"
                                    << "Cannot write file %1/missing/deeper/book.grd:\n";
    QTest::newRow("font size NaN")
        << "nan"
        << "Cannot write file %1/book.grd:\nSheet1, cell (0, 0): font size nan is out of range";
    QTest::newRow("sheet too small") << "small"
                                     << "Cannot write file %1/book.grd:\nSheet3 has 25 x 26 cells";
}

// The target is a path below the temporary folder, except for nan and small, which name a change
// to the sheets and save to book.grd. The regular file named file stands where the first row needs
// a folder.
void tst_GridDocument::writerRefusesValuesItCannotCarry()
{
    QFETCH(QString, target);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QFileInfo(dir.path()).absoluteFilePath();
    QVERIFY(writeFile(folder + "/file", "a regular file"));
    Sheets sheets = startupSheets();
    QString path = folder + "/" + target;
    if (target == u"nan") {
        sheets[1].cell(0, 0).fontSize = std::numeric_limits<float>::quiet_NaN();
        path = folder + "/book.grd";
    } else if (target == u"small") {
        sheets[3].resize(25, 26);
        path = folder + "/book.grd";
    }
    QString message;
    QVERIFY(!saveWorkbook(path, sheets, startupCharts(), {}, {}, {}, &message));
    QVERIFY2(message.startsWith(error.arg(QDir::toNativeSeparators(folder))), qPrintable(message));
    // The message must go on after the expected start, so that a reason from the system is present
    // even though its wording is not fixed here.
    QVERIFY(message.size() > error.arg(folder).size() + 1);
    QVERIFY(!QFile::exists(folder + "/book.grd"));
}

// The callback receives sheets 1 to 3 and rows 0 to 25 in order, once per row and not per cell,
// which makes 3 * 26 = 78 calls. Saving and opening must report the same sequence.
void tst_GridDocument::progressVisitsEveryRow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    QList<QPair<int, int>> expected;
    for (int s = 1; s <= 3; ++s)
        for (int r = 0; r <= 25; ++r)
            expected.append({s, r});

    QList<QPair<int, int>> saved;
    QString error;
    QVERIFY(saveWorkbook(
        path, startupSheets(), startupCharts(), {}, {},
        [&saved](int sheet, int row) {
            saved.append({sheet, row});
        },
        &error));
    QCOMPARE(saved, expected);

    QList<QPair<int, int>> opened;
    QVERIFY(openWorkbook(
        path, startupCharts(),
        [&opened](int sheet, int row) {
            opened.append({sheet, row});
        },
        &error));
    QCOMPARE(opened, expected);
}

void tst_GridDocument::fuzzRegressions_data()
{
    // The fuzzer's corpus of the document reader, merged so that each input
    // reaches a path of the reader no other one does
    // (tests/data/document/fuzz-*; scripts/fuzz.sh starts from them).
    QTest::addColumn<QString>("file");
    const QDir data(QStringLiteral(TABRO_TEST_DATA "/document"));
    const QStringList files = data.entryList({QStringLiteral("fuzz-*")}, QDir::Files, QDir::Name);
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << data.filePath(name);
    // The row for a valid document exists in any case, so without this one the test would pass
    // with the corpus gone. The name with the asterisk is no real file, and the check for
    // existence in fuzzRegressions fails on it.
    if (files.isEmpty()) // fails below: the inputs are missing
        QTest::newRow("no fuzz inputs") << data.filePath(QStringLiteral("fuzz-*"));
    QTest::newRow("valid document") << QString();
}

void tst_GridDocument::fuzzRegressions()
{
    // Each input is refused with a message naming the line, or it reads into
    // content that writes and reads back unchanged.
    QFETCH(QString, file);
    QByteArray bytes = file.isEmpty() ? documentBytes(startupContent()) : readFile(file);
    // Without this check a missing input would go unnoticed: readFile returns empty bytes for it,
    // and an empty document is refused with a message that starts with Line, just as the test
    // expects of bad input.
    QVERIFY(file.isEmpty() || QFile::exists(file));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    WorkbookContent content;
    QString error;
    if (!readDocument(buffer, startupCharts(), content, &error)) {
        // The valid document has no file name and must not be refused, while a file from the
        // corpus may be.
        QVERIFY2(!file.isEmpty(), qPrintable(error));
        QVERIFY2(error.startsWith(u"Line "), qPrintable(error));
        return;
    }
    QByteArray written = documentBytes(content);
    QBuffer again(&written);
    QVERIFY(again.open(QIODevice::ReadOnly));
    WorkbookContent reread;
    QVERIFY2(readDocument(again, startupCharts(), reread, &error), qPrintable(error));
    QVERIFY(reread == content);
}

void tst_GridDocument::textEncodings_data()
{
    // The texts of B2 and C3 of Sheet1, and the bytes their two lines are
    // written as: Windows-1252 while every character of the document fits,
    // UTF-8 throughout otherwise.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("secondLine");
    // The literal is split after \xa3 because a hex escape takes in all hex digits that follow,
    // and the 5 would become part of it. The same holds for the e after \xdf in the next row.
    QTest::newRow("Caf\u00e9 \u00a35") << QStringLiteral("Caf\u00e9 \u00a35") << QString()
                                       << QByteArray("\"Caf\xe9 \xa3"
                                                     "5\"")
                                       << QByteArray("\"\"");
    QTest::newRow("Gr\u00f6\u00dfe \u20ac") << QStringLiteral("Gr\u00f6\u00dfe \u20ac") << QString()
                                            << QByteArray("\"Gr\xf6\xdf"
                                                          "e \x80\"")
                                            << QByteArray("\"\"");
    QTest::newRow("CJK") << QStringLiteral("\u65e5\u672c\u8a9e") << QString()
                         << QByteArray("\"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\"")
                         << QByteArray("\"\"");
    // One character that Windows-1252 lacks switches the whole document, so the first text,
    // written with one byte per accented character in the first row, takes two bytes for each
    // here.
    QTest::newRow("mixed document")
        << QStringLiteral("Caf\u00e9 \u00a35") << QStringLiteral("\u65e5\u672c")
        << QByteArray("\"Caf\xc3\xa9 \xc2\xa3"
                      "5\"")
        << QByteArray("\"\xe6\x97\xa5\xe6\x9c\xac\"");
    // In Windows-1252 these would be the bytes C3 A9, valid UTF-8 for
    // another text: such a document is written in UTF-8 to read back as it was.
    QTest::newRow("Windows-1252 that looks like UTF-8")
        << QStringLiteral("\u00c3\u00a9") << QString() << QByteArray("\"\xc3\x83\xc2\xa9\"")
        << QByteArray("\"\"");
    QTest::newRow("ASCII") << QStringLiteral("plain") << QStringLiteral("text")
                           << QByteArray("\"plain\"") << QByteArray("\"text\"");
}

// Puts the first text into a cell and into a series name, so that the sheet part and the chart
// section are seen to use one encoding. The bytes on disk are checked before the texts read back,
// because a wrong encoding used both ways could still give the right texts.
void tst_GridDocument::textEncodings()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, secondLine);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    Sheets sheets = startupSheets();
    sheets[1].cell(2, 2).text = first;
    sheets[1].cell(3, 3).text = second;
    Charts charts = startupCharts();
    charts[1].SeriesNameCount = 1;
    charts[1].SeriesNames[1] = first;
    QString error;
    QVERIFY2(saveWorkbook(path, sheets, charts, {}, {}, {}, &error), qPrintable(error));

    const QList<QByteArray> lines = linesOf(readFile(path));
    // Gives the 0-based index of a cell's text line: (2, 2) is 3 + 54 * 11 = 597 and (3, 3) is 3 +
    // 81 * 11 = 894.
    const auto recordLine = [](int row, int col) { return 3 + (row * 26 + col) * 11; };
    QCOMPARE(lines[recordLine(2, 2)], firstLine);
    QCOMPARE(lines[recordLine(3, 3)], secondLine);
    // No chart has category titles, so the series name follows directly after the six counts.
    QCOMPARE(lines[3 + 3 * FullSheetLines + 6], firstLine); // the series name

    const std::optional<WorkbookContent> opened = openWorkbook(path, startupCharts(), {}, &error);
    QVERIFY2(opened, qPrintable(error));
    QCOMPARE(opened->Sheets[1].cell(2, 2).text, first);
    QCOMPARE(opened->Sheets[1].cell(3, 3).text, second);
    QCOMPARE(opened->Charts[1].SeriesNames[1], first);
    QVERIFY(opened->Sheets[1] == sheets[1]);
}

void tst_GridDocument::opensWindows1252Document()
{
    // A document as other programs write it: its texts in Windows-1252.
    const QString path = QStringLiteral(TABRO_TEST_DATA "/document/windows-1252.grd");
    QString error;
    const std::optional<WorkbookContent> opened = openWorkbook(path, startupCharts(), {}, &error);
    QVERIFY2(opened, qPrintable(error));
    const WorkbookContent &content = *opened;
    QCOMPARE(content.Sheets[1].cell(2, 2).text, QStringLiteral("Caf\u00e9 \u00a35"));
    QCOMPARE(content.Sheets[1].cell(3, 3).text, QStringLiteral("Gr\u00f6\u00dfe \u20ac"));
    QCOMPARE(content.Sheets[1].cell(4, 4).text,
             QStringLiteral("\u201cZitat\u201d \u2013 na\u00efve\u2026"));
    QCOMPARE(content.Sheets[2].cell(1, 1).text,
             QStringLiteral("\u0178 \u0153 \u0160 \u2122 \u2030"));
    QCOMPARE(content.Charts[1].CategoryTitles[1], QStringLiteral("J\u00e4nner"));
    QCOMPARE(content.Charts[1].CategoryTitles[2], QStringLiteral("F\u00e9vrier"));
    QCOMPARE(content.Charts[1].SeriesNames[1], QStringLiteral("Ums\u00e4tze"));
    QCOMPARE(content.Charts[1].TitleStyles[1].Text,
             std::optional(QStringLiteral("\u00dcbersicht")));

    // Saved again, it is byte for byte what the other program wrote.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString again = dir.filePath(QStringLiteral("again.grd"));
    // Passing no pictures requires that the document has no chart flag set, since a flagged sheet
    // without a picture is refused. The chart definitions are saved regardless of the flags.
    QVERIFY2(
        saveWorkbook(again, content.Sheets, content.Charts, content.SheetHasChart, {}, {}, &error),
        qPrintable(error));
    QCOMPARE(readFile(again), readFile(path));
}

void tst_GridDocument::storedChartFormsSurviveOpenAndSave()
{
    // A stored document (saved from an opened one, so its empty slots hold
    // empty texts) whose chart of Sheet2 holds forms this program does not
    // write itself: a size "8.0", a colour "+255", a size that is a word and
    // a chart type the program has no name for.
    WorkbookContent content = startupContent();
    content.Charts[2] = richChart(3, 4, 2);
    QBuffer buffer;
    buffer.setData(documentBytes(content));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    WorkbookContent opened;
    QString error;
    QVERIFY2(readDocument(buffer, startupCharts(), opened, &error), qPrintable(error));
    QList<QByteArray> lines = linesOf(documentBytes(opened));
    // Slot 2 is the one chart with names, 4 category titles and 3 series names, and these follow
    // the six counts. Then come the 24 lines of slot 1, so slot 2's block starts at index 3 +
    // 22308 + 6 + 4 + 3 + 24 = 22348.
    const int block = 3 + 3 * FullSheetLines + 6 + 4 + 3 + 24; // slot 2's 24 lines
    // Within the block, index 15 is the font size of title 1, 16 that of title 2, 18 the colour of
    // title 1 and 21 the chart type.
    lines[block + 15] = "\"8.0\"";
    lines[block + 16] = "\"big\"";
    lines[block + 18] = "\"+255\"";
    lines[block + 21] = "57";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("stored.grd"));
    QVERIFY(writeFile(path, joinLines(lines)));

    const std::optional<WorkbookContent> read = openWorkbook(path, startupCharts(), {}, &error);
    QVERIFY2(read, qPrintable(error));
    const ChartDefinition &chart = read->Charts[2];
    // The number is available for use although the stored text was 8.0. That text must be kept
    // beside it, or the save below would write another form and the bytes would differ.
    QCOMPARE(chart.TitleStyles[1].FontSize->number(), std::optional(8.0));
    // A word gives no number and is not usable as a size, but it does not make the document
    // malformed, and it too is written back as it was.
    QVERIFY(!chart.TitleStyles[2].FontSize->number());
    QVERIFY(!chart.TitleStyles[2].FontSize->isUsable());
    QCOMPARE(chart.TitleStyles[1].Color.number(), std::optional(255));
    QCOMPARE(chart.ExcelChartType, std::optional(ChartType(57)));

    // Saved again, it is byte for byte the stored document.
    const QString again = dir.filePath(QStringLiteral("again.grd"));
    QVERIFY2(saveWorkbook(again, read->Sheets, read->Charts, read->SheetHasChart, {}, {}, &error),
             qPrintable(error));
    QCOMPARE(readFile(again), readFile(path));
}

// Supplies main, which runs the slots of the class. The generated moc code is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_GridDocument)
#include "tst_griddocument.moc"
