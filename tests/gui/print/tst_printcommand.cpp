#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"

#include "core/common/twips.h"
#include "core/print/printfixture.h"
#include "core/print/recordingfixture.h"
#include "core/workbook/workbook.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/print/frmprint.h"
#include "gui/print/printcommand.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Answers the message boxes the program shows, in order, as a user would:
// each box's text is noted and the next answer's button pressed.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : m_answers(answers)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButtons> buttons;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_answers.isEmpty())
            return;
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        buttons << box->standardButtons();
        QTest::mouseClick(box->button(m_answers.takeFirst()), Qt::LeftButton);
    }

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

void startCommand(MainWindowFixture &f, const QString &from)
{
    if (from == "menu")
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    else
        f.window->NewBar()->click(8);
}

frmPrint *dialog(MainWindowFixture &f)
{
    return f.window->printCommand().printDialog();
}

// Checks an item of the dialog's list as the user does: on it, Space.
void toggleItem(frmPrint *print, int item)
{
    print->lstSheet()->setCurrentRow(item);
    QTest::keyClick(print->lstSheet(), Qt::Key_Space);
}

QList<bool> marks(frmPrint *print)
{
    QList<bool> result;
    for (int i = 0; i < 4; ++i)
        result << (print->lstSheet()->item(i)->checkState() == Qt::Checked);
    return result;
}

int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const auto count =
        QRegularExpression(R"(/Count (\d+))").match(QString::fromLatin1(file.readAll()));
    return count.hasMatch() ? count.captured(1).toInt() : 0;
}

// The windows as every print run leaves them.
void verifyRunEnded(MainWindowFixture &f)
{
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    QVERIFY(!f.window->sheetWindow()->Bar()->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE(f.sheet(s).Row(), 1);
        QCOMPARE(f.sheet(s).Col(), 1);
    }
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 0);
}

} // namespace

class tst_PrintCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void question_data();
    void question();
    void dialogChecksAllAndKeepsItsMarks();
    void okPrintsBesideTheDocument();
    void failureIsReported_data();
    void failureIsReported();
    void nothingCheckedPrintsNothing();
    void engineThatCannotStartIsReported();
    void pdfThatMustNotBeWrittenIsRefused_data();
    void pdfThatMustNotBeWrittenIsRefused();
    void dialogIsPlacedWhenFirstShown();
};

void tst_PrintCommand::init()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer; the tests print into PDF files only");
}

void tst_PrintCommand::question_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    QTest::newRow("menu, Yes") << "menu" << QMessageBox::Yes;
    QTest::newRow("menu, No") << "menu" << QMessageBox::No;
    QTest::newRow("toolbar, Yes") << "toolbar" << QMessageBox::Yes;
    QTest::newRow("toolbar, Cancel") << "toolbar" << QMessageBox::Cancel;
}

void tst_PrintCommand::question()
{
    QFETCH(QString, from);
    QFETCH(QMessageBox::StandardButton, answer);

    MainWindowFixture f;
    BoxAnswerer answerer({answer});
    startCommand(f, from);
    QCOMPARE(answerer.texts, QStringList{PrintCommand::question()});
    QCOMPARE(answerer.titles, QStringList{"Tabro WorkSheet"});
    QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    QCOMPARE(answerer.buttons.first(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const bool yes = answer == QMessageBox::Yes;
    QCOMPARE(f.globals.ExcelStarted, yes);
    QCOMPARE(dialog(f) != nullptr, yes);
    if (yes) {
        QVERIFY(dialog(f)->isVisible());
        QVERIFY(!dialog(f)->isModal());
        QCOMPARE(dialog(f)->windowTitle(), QStringLiteral("Print Data"));
        QVERIFY(!(dialog(f)->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!QGuiApplication::overrideCursor());
    }
}

void tst_PrintCommand::dialogChecksAllAndKeepsItsMarks()
{
    MainWindowFixture f;
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    frmPrint *print = dialog(f);
    QVERIFY(print);
    QCOMPARE(marks(print), (QList<bool>{false, false, false, false}));
    toggleItem(print, 1);
    QCOMPARE(marks(print), (QList<bool>{false, true, false, false}));
    toggleItem(print, 3);
    QCOMPARE(marks(print), (QList<bool>{true, true, true, false}));
    toggleItem(print, 0);
    QCOMPARE(marks(print), (QList<bool>{false, true, true, false}));

    QTest::keyClick(print, Qt::Key_Escape);
    QVERIFY(print->isVisible());
    QTest::mouseClick(print->cmdCancel(), Qt::LeftButton);
    QVERIFY(!print->isVisible());
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "toolbar");
    }
    QCOMPARE(dialog(f), print);
    QVERIFY(print->isVisible());
    QCOMPARE(marks(print), (QList<bool>{false, true, true, false}));
}

void tst_PrintCommand::okPrintsBesideTheDocument()
{
    MainWindowFixture f;
    QTemporaryDir folder;
    const QString book = folder.filePath("book.grd");
    QString error;
    QVERIFY2(f.window->documents().saveDocument(book, &error), qPrintable(error));
    f.window->workbook().setChartDefinition(1, printfixture::exampleChart());
    f.window->workbook().setSheetHasChart(1, true);
    f.sheet(2).setRow(5);
    f.sheet(2).setCol(7);
    f.window->sheetWindow()->TabSheet_Click(2);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    frmPrint *print = dialog(f);
    toggleItem(print, 3);
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(print->cmdOK(), Qt::LeftButton);

    const QString pdf = folder.filePath("book.pdf");
    QCOMPARE(answerer.texts,
             QStringList{"No printer is set up: the printed pages are in " + pdf + "."});
    QCOMPARE(pdfPages(pdf), 3);
    QVERIFY(!print->isVisible());
    verifyRunEnded(f);
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(1));
}

void tst_PrintCommand::failureIsReported_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("message");

    QTest::newRow("menu, PrintOut of Sheet2")
        << "menu"
        << "PrintOut" << 2 << "Printing stopped at Sheet2: the printer refused the job (PrintOut).";
    QTest::newRow("toolbar, Charts.Add of Sheet1")
        << "toolbar"
        << "Charts.Add" << 1 << "Printing stopped at Sheet1: the printer refused the job (Add).";
}

void tst_PrintCommand::failureIsReported()
{
    QFETCH(QString, from);
    QFETCH(QString, failing);
    QFETCH(int, occurrence);
    QFETCH(QString, message);

    MainWindowFixture f;
    RecordingFixture engine;
    QTemporaryDir folder;
    QString error;
    QVERIFY2(f.window->documents().saveDocument(folder.filePath("book.grd"), &error),
             qPrintable(error));
    f.window->workbook().setChartDefinition(1, printfixture::exampleChart());
    f.window->workbook().setSheetHasChart(1, true);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, from);
    }
    toggleItem(dialog(f), 3);
    engine.log->failAt(failing, "the printer refused the job", occurrence);
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{message});
    verifyRunEnded(f);
    // The pages before the failure are dropped with the run.
    QVERIFY(!QFile::exists(folder.filePath("book.pdf")));
    QCOMPARE(engine.log->lines().count("ExcelApp.Sheets.Add()"), occurrence);
}

void tst_PrintCommand::nothingCheckedPrintsNothing()
{
    MainWindowFixture f;
    RecordingFixture engine;
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    f.sheet(3).setRow(9);
    engine.log->clear();
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(engine.log->lines().isEmpty());
    verifyRunEnded(f);
}

void tst_PrintCommand::engineThatCannotStartIsReported()
{
    MainWindowFixture f;
    RecordingFixture engine;
    engine.log->failAt("CreateObject", "Cannot create the object");
    BoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    startCommand(f, "toolbar");
    QCOMPARE(answerer.texts, (QStringList{PrintCommand::question(),
                                          "Printing could not start: Cannot create the object "
                                          "(CreateObject)."}));
    QVERIFY(!dialog(f));
    QVERIFY(!f.globals.ExcelStarted);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_PrintCommand::pdfThatMustNotBeWrittenIsRefused_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void tst_PrintCommand::pdfThatMustNotBeWrittenIsRefused()
{
    QFETCH(QString, kind);

    MainWindowFixture f;
    QTemporaryDir folder;
    QString error;
    QVERIFY2(f.window->documents().saveDocument(folder.filePath("book.grd"), &error),
             qPrintable(error));
    // Where the pages of book.grd would go.
    const QString pdf = folder.filePath("book.pdf");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(pdf).constData(), 0644), 0);
    else
        QVERIFY(QDir(folder.path()).mkdir("book.pdf"));
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    toggleItem(dialog(f), 1);
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"Nothing was printed: " + pdf +
                                         " is not written: it is not a regular "
                                         "file."});
    verifyRunEnded(f);
    const QFileInfo info(pdf);
    QVERIFY(info.exists() && !info.isFile());
    QCOMPARE(info.isDir(), kind == "folder");
}

void tst_PrintCommand::dialogIsPlacedWhenFirstShown()
{
    MainWindowFixture f;
    // Two levels of hourglass of the program's own, before the command.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    frmPrint *print = dialog(f);
    QVERIFY(print->isVisible());
    QCOMPARE(print->pos(), twipsToPixels(1800, 1700));
    // One level is taken off.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // The user moves the dialog; activating it again, and showing it for the
    // next print command, leave it there and the pointer as it is.
    const QPoint moved = print->pos() + QPoint(120, 80);
    print->move(moved);
    f.window->activateWindow();
    print->activateWindow();
    QApplication::processEvents();
    QTest::mouseClick(print->cmdCancel(), Qt::LeftButton);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "toolbar");
    }
    QVERIFY(print->isVisible());
    QCOMPARE(print->pos(), moved);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_PrintCommand)
#include "tst_printcommand.moc"
