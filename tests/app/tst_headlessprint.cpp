#include "document/griddocument.h"
#include "excel/printfixture.h"
#include "programenvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace printfixture;

namespace {

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

// fileSizeLimit: the largest file the program may write (ulimit -f), in
// bytes; 0 for none.
Run runProgram(const QStringList &arguments, rlim_t fileSizeLimit = 0)
{
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay());
    if (fileSizeLimit > 0) {
        program.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    program.start(TABRO_PROGRAM, arguments);
    Run run;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = program.exitCode();
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// The lines the program wrote itself, without Qt's own warnings.
QStringList ownLines(const QString &errors)
{
    QStringList lines;
    for (const QString &line : errors.split(u'\n')) {
        if (line.startsWith(QLatin1String("tabro: ")))
            lines << line;
    }
    return lines;
}

// A document of three sheets with the example chart on sheets 1 and 3.
QString writeBook(const QTemporaryDir &folder)
{
    const WorkbookSnapshot book = workbookWithCharts({1, 3});
    std::array<QImage, 4> pictures;
    for (const int s : {1, 3}) {
        pictures[std::size_t(s)] = QImage(40, 30, QImage::Format_RGB32);
        pictures[std::size_t(s)].fill(Qt::white);
    }
    const QString path = folder.filePath("book.grd");
    QString error;
    if (!saveWorkbook(path, book.Sheets, book.Charts, book.SheetHasChart, pictures, {}, &error))
        qWarning() << error;
    return path;
}

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
               bytes.count("/Type /Page "));
}

} // namespace

class tst_HeadlessPrint : public QObject {
    Q_OBJECT

private slots:
    void printsToPdfAndXlsx_data();
    void printsToPdfAndXlsx();
    void withoutPrinterPagesGoBesideTheDocument();
    void refusals_data();
    void refusals();
    void failures();
    void fileSizeLimitEndsNothing();
    void documentThatIsAFifo();
};

void tst_HeadlessPrint::printsToPdfAndXlsx_data()
{
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("worksheets");

    QTest::newRow("all sheets") << QStringList{} << 3 << 4;
    QTest::newRow("sheets 1 and 3") << QStringList{"--sheets", "1,3"} << 2 << 3;
    QTest::newRow("sheet 2") << QStringList{"--sheets", "2"} << 1 << 2;
}

void tst_HeadlessPrint::printsToPdfAndXlsx()
{
    QFETCH(QStringList, sheets);
    QFETCH(int, pages);
    QFETCH(int, worksheets);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    const QString pdf = folder.filePath("out.pdf");
    const QString xlsx = folder.filePath("out.xlsx");
    const Run run = runProgram(QStringList{"--print", book} + sheets +
                               QStringList{"--pdf", pdf, "--xlsx", xlsx});
    QCOMPARE(ownLines(run.errors), QStringList());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(pdfPageCount(pdf), pages);

    QProcess unzip;
    unzip.start("unzip", {"-p", xlsx, "xl/workbook.xml"});
    QVERIFY(unzip.waitForFinished());
    const QByteArray workbook = unzip.readAllStandardOutput();
    QCOMPARE(int(workbook.count("<sheet ")), worksheets);
}

void tst_HeadlessPrint::withoutPrinterPagesGoBesideTheDocument()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    const Run run = runProgram({"--print", book, "--sheets", "3"});
    QCOMPARE(run.exitCode, 0);
    if (run.output.isEmpty())
        QSKIP("this machine has a printer, which took the page");
    const QString pdf = folder.filePath("book.pdf");
    QCOMPARE(run.output, "No printer is set up; the printed pages are in " + pdf + "\n");
    QCOMPARE(pdfPageCount(pdf), 1);
}

void tst_HeadlessPrint::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("no document") << QStringList{"--print"}
                                 << "tabro: --print needs the document to print.";
    QTest::newRow("sheet 4") << QStringList{"--print", "book.grd", "--sheets", "1,4"}
                             << "tabro: --sheets takes sheet numbers 1 to 3 separated by commas, "
                                "not \"1,4\".";
    QTest::newRow("sheets without --print")
        << QStringList{"book.grd", "--sheets", "1"} << "tabro: --sheets is used only with --print.";
    QTest::newRow("pdf without a name")
        << QStringList{"--print", "book.grd", "--pdf"} << "tabro: Missing value after '--pdf'.";
}

void tst_HeadlessPrint::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errors.section(u'\n', 0, 0), error);
    QVERIFY(run.output.isEmpty());
}

void tst_HeadlessPrint::fileSizeLimitEndsNothing()
{
    // Under ulimit -f the program is not killed by the limit: the write that
    // meets it fails, and the program says so.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    const QString xlsx = folder.filePath("out.xlsx");
    const Run run =
        runProgram({"--print", book, "--pdf", folder.filePath("out.pdf"), "--xlsx", xlsx}, 4096);
    QCOMPARE(run.exitCode, 1); // -1: ended by a signal
    QCOMPARE(ownLines(run.errors), QStringList{"tabro: " + folder.filePath("out.pdf") +
                                               " cannot be written: File too large"});
    QVERIFY(!QFile::exists(xlsx));
}

void tst_HeadlessPrint::documentThatIsAFifo()
{
    // Refused at once instead of waiting for a writer that never comes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath("book.grd");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Run run = runProgram({"--print", fifo, "--pdf", folder.filePath("out.pdf")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ownLines(run.errors), QStringList{"tabro: Cannot open " + fifo + ":"});
    QVERIFY2(run.errors.contains("it is a FIFO (a named pipe), not a regular file"),
             qPrintable(run.errors));
}

void tst_HeadlessPrint::failures()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath("missing.grd");
    Run run = runProgram({"--print", missing, "--pdf", folder.filePath("a.pdf")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ownLines(run.errors).size(), 1);
    QVERIFY(ownLines(run.errors).first().contains(missing));
    QVERIFY(!QFile::exists(folder.filePath("a.pdf")));

    // An .xlsx that cannot be written: the folder does not exist.
    const QString book = writeBook(folder);
    const QString badXlsx = folder.filePath("no folder/out.xlsx");
    run = runProgram({"--print", book, "--pdf", folder.filePath("b.pdf"), "--xlsx", badXlsx});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ownLines(run.errors).size(), 1);
    QVERIFY2(ownLines(run.errors).first().startsWith("tabro: " + badXlsx + " cannot be written"),
             qPrintable(run.errors));

    // A run that fails leaves an older PDF whole.
    WorkbookSnapshot bad = workbookWithCharts({1});
    bad.Charts[1].ExcelChartType = "0";
    std::array<QImage, 4> pictures;
    pictures[1] = QImage(40, 30, QImage::Format_RGB32);
    const QString badBook = folder.filePath("bad.grd");
    QString error;
    QVERIFY2(saveWorkbook(badBook, bad.Sheets, bad.Charts, bad.SheetHasChart, pictures, {}, &error),
             qPrintable(error));
    const QString olderPdf = folder.filePath("older.pdf");
    {
        QFile older(olderPdf);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    run = runProgram({"--print", badBook, "--pdf", olderPdf});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ownLines(run.errors),
             QStringList{"tabro: The chart of Sheet1 cannot be rebuilt: its chart type \"0\" is "
                         "none of 51, 4 and 65. Nothing was printed."});
    QFile older(olderPdf);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));
}

QTEST_MAIN(tst_HeadlessPrint)
#include "tst_headlessprint.moc"
