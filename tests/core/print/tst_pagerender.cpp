/*
 * Checks page 1 of a printed sheet from its measures down to the finished PDF. A workbook is
 * printed through the recording engine, the worksheets handed to the page output are kept, and
 * these are then measured by pageOneOf(), painted by pageOneImage() or written by PdfPageOutput.
 * Image tests name their spots in sheet points, which pixelAt() turns into pixels with the page's
 * scale. The fixture of a test must live until the last drawing, since charts read from its
 * engine. Axis steps, PDF names and the paper of the locale are tested without printing.
 */
#include "core/common/fontsubstitutes.h"
#include "core/engine/automationerror.h"
#include "core/engine/valueaxis.h"
#include "core/print/chartpainter.h"
#include "core/print/pageone.h"
#include "core/print/pagepainter.h"
#include "core/print/pdfpageoutput.h"
#include "core/print/printfont.h"
#include "core/print/printrun.h"
#include "imagecompare.h"
#include "largestworkbook.h"
#include "pdfinfo.h"
#include "printfixture.h"
#include "recordingfixture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace printfixture;

namespace {

constexpr double Dpi = 144; // two pixels a point

// Keeps the worksheets the engine prints.
struct PrintedSheets final : PageOutput {
    // Held by value: the sheet passed by reference is copied, so the list can be read after the
    // print command has returned.
    std::vector<Worksheet> sheets;
    void printPageOne(const Worksheet &sheet) override { sheets.push_back(sheet); }
};

// The worksheets printed for the checked sheets; the fixture keeps the
// engine, whose sheets the charts draw from.
std::vector<Worksheet> printThroughEngine(RecordingFixture &fixture, const WorkbookContent &book,
                                          std::array<bool, 4> checked)
{
    // The collecting output takes the place of the fixture's page counter for this one print, so
    // the counter notes nothing; it is put back before returning. A failed print only warns and
    // returns the sheets printed up to then, so a test that depends on their number has to compare
    // the size.
    auto printed = std::make_shared<PrintedSheets>();
    setCurrentPageOutput(printed);
    QString error;
    if (!fixture.print(book, checked, &error))
        qWarning() << error;
    setCurrentPageOutput(fixture.pages);
    return printed->sheets;
}

// A sheet with a red B2, a left text in A1 and a right-aligned text in C1,
// and the example chart when asked.
WorkbookContent probeBook(bool withChart)
{
    WorkbookContent book = withChart ? workbookWithCharts({1}) : freshWorkbook();
    GridData &sheet = book.Sheets[1];
    // Sheet colours keep red in the low byte: 0x000000FF here is looked up as 0xFF0000 in the
    // image.
    sheet.cell(2, 2).backColor = 0x000000FF;
    sheet.cell(1, 1).text = "Left";
    sheet.cell(1, 1).alignment = AlignLeftCenter;
    sheet.cell(1, 3).text = "Right";
    sheet.cell(1, 3).alignment = AlignRightCenter;
    return book;
}

// Turns a point of the sheet into a pixel of the whole page image. The scale applies to the
// sheet's coordinates but not to the margin, so the margin is added after scaling. With a margin
// of 50 points and scale 1, x = 84 gives (50 + 84) * 144 / 72 = pixel 268; a fraction is cut off.
QPoint pixelAt(const QPageLayout &layout, double scale, double x, double y)
{
    const QPointF origin = layout.paintRect(QPageLayout::Point).topLeft();
    return QPoint(int((origin.x() + x * scale) * Dpi / 72),
                  int((origin.y() + y * scale) * Dpi / 72));
}

// How many pixels of the rectangle (sheet points) are dark enough to be text.
int darkPixels(const QImage &image, const QPageLayout &layout, double scale, const QRectF &area)
{
    // The right and bottom pixels are left out, so areas that touch do not count a pixel twice.
    // Red is dark by this measure too: qGray gives 255 * 11 / 32 = 87, below 128, so an area must
    // keep clear of B2.
    const QPoint a = pixelAt(layout, scale, area.left(), area.top());
    const QPoint b = pixelAt(layout, scale, area.right(), area.bottom());
    int count = 0;
    for (int y = a.y(); y < b.y(); ++y) {
        for (int x = a.x(); x < b.x(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

// Counts over a whole image, for a cell already cut out of the page, where no layout or scale is
// needed.
int darkPixelsIn(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

// Counts exact matches only; the mask drops the alpha byte. Smoothed edge pixels are blends and
// fall out, so the tests ask for a lower bound and not for an exact number.
int pixelsOfColor(const QImage &image, const QPageLayout &layout, double scale, const QRectF &area,
                  QRgb color)
{
    const QPoint a = pixelAt(layout, scale, area.left(), area.top());
    const QPoint b = pixelAt(layout, scale, area.right(), area.bottom());
    int count = 0;
    for (int y = a.y(); y < b.y(); ++y) {
        for (int x = a.x(); x < b.x(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

} // namespace

class tst_PageRender : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so that texts are measured and drawn with the substituted
    // fonts in all of them.
    void initTestCase() { substituteFonts(); }
    void pageOneHolds_data();
    void pageOneHolds();
    void imageProbes_data();
    void imageProbes();
    void longTextsPrintAsTheirVisiblePart_data();
    void longTextsPrintAsTheirVisiblePart();
    void legendOfManySeriesStaysInTheChart();
    void valueAxisHasRoundSteps_data();
    void valueAxisHasRoundSteps();
    void pdfHoldsOnePagePerPrintOut();
    void pdfEndedBeforeItIsWritten();
    void pdfNamedAfterTheDocument_data();
    void pdfNamedAfterTheDocument();
    void pdfSaysWhatItIs_data();
    void pdfSaysWhatItIs();
    void paperOfTheLocale_data();
    void paperOfTheLocale();
};

void tst_PageRender::pageOneHolds_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("neededWidth"); // sheet points the page must show; 0: no scaling

    // Columns are 56.25 points wide and the chart is 475 wide, so it needs nine of them: eight end
    // at 450, nine at 506.25. Letter shows nine at full size with or without the chart, A4 only
    // eight.
    QTest::newRow("Letter with chart") << QPageSize(QPageSize::Letter) << true << 9 << 53 << 0.0;
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << false << 9 << 53 << 0.0;
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << false << 8 << 57 << 0.0;
    // The chart reaches into column I: page 1 shrinks to show A to I.
    QTest::newRow("A4 with chart") << QPageSize(QPageSize::A4) << true << 9 << 58 << 506.25;
}

void tst_PageRender::pageOneHolds()
{
    QFETCH(QPageSize, paper);
    QFETCH(bool, withChart);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(double, neededWidth);

    RecordingFixture fixture;
    const auto sheets =
        printThroughEngine(fixture, probeBook(withChart), {false, true, false, false});
    // Has to come before sheets[0] is read: QCOMPARE leaves the test when the print gave no sheet.
    QCOMPARE(sheets.size(), std::size_t(1));
    const QPageLayout layout = spreadsheetPageLayout(paper);
    const QSizeF printable = layout.paintRect(QPageLayout::Point).size();
    const PageOne page = pageOneOf(sheets[0], printable);
    QCOMPARE(page.columnCount(), columns);
    QCOMPARE(page.rowCount(), rows);
    // Edges are in sheet points, before the scale is applied: the first column ends at 56.25, and
    // 25 rows of 10 points end at 250.
    QCOMPARE(page.columnEdges[1], 56.25);
    QCOMPARE(page.rowEdges[25], 250.0);
    // The width alone sets the expected scale: the printable width divided by the width that must
    // show, or 1 where nothing has to shrink.
    QCOMPARE(page.scale, neededWidth > 0 ? printable.width() / neededWidth : 1.0);
}

void tst_PageRender::imageProbes_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
    QTest::newRow("A4") << QPageSize(QPageSize::A4);
}

void tst_PageRender::imageProbes()
{
    QFETCH(QPageSize, paper);

    RecordingFixture fixture;
    const auto sheets = printThroughEngine(fixture, probeBook(true), {false, true, false, false});
    const QPageLayout layout = spreadsheetPageLayout(paper);
    // The probes need the same scale the page is painted with; on A4 the chart makes it smaller
    // than 1, and unscaled coordinates would miss their cells.
    const double scale = pageOneOf(sheets[0], layout.paintRect(QPageLayout::Point).size()).scale;
    const QImage image = ::pageOneImage(sheets[0], layout, Dpi);
    // The image covers the full paper with its margins, not just the printable part, which is why
    // pixelAt() adds the margin.
    QCOMPARE(image.size(), (layout.fullRect(QPageLayout::Point).size() * 2).toSize());

    // Margins stay paper white; B2 is red inside its edges.
    QCOMPARE(image.pixel(pixelAt(layout, scale, -10, 5)) & 0xFFFFFF, 0xFFFFFFu);
    // B2 spans 56.25 to 112.5 across and 10 to 20 down. The probes hit its middle, then a spot
    // close to its top left corner, and then A2 just left of the edge, which must still be white.
    QCOMPARE(image.pixel(pixelAt(layout, scale, 84, 15)) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(image.pixel(pixelAt(layout, scale, 58, 11)) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(image.pixel(pixelAt(layout, scale, 54, 15)) & 0xFFFFFF, 0xFFFFFFu);

    // A1's text sits at the left of its cell, C1's at the right of its cell.
    QVERIFY(darkPixels(image, layout, scale, QRectF(0, 0, 28, 10)) > 10);
    // Each cell is tested in halves: the half with the text must have dark pixels, the other none.
    // A1 ends at 56.25, and C1 runs from 112.5 to 168.75.
    QCOMPARE(darkPixels(image, layout, scale, QRectF(30, 0, 26, 10)), 0);
    QCOMPARE(darkPixels(image, layout, scale, QRectF(112.5, 0, 26, 10)), 0);
    QVERIFY(darkPixels(image, layout, scale, QRectF(140.6, 0, 28, 10)) > 10);

    // The chart at 0, 400, 475 x 260: its grey plot area and the columns of
    // both series lie inside page 1, and nothing of it is cut at the right.
    const QRectF chart(0, 400, 475, 260);
    // At scale 1 the chart covers 950 x 520 = 494000 pixels, so 20000 grey ones ask for a real
    // area and not for a stray line.
    QVERIFY(pixelsOfColor(image, layout, scale, chart, 0xC0C0C0) > 20000);
    QVERIFY(pixelsOfColor(image, layout, scale, chart, seriesColor(0).rgb()) > 500);
    QVERIFY(pixelsOfColor(image, layout, scale, chart, seriesColor(1).rgb()) > 500);
    const QPoint rightEdge = pixelAt(layout, scale, 475, 530);
    // The printable width is already in page points and so goes in with scale 1, whereas the
    // chart's 475 is in sheet points and has to be scaled before the two can be compared.
    QVERIFY(rightEdge.x() <
            pixelAt(layout, 1, layout.paintRect(QPageLayout::Point).width(), 0).x());
    // The legend names both series in the chart's right part.
    QVERIFY(darkPixels(image, layout, scale, QRectF(430, 515, 44, 40)) > 20);
    // The title "Sales" stands at the top centre.
    QVERIFY(darkPixels(image, layout, scale, QRectF(200, 403, 75, 14)) > 10);
}

// A text longer than its cell is drawn only as far as it can show; the
// printed cell looks as with the whole text drawn and clipped to it.
void tst_PageRender::longTextsPrintAsTheirVisiblePart_data()
{
    // The first column is what the cell stores, the second the Qt flag the comparison picture is
    // drawn with.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("drawn");
    QTest::newRow("left") << int(AlignLeftBottom) << int(Qt::AlignLeft);
    QTest::newRow("right") << int(AlignRightBottom) << int(Qt::AlignRight);
    QTest::newRow("centre") << int(AlignCenterBottom) << int(Qt::AlignHCenter);
    QTest::newRow("general") << int(AlignGeneral) << int(Qt::AlignRight);
}

void tst_PageRender::longTextsPrintAsTheirVisiblePart()
{
    QFETCH(int, alignment);
    QFETCH(int, drawn);
    const QString whole = QStringLiteral("Quarterly totals of the northern region, iiii llll WWWW "
                                         "and a great deal more text than any cell shows");
    WorkbookContent book = freshWorkbook();
    book.Sheets[1].cell(1, 2).text = whole;
    book.Sheets[1].cell(1, 2).alignment = std::int16_t(alignment);
    RecordingFixture fixture;
    const auto sheets = printThroughEngine(fixture, book, {false, true, false, false});
    const QPageLayout layout = spreadsheetPageLayout(QPageSize(QPageSize::A4));
    const QImage printed = ::pageOneImage(sheets.at(0), layout, Dpi);

    QImage expected(printed.size(), QImage::Format_RGB32);
    // The resolution has to be copied before the font is made, since printFont() is given this
    // image; with another resolution the glyphs could come out in another size than on the printed
    // page.
    expected.setDotsPerMeterX(printed.dotsPerMeterX());
    expected.setDotsPerMeterY(printed.dotsPerMeterY());
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        // The margin is moved in pixels, so this comes before scale(). The other way round, a
        // margin already converted to pixels would be doubled once more.
        painter.translate(layout.paintRect(QPageLayout::Point).topLeft() * (Dpi / 72));
        painter.scale(Dpi / 72, Dpi / 72);
        painter.setFont(printFont(sheets[0].findCell(1, 2)->format.font, &expected));
        // The area is B1 less 2 points at either side: 56.25 + 2 = 58.25 for the left edge and
        // 56.25 - 4 = 52.25 for the width.
        painter.drawText(QRectF(58.25, 0, 52.25, 10), drawn | Qt::AlignBottom, whole);
    }
    // The whole text is taken for a number there: "general" aligns it left.
    if (alignment == AlignGeneral)
        return;
    // A QRect made from two points includes the second one, so the cut-out also takes in the first
    // pixel column and row past the cell.
    const QRect cell(pixelAt(layout, 1, 56.25, 0), pixelAt(layout, 1, 112.5, 10));
    if (drawn == Qt::AlignHCenter) {
        // The middle part's glyphs are placed from another origin than the
        // whole line's, so their edges may be smoothed differently by a
        // fraction of a pixel; a glyph out of place differs by far more.
        QVERIFY(largestDifference(printed.copy(cell), expected.copy(cell)) <= 64);
    } else {
        QCOMPARE(printed.copy(cell), expected.copy(cell));
    }
    // Two blank cells would be equal as well; this makes sure that text was drawn at all.
    QVERIFY(darkPixelsIn(printed.copy(cell)) > 20);
}

// 26 series: the legend's font shrinks so that the last entry still shows.
void tst_PageRender::legendOfManySeriesStaysInTheChart()
{
    WorkbookContent book = freshWorkbook();
    book.SheetHasChart[1] = true;
    book.Charts[1] = largest::chart(1);
    RecordingFixture fixture;
    const auto sheets = printThroughEngine(fixture, book, {false, true, false, false});
    // Letter shows the chart without shrinking, so the probes below can use scale 1.
    const QPageLayout layout = spreadsheetPageLayout(QPageSize(QPageSize::Letter));
    const QImage image = ::pageOneImage(sheets.at(0), layout, Dpi);
    // The right 75 points of the chart, which ends at 475 across and 660 down.
    const QRectF legend(400, 400, 75, 260);
    // The first, a middle and the last series, counted from 0. An entry pushed out below the chart
    // would leave none of its colour in this strip.
    for (const int series : {0, 12, 25})
        QVERIFY2(pixelsOfColor(image, layout, 1, legend, seriesColor(series).rgb()) > 10,
                 qPrintable(QString::number(series)));
}

void tst_PageRender::valueAxisHasRoundSteps_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");

    // Both ends lie on whole steps that enclose the data: 347 with steps of 100 gives 400, and
    // -120 to 80 with steps of 50 gives -150 to 100. Data without any span still gets an axis from
    // 0 to 1.
    QTest::newRow("example") << 0.0 << 347.0 << 0.0 << 400.0 << 100.0;
    QTest::newRow("small") << 0.0 << 7.0 << 0.0 << 8.0 << 2.0;
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 1.0 << 0.2;
    QTest::newRow("negative") << -120.0 << 80.0 << -150.0 << 100.0 << 50.0;
    // The highest value is the largest signed 32-bit number. Its axis ends at 2500000000, which no
    // longer fits such an integer, so the limits have to be kept as double.
    QTest::newRow("large") << 0.0 << 2147483647.0 << 0.0 << 2500000000.0 << 500000000.0;
}

void tst_PageRender::valueAxisHasRoundSteps()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);

    const ValueAxis axis = valueAxisFor(lowest, highest);
    QCOMPARE(axis.minimum, minimum);
    QCOMPARE(axis.maximum, maximum);
    QCOMPARE(axis.step, step);
}

void tst_PageRender::pdfHoldsOnePagePerPrintOut()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.pdf");
    RecordingFixture fixture;
    const auto sheets = printThroughEngine(fixture, probeBook(true), {false, true, true, true});
    QCOMPARE(sheets.size(), std::size_t(3));
    {
        // The end of the block closes the file, which brings its bytes to disk before the next
        // step uses the path.
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    {
        // Dropped without finish(): the older file stays.
        PdfPageOutput dropped(path, QPageSize(QPageSize::A4), "book.grd");
        // One page is printed so that the destructor, run at the end of this block, has an
        // unfinished document to drop.
        dropped.printPageOne(sheets[0]);
    }
    QFile older(path);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));
    // Released before finish() puts the new PDF at the same path.
    older.close();

    PdfPageOutput pdf(path, QPageSize(QPageSize::A4), "book.grd");
    for (const Worksheet &sheet : sheets)
        pdf.printPageOne(sheet);
    QString error;
    QVERIFY2(pdf.finish(&error), qPrintable(error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The test relies on the page tree standing uncompressed in the PDF; its /Count is the number
    // of pages, one for each of the three sheets.
    QVERIFY(bytes.contains("/Count 3"));
}

void tst_PageRender::pdfEndedBeforeItIsWritten()
{
    // The PDF is ended on its thread while the caller goes on; the file is
    // written by finish(), with every page printed before, and only then.
    QTemporaryDir folder;
    const QString path = folder.filePath("book.pdf");
    RecordingFixture fixture;
    const auto sheets = printThroughEngine(fixture, probeBook(true), {false, true, true, false});
    QCOMPARE(sheets.size(), std::size_t(2));
    PdfPageOutput pdf(path, QPageSize(QPageSize::A4), "book.grd");
    for (const Worksheet &sheet : sheets)
        pdf.printPageOne(sheet);
    pdf.endPages();
    // After endPages() a late page is refused with an exception and not silently lost. The /Count
    // of 2 further down shows that it did not get into the document.
    QVERIFY_THROWS_EXCEPTION(AutomationError, pdf.printPageOne(sheets[0]));
    QVERIFY(!QFile::exists(path));
    QString error;
    QVERIFY2(pdf.finish(&error), qPrintable(error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("/Count 2"));
}

void tst_PageRender::pdfNamedAfterTheDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("pdf");
    // The .grd suffix is replaced whatever its case; another suffix is kept and .pdf is put after
    // it.
    QTest::newRow("grd") << "/data/q1/book.grd"
                         << "/data/q1/book.pdf";
    QTest::newRow("upper case") << "/data/BOOK.GRD"
                                << "/data/BOOK.pdf";
    QTest::newRow("other suffix") << "/data/book.txt"
                                  << "/data/book.txt.pdf";
}

void tst_PageRender::pdfNamedAfterTheDocument()
{
    QFETCH(QString, document);
    QFETCH(QString, pdf);
    QCOMPARE(pdfPathBeside(document), pdf);
    // A document without a path gets the name Book1. Only the end is compared, since the folder is
    // not fixed by this test.
    QVERIFY(pdfPathBeside(QString()).endsWith("/Book1.pdf"));
}

void tst_PageRender::pdfSaysWhatItIs_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("paperName");
    QTest::newRow("document on A4") << "/data/q1/book.grd" << QPageSize(QPageSize::A4) << "book.grd"
                                    << "A4";
    QTest::newRow("never saved, on Letter") << QString() << QPageSize(QPageSize::Letter) << "Book1"
                                            << "letter";
}

void tst_PageRender::pdfSaysWhatItIs()
{
    QFETCH(QString, document);
    QFETCH(QPageSize, paper);
    QFETCH(QString, title);
    QFETCH(QString, paperName);
    QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    RecordingFixture fixture;
    const auto sheets = printThroughEngine(fixture, probeBook(false), {false, true, false, false});
    // The version becomes part of the Creator entry, so it gets a known value before the PDF is
    // made. The setting holds for the whole process and stays for later tests.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    PdfPageOutput pdf(path, paper, pdfTitle(document));
    for (const Worksheet &sheet : sheets)
        pdf.printPageOne(sheet);
    QString error;
    QVERIFY2(pdf.finish(&error), qPrintable(error));
    const QMap<QString, QString> info = pdfInfo(path);
    // Checked first, so that a PDF whose entries cannot be read fails with the reason and not with
    // a missing title.
    QVERIFY2(!info.contains("error"), qPrintable(info.value("error")));
    QCOMPARE(info.value("Title"), title);
    QCOMPARE(info.value("Creator"), QStringLiteral("Tabro WorkSheet 9.8.7"));
    QCOMPARE(pdfPaper(path), paperName);
}

void tst_PageRender::paperOfTheLocale_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("paperLocale");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    // LC_ALL goes before LC_PAPER, and LC_PAPER before LANG; an empty column stands for an unset
    // variable. Of the settings tried, those of the US and Canada lead to Letter, while Germany,
    // Britain, the C locale and no setting at all lead to A4.
    QTest::newRow("LANG of the US") << ""
                                    << ""
                                    << "en_US.UTF-8" << QPageSize::Letter;
    QTest::newRow("LANG of Germany") << ""
                                     << ""
                                     << "de_DE.UTF-8" << QPageSize::A4;
    QTest::newRow("LANG of Britain") << ""
                                     << ""
                                     << "en_GB.UTF-8" << QPageSize::A4;
    QTest::newRow("LC_PAPER of Canada over LANG") << ""
                                                  << "fr_CA.UTF-8"
                                                  << "de_DE.UTF-8" << QPageSize::Letter;
    QTest::newRow("LC_PAPER of Germany over LANG") << ""
                                                   << "de_DE.UTF-8"
                                                   << "en_US.UTF-8" << QPageSize::A4;
    QTest::newRow("LC_ALL over LC_PAPER") << "en_US.UTF-8"
                                          << "de_DE.UTF-8"
                                          << "de_DE.UTF-8" << QPageSize::Letter;
    QTest::newRow("C") << ""
                       << ""
                       << "C.UTF-8" << QPageSize::A4;
    QTest::newRow("none set") << ""
                              << ""
                              << "" << QPageSize::A4;
}

void tst_PageRender::paperOfTheLocale()
{
    QFETCH(QString, all);
    QFETCH(QString, paperLocale);
    QFETCH(QString, lang);
    QFETCH(QPageSize::PageSizeId, paper);
    const std::pair<const char *, QString> variables[] = {
        {"LC_ALL", all}, {"LC_PAPER", paperLocale}, {"LANG", lang}};
    // qgetenv() gives an empty array for an unset variable as well as for an empty one, so the
    // loop that restores them unsets both.
    QList<std::pair<const char *, QByteArray>> before;
    for (const auto &[name, value] : variables) {
        before.append({name, qgetenv(name)});
        // Variables the row leaves empty are removed, or the settings of the machine running the
        // test would decide the result.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    const QPageSize chosen = localePaper();
    // Put back before the comparison: QCOMPARE leaves the function on a failure, and the changed
    // variables would then stay for the rest of the process.
    for (const auto &[name, value] : before) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(chosen.id(), paper);
}

QTEST_MAIN(tst_PageRender)
#include "tst_pagerender.moc"
