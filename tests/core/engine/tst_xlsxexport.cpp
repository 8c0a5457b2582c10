/*
 * Prints chosen sheets through the engine, saves the resulting workbook as an xlsx file and checks
 * the XML parts inside it. A test fills a WorkbookContent, hands it to printAndSave and reads
 * parts back from the file, so the comparisons are with what is on disk and not with the engine's
 * model. Printing has to come before saving, because the saver takes the workbook that the print
 * left active in the fixture. Each test writes to a temporary folder of its own.
 */
#include "core/engine/xlsxexport.h"
#include "core/print/printfixture.h"
#include "core/print/printrun.h"
#include "core/print/recordingfixture.h"
#include "core/print/xlsxreadback.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace printfixture;

namespace {

using xlsxreadback::part;

// Prints the checked sheets through the engine and saves its workbook.
bool printAndSave(RecordingFixture &fixture, const WorkbookContent &book,
                  std::array<bool, 4> checked, const QString &path, QString *error)
{
    // The && skips the save when printing fails, so error keeps the message of the print and no
    // half-made workbook is saved.
    return fixture.print(book, checked, error) &&
           saveWorkbookXlsx(fixture.activeWorkbook(), path, error);
}

} // namespace

class tst_XlsxExport : public QObject {
    Q_OBJECT

private slots:
    void chartTypes_data();
    void chartTypes();
    void sheetsCellsAndStyles();
    void numbersAsDataEntryReadsThem();
    void namesBeginningWithEqualsStayLiteral();
    void textsXmlCannotHoldReadBack();
    void failedSaveLeavesTheOlderFile();
};

void tst_XlsxExport::chartTypes_data()
{
    // Types 4 and 65 both give a line chart and differ only in their markers, which is why the
    // table has a column for them.
    QTest::addColumn<ChartType>("type");
    QTest::addColumn<QString>("plot");
    QTest::addColumn<bool>("markersOff");

    QTest::newRow("51 clustered columns") << ChartType::Bar << "<c:barChart>" << false;
    QTest::newRow("4 lines") << ChartType::Line << "<c:lineChart>" << true;
    QTest::newRow("65 lines with markers")
        << ChartType::LineWithMarkers << "<c:lineChart>" << false;
}

void tst_XlsxExport::chartTypes()
{
    QFETCH(ChartType, type);
    QFETCH(QString, plot);
    QFETCH(bool, markersOff);

    QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    RecordingFixture fixture;
    WorkbookContent book = freshWorkbook();
    // The flag, the chart and the third entry of checked below all concern index 2 and have to
    // agree for the chart to be printed.
    book.SheetHasChart[2] = true;
    book.Charts[2] = exampleChart(type);
    // Style 1 belongs to the chart title. The title is expected to be bold and underlined further
    // down, while the tick labels have neither attribute, so the styles must not mix.
    book.Charts[2].TitleStyles[1].Bold = true;
    book.Charts[2].TitleStyles[1].Underline = true;
    QString error;
    QVERIFY2(printAndSave(fixture, book, {false, false, true, false}, path, &error),
             qPrintable(error));

    const QByteArray chart = part(path, "xl/charts/chart1.xml");
    QVERIFY(chart.contains(plot.toUtf8()));
    if (type == ChartType::Bar) {
        QVERIFY(chart.contains(R"(<c:barDir val="col"/>)"));
        QVERIFY(chart.contains(R"(<c:grouping val="clustered"/>)"));
    }
    // Compared with a bool so that both cases are tested: type 4 must switch the markers off, and
    // 65 must not.
    QCOMPARE(chart.contains(R"(<c:symbol val="none"/>)"), markersOff);
    QCOMPARE(int(chart.count("<c:ser>")), 2);
    // Categories come from row 39 and values from rows 40 and 41, columns B to D. The chart must
    // refer to these cells and not only carry copies of their values.
    QVERIFY(chart.contains("<c:f>Sheet5!$B$39:$D$39</c:f>"));
    QVERIFY(chart.contains("<c:f>Sheet5!$B$40:$D$40</c:f>"));
    QVERIFY(chart.contains("<c:f>Sheet5!$B$41:$D$41</c:f>"));
    QVERIFY(chart.contains("<c:v>North</c:v>"));
    QVERIFY(chart.contains("<c:v>South</c:v>"));
    // The series in the colours of the printed chart, not the reader's own.
    QVERIFY(chart.contains(R"(<a:srgbClr val="4472C4"/>)"));
    QVERIFY(chart.contains(R"(<a:srgbClr val="ED7D31"/>)"));
    // The title in Arial 8, bold and underlined, black.
    QVERIFY(chart.contains("<a:t>Sales</a:t>"));
    // The size is in hundredths of a point, so 8 points are written as 800.
    QVERIFY(chart.contains(R"(<a:defRPr sz="800" b="1" u="sng" baseline="0">)"));
    QVERIFY(chart.contains(R"(<a:latin typeface="Arial"/>)"));
    QVERIFY(chart.contains(R"(<a:srgbClr val="000000"/>)"));
    QVERIFY(chart.contains("<a:t>Month</a:t>"));
    QVERIFY(chart.contains("<a:t>Units</a:t>"));
    // The X style on the category tick labels, horizontal; the value axis
    // title keeps its upward direction.
    const QByteArray xTicks =
        R"(<c:tickLblPos val="nextTo"/><c:txPr><a:bodyPr rot="0" vert="horz"/>)"
        R"(<a:lstStyle/><a:p><a:pPr><a:defRPr sz="800" baseline="0">)";
    QVERIFY(chart.contains(xTicks));
    // Cuts out the part from the value axis to the end of its title. The tick labels hold rot="0"
    // as well, so a search of the whole chart could not show that the title lacks it.
    const qsizetype valueAxis = chart.indexOf("<c:valAx>");
    const QByteArray valueTitle =
        chart.mid(valueAxis, chart.indexOf("</c:title>", valueAxis) - valueAxis);
    QVERIFY(valueTitle.contains("<a:t>Units</a:t>"));
    QVERIFY(!valueTitle.contains(R"(rot="0")"));
    // Grey plot area, white chart area, a legend.
    QVERIFY(chart.contains(R"(<a:srgbClr val="C0C0C0"/>)"));
    QVERIFY(chart.contains(R"(<a:srgbClr val="FFFFFF"/>)"));
    QVERIFY(chart.contains("<c:legend>"));

    // Anchored 400 points down: 25 rows of 10 points and 10 rows of 15.
    const QByteArray drawing = part(path, "xl/drawings/drawing1.xml");
    // The anchor counts rows and columns from 0, so the 35 rows above put the chart at row index
    // 35. Offsets are in EMU, 12700 to a point: the 25 points and 5 points worked out below become
    // 317500 and 63500.
    QVERIFY(drawing.contains("<xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff>"
                             "<xdr:row>35</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"));
    // To column I less 31.25 points (8 x 56.25 + 25 = 475) and row 53 less
    // 10 points (17 x 15 + 5 = 260): 475 x 260 points.
    QVERIFY(drawing.contains("<xdr:to><xdr:col>8</xdr:col><xdr:colOff>317500</xdr:colOff>"
                             "<xdr:row>52</xdr:row><xdr:rowOff>63500</xdr:rowOff></xdr:to>"));
}

void tst_XlsxExport::sheetsCellsAndStyles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    RecordingFixture fixture;
    WorkbookContent book = workbookWithCharts({1, 3});
    // A reference into book, so the edits below reach the content that is printed.
    GridData &sheet = book.Sheets[2];
    sheet.cell(1, 1).text = "Total";
    sheet.cell(1, 1).bold = true;
    // The low byte is red and the third is blue, the reverse of the file's order: 0x000000FF is
    // written as FFFF0000 and 0x00C00000 as FF0000C0, each with a leading FF for opaque.
    sheet.cell(1, 1).foreColor = 0x000000FF; // red
    sheet.cell(2, 2).backColor = 0x00C00000; // dark blue
    sheet.cell(2, 2).alignment = AlignCenterCenter;
    // A height of 600 is expected as 20 points in the file, while untouched rows have 10.
    sheet.setRowHeight(3, 600);
    sheet.setColWidth(4, 1920);
    QString error;
    QVERIFY2(printAndSave(fixture, book, {false, true, true, true}, path, &error),
             qPrintable(error));

    const QByteArray workbook = part(path, "xl/workbook.xml");
    const QRegularExpression sheetName(R"re(<sheet name="(\w+)")re");
    QStringList names;
    for (auto it = sheetName.globalMatch(QString::fromUtf8(workbook)); it.hasNext();)
        names << it.next().captured(1);
    // A sheet is added before the active one, so later sheets come earlier and the workbook's own
    // Sheet1 ends up last.
    QCOMPARE(names, (QStringList{"Sheet6", "Sheet5", "Sheet4", "Sheet1"}));

    // Sheet5 is the second worksheet file.
    const QByteArray cells = part(path, "xl/worksheets/sheet2.xml");
    QVERIFY(cells.contains(R"(<row r="1" spans="1:25" ht="10" customHeight="1">)"));
    QVERIFY(cells.contains(R"(<row r="3" spans="1:25" ht="20" customHeight="1">)"));
    // A stored width includes the padding of the cell: 20 characters of 7 pixels and 5 more are
    // 145 pixels, and 145 / 7 cut down to 1/256 is 20.7109375.
    QVERIFY(cells.contains(R"(<col min="4" max="4" width="20.7109375" customWidth="1"/>)"));
    QVERIFY(cells.contains(R"(<col min="1" max="1" width="10.7109375" customWidth="1"/>)"));
    // All 25 x 25 cells are written, those without text too, because they carry a format.
    QCOMPARE(int(cells.count("<c r=")), 625);
    const QByteArray strings = part(path, "xl/sharedStrings.xml");
    QVERIFY(strings.contains("<t>Total</t>"));

    const QByteArray styles = part(path, "xl/styles.xml");
    QVERIFY(
        styles.contains(R"(<sz val="8.25"/><color rgb="FF000000"/><name val="MS Sans Serif"/>)"));
    QVERIFY(styles.contains(
        R"(<b/><sz val="8.25"/><color rgb="FFFF0000"/><name val="MS Sans Serif"/>)"));
    QVERIFY(styles.contains(R"(<fgColor rgb="FFFFFFFF"/>)"));
    QVERIFY(styles.contains(R"(<fgColor rgb="FF0000C0"/>)"));
    QVERIFY(styles.contains(R"(<alignment horizontal="right"/>)"));
    QVERIFY(styles.contains(R"(<alignment horizontal="center"/>)"));
    // Sheets 1 and 3 carry their charts; sheet 2 none.
    QVERIFY(!part(path, "xl/charts/chart1.xml").isEmpty());
    QVERIFY(!part(path, "xl/charts/chart2.xml").isEmpty());
    // A part that is not in the file reads as empty, so this shows that no third chart was
    // written.
    QVERIFY(part(path, "xl/charts/chart3.xml").isEmpty());
}

void tst_XlsxExport::numbersAsDataEntryReadsThem()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    RecordingFixture fixture;
    WorkbookContent book = freshWorkbook();
    // The first six are to be read as numbers. The last three look like a formula, a fraction and
    // a number with letters after it, and have to stay texts.
    const char *texts[] = {"12", "-3.5", "0.25", "007", "12.50", "1,234.5", "=1+1", "1/2", "12abc"};
    for (int c = 1; c <= 9; ++c)
        book.Sheets[1].cell(1, c).text = QString::fromLatin1(texts[c - 1]);
    QString error;
    QVERIFY2(printAndSave(fixture, book, {false, true, false, false}, path, &error),
             qPrintable(error));
    // Numbers are numbers, with the formats that show them as they were typed.
    const QByteArray cells = part(path, "xl/worksheets/sheet1.xml");
    // The value loses what the format then shows again: 007 is stored as 7 with 000, 12.50 as 12.5
    // with 0.00, and 1,234.5 as 1234.5 with #,##0.0.
    for (const char *value :
         {"<v>12</v>", "<v>-3.5</v>", "<v>0.25</v>", "<v>7</v>", "<v>12.5</v>", "<v>1234.5</v>"})
        QVERIFY2(cells.contains(value), value);
    // "=1+1" must not turn into a formula.
    QVERIFY(!cells.contains("<f>"));
    const QByteArray styles = part(path, "xl/styles.xml");
    for (const char *code : {"formatCode=\"000\"", "formatCode=\"0.00\"", "formatCode=\"#,##0.0\""})
        QVERIFY2(styles.contains(code), code);
    // Formulas and other texts stay texts.
    const QByteArray strings = part(path, "xl/sharedStrings.xml");
    for (const char *text : {"=1+1", "1/2", "12abc"})
        QVERIFY2(strings.contains("<t>" + QByteArray(text) + "</t>"), text);
}

void tst_XlsxExport::namesBeginningWithEqualsStayLiteral()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    RecordingFixture fixture;
    WorkbookContent book = workbookWithCharts({1});
    // In a chart a leading equals sign could be taken for a reference. Such texts are therefore
    // put in cells of a hidden sheet, and the chart refers to those cells.
    book.Charts[1].SeriesNames[1] = "=North";
    book.Charts[1].TitleStyles[1].Text = "=SUM(A1)";
    QString error;
    QVERIFY2(printAndSave(fixture, book, {false, true, false, false}, path, &error),
             qPrintable(error));
    const QByteArray workbook = part(path, "xl/workbook.xml");
    // The one printed sheet and the workbook's own Sheet1 come first, which makes the hidden sheet
    // the third.
    QVERIFY(workbook.contains(R"(<sheet name="Texts" sheetId="3" state="hidden")"));
    const QByteArray chart = part(path, "xl/charts/chart1.xml");
    // The two texts take one cell each, A1 and A2, so neither overwrites the other.
    QVERIFY(chart.contains("<c:f>Texts!$A$1</c:f>"));
    QVERIFY(chart.contains("<c:f>Texts!$A$2</c:f>"));
    const QByteArray strings = part(path, "xl/sharedStrings.xml");
    QVERIFY(strings.contains("<t>=North</t>"));
    QVERIFY(strings.contains("<t>=SUM(A1)</t>"));
}

void tst_XlsxExport::textsXmlCannotHoldReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    RecordingFixture fixture;
    WorkbookContent book = workbookWithCharts({1});
    // Each text holds something that XML cannot carry or would change, such as U+FFFE, control
    // characters, a carriage return or half a surrogate pair, or something that looks like an
    // _xHHHH_ escape already.
    const QStringList cellTexts = {
        QString::fromUtf16(u"not\uFFFEa\uFFFFcharacter"),
        QStringLiteral("_x0041_ stays _x00e9_"),
        QString::fromUtf16(u"controls \u0001\u001F") + QChar(0) + QStringLiteral(" and \r"),
        QString::fromUtf16(u"tab\tand line\nfeed"),
        QStringLiteral("half ") + QChar(0xD800) + QString::fromUtf16(u" pair, whole \U0001F600"),
        QStringLiteral("_x004_ _X0041_ __x0041__"),
    };
    for (int c = 1; c <= int(cellTexts.size()); ++c)
        book.Sheets[1].cell(1, c).text = cellTexts[c - 1];
    // Titles and series names are written to the chart part and not as cells, so they need the
    // same trial. The name beginning with an equals sign takes the way through the hidden sheet.
    book.Charts[1].TitleStyles[1].Text = QString::fromUtf16(u"Sales\u0002_x0041_\uFFFE");
    book.Charts[1].TitleStyles[2].Text = QString::fromUtf16(u"Month\uFFFF");
    book.Charts[1].SeriesNames[1] = QString::fromUtf16(u"North\u0003_x0042_");
    book.Charts[1].SeriesNames[2] = QString::fromUtf16(u"=South\u0004");
    QString error;
    QVERIFY2(printAndSave(fixture, book, {false, true, false, false}, path, &error),
             qPrintable(error));

    // Every part is XML; read back, every text is the one printed.
    QStringList strings;
    // Parsing fails with a message in error if the part is not well-formed. decoded() turns
    // escapes back into characters, so a typed _x0041_ survives only if it was escaped itself;
    // otherwise it would return as A.
    for (const QString &text : xlsxreadback::texts(part(path, "xl/sharedStrings.xml"), "t", &error))
        strings << xlsxreadback::decoded(text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The message is percent-encoded because many of these characters would not be visible in the
    // test's output.
    for (const QString &text : cellTexts)
        QVERIFY2(strings.contains(text), qPrintable(text.toUtf8().toPercentEncoding()));
    QVERIFY(strings.contains(QString::fromUtf16(u"=South\u0004")));

    const QByteArray chart = part(path, "xl/charts/chart1.xml");
    QStringList chartTexts;
    // Titles are in a:t elements and series names in c:v, so both are gathered before the
    // comparison.
    for (const QString element : {"a:t", "c:v"}) {
        for (const QString &text : xlsxreadback::texts(chart, element, &error))
            chartTexts << xlsxreadback::decoded(text);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    for (const QString &text :
         QStringList{*book.Charts[1].TitleStyles[1].Text, *book.Charts[1].TitleStyles[2].Text,
                     book.Charts[1].SeriesNames[1], book.Charts[1].SeriesNames[2]})
        QVERIFY2(chartTexts.contains(text), qPrintable(text.toUtf8().toPercentEncoding()));
    for (const char *name : {"xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/styles.xml"}) {
        // The texts found are not used; the call is made for its parsing, which reports a part
        // that is not well-formed.
        xlsxreadback::texts(part(path, name), "none", &error);
        QVERIFY2(error.isEmpty(), name);
    }
}

void tst_XlsxExport::failedSaveLeavesTheOlderFile()
{
    QTemporaryDir folder;
    RecordingFixture fixture;
    QString error;
    const QString path = folder.filePath("book.xlsx");
    // Leaves one good file in the folder, and an active workbook in the fixture that the next save
    // can use without printing again.
    QVERIFY2(printAndSave(fixture, freshWorkbook(), {false, true, false, false}, path, &error),
             qPrintable(error));
    const QString missingFolder = folder.filePath("gone/book.xlsx");
    QVERIFY(!saveWorkbookXlsx(fixture.activeWorkbook(), missingFolder, &error));
    // The message begins with the full path, and the cause follows it.
    QVERIFY2(error.startsWith(missingFolder + " cannot be written: "), qPrintable(error));
    // Hidden files are listed too, so that a temporary file left by the failed save would be
    // noticed.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"book.xlsx"});
}

QTEST_MAIN(tst_XlsxExport)
#include "tst_xlsxexport.moc"
