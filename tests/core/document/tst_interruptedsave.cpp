/*
 * Kills a separate saving program with SIGKILL, either at a chosen rename or at a random moment,
 * then opens the folder it wrote to and checks that the document and bitmaps there belong to one
 * save. The saver is named by the SAVE_CYCLER macro, and the lines it prints tell the test when to
 * strike. openedVersion() judges the result for both kill tests, with 0 as its failure value. The
 * remaining test needs no process: it forges a commit record next to a properly saved document and
 * checks that the open refuses it and leaves the files alone.
 */
#include "core/document/griddocument.h"
#include "startupsheetfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

using Charts = std::array<ChartDefinition, 4>;

Charts startupCharts()
{
    Charts charts;
    charts.fill(ChartDefinition::startupState());
    return charts;
}

// Kept in name order, since openedVersion() compares it as a list with a sorted listing: the dot
// of "book.grd" comes before the digits.
const QStringList SavedFiles{QStringLiteral("book.grd"), QStringLiteral("book1.bmp"),
                             QStringLiteral("book3.bmp")};

// Waits until the program prints a line starting with `line`.
bool waitForLine(QProcess &program, const QByteArray &line)
{
    QByteArray seen;
    program.waitForStarted();
    // A program that could not be started, or that has ended, is not Running, so the result is
    // false; the callers need it alive in order to kill it.
    while (program.state() == QProcess::Running) {
        // Takes the lines already buffered before waiting again, because waitForReadyRead()
        // returns only for new output.
        while (program.canReadLine()) {
            seen = program.readLine();
            if (seen.startsWith(line))
                return true;
        }
        program.waitForReadyRead(1000);
    }
    return false;
}

// SIGKILL cannot be caught, so the saver gets no chance to tidy up.
void kill(QProcess &program)
{
    ::kill(pid_t(program.processId()), SIGKILL);
    // Until the process is gone it could still change the folder, and exitStatus() would not yet
    // tell how it ended.
    program.waitForFinished();
}

// Opens the document and checks that it and both its bitmaps come from one
// save, and that nothing of an unfinished save is left in the folder. The
// version saved, or 0 after a failure.
int openedVersion(const QString &folder)
{
    QString error;
    const std::optional<WorkbookContent> opened =
        openWorkbook(folder + "/book.grd", startupCharts(), {}, &error);
    if (!opened) {
        qWarning("open failed: %s", qPrintable(error));
        return 0;
    }
    const QString text = opened->Sheets[1].cell(1, 1).text;
    if (!text.startsWith(u"version "))
        return 0;
    // "version " has eight characters, so "version 12" gives 12. Text that is no number gives 0,
    // which is the failure value as well.
    const int version = text.mid(8).toInt();
    for (int s : {1, 3}) {
        const QImage &picture = opened->ChartPictures[std::size_t(s)];
        // The red channel carries the version modulo 256: version 258 expects a red of 2.
        if (picture.isNull() || qRed(picture.pixel(0, 0)) != version % 256) {
            qWarning("Sheet%d's bitmap belongs to another save than the document's version %d", s,
                     version);
            return 0;
        }
    }
    // Listed after the open, since the open is what finishes an interrupted save. Hidden files are
    // included so that a leftover with a leading dot is noticed too.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (left != SavedFiles) {
        qWarning("left in the folder: %s", qPrintable(left.join(u' ')));
        return 0;
    }
    return version;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that is missing or unreadable gives the same empty array as an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_InterruptedSave : public QObject {
    Q_OBJECT

private slots:
    void killedBetweenRenames_data();
    void killedBetweenRenames();
    void killedWhileSavingRepeatedly();
    void recordOutsideTheDocumentIsRefused_data();
    void recordOutsideTheDocumentIsRefused();
};

void tst_InterruptedSave::killedBetweenRenames_data()
{
    // The second save is killed after this many of its files were renamed in place.
    QTest::addColumn<int>("renames");
    // SavedFiles has three names, so the first two rows stop with part of the files in place and
    // the last with three renames done.
    QTest::newRow("after the first rename") << 1;
    QTest::newRow("after the second rename") << 2;
    QTest::newRow("after the third rename") << 3;
}

void tst_InterruptedSave::killedBetweenRenames()
{
    QFETCH(int, renames);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess saver;
    saver.start(QStringLiteral(SAVE_CYCLER),
                {dir.path(), QStringLiteral("pause"), QString::number(renames)});
    QVERIFY2(waitForLine(saver, "paused"), saver.readAllStandardError().constData());
    kill(saver);
    // CrashExit shows that the signal ended the saver, not a normal exit before the kill.
    QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

    // The second save had put something in place: the open finishes it.
    QCOMPARE(openedVersion(dir.path()), 2);
}

void tst_InterruptedSave::killedWhileSavingRepeatedly()
{
    // Killed anywhere in a save (while writing, between renames, while
    // tidying up): the next open finds one save's document and bitmaps.
    QTemporaryDir dir;
    // One folder serves all the rounds, so each later round saves over what the previous kill and
    // open left there.
    QVERIFY(dir.isValid());
    int lastVersion = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(SAVE_CYCLER), {dir.path(), QStringLiteral("repeat")});
        // Waiting for the second save sets the floor of 2 that the opened version is checked
        // against.
        QVERIFY2(waitForLine(saver, "saved 2"), saver.readAllStandardError().constData());
        // A delay of 0 to 39 ms moves the kill to a different point of the saving in each round.
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        kill(saver);
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        const int version = openedVersion(dir.path());
        QVERIFY2(version >= 2, qPrintable(QStringLiteral("round %1").arg(round)));
        lastVersion = version;
    }
    QVERIFY(lastVersion >= 2);
}

void tst_InterruptedSave::recordOutsideTheDocumentIsRefused_data()
{
    // A commit record as a stopped save leaves it, but naming what no save of
    // the document writes; a temporary file for that name lies ready.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("target"); // relative to the document's folder
    // The same sixteen characters end the name of the temporary file that the test lays ready.
    const QByteArray save = "0123456789abcdef";
    QTest::newRow("a file in the folder above") << "tabro-commit 1\n" + save + "\n../book.grd\n"
                                                << QStringLiteral("../book.grd");
    // The test replaces %1 with the temporary folder, so the record's absolute path and the
    // relative target name the same file.
    QTest::newRow("an absolute path") << "tabro-commit 1\n" + save + "\n%1/other/book.grd\n"
                                      << QStringLiteral("../other/book.grd");
    QTest::newRow("another file of the folder") << "tabro-commit 1\n" + save + "\nnotes.txt\n"
                                                << QStringLiteral("notes.txt");
    // Here the file is the document's own, and only the line for the save is wrong.
    QTest::newRow("no save named")
        << QByteArray("tabro-commit 1\n../x\nbook.grd\n") << QStringLiteral("book.grd");
}

void tst_InterruptedSave::recordOutsideTheDocumentIsRefused()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("docs")));
    QVERIFY(root.mkpath(QStringLiteral("other")));
    const QString folder = dir.filePath(QStringLiteral("docs"));
    const QString path = folder + "/book.grd";
    QString error;
    std::array<GridData, 4> sheets{GridData(26, 26), startupSheet(), startupSheet(),
                                   startupSheet()};
    // A real document is saved first, so that the later refusal comes from the record and not from
    // a missing document.
    QVERIFY2(saveWorkbook(path, sheets, startupCharts(), {}, {}, {}, &error), qPrintable(error));
    QVERIFY2(saveWorkbook(root.filePath(QStringLiteral("other/book.grd")), sheets, startupCharts(),
                          {}, {}, {}, &error),
             qPrintable(error));
    QVERIFY(writeFile(folder + "/notes.txt", "notes"));

    const QString targetPath = QDir(folder).absoluteFilePath(target);
    // "../book.grd" is never created by the test, so its content is empty here and must still read
    // as empty after the open.
    const QByteArray before = readFile(targetPath);
    QVERIFY(writeFile(targetPath + ".tabro-0123456789abcdef", "replacement"));
    QVERIFY(writeFile(folder + "/book.grd.tabro-commit",
                      record.replace("%1", QFile::encodeName(dir.path()))));

    QVERIFY(!openWorkbook(path, startupCharts(), {}, &error));
    QVERIFY2(error.contains(QStringLiteral("book.grd.tabro-commit, the record of a save that was "
                                           "stopped before its end, cannot be used: ")),
             qPrintable(error));
    // Neither half of a rename may have happened: the target keeps its content and the temporary
    // file is still there.
    QCOMPARE(readFile(targetPath), before);
    QVERIFY(QFile::exists(targetPath + ".tabro-0123456789abcdef"));
}

QTEST_MAIN(tst_InterruptedSave)
#include "tst_interruptedsave.moc"
