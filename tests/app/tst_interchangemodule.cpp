// The built program reads other programs' spreadsheets and writes .xlsx
// files through a module it opens on first use: it starts without the
// libraries behind them, opens the module for an import or an .xlsx, and
// says so, losing nothing else, when the module is not there.
#include "programenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {

// The libraries only the import and the export use, and the module itself.
const QStringList InterchangeLibraries{"liborcus", "libixion",  "libxlsxwriter",    "libminizip",
                                       "libboost", "libcrypto", "tabro-interchange"};

// The names of the files the process has mapped.
QStringList mappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0) {
            const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(slash))).fileName();
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

QStringList interchangeLibrariesIn(const QStringList &mapped)
{
    QStringList found;
    for (const QString &name : mapped)
        for (const QString &library : InterchangeLibraries)
            if (name.startsWith(library))
                found << name;
    return found;
}

// The program of path started on an offscreen screen with the arguments.
void start(QProcess &program, const QString &path, const QStringList &arguments)
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    program.start(path, arguments);
}

// Waits for the program's own report ("tabro: ..." on stderr) that holds
// needle; the window stands by then, a message box over it. The reports
// read so far when it does not come.
bool waitForReport(QProcess &program, const QString &needle, QString *reports)
{
    QByteArray errors;
    for (;;) {
        reports->clear();
        for (const QByteArray &line : errors.split('\n'))
            if (line.startsWith("tabro: ") || (!reports->isEmpty() && !line.isEmpty()))
                *reports += QString::fromLocal8Bit(line) + u'\n';
        if (reports->contains(needle))
            return true;
        if (!program.waitForReadyRead(60000))
            return false;
        errors += program.readAllStandardError();
    }
}

void end(QProcess &program)
{
    program.kill();
    program.waitForFinished();
}

// A copy of the program in a folder of its own, without the module.
QString programWithoutModule(const QTemporaryDir &folder)
{
    const QString copy = folder.filePath("tabro");
    return QFile::copy(TABRO_PROGRAM, copy) ? copy : QString();
}

} // namespace

class tst_InterchangeModule : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutTheLibraries();
    void importOpensTheModule();
    void importedFileReachesTheWindow_data();
    void importedFileReachesTheWindow();
    void missingModuleIsReported_data();
    void missingModuleIsReported();
};

// A session that imports nothing never maps the libraries: the window stands
// with a missing document's report over it.
void tst_InterchangeModule::startsWithoutTheLibraries()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath("missing.grd");
    QProcess program;
    start(program, TABRO_PROGRAM, {missing});
    QString reports;
    const bool reported = waitForReport(program, missing, &reports);
    const QStringList mapped = mappedFiles(program.processId());
    end(program);
    QVERIFY2(reported, qPrintable(reports));
    QVERIFY(std::any_of(mapped.begin(), mapped.end(),
                        [](const QString &name) { return name.startsWith("libQt6Widgets.so"); }));
    QCOMPARE(interchangeLibrariesIn(mapped), QStringList());
}

// The first import opens the module, whose reader then refuses a file that
// is not a spreadsheet of its kind.
void tst_InterchangeModule::importOpensTheModule()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString notXlsx = folder.filePath("sales.xlsx");
    QFile file(notXlsx);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("only a line of text\n");
    file.close();

    QProcess program;
    start(program, TABRO_PROGRAM, {notXlsx});
    QString reports;
    const bool reported = waitForReport(program, "It cannot be read as a spreadsheet", &reports);
    const QStringList mapped = interchangeLibrariesIn(mappedFiles(program.processId()));
    end(program);
    QVERIFY2(reported, qPrintable(reports));
    QVERIFY2(mapped.contains("tabro-interchange.so"), qPrintable(mapped.join(u' ')));
    QVERIFY2(std::any_of(mapped.begin(), mapped.end(),
                         [](const QString &name) { return name.startsWith("liborcus-0.17.so"); }),
             qPrintable(mapped.join(u' ')));
}

void tst_InterchangeModule::importedFileReachesTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << "sales.csv";
    QTest::newRow("xlsx written by the program") << "sales.xlsx";
}

// A spreadsheet that fits the sheets opens through the module with nothing
// reported; the .xlsx is the one the program's print command wrote through
// the module.
void tst_InterchangeModule::importedFileReachesTheWindow()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    if (name.endsWith(".csv")) {
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Region,Q1,Q2\nNorth,12,7\nSouth,3,9\n");
    } else {
        QProcess print;
        start(print, TABRO_PROGRAM,
              {"--print", TABRO_TEST_DATA "/document/windows-1252.grd", "--pdf",
               folder.filePath("out.pdf"), "--xlsx", path});
        QVERIFY(print.waitForFinished(60000));
        QVERIFY2(print.exitCode() == 0, print.readAllStandardError().constData());
    }

    // The ready frame is reported once the document is open; the window
    // then stays, as an imported workbook is not saved yet.
    QProcess program;
    start(program, TABRO_PROGRAM, {"--benchmark-startup", path});
    program.setReadChannel(QProcess::StandardOutput);
    QByteArray output;
    while (!output.contains("ready heap-bytes=") && program.waitForReadyRead(60000))
        output += program.readAllStandardOutput();
    const QStringList mapped = interchangeLibrariesIn(mappedFiles(program.processId()));
    end(program);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(output.contains("ready heap-bytes="), qPrintable(errors));
    QVERIFY2(!errors.contains("tabro: "), qPrintable(errors));
    QVERIFY2(mapped.contains("tabro-interchange.so"), qPrintable(mapped.join(u' ')));
}

void tst_InterchangeModule::missingModuleIsReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("report");
    QTest::newRow("import") << QStringList{TABRO_TEST_DATA "/interchange/sales.csv"}
                            << "The spreadsheet import is not installed";
    QTest::newRow("print to .xlsx")
        << QStringList{"--print", TABRO_TEST_DATA "/document/windows-1252.grd",
                       "--pdf",   "{d}/out.pdf",
                       "--xlsx",  "{d}/out.xlsx"}
        << "out.xlsx cannot be written: the .xlsx export is not installed";
}

// A program without its module says which part is not installed and why
// the module could not be opened; the print's PDF is still written.
void tst_InterchangeModule::missingModuleIsReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, report);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = programWithoutModule(folder);
    QVERIFY(!copy.isEmpty());
    arguments.replaceInStrings("{d}", folder.path());

    QProcess program;
    start(program, copy, arguments);
    QString reports;
    const bool reported = waitForReport(program, report, &reports);
    if (arguments.first() == "--print")
        QVERIFY(program.waitForFinished(60000));
    const qint64 pid = program.processId();
    const QStringList mapped = pid > 0 ? interchangeLibrariesIn(mappedFiles(pid)) : QStringList();
    end(program);
    QVERIFY2(reported, qPrintable(reports));
    // The reason the module could not be opened comes with the report.
    QVERIFY2(reports.contains("tabro-interchange.so"), qPrintable(reports));
    QCOMPARE(mapped, QStringList());
    if (arguments.first() == "--print") {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        QVERIFY(QFileInfo(folder.filePath("out.pdf")).size() > 0);
        QVERIFY(!QFile::exists(folder.filePath("out.xlsx")));
    }
}

QTEST_GUILESS_MAIN(tst_InterchangeModule)
#include "tst_interchangemodule.moc"
