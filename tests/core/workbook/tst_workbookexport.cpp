// Export of the workbook for other programs: an .xlsx file read back through
// liborcus (sheets, numbers, number formats, fills and fonts), its charts'
// parts, the same file converted by LibreOffice where it is installed, and
// the CSV text of a sheet.

#include "core/common/colors.h"
#include "core/document/workbookcontent.h"
#include "core/print/xlsxreadback.h"
#include "core/sheet/sheetshape.h"
#include "core/workbook/sheetcsv.h"
#include "core/workbook/spreadsheetimport.h"
#include "core/workbook/workbookxlsx.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <ixion/address.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>

namespace ss = orcus::spreadsheet;
using xlsxreadback::part;

namespace {

// Three sheets of full size with white cells. The loops start at 1 because sheets, rows and
// columns count from 1 here; row 0 and column 0 keep whatever GridData gives them. The white has
// to be set by hand, as the tests rely on it as the default background. Charts and their flags are
// left as constructed.
WorkbookContent emptyBook()
{
    WorkbookContent book;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        GridData &grid = book.Sheets[std::size_t(s)];
        grid = GridData(SheetRows, SheetCols);
        for (int r = 1; r < SheetRows; ++r)
            for (int c = 1; c < SheetCols; ++c)
                grid.cell(r, c).backColor = White;
    }
    return book;
}

// Texts in the forms the program writes, formats, sizes, and a chart of two
// series over three categories on Sheet3.
WorkbookContent exampleBook(ChartType chartType)
{
    WorkbookContent book = emptyBook();
    GridData &first = book.Sheets[1];
    // These go to A1 to G1 in this order, so "1,234.50" stands in column 3 here and in column 2
    // for liborcus, which counts from 0. The set mixes plain text, numbers in several formats, a
    // formula's text and a number with leading zeros.
    const char *texts[] = {"Name", "12", "1,234.50", "$1,100.00", "12.50%", "=A1", "007"};
    for (int c = 1; c <= 7; ++c)
        first.cell(1, c).text = QString::fromUtf8(texts[c - 1]);
    // Only A1 gets a font, colours and an alignment. B1 keeps the white of emptyBook(), so that
    // the tests can compare a filled cell with one that is not.
    GridCell &name = first.cell(1, 1);
    name.bold = true;
    name.italic = true;
    name.foreColor = bgr(0xFF, 0, 0);
    name.backColor = bgr(0xFF, 0xFF, 0);
    name.alignment = AlignCenterCenter;
    name.fontName = QStringLiteral("Liberation Serif");
    name.fontSize = 14;
    first.setColWidth(1, 2400);
    first.setRowHeight(2, 600);
    book.Sheets[2].cell(3, 3).text = QStringLiteral("second");

    ChartDefinition chart = ChartDefinition::startupState();
    chart.ExcelChartType = chartType;
    chart.DataRowCount = 2;
    chart.DataColCount = 3;
    chart.SeriesNameCount = 2;
    // The empty first entry fills index 0, which is not counted: SeriesNameCount is 2 for a list
    // of three. The category titles are laid out the same way.
    chart.SeriesNames = {QString(), QStringLiteral("North"), QStringLiteral("South")};
    chart.CategoryTitleCount = 3;
    chart.CategoryTitles = {QString(), QStringLiteral("Jan"), QStringLiteral("Feb"),
                            QStringLiteral("Mar")};
    for (std::size_t c = 1; c <= 3; ++c) {
        // The first series becomes 10, 20, 30 and the second 6, 7, 8.
        chart.Values[1][c] = std::int32_t(10 * c);
        chart.Values[2][c] = std::int32_t(5 + c);
    }
    chart.TitleStyles[1].Text = QStringLiteral("Sales");
    chart.TitleStyles[2].Text = QStringLiteral("Month");
    chart.TitleStyles[3].Text = QStringLiteral("Units");
    book.Charts[3] = chart;
    // The definition and the flag are set together, and for Sheet3 alone, so the export is
    // expected to hold exactly one chart part.
    book.SheetHasChart[3] = true;
    return book;
}

// The file as liborcus reads it.
std::unique_ptr<ss::document> readBack(const QString &path)
{
    // The size is the largest sheet an .xlsx file can have, 1048576 rows by 16384 columns. The
    // factory fills the document by reference and the reader works through the factory, so both
    // are needed only until read_file() is done; the caller owns the document.
    auto document = std::make_unique<ss::document>(ss::range_size_t{1048576, 16384});
    ss::import_factory factory(*document);
    orcus::orcus_xlsx reader(&factory);
    reader.read_file(path.toStdString());
    return document;
}

// Gives the format code of a cell, with sheet, row and column counted from 0. The way there has
// two steps: the cell leads to its cell format, and that one names a number format by identifier.
// The result is empty when there is no cell format or when no number format carries the
// identifier.
QString numberFormatOf(const ss::document &document, int sheet, int row, int col)
{
    const ss::styles &styles = document.get_styles();
    const ss::cell_format_t *format =
        styles.get_cell_format(document.get_sheet(sheet)->get_cell_format(row, col));
    if (!format)
        return QString();
    // The identifier is not a position in the list, so the list is searched for it.
    for (std::size_t i = 0; i < styles.get_number_format_count(); ++i) {
        const ss::number_format_t *number = styles.get_number_format(i);
        if (number->identifier == format->number_format)
            return QString::fromStdString(std::string(number->format_string));
    }
    return QString();
}

} // namespace

// Each test writes exampleBook() or a small sheet into a temporary folder of its own and then
// reads the file by another route: liborcus, the program's own import, the raw parts of the
// package, LibreOffice, or plain bytes for CSV. No test depends on a file left by another.
class tst_WorkbookExport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, so they do not depend on the locale of the machine,
    // which could swap the decimal point and the thousands separator.
    void initTestCase()
    {
        // The forms the program writes in this locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Checks the stored values and formats rather than the shown text: a number has to arrive as a
    // number, with its look moved into the number format.
    void xlsxReadBackThroughLiborcus()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("book.xlsx");
        QString error;
        QVERIFY2(exportWorkbookXlsx(exampleBook(ChartType::Bar), path, &error), qPrintable(error));
        const auto document = readBack(path);

        QCOMPARE(int(document->get_sheet_count()), 3);
        for (int s = 0; s < 3; ++s)
            QCOMPARE(QString::fromStdString(std::string(document->get_sheet_name(s))),
                     QStringLiteral("Sheet%1").arg(s + 1));

        const ixion::model_context &cells = document->get_model_context();
        // The column counts from 0. An empty format means that the format is not compared, as for
        // the plain "12".
        struct Expected {
            int col;
            double value;
            const char *format;
        };
        // "12.50%" is stored as 0.125 with the format "0.00%", and "007" as 7 with "000", which is
        // what brings the two zeros back. Columns 0 and 5 are missing because they hold texts,
        // checked below.
        for (const Expected &e : {Expected{1, 12, ""}, Expected{2, 1234.5, "#,##0.00"},
                                  Expected{3, 1100, "\"$\"#,##0.00;(\"$\"#,##0.00)"},
                                  Expected{4, 0.125, "0.00%"}, Expected{6, 7, "000"}}) {
            // The address is sheet, row, column, so (0, 0, 2) is C1 on Sheet1.
            const ixion::abs_address_t address(0, 0, e.col);
            QCOMPARE(cells.get_celltype(address), ixion::celltype_t::numeric);
            QCOMPARE(cells.get_numeric_value(address), e.value);
            if (*e.format)
                QCOMPARE(numberFormatOf(*document, 0, 0, e.col), QString(e.format));
        }
        // Texts stay strings, a formula's text too.
        QCOMPARE(cells.get_celltype(ixion::abs_address_t(0, 0, 0)), ixion::celltype_t::string);
        // Column 5 is F1 with "=A1". Had the export written a real formula, the type would not be
        // string here.
        QCOMPARE(cells.get_celltype(ixion::abs_address_t(0, 0, 5)), ixion::celltype_t::string);
        QCOMPARE(QString::fromStdString(
                     std::string(cells.get_string_value(ixion::abs_address_t(0, 0, 5)))),
                 QStringLiteral("=A1"));

        // The default white is no fill; the yellow cell is filled.
        const ss::styles &styles = document->get_styles();
        // The fill is fetched directly with the number in the cell format, without the search that
        // numberFormatOf() needs.
        const auto fillOf = [&](int row, int col) {
            const ss::cell_format_t *format =
                styles.get_cell_format(document->get_sheet(0)->get_cell_format(row, col));
            return styles.get_fill(format->fill);
        };
        QVERIFY(fillOf(0, 1)->pattern_type != ss::fill_pattern_t::solid);
        QCOMPARE(fillOf(0, 0)->pattern_type, ss::fill_pattern_t::solid);
        // The yellow is FF FF 00. With red and blue swapped on the way, blue would be FF and red
        // 0, so these two checks also settle the byte order.
        QCOMPARE(int(fillOf(0, 0)->fg_color.blue), 0);
        QCOMPARE(int(fillOf(0, 0)->fg_color.red), 0xFF);
    }

    void xlsxShowsTheTextsAgain()
    {
        // Read back by the program's own Open, every cell shows its text.
        QTemporaryDir dir;
        const QString path = dir.filePath("book.xlsx");
        // Kept in a variable because the imported texts are compared with it afterwards.
        const WorkbookContent book = exampleBook(ChartType::Line);
        QString error;
        QVERIFY2(exportWorkbookXlsx(book, path, &error), qPrintable(error));
        const std::optional<ImportedSpreadsheet> imported = importSpreadsheet(path, &error);
        // Has to come before the first use of imported, which is empty when the import fails.
        QVERIFY2(imported, qPrintable(error));
        const GridData &first = imported->Sheets[1];
        // A number comes back through its format: 0.125 with "0.00%" has to read "12.50%" again,
        // and 7 with "000" has to read "007".
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(first.cell(1, c).text, book.Sheets[1].cell(1, c).text);
        const GridCell &name = first.cell(1, 1);
        QVERIFY(name.bold);
        QVERIFY(name.italic);
        QCOMPARE(name.foreColor, bgr(0xFF, 0, 0));
        QCOMPARE(name.backColor, bgr(0xFF, 0xFF, 0));
        QCOMPARE(name.fontName, QStringLiteral("Liberation Serif"));
        QCOMPARE(name.fontSize, 14.0f);
        // Only the group is compared, so the exact alignment value may differ after the round
        // trip.
        QCOMPARE(alignmentGroup(name.alignment), AlignmentGroup::Center);
        QCOMPARE(first.cell(1, 2).backColor, White);
        QCOMPARE(first.rowHeight(2), 600);
        // The row height must return exactly, but the width may be off by up to 150, so 2250 to
        // 2550 passes: .xlsx states column widths in characters, and the conversion there and back
        // rounds.
        QVERIFY2(qAbs(first.colWidth(1) - 2400) <= 150,
                 qPrintable(QString::number(first.colWidth(1))));
        QCOMPARE(imported->Sheets[2].cell(3, 3).text, QStringLiteral("second"));
    }

    void chartsOfTheirKind_data()
    {
        QTest::addColumn<ChartType>("type");
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("marker");
        // Bars have no marker to look for; the empty text makes the test skip that check. The two
        // line types share the element <c:lineChart>, so only the symbol tells them apart.
        QTest::newRow("bars") << ChartType::Bar << "<c:barChart>"
                              << "";
        QTest::newRow("lines") << ChartType::Line << "<c:lineChart>"
                               << "<c:symbol val=\"none\"/>";
        QTest::newRow("lines with markers") << ChartType::LineWithMarkers << "<c:lineChart>"
                                            << "<c:symbol val=\"circle\"/>";
    }

    void chartsOfTheirKind()
    {
        QFETCH(ChartType, type);
        QFETCH(QString, plot);
        QFETCH(QString, marker);
        QTemporaryDir dir;
        const QString path = dir.filePath("book.xlsx");
        QString error;
        QVERIFY2(exportWorkbookXlsx(exampleBook(type), path, &error), qPrintable(error));
        // Only Sheet3 has a chart.
        QVERIFY(part(path, "xl/charts/chart2.xml").isEmpty());
        // Chart parts are numbered by chart and not by sheet: the chart of Sheet3, being the only
        // one, is chart1.
        const QByteArray chart = part(path, "xl/charts/chart1.xml");
        QVERIFY(chart.contains(plot.toUtf8()));
        if (!marker.isEmpty())
            QVERIFY(chart.contains(marker.toUtf8()));
        QCOMPARE(int(chart.count("<c:ser>")), 2);
        // The text is also the failure message, so a failed run names the piece that is absent.
        for (const char *text :
             {"<c:v>North</c:v>", "<c:v>South</c:v>", "<c:v>Jan</c:v>", "<c:v>Mar</c:v>",
              "<a:t>Sales</a:t>", "<a:t>Month</a:t>", "<a:t>Units</a:t>",
              "<a:srgbClr val=\"4472C4\"/>", "<a:srgbClr val=\"ED7D31\"/>"})
            QVERIFY2(chart.contains(text), text);
        // The chart lies below the cells, on Sheet3.
        const QByteArray drawing = part(path, "xl/drawings/drawing1.xml");
        // The anchor counts from 0, so the chart starts at the left edge in row 27 of the sheet.
        QVERIFY(drawing.contains("<xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff>"
                                 "<xdr:row>26</xdr:row>"));
        // The relations of a worksheet decide which drawing it shows; this one ties the drawing to
        // the third sheet.
        QVERIFY(part(path, "xl/worksheets/_rels/sheet3.xml.rels").contains("drawing1.xml"));
    }

    // Converts the export to .ods and looks into the result, so a file that only the program's own
    // reader and liborcus accept would be noticed. Without soffice on the search path the test is
    // skipped, not failed.
    void libreOfficeReadsTheExport()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: the export is not checked with it");
        QTemporaryDir dir;
        const QString path = dir.filePath("book.xlsx");
        QString error;
        QVERIFY2(exportWorkbookXlsx(exampleBook(ChartType::Bar), path, &error), qPrintable(error));
        QProcess convert;
        // A profile of its own, so that a running LibreOffice is not disturbed.
        convert.start(office, {"-env:UserInstallation=" +
                                   QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                               "--headless", "--convert-to", "ods", "--outdir", dir.path(), path});
        // Up to two minutes, as LibreOffice first has to set up the new profile. The result is
        // false on a timeout and also when the program did not start.
        QVERIFY(convert.waitForFinished(120000));
        const QString ods = dir.filePath("book.ods");
        // Success is judged by the file that should have appeared; the error output of LibreOffice
        // serves as the message.
        QVERIFY2(QFile::exists(ods), convert.readAllStandardError().constData());
        QString xmlError;
        const QByteArray content = part(ods, "content.xml");
        QCOMPARE(xlsxreadback::texts(content, "table:table", &xmlError, "table:name"),
                 (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
        // The cell types must survive as well: 1,234.50 as a plain number and 12.50% as a
        // percentage. For the dollar amount only the value is checked.
        QVERIFY(content.contains("office:value-type=\"float\" office:value=\"1234.5\""));
        QVERIFY(content.contains("office:value-type=\"percentage\" office:value=\"0.125\""));
        QVERIFY2(content.contains("office:value=\"1100\""), content.constData());
        // The chart has the two series of its table, on Sheet3.
        QByteArray chart;
        // The number of the chart's object is not assumed. part() gives nothing for a part that
        // does not exist, so the loop stops at the first object found.
        for (int n = 1; n <= 3 && chart.isEmpty(); ++n)
            chart = part(ods, QStringLiteral("Object %1/content.xml").arg(n));
        // The space after the name keeps longer element names with the same beginning out of the
        // count.
        QCOMPARE(int(chart.count("<chart:series ")), 2);
        QVERIFY(chart.contains("chart:class=\"chart:bar\""));
        QVERIFY(chart.contains("Sheet3."));
    }

    void csvOfASheet_data()
    {
        QTest::addColumn<QStringList>("cells"); // row 1 from A1, row 2 from A2 after "|"
        QTest::addColumn<QByteArray>("csv");
        // Rows are padded to the widest one, so the lone "x" becomes "x,", and each row ends in CR
        // LF. The empty rows and columns after the last text are not written. The comma inside the
        // number forces quotes.
        QTest::newRow("plain") << QStringList{"a", "1,234.50", "|", "x"}
                               << QByteArray("a,\"1,234.50\"\r\nx,\r\n");
        // A quote is doubled inside a quoted field. A leading space and a line break force quotes
        // too, and the break stays a bare LF inside the field.
        QTest::newRow("quotes, breaks and blanks")
            << QStringList{"say \"hi\"", " lead", "|", "two\nlines"}
            << QByteArray("\"say \"\"hi\"\"\",\" lead\"\r\n\"two\nlines\",\r\n");
        // The literal is split before the 5 because a hex escape takes in every hex digit that
        // follows: "\xac5" would be read as one number.
        QTest::newRow("UTF-8") << QStringList{"Müller", "€5"}
                               << QByteArray("M\xc3\xbcller,\xe2\x82\xac"
                                             "5\r\n");
        QTest::newRow("empty sheet") << QStringList{} << QByteArray();
    }

    // Compares the text from sheetCsv() and the bytes that exportSheetCsv() leaves on disk with
    // the same expectation.
    void csvOfASheet()
    {
        QFETCH(QStringList, cells);
        QFETCH(QByteArray, csv);
        GridData sheet = emptyBook().Sheets[1];
        int row = 1;
        int col = 1;
        for (const QString &text : cells) {
            // The bar is only a sign to go to the first column of the next row and is never stored
            // in a cell.
            if (text == u"|") {
                ++row;
                col = 1;
                continue;
            }
            sheet.cell(row, col++).text = text;
        }
        QCOMPARE(sheetCsv(sheet), csv);
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.csv");
        QString error;
        QVERIFY2(exportSheetCsv(sheet, path, &error), qPrintable(error));
        QFile file(path);
        // Opened without text mode, so CR LF reaches the comparison unchanged on every platform.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), csv);
    }

    void csvThatCannotBeWritten()
    {
        QString error;
        QVERIFY(!exportSheetCsv(emptyBook().Sheets[1], "/nonexistent-folder/sheet.csv", &error));
        // Only the beginning is fixed; what follows the path in the message is left open.
        QVERIFY2(error.startsWith("Cannot write file /nonexistent-folder/sheet.csv"),
                 qPrintable(error));
    }
};

// Supplies main(). The .moc file has to be included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(tst_WorkbookExport)
#include "tst_workbookexport.moc"
