/*
 * Runs the program as a child process with --print and judges it from outside: by exit code, error
 * lines, and the files it leaves with their contents and modes. writeBook puts a document with
 * chart bitmaps into a temporary folder, runProgram starts the program, by default in an
 * environment without a display, and the result comes back as a Run. The tests expect exit code 0
 * for success, 1 for a print that fails and 2 for arguments or outputs that are refused. The
 * program's own messages are told from Qt's by their "tabro: " prefix.
 */
#include "core/document/griddocument.h"
#include "core/print/printfixture.h"
#include "core/print/xlsxreadback.h"
#include "pdfinfo.h"
#include "programenvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace printfixture;

namespace {

struct Run {
    // Stays -1 when the program did not start, was ended by a signal or ran out of time; no test
    // expects that value.
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the program in that environment, with that umask when one is given
// and, when fileSizeLimit is more than 0, allowed to write files of at most
// that many bytes (ulimit -f).
Run runProgram(const QStringList &arguments,
               const QProcessEnvironment &environment = environmentWithoutDisplay(), int mask = -1,
               rlim_t fileSizeLimit = 0)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    // The modifier runs in the child between fork and exec, so the umask and the limit hold for
    // the program alone and the test process keeps its own.
    program.setChildProcessModifier([mask, fileSizeLimit] {
        // 0 is a valid umask, so a negative number stands for "leave it as it is".
        if (mask >= 0)
            ::umask(mode_t(mask));
        if (fileSizeLimit > 0) {
            // Sets the soft and the hard limit alike.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    program.start(TABRO_PROGRAM, arguments);
    Run run;
    // A program still running after 60 seconds is killed when the QProcess goes out of scope, so a
    // hanging print shows as exit code -1 with empty texts.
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
        // Further lines of a message lack the prefix and are dropped: of the FIFO message, which
        // spans several lines, only "tabro: Cannot open ...:" remains.
        if (line.startsWith(QLatin1String("tabro: ")))
            lines << line;
    }
    return lines;
}

// A document of three sheets with the example chart on sheets 1 and 3.
QString writeBook(const QTemporaryDir &folder)
{
    const WorkbookContent book = workbookWithCharts({1, 3});
    // Slots are indexed by sheet number 1 to 3, and entry 0 stays empty. The pictures given for
    // sheets 1 and 3 end up beside the document, the third one as book3.bmp.
    std::array<QImage, 4> pictures;
    for (const int s : {1, 3}) {
        pictures[std::size_t(s)] = QImage(40, 30, QImage::Format_RGB32);
        pictures[std::size_t(s)].fill(Qt::white);
    }
    const QString path = folder.filePath("book.grd");
    QString error;
    // A failed save is only logged, and the path is returned all the same.
    if (!saveWorkbook(path, book.Sheets, book.Charts, book.SheetHasChart, pictures, {}, &error))
        qWarning() << error;
    return path;
}

// The permission bits and the kind of a file, from the file system.
mode_t fileMode(const QString &path)
{
    struct stat status {};
    // stat follows links, so this describes the file a link leads to. A file that cannot be
    // examined gives 0, which is neither a FIFO nor a device.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the page objects in the raw bytes, which works as long as they stand uncompressed and are
// spaced like this. The character after "/Page" keeps the page tree's "/Type /Pages" from being
// counted. A file that cannot be opened gives -1, as distinct from a PDF with 0 pages.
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
    void pdfSaysWhatItIs_data();
    void pdfSaysWhatItIs();
    void refusals_data();
    void refusals();
    void failures();
    void outputsThatMustNotBeWritten_data();
    void outputsThatMustNotBeWritten();
    void outputModes_data();
    void outputModes();
    void displayThatDoesNotAnswer_data();
    void displayThatDoesNotAnswer();
    void xlsxTextsReadBack();
    void fileSizeLimitEndsNothing();
    void documentThatIsAFifo();
};

void tst_HeadlessPrint::printsToPdfAndXlsx_data()
{
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("worksheets");

    // In each row the workbook has one worksheet more than the PDF has pages: 3 and 4, 2 and 3, 1
    // and 2.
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
    // The messages are compared before the exit code, so that a failing run shows its reason in
    // the test log.
    QCOMPARE(ownLines(run.errors), QStringList());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(pdfPageCount(pdf), pages);

    QProcess unzip;
    // An .xlsx is a zip archive; -p writes the named part to standard output without unpacking
    // anything into the folder.
    unzip.start("unzip", {"-p", xlsx, "xl/workbook.xml"});
    QVERIFY(unzip.waitForFinished());
    const QByteArray workbook = unzip.readAllStandardOutput();
    // The blank after "<sheet" keeps the enclosing "<sheets>" element out of the count.
    QCOMPARE(int(workbook.count("<sheet ")), worksheets);
}

void tst_HeadlessPrint::withoutPrinterPagesGoBesideTheDocument()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    // Neither --pdf nor --xlsx is given, so the page goes to a printer or, where there is none,
    // into a PDF named after the document.
    const Run run = runProgram({"--print", book, "--sheets", "3"});
    QCOMPARE(run.exitCode, 0);
    // The program prints a line only when it had to fall back to the PDF; silence with exit code 0
    // means that a printer took the page.
    if (run.output.isEmpty())
        QSKIP("this machine has a printer, which took the page");
    const QString pdf = folder.filePath("book.pdf");
    QCOMPARE(run.output, "No printer is set up; the printed pages are in " + pdf + "\n");
    QCOMPARE(pdfPageCount(pdf), 1);
}

void tst_HeadlessPrint::pdfSaysWhatItIs_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("paperLocale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("LANG of the US") << "en_US.UTF-8"
                                    << ""
                                    << "letter";
    QTest::newRow("LANG of Germany") << "de_DE.UTF-8"
                                     << ""
                                     << "A4";
    // LC_PAPER decides over LANG, and the two mixed rows check that in both directions.
    QTest::newRow("LC_PAPER of Germany over LANG") << "en_US.UTF-8"
                                                   << "de_DE.UTF-8"
                                                   << "A4";
    QTest::newRow("LC_PAPER of the US over LANG") << "de_DE.UTF-8"
                                                  << "en_US.UTF-8"
                                                  << "letter";
}

void tst_HeadlessPrint::pdfSaysWhatItIs()
{
    QFETCH(QString, lang);
    QFETCH(QString, paperLocale);
    QFETCH(QString, paper);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    const QString pdf = folder.filePath("out.pdf");
    QProcessEnvironment environment = environmentWithoutDisplay();
    // LC_ALL has to go as well, since it would override both variables under test. LC_PAPER is set
    // again only for rows that name one, as an empty text means "not set".
    for (const char *name : {"LC_ALL", "LC_PAPER", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("LANG", lang);
    if (!paperLocale.isEmpty())
        environment.insert("LC_PAPER", paperLocale);
    // Sheet 2 has no chart, so one plain page is enough to read the title, the creator and the
    // paper size from.
    const Run run = runProgram({"--print", book, "--sheets", "2", "--pdf", pdf}, environment);
    QCOMPARE(ownLines(run.errors), QStringList());
    QCOMPARE(run.exitCode, 0);
    const QMap<QString, QString> info = pdfInfo(pdf);
    // pdfInfo reports its own trouble under the key "error"; checking it first gives a clearer
    // failure than a missing title would.
    QVERIFY2(!info.contains("error"), qPrintable(info.value("error")));
    QCOMPARE(info.value("Title"), QStringLiteral("book.grd"));
    QCOMPARE(info.value("Creator"), QStringLiteral("Tabro WorkSheet " TABRO_EXPECTED_VERSION));
    QCOMPARE(pdfPaper(pdf), paper);
}

void tst_HeadlessPrint::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // No book.grd is made for these rows: the arguments must be refused before the document is
    // looked for, as a missing document would end with 1 and not 2.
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
    // Only the first line is compared, so the program may add more text below its message.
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
    // The document is written by the test process, outside the limit; only the program's own files
    // are held to 4096 bytes. The -1 leaves the umask alone.
    const Run run =
        runProgram({"--print", book, "--pdf", folder.filePath("out.pdf"), "--xlsx", xlsx},
                   environmentWithoutDisplay(), -1, 4096);
    QCOMPARE(run.exitCode, 1); // -1: ended by a signal
    // A write over the limit raises SIGXFSZ, which by default ends the process. Only a program
    // that ignores or handles the signal sees the write fail with "File too large" and can report
    // it.
    QCOMPARE(ownLines(run.errors), QStringList{"tabro: " + folder.filePath("out.pdf") +
                                               " cannot be written: File too large"});
    // The failed PDF ends the whole print, so the second output is not left behind either.
    QVERIFY(!QFile::exists(xlsx));
}

void tst_HeadlessPrint::documentThatIsAFifo()
{
    // Refused at once instead of waiting for a writer that never comes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath("book.grd");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO for reading normally blocks until somebody writes to it. A program that did
    // so would run into the 60 second limit and give -1 instead of 1.
    const Run run = runProgram({"--print", fifo, "--pdf", folder.filePath("out.pdf")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ownLines(run.errors), QStringList{"tabro: Cannot open " + fifo + ":"});
    // The reason stands on a later line without the prefix, so it is looked for in the whole error
    // text.
    QVERIFY2(run.errors.contains("it is a FIFO (a named pipe), not a regular file"),
             qPrintable(run.errors));
}

// Three prints that pass the argument checks and fail later, hence exit code 1: the document is
// missing, an output's folder is missing, and a chart cannot be rebuilt. Each must leave exactly
// one message of the program's own.
void tst_HeadlessPrint::failures()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath("missing.grd");
    Run run = runProgram({"--print", missing, "--pdf", folder.filePath("a.pdf")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(ownLines(run.errors).size(), 1);
    QVERIFY(ownLines(run.errors).first().contains(missing));
    // A document that cannot be read must not leave an empty PDF behind.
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
    WorkbookContent bad = workbookWithCharts({1});
    // Saving accepts this chart type, as the check below shows; it is the print that finds it is
    // none of the types it can rebuild.
    bad.Charts[1].ExcelChartType = ChartType(0);
    std::array<QImage, 4> pictures;
    pictures[1] = QImage(40, 30, QImage::Format_RGB32);
    const QString badBook = folder.filePath("bad.grd");
    QString error;
    QVERIFY2(saveWorkbook(badBook, bad.Sheets, bad.Charts, bad.SheetHasChart, pictures, {}, &error),
             qPrintable(error));
    const QString olderPdf = folder.filePath("older.pdf");
    {
        // The inner scope closes the file, so its contents are on disk before the program starts.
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
    // The old bytes must survive, so the program may not empty or replace an existing PDF before
    // it knows that the print can be made.
    QCOMPARE(older.readAll(), QByteArray("older"));
}

void tst_HeadlessPrint::outputsThatMustNotBeWritten_data()
{
    // {d} is the folder of book.grd, whose sheets 1 and 3 have bitmaps.
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("xlsx");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("reason");

    QTest::newRow("PDF is the document") << "{d}/book.grd" << QString() << "{d}/book.grd"
                                         << "it is the document being printed";
    // The path goes through sub/.. and a symbolic link, so comparing the names as text would not
    // find that it is the document.
    QTest::newRow("PDF leads to the document")
        << "{d}/sub/../link.pdf" << QString() << "{d}/sub/../link.pdf"
        << "it is the document being printed";
    QTest::newRow("xlsx is a chart bitmap") << "{d}/out.pdf"
                                            << "{d}/book3.bmp"
                                            << "{d}/book3.bmp"
                                            << "it is the chart bitmap of Sheet3 of the document";
    // Sheet 2 has no chart and book2.bmp does not exist, so the refusal has to come from the name
    // and not from a file found there.
    QTest::newRow("xlsx is the bitmap a chart of sheet 2 would have")
        << "{d}/out.pdf"
        << "{d}/book2.bmp"
        << "{d}/book2.bmp"
        << "it is the chart bitmap of Sheet2 of the document";
    // Neither output exists yet, so the program must see from the two spellings alone that they
    // mean one file.
    QTest::newRow("both outputs are one file") << "{d}/out.pdf"
                                               << "{d}/sub/../out.pdf"
                                               << "{d}/out.pdf"
                                               << "it is also the print's other output";
    // The capital letters show that the ending is compared without regard to case.
    QTest::newRow("a document's name") << "{d}/out.pdf"
                                       << "{d}/other.GRD"
                                       << "{d}/other.GRD"
                                       << "a name ending in \".grd\" is kept for documents";
    // {null} is filled in by the test, which knows only at run time which device node it can use.
    QTest::newRow("a device") << "{null}" << QString() << "{null}"
                              << "it is not a regular file";
    QTest::newRow("a FIFO") << "{d}/pipe.pdf" << QString() << "{d}/pipe.pdf"
                            << "it is not a regular file";
    QTest::newRow("a folder") << "{d}/out.pdf"
                              << "{d}/sub"
                              << "{d}/sub"
                              << "it is not a regular file";
}

void tst_HeadlessPrint::outputsThatMustNotBeWritten()
{
    QFETCH(QString, pdf);
    QFETCH(QString, xlsx);
    QFETCH(QString, refused);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    // The link's target is relative and so resolves inside the temporary folder.
    QVERIFY(QFile::link("book.grd", folder.filePath("link.pdf")));
    const QByteArray pipe = QFile::encodeName(folder.filePath("pipe.pdf"));
    QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
    // The null device: a node of its own where the test may make one (as
    // root, who could also replace /dev/null), else /dev/null itself.
    QString null = folder.filePath("null.pdf");
    // Making a device node takes privileges; for an ordinary user mknod fails and the system's own
    // node is named instead.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        null = "/dev/null";
    // Taken after all the files are in place. QDir::System is needed for the FIFO and the device
    // node, which a plain listing leaves out.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);
    const QByteArray document = contentsOf(book);
    const QByteArray bitmap = contentsOf(folder.filePath("book3.bmp"));
    QVERIFY(!bitmap.isEmpty());

    // The xlsx column never holds {null}, so only these two texts need it replaced.
    for (QString *text : {&pdf, &refused})
        text->replace("{null}", null);
    // replace() changes the text in place and returns it, so this fills in {d} and passes the
    // result on in one step.
    QStringList arguments{"--print", book, "--pdf", pdf.replace("{d}", folder.path())};
    if (!xlsx.isEmpty())
        arguments << "--xlsx" << xlsx.replace("{d}", folder.path());
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 2);
    // The message must name the output as it was typed: for the link it says "sub/../link.pdf" and
    // not the resolved path.
    QCOMPARE(ownLines(run.errors), QStringList{"tabro: " + refused.replace("{d}", folder.path()) +
                                               " is not written: " + reason + "."});
    // Nothing was written or replaced.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), filesBefore);
    QCOMPARE(contentsOf(book), document);
    QCOMPARE(contentsOf(folder.filePath("book3.bmp")), bitmap);
    // The listing compares names only. Had the program put a regular file in the place of the FIFO
    // or the device, the names would still match, so the kinds are checked too.
    QVERIFY(S_ISFIFO(fileMode(folder.filePath("pipe.pdf"))));
    QVERIFY(S_ISCHR(fileMode(null)));
}

void tst_HeadlessPrint::outputModes_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("existingMode"); // -1: the outputs are new
    QTest::addColumn<int>("mode");

    // New files get 0666 less the umask: 0666 without 027 is 0640, and 0666 without 002 is 0664.
    QTest::newRow("new files, umask 027") << 027 << -1 << 0640;
    QTest::newRow("new files, umask 002") << 002 << -1 << 0664;
    // An existing file keeps the mode it had, whatever the umask: 077 would make a new file 0600,
    // yet the replaced one stays 0666.
    QTest::newRow("replaced files keep 0604") << 022 << 0604 << 0604;
    QTest::newRow("replaced files keep 0666 under umask 077") << 077 << 0666 << 0666;
}

void tst_HeadlessPrint::outputModes()
{
    QFETCH(int, umask);
    QFETCH(int, existingMode);
    QFETCH(int, mode);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    const QStringList outputs{folder.filePath("out.pdf"), folder.filePath("out.xlsx")};
    if (existingMode >= 0) {
        for (const QString &output : outputs) {
            QFile file(output);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("older");
            file.close();
            // chmod is not subject to the umask, so the older file has exactly the mode the row
            // asks for.
            QCOMPARE(::chmod(QFile::encodeName(output).constData(), mode_t(existingMode)), 0);
        }
    }
    const Run run =
        runProgram({"--print", book, "--sheets", "1", "--pdf", outputs[0], "--xlsx", outputs[1]},
                   environmentWithoutDisplay(), umask);
    QCOMPARE(run.exitCode, 0);
    for (const QString &output : outputs) {
        // The older content is 5 bytes long, so more than 100 shows that the file was really
        // replaced and the mode is not just that of an untouched file.
        QVERIFY2(contentsOf(output).size() > 100, qPrintable(output));
        // The mask 07777 cuts off the bits for the kind of file, and octal texts make a failure
        // readable as modes.
        QCOMPARE(QString::number(fileMode(output) & 07777, 8), QString::number(mode, 8));
    }
}

void tst_HeadlessPrint::displayThatDoesNotAnswer_data()
{
    QTest::addColumn<QString>("platform"); // empty: none named

    QTest::newRow("a display only") << QString();
    QTest::newRow("a display and the X11 platform") << "xcb";
}

void tst_HeadlessPrint::displayThatDoesNotAnswer()
{
    QFETCH(QString, platform);

    // This socket belongs to X display :99. When it exists a server might answer, and the test
    // would no longer show what it is meant to show.
    if (QFile::exists("/tmp/.X11-unix/X99"))
        QSKIP("display :99 exists on this machine");
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert("DISPLAY", ":99");
    // With "xcb" named, Qt is told outright to use the display that does not answer; the print
    // must succeed even so.
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString book = writeBook(folder);
    const QString pdf = folder.filePath("out.pdf");
    const Run run = runProgram({"--print", book, "--sheets", "2", "--pdf", pdf}, environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(pdfPageCount(pdf), 1);
}

void tst_HeadlessPrint::xlsxTextsReadBack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    WorkbookContent book = workbookWithCharts({2});
    // XML 1.0 allows none of U+FFFE, U+FFFF and U+0007, so the .xlsx format writes such characters
    // as _xHHHH_ escapes. A text that already looks like an escape must be escaped itself, or
    // "_x0041_" would read back as "A".
    const QStringList texts = {QString::fromUtf16(u"not\uFFFEa\uFFFFcharacter"),
                               QStringLiteral("_x0041_ is no A"),
                               QString::fromUtf16(u"bell\u0007")};
    // The three texts go into row 3, columns 1 to 3, of sheet 2, the sheet that is printed.
    for (int c = 1; c <= int(texts.size()); ++c)
        book.Sheets[2].cell(3, c).text = texts[c - 1];
    // The title goes into the chart's own XML part and not into the shared strings, so its
    // escaping is tested separately.
    book.Charts[2].TitleStyles[1].Text = QStringLiteral("Sales _x0041_");
    std::array<QImage, 4> pictures;
    pictures[2] = QImage(40, 30, QImage::Format_RGB32);
    pictures[2].fill(Qt::white);
    const QString path = folder.filePath("texts.grd");
    QString error;
    QVERIFY2(saveWorkbook(path, book.Sheets, book.Charts, book.SheetHasChart, pictures, {}, &error),
             qPrintable(error));
    const QString xlsx = folder.filePath("texts.xlsx");
    const Run run = runProgram(
        {"--print", path, "--sheets", "2", "--pdf", folder.filePath("texts.pdf"), "--xlsx", xlsx});
    QCOMPARE(ownLines(run.errors), QStringList());
    QCOMPARE(run.exitCode, 0);

    QStringList strings;
    // Cell texts are kept in the shared strings part, in <t> elements; decoded() turns the escapes
    // back before the comparison.
    for (const QString &text :
         xlsxreadback::texts(xlsxreadback::part(xlsx, "xl/sharedStrings.xml"), "t", &error))
        strings << xlsxreadback::decoded(text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // On failure the text is shown percent-encoded, since these characters would be invisible in a
    // log.
    for (const QString &text : texts)
        QVERIFY2(strings.contains(text), qPrintable(text.toUtf8().toPercentEncoding()));
    QStringList titles;
    // Sheet 2 has the only chart, so it is chart1.xml whatever the sheet's number. Texts in a
    // chart part stand in <a:t> elements.
    for (const QString &text :
         xlsxreadback::texts(xlsxreadback::part(xlsx, "xl/charts/chart1.xml"), "a:t", &error))
        titles << xlsxreadback::decoded(text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(titles.contains("Sales _x0041_"));
}

QTEST_MAIN(tst_HeadlessPrint)
#include "tst_headlessprint.moc"
