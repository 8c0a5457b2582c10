/*
 * Tests the command line at two levels. parse calls parseCommandLine directly and compares the
 * action, document and error of each request. The other tests start the built program as a child
 * process and judge it by its exit code and output: options answered without a display, a missing
 * document reported on stderr, and the two lines of the start-up benchmark. The child runs are
 * given long timeouts so that a slow machine does not fail them.
 */
#include "app/commandline.h"

#include "programenvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Action = CommandLineRequest::Action;
// Makes the enum usable as a test data column; it must stand at namespace scope, before addColumn
// and QFETCH use the type.
Q_DECLARE_METATYPE(CommandLineRequest::Action)

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void documentReachesTheWindow();
    void benchmarkModeReportsBothFrames();
};

void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList{"tabro"} << Action::Start << ""
                             << "";
    QTest::newRow("document") << QStringList{"tabro", "book.grd"} << Action::Start << "book.grd"
                              << "";
    QTest::newRow("document with blanks")
        << QStringList{"tabro", "/tmp/my books/q1.grd"} << Action::Start << "/tmp/my books/q1.grd"
        << "";
    // After -- a leading dash no longer marks an option, so -odd.grd is accepted as a document
    // name.
    QTest::newRow("document after --")
        << QStringList{"tabro", "--", "-odd.grd"} << Action::Start << "-odd.grd"
        << "";
    QTest::newRow("--help") << QStringList{"tabro", "--help"} << Action::ShowHelp << ""
                            << "";
    // Help wins over the document wherever it stands, and the request then carries no document.
    QTest::newRow("-h beside a document")
        << QStringList{"tabro", "book.grd", "-h"} << Action::ShowHelp << ""
        << "";
    QTest::newRow("--version") << QStringList{"tabro", "--version"} << Action::ShowVersion << ""
                               << "";
    QTest::newRow("-v") << QStringList{"tabro", "-v"} << Action::ShowVersion << ""
                        << "";
    QTest::newRow("unknown long option")
        << QStringList{"tabro", "--frobnicate"} << Action::Refuse << ""
        << "Unknown option 'frobnicate'.";
    // A refused request drops the document too, though book.grd itself would be valid. The message
    // names the option without its dash.
    QTest::newRow("unknown short option")
        << QStringList{"tabro", "-q", "book.grd"} << Action::Refuse << ""
        << "Unknown option 'q'.";
    QTest::newRow("value given to --help")
        << QStringList{"tabro", "--help=yes"} << Action::Refuse << ""
        << "Unexpected value after '--help'.";
    QTest::newRow("two documents") << QStringList{"tabro", "a.grd", "b.grd"} << Action::Refuse << ""
                                   << "Only one document can be opened at a time.";
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, document);
    QFETCH(QString, error);

    // The list includes the program name as its first element, unlike the lists given to QProcess
    // further down.
    const CommandLineRequest request = parseCommandLine(arguments);
    QCOMPARE(request.action, action);
    QCOMPARE(request.document, document);
    QCOMPARE(request.error, error);
}

void tst_CommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");      // what stdout must hold, whole
    QTest::addColumn<QString>("errorOutput"); // what stderr must start with

    // The expected usage comes from the same function the program offers, so rewording it needs no
    // change here. The version macro has to expand to a string literal, as it is joined to its
    // neighbours at compile time.
    const QString usage = commandLineUsage("tabro");
    const QString version = QStringLiteral("Tabro WorkSheet " TABRO_EXPECTED_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    // A refusal exits with 2 and leaves stdout empty; the reason, prefixed with the program's
    // name, and then the usage go to stderr.
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "book.grd"} << 2 << ""
                                    << "tabro: Unknown option 'frobnicate'.\n" + usage;
    QTest::newRow("two documents") << QStringList{"a.grd", "b.grd"} << 2 << ""
                                   << "tabro: Only one document can be opened at a time.\n" + usage;
}

void tst_CommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorOutput);

    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay());
    program.start(TABRO_PROGRAM, arguments);
    // This also returns false when the program could not be started at all, and errorString then
    // gives the reason.
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    // Checked before the exit code, because the code means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Both streams are compared in full, so a single stray line on either one fails the row.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errorOutput);
}

// The document named on the command line is opened once the window stands:
// a missing one is reported on stderr under its own path.
void tst_CommandLine::documentReachesTheWindow()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file is never created, so opening it has to fail. The blanks in its name also show that
    // the path arrives as one argument.
    const QString missing = folder.filePath("no such book.grd");

    QProcess program;
    QProcessEnvironment environment = environmentWithoutDisplay();
    // Qt's offscreen platform lets the program create its windows where no display exists.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    // waitForReadyRead watches only the current read channel. Without this line it would wait for
    // stdout and miss the report.
    program.setReadChannel(QProcess::StandardError);
    program.start(TABRO_PROGRAM, {missing});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Qt may warn on stderr first; the program's own report is a line of its own.
    const auto reported = [&missing](const QByteArray &errorOutput) {
        // The prefix and the path must be on the same line, so a Qt warning that mentions neither,
        // or only one of them, does not count.
        for (const QByteArray &line : errorOutput.split('\n'))
            if (line.startsWith("tabro: ") && line.contains(missing.toLocal8Bit()))
                return true;
        return false;
    };
    QByteArray errorOutput;
    // Output can arrive in pieces, so each piece is appended and the whole text is searched again.
    // The loop ends with the report, when the program ends, or after 60 seconds without new
    // output.
    while (!reported(errorOutput) && program.waitForReadyRead(60000))
        errorOutput += program.readAllStandardError();
    // The program is not expected to end by itself here. Waiting after the kill lets the process
    // finish before its QProcess is destroyed.
    program.kill();
    program.waitForFinished();
    QVERIFY2(reported(errorOutput), errorOutput.constData());
}

// The start-up benchmark reads two lines, the first frame's and the ready
// frame's, in this order, and waits for the program to end by itself.
void tst_CommandLine::benchmarkModeReportsBothFrames()
{
    QProcess program;
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(TABRO_PROGRAM, {"--benchmark-startup"});
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Two lines that each end in a newline split into three parts, so a missing final newline or
    // an extra line changes the size.
    const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
    QCOMPARE(lines.size(), 3); // the last one empty, after the final newline
    QCOMPARE(lines.at(2), QByteArray());
    // The anchors demand that the line holds nothing else. Group 1 is the frame's name, groups 2
    // and 3 are the two memory figures.
    const QRegularExpression report(
        QStringLiteral("^(first-frame|ready) heap-bytes=([0-9]+) private-kb=([0-9]+)$"));
    QStringList frames;
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch match = report.match(QString::fromLatin1(lines.at(i)));
        QVERIFY2(match.hasMatch(), lines.at(i).constData());
        // toLongLong gives 0 for a number that does not fit, so this refuses an overflowing figure
        // as well as a zero.
        QVERIFY(match.captured(2).toLongLong() > 0);
        QVERIFY(match.captured(3).toLongLong() > 0);
        frames << match.captured(1);
    }
    // The pattern accepts either name on either line; this comparison is what fixes the order and
    // rules out a repeated frame.
    QCOMPARE(frames, (QStringList{"first-frame", "ready"}));
}

// The test itself needs only a core application, so it can run without a display; windows are
// created only in the child processes.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
