// Open of the spreadsheet files of other programs: the .xlsx, .ods and .csv
// files in tests/data/interchange, most of which LibreOffice wrote from the
// .fods files there,
// each read into the workbook's sheets with the texts the file shows, their
// formats and sizes, what did not fit named, and bad files refused with
// nothing changed.

#include "core/common/colors.h"
#include "core/workbook/spreadsheetimport.h"
#include "core/workbook/workbook.h"
#include "salesfixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// When the open fails, QVERIFY records the failure but returns from this helper alone, and the
// calling test goes on. The file is closed, and so flushed, on leaving the function, before the
// caller imports it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sheets, rows and columns count from 1. The sheet must exist, as its pointer is used without a
// check, and the reference is good only while the workbook keeps that cell.
const GridCell &cellOf(const Workbook &workbook, int sheet, int row, int col)
{
    return workbook.sheet(sheet)->data().cell(row, col);
}

} // namespace

// Each test function makes its own Workbook, so one data row cannot affect the next. They follow
// one pattern: import from a path, with one string keeping the error for the failure message and
// another taking the note of what was left out, then look at the workbook.
class tst_SpreadsheetImport : public QObject {
    Q_OBJECT

private slots:
    // The shared fixture has to add the columns file and leftOut, because the test fetches them by
    // name.
    void readsTextsAsTheFileShowsThem_data() { addSalesFileRows(); }

    void readsTextsAsTheFileShowsThem()
    {
        QFETCH(QString, file);
        QFETCH(QString, leftOut);
        Workbook workbook;
        // Old content goes in first: without a chart and a text on sheet 2, the later checks that
        // both are gone would prove nothing.
        workbook.setSheetHasChart(2, true);
        workbook.sheet(2)->setCellField(5, 5, &GridCell::text, QStringLiteral("old"));
        QString error;
        QString outside;
        QVERIFY2(workbook.importSpreadsheet(interchangeFixture(file), {},
                                            ErrorSink::keepingIn(error), &outside),
                 qPrintable(error));

        QCOMPARE(cellOf(workbook, 1, 1, 1).text, QStringLiteral("Region"));
        QCOMPARE(cellOf(workbook, 1, 1, 2).text, QStringLiteral("Q1"));
        QCOMPARE(cellOf(workbook, 1, 2, 1).text, QStringLiteral("North"));
        QCOMPARE(cellOf(workbook, 1, 3, 2).text, QStringLiteral("42"));
        // The text must keep its thousands separator and both decimals and not come in as the bare
        // number 1234.5. In the same way the next cell must read 25.00% and not 0.25.
        QCOMPARE(cellOf(workbook, 1, 2, 2).text, QStringLiteral("1,234.50"));
        QCOMPARE(cellOf(workbook, 1, 2, 3).text, QStringLiteral("25.00%"));
        QCOMPARE(cellOf(workbook, 1, 3, 3).text, QStringLiteral("3.1"));
        // Row 25, column 25 is the last cell that is read from a file, and it has to stay empty
        // here.
        QVERIFY(cellOf(workbook, 1, 25, 25).text.isEmpty());
        QCOMPARE(outside, leftOut);

        // A .csv file holds a single sheet, so after one the checked cells of sheets 2 and 3 must
        // be empty; the other formats fill them.
        const bool oneSheet = file.endsWith(u".csv");
        QCOMPARE(cellOf(workbook, 2, 1, 1).text, oneSheet ? QString() : QStringLiteral("Rent"));
        QCOMPARE(cellOf(workbook, 2, 1, 2).text, oneSheet ? QString() : QStringLiteral("-1100"));
        // Column 25 is Y, the last one read, so this text is lost if the limit is one too low.
        QCOMPARE(cellOf(workbook, 3, 1, 25).text,
                 oneSheet ? QString() : QStringLiteral("Y1 \"quoted\", too"));
        // What was in the workbook before is gone, its chart too.
        QVERIFY(cellOf(workbook, 2, 5, 5).text.isEmpty());
        QVERIFY(!workbook.sheetHasChart(2));
        // Save must ask for a name: the file read is not the workbook's document.
        QVERIFY(workbook.documentPath().isEmpty());
        QVERIFY(workbook.isChanged());
    }

    // An .ods file's numbers, percentages, currency amounts, dates, times,
    // truth values and formula results come in as the file shows them, with
    // their cell formats; what lies beyond Y25 is counted, repeated cells
    // included, and a cell's note is not its text.
    void odsValueCellsAsShown_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("leftOut");
        const QString kinds = QStringLiteral("valuekinds.ods");
        // The note is about the whole file and not about one cell, so all rows for this file
        // expect the same text.
        const QString kindsOut = QStringLiteral("3 cells of Kinds");
        QTest::newRow("percentage") << kinds << 1 << 1 << "12.5%" << true << kindsOut;
        QTest::newRow("currency") << kinds << 1 << 2 << "$1,234.50" << false << kindsOut;
        QTest::newRow("date") << kinds << 1 << 3 << "2026-12-31" << false << kindsOut;
        QTest::newRow("time") << kinds << 1 << 4 << "13:05" << false << kindsOut;
        QTest::newRow("truth value") << kinds << 1 << 5 << "TRUE" << false << kindsOut;
        QTest::newRow("formula") << kinds << 1 << 6 << "25.0%" << true << kindsOut;
        QTest::newRow("number with a note") << kinds << 1 << 7 << "7" << false << kindsOut;
        QTest::newRow("text with spaces") << kinds << 1 << 8 << "a  &  b" << false << kindsOut;
        QTest::newRow("repeated columns") << kinds << 3 << 2 << "50.0%" << true << kindsOut;
        QTest::newRow("beyond the last row") << kinds << 25 << 25 << "" << false << kindsOut;
        const QString repeated = QStringLiteral("repeatedrows.ods");
        // A null string means that nothing was left out; QString treats null and empty as equal in
        // a comparison.
        const QString repeatedOut;
        QTest::newRow("header row")
            << repeated << 1 << 1 << QString::fromUtf8("5.00 \u20ac") << false << repeatedOut;
        QTest::newRow("a covered cell") << repeated << 2 << 1 << "" << false << repeatedOut;
        // The cell's two paragraphs are joined by one line break, and both spaces before the
        // percent sign are kept.
        QTest::newRow("repeated rows and columns, two paragraphs")
            << repeated << 4 << 3 << "20  %\nsecond" << false << repeatedOut;
        // Row 5 must be empty: repeating the rows once too often would put a text here.
        QTest::newRow("below the repeated rows")
            << repeated << 5 << 2 << "" << false << repeatedOut;
    }

    void odsValueCellsAsShown()
    {
        QFETCH(QString, file);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(QString, leftOut);
        Workbook workbook;
        QString error;
        QString outside;
        QVERIFY2(workbook.importSpreadsheet(interchangeFixture(file), {},
                                            ErrorSink::keepingIn(error), &outside),
                 qPrintable(error));
        QCOMPARE(cellOf(workbook, 1, row, col).text, text);
        // liborcus 0.17 loses the cell formats of this file's cells that have
        // a number format.
        const char *const noCellFormat = "liborcus 0.17 loses these cells' formats";
        // Each mark works only for the data row with that tag and only for the next check, so all
        // three must stand directly before the bold comparison. Continue lets the left-out note be
        // checked as well. Should the formats come through, Qt Test reports the unexpected pass as
        // a failure, and the marks have to go.
        QEXPECT_FAIL("percentage", noCellFormat, Continue);
        QEXPECT_FAIL("formula", noCellFormat, Continue);
        QEXPECT_FAIL("repeated columns", noCellFormat, Continue);
        QCOMPARE(cellOf(workbook, 1, row, col).bold, bold);
        QCOMPARE(outside, leftOut);
    }

    void readsFormatsAndSizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("headingFont");
        QTest::addColumn<int>("widthTolerance");
        // LibreOffice names the font by its metric twin in an .xlsx file,
        // whose widths count characters of the file's default font, which
        // the reader takes at a standard size.
        QTest::newRow("xlsx") << "sales.xlsx"
                              << "Times New Roman" << 150;
        // A tolerance of 30 twips accepts widths from 2850 to 2910, while the 150 of the .xlsx row
        // accepts 2730 to 3030.
        QTest::newRow("ods") << "sales.ods"
                             << "Liberation Serif" << 30;
    }

    void readsFormatsAndSizes()
    {
        QFETCH(QString, file);
        QFETCH(QString, headingFont);
        QFETCH(int, widthTolerance);
        Workbook workbook;
        QString error;
        QString leftOut;
        QVERIFY2(workbook.importSpreadsheet(interchangeFixture(file), {},
                                            ErrorSink::keepingIn(error), &leftOut),
                 qPrintable(error));
        const GridData &sales = workbook.sheet(1)->data();

        const GridCell &heading = sales.cell(1, 1);
        QVERIFY(heading.bold);
        QVERIFY(heading.italic);
        QVERIFY(heading.underline);
        QCOMPARE(heading.fontName, headingFont);
        QCOMPARE(heading.fontSize, 14.0f);
        QCOMPARE(heading.foreColor, bgr(0xFF, 0, 0));
        QCOMPARE(heading.backColor, bgr(0xFF, 0xFF, 0));
        // What is compared is the group that alignmentGroup gives, not the exact alignment value
        // of the cell.
        QCOMPARE(alignmentGroup(heading.alignment), AlignmentGroup::Center);

        // The cell next to the heading has a format of its own; the checks for not bold and for a
        // white background show that the heading's format does not spill over.
        const GridCell &right = sales.cell(1, 2);
        QCOMPARE(alignmentGroup(right.alignment), AlignmentGroup::Right);
        QCOMPARE(right.foreColor, bgr(0, 0, 0xFF));
        QVERIFY(!right.bold);
        QCOMPARE(right.backColor, White);
        const GridCell &left = sales.cell(1, 3);
        QCOMPARE(alignmentGroup(left.alignment), AlignmentGroup::Left);
        QCOMPARE(left.backColor, bgr(0xC0, 0xC0, 0xC0));
        QVERIFY(!sales.cell(2, 1).italic);

        // Column A is 2 inches wide (2880 twips), row 2 half an inch high
        // (720 twips); the files round them to their own units.
        QVERIFY2(qAbs(sales.colWidth(1) - 2880) <= widthTolerance,
                 qPrintable(QString::number(sales.colWidth(1))));
        // Heights from 705 to 735 twips pass, for both formats alike.
        QVERIFY2(qAbs(sales.rowHeight(2) - 720) <= 15,
                 qPrintable(QString::number(sales.rowHeight(2))));
        // The size set for column 1 and row 2 must not reach their neighbours, which the
        // tolerances above could not show.
        QVERIFY(sales.colWidth(2) < sales.colWidth(1));
        QVERIFY(sales.rowHeight(3) < sales.rowHeight(2));
    }

    void wideFileCountsWhatIsLeftOut()
    {
        // 300 columns: more than the older files have.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.csv"));
        QStringList cells;
        for (int c = 1; c <= 300; ++c)
            cells << QString::number(c);
        // Each cell holds its own column number, so a shift by even one column would show in the
        // text of cell 25.
        writeFile(path, cells.join(u',').toUtf8() + "\n");
        Workbook workbook;
        QString error;
        QString leftOut;
        QVERIFY2(workbook.importSpreadsheet(path, {}, ErrorSink::keepingIn(error), &leftOut),
                 qPrintable(error));
        QCOMPARE(cellOf(workbook, 1, 1, 25).text, QStringLiteral("25"));
        // Of 300 columns 25 fit, which leaves 300 - 25 = 275. For a .csv file the note gives the
        // file's name.
        QCOMPARE(leftOut, QStringLiteral("275 cells of wide.csv"));
    }

    void refusesUnreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Only a part of the message, looked for without regard to upper and lower case.
        QTest::addColumn<QString>("reason");
        QTest::newRow("text named .xlsx")
            << "notes.xlsx" << QByteArray("just some words\n") << "cannot be read as a spreadsheet";
        QTest::newRow("broken .ods") << "plan.ods" << QByteArray("PK\x03\x04broken", 10)
                                     << "cannot be read as a spreadsheet";
        // The bytes are empty here and in the two rows below because nothing is written for them:
        // going by the start of the name, the test makes a folder, a FIFO or nothing at all.
        QTest::newRow("folder named .csv") << "folder.csv" << QByteArray() << "folder";
        // Opening a FIFO for reading normally waits until something opens it for writing, so the
        // import has to refuse it by its kind; an ordinary open would leave the test hanging.
        QTest::newRow("FIFO named .csv") << "pipe.csv" << QByteArray() << "FIFO";
        QTest::newRow("missing .xlsx") << "gone.xlsx" << QByteArray() << "no such file";
    }

    void refusesUnreadableFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // The folder and what is in it are removed when the function ends, also after a failed
        // check, since that returns early.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (name.startsWith(u"folder"))
            QVERIFY(QDir().mkpath(path));
        else if (name.startsWith(u"pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (!name.startsWith(u"gone"))
            writeFile(path, bytes);

        Workbook workbook;
        workbook.sheet(1)->setCellField(1, 1, &GridCell::text, QStringLiteral("kept"));
        workbook.setSheetHasChart(1, true);
        // This has to come after the set-up and before the import; otherwise the check at the end
        // could find the workbook changed by the set-up alone. The snapshot is taken at the same
        // point, so it holds the text and the chart that must survive.
        workbook.markUnchanged();
        const WorkbookContent before = workbook.snapshot();
        QString error;
        QString leftOut;
        // A refusal is a return of false with a message in error, which must give the reason and
        // name the file.
        QVERIFY(!workbook.importSpreadsheet(path, {}, ErrorSink::keepingIn(error), &leftOut));
        QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        QVERIFY(error.contains(name));
        QVERIFY(workbook.snapshot() == before);
        // The changed flag is checked by itself, since equal content does not prove that the flag
        // was left alone.
        QVERIFY(!workbook.isChanged());
    }
};

QTEST_MAIN(tst_SpreadsheetImport)
#include "tst_spreadsheetimport.moc"
