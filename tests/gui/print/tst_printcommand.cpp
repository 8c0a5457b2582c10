/*
 * Drives the print command of a main window from its first question, through the dialog's list and
 * the save dialog, to the PDF or the reported failure. Modal boxes block the call that opens them,
 * so a test creates its answerers before the key press or click; their timers then work inside the
 * box's own event loop. BoxAnswerer and PdfDialogAnswer both look at the active modal widget, and
 * each acts on its own kind only, so they can run side by side. Some tests check the written PDF,
 * others the calls noted in the log of a RecordingFixture.
 */
#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"

#include "core/common/twips.h"
#include "core/print/printfixture.h"
#include "core/print/recordingfixture.h"
#include "core/workbook/workbook.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/print/frmprint.h"
#include "gui/print/printcommand.h"
#include "gui/print/printtarget.h"
#include "pdfinfo.h"
#include "printcommandsteps.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace printsteps;

namespace {

// Gives the check states in list order. The list must hold at least four items, because item()
// returns null past the end and the result is dereferenced.
QList<bool> marks(frmPrint *print)
{
    QList<bool> result;
    for (int i = 0; i < 4; ++i)
        result << (print->lstSheet()->item(i)->checkState() == Qt::Checked);
    return result;
}

// Takes the number after the first /Count in the raw file, without parsing the PDF: "/Count 3"
// gives 3. A file that cannot be opened gives -1 and one without a count gives 0, so the two
// failures look different in a test's output.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so the binary parts of a PDF do not disturb the
    // search.
    const auto count =
        QRegularExpression(R"(/Count (\d+))").match(QString::fromLatin1(file.readAll()));
    return count.hasMatch() ? count.captured(1).toInt() : 0;
}

// Answers the save dialog for the PDF each time it is shown, with the names
// in order: a name is typed over the proposed one (empty: the proposed one
// is kept) and confirmed with Enter; "cancel" presses Escape. The dialog's
// title and the file it proposed the first time are noted.
class PdfDialogAnswer {
public:
    // The timer starts at once but ticks only while an event loop runs, which is normally that of
    // the dialog being answered.
    explicit PdfDialogAnswer(QStringList names) : m_names(std::move(names))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    QString title;
    QString proposed;
    // Counts the answers given, not the names left. A dialog kept open and answered a second time
    // counts as 2.
    int shown = 0;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // A tick that finds no dialog, another kind of box or no name left does nothing. A test
        // must therefore supply a name for each time the dialog waits, or the click that opened it
        // does not return.
        if (!dialog || !dialog->isVisible() || m_names.isEmpty() || m_answering)
            return;
        m_answering = true; // the dialog's own question runs inside the answer
        // The field is found by the object name it has in Qt's own widget dialog, since
        // QFileDialog offers no public access to it.
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        // The increment comes after the comparison, so only the first answer notes the title and
        // the proposal.
        if (shown++ == 0) {
            title = dialog->windowTitle();
            // The field may hold a bare file name, so it is joined to the dialog's folder. An
            // absolute path in the field is kept as it is.
            proposed = QDir(dialog->directory()).filePath(field->text());
        }
        const QString name = m_names.takeFirst();
        if (name == u"cancel") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // setText replaces the whole field, so a full path can be given to leave the proposed
            // folder.
            if (!name.isEmpty())
                field->setText(name);
            // If the file exists, the dialog asks about replacing it before this call returns, and
            // a BoxAnswerer has to answer meanwhile.
            QTest::keyClick(field, Qt::Key_Return);
        }
        // Cleared only after the key press has returned. If No kept the dialog open, a later tick
        // then takes the next name.
        m_answering = false;
    }

    QStringList m_names;
    QTimer m_timer;
    bool m_answering = false;
};

// The file is closed on return, so its bytes are written before the caller goes on. A failed
// QVERIFY leaves this helper only; the test is marked as failed but continues.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file and an empty one both give an empty array, so a comparison tells something only
// when the expected bytes are not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The windows as every print run leaves them.
void verifyRunEnded(MainWindowFixture &f)
{
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    QVERIFY(!f.window->sheetWindow()->Bar()->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    // Sheets count from 1 and tabs from 0. Tests move a row, column or tab beforehand, so that
    // this check sees a real reset rather than the starting state.
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE(f.sheet(s).Row(), 1);
        QCOMPARE(f.sheet(s).Col(), 1);
    }
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 0);
}

} // namespace

// Qt Test calls each slot ending in _data to fill the rows for the slot named without it, which
// then runs once per row. init() runs before every one of these runs.
class tst_PrintCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void question_data();
    void question();
    void dialogChecksAllAndKeepsItsMarks();
    void okPrintsBesideTheDocument();
    void existingPdfIsReplacedOnlyOnYes_data();
    void existingPdfIsReplacedOnlyOnYes();
    void pdfOfAWorkbookNeverSaved_data();
    void pdfOfAWorkbookNeverSaved();
    void cancelledSaveDialogPrintsNothing_data();
    void cancelledSaveDialogPrintsNothing();
    void failureIsReported_data();
    void failureIsReported();
    void nothingCheckedPrintsNothing();
    void engineThatCannotStartIsReported();
    void pdfThatMustNotBeWrittenIsRefused_data();
    void pdfThatMustNotBeWrittenIsRefused();
    void dialogIsPlacedWhenFirstShown();
};

void tst_PrintCommand::initTestCase()
{
    // The machine's printers are left out: the print server named here is
    // none, so the window's prints go into PDF files.
    qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/tabro-print-server.sock"));
}

// A skip here also skips the test about to run. With a printer in sight, the save dialogs the
// tests wait for could not be counted on.
void tst_PrintCommand::init()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine's printers are still seen; the tests print into PDF files only");
}

// Four rows cover both ways into the command and all three buttons, with Yes tried from each way.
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
    // first() is allowed here because the comparison of the texts above has shown that exactly one
    // box was answered.
    QCOMPARE(answerer.buttons.first(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const bool yes = answer == QMessageBox::Yes;
    // Only Yes starts the engine and creates the dialog. After No or Cancel printDialog() is null,
    // so the checks on the dialog stay inside the branch below.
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
        // The block ends the answerer's life with its timer, so it cannot take a box that belongs
        // to a later step.
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    frmPrint *print = dialog(f);
    QVERIFY(print);
    QCOMPARE(marks(print), (QList<bool>{false, false, false, false}));
    toggleItem(print, 1);
    QCOMPARE(marks(print), (QList<bool>{false, true, false, false}));
    // Item 3 acts on the others: Space on it checks items 0 to 2 and leaves itself unchecked,
    // whatever was checked before.
    toggleItem(print, 3);
    QCOMPARE(marks(print), (QList<bool>{true, true, true, false}));
    toggleItem(print, 0);
    QCOMPARE(marks(print), (QList<bool>{false, true, true, false}));

    // Escape must not close the dialog; only its Cancel button does.
    QTest::keyClick(print, Qt::Key_Escape);
    QVERIFY(print->isVisible());
    QTest::mouseClick(print->cmdCancel(), Qt::LeftButton);
    QVERIFY(!print->isVisible());
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "toolbar");
    }
    // Cancel hid the dialog without destroying it. The next command shows the same object, which
    // is how the marks survive.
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
    QVERIFY2(f.window->documents().saveDocument(book, ErrorSink::keepingIn(error)),
             qPrintable(error));
    f.window->workbook().setChartDefinition(1, printfixture::exampleChart());
    f.window->workbook().setSheetHasChart(1, true);
    // Sheet2's cell and tab are moved away from the start so that verifyRunEnded can tell that the
    // run put them back.
    f.sheet(2).setRow(5);
    f.sheet(2).setCol(7);
    f.window->sheetWindow()->TabSheet_Click(2);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    frmPrint *print = dialog(f);
    toggleItem(print, 3);
    // No printer is set up: the save dialog proposes the PDF beside the
    // document, and the name it proposes is kept.
    PdfDialogAnswer save({""});
    // No box is expected. If one came, it would be closed and its text noted, so the test would
    // fail at the check below instead of waiting for an answer.
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(print->cmdOK(), Qt::LeftButton);

    const QString pdf = folder.filePath("book.pdf");
    QCOMPARE(save.shown, 1);
    QCOMPARE(save.title, PrintTarget::pdfDialogTitle());
    QCOMPARE(save.proposed, pdf);
    QVERIFY(answerer.texts.isEmpty());
    // Item 3 checked three sheets and each gives one page; the chart on Sheet1 does not raise the
    // total.
    QCOMPARE(pdfPages(pdf), 3);
    const QMap<QString, QString> info = pdfInfo(pdf);
    QCOMPARE(info.value("Title"), QStringLiteral("book.grd"));
    QVERIFY2(info.value("Creator").startsWith("Tabro WorkSheet"),
             qPrintable(info.value("Creator")));
    QVERIFY(!print->isVisible());
    verifyRunEnded(f);
    // The run ends on Sheet1 although the second sheet was chosen before it.
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(1));
}

void tst_PrintCommand::existingPdfIsReplacedOnlyOnYes_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes replaces it") << QMessageBox::Yes;
    QTest::newRow("No keeps it") << QMessageBox::No;
}

void tst_PrintCommand::existingPdfIsReplacedOnlyOnYes()
{
    QFETCH(QMessageBox::StandardButton, answer);
    MainWindowFixture f;
    QTemporaryDir folder;
    QString error;
    QVERIFY2(f.window->documents().saveDocument(folder.filePath("book.grd"),
                                                ErrorSink::keepingIn(error)),
             qPrintable(error));
    const QString pdf = folder.filePath("book.pdf");
    // These bytes hold no /Count, so pdfPages would give 0 if the file were left in place on Yes.
    writeFile(pdf, "older");
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "toolbar");
    }
    toggleItem(dialog(f), 1);
    // On No the dialog stays open, and is then cancelled.
    const bool yes = answer == QMessageBox::Yes;
    // Yes needs one answer. No brings the same dialog back, so a second entry cancels it and shown
    // reaches 2.
    PdfDialogAnswer save(yes ? QStringList{""} : QStringList{"", "cancel"});
    BoxAnswerer answerer({answer});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);

    QCOMPARE(save.shown, yes ? 1 : 2);
    // The question is the dialog's own, the only one asked.
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().contains("already exists"), qPrintable(answerer.texts.first()));
    if (yes)
        QCOMPARE(pdfPages(pdf), 1);
    else
        QCOMPARE(fileBytes(pdf), QByteArray("older"));
}

void tst_PrintCommand::pdfOfAWorkbookNeverSaved_data()
{
    QTest::addColumn<QString>("paperLocale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("LC_PAPER of the US") << "en_US.UTF-8"
                                        << "letter";
    QTest::newRow("LC_PAPER of France") << "fr_FR.UTF-8"
                                        << "A4";
}

// Checks that the paper of a workbook without a file follows LC_PAPER, and that its PDF is titled
// with the workbook's default name.
void tst_PrintCommand::pdfOfAWorkbookNeverSaved()
{
    QFETCH(QString, paperLocale);
    QFETCH(QString, paper);
    // LC_ALL outranks LC_PAPER in the locale rules, so it has to be unset for the row's value to
    // count. Both old values are kept for restoring.
    const QByteArray allBefore = qgetenv("LC_ALL");
    const QByteArray paperBefore = qgetenv("LC_PAPER");
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", paperLocale.toUtf8());
    MainWindowFixture f;
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pages.pdf");
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "toolbar");
    }
    toggleItem(dialog(f), 0);
    PdfDialogAnswer save({pdf});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    // The environment is restored before the checks, because a failing QCOMPARE returns at once
    // and would leave the changed values to later tests. An empty old value is taken as not set.
    for (const auto &[name, value] : {std::pair{"LC_ALL", allBefore}, {"LC_PAPER", paperBefore}}) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(pdfPages(pdf), 1);
    QCOMPARE(pdfInfo(pdf).value("Title"), QStringLiteral("Book1"));
    QCOMPARE(pdfPaper(pdf), paper);
}

void tst_PrintCommand::cancelledSaveDialogPrintsNothing_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("document") << true;
    QTest::newRow("workbook never saved") << false;
}

void tst_PrintCommand::cancelledSaveDialogPrintsNothing()
{
    QFETCH(bool, saved);
    MainWindowFixture f;
    // Made before the command is started, because answering Yes already calls the engine.
    RecordingFixture engine;
    QTemporaryDir folder;
    if (saved) {
        QString error;
        QVERIFY2(f.window->documents().saveDocument(folder.filePath("book.grd"),
                                                    ErrorSink::keepingIn(error)),
                 qPrintable(error));
    }
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    toggleItem(dialog(f), 3);
    f.sheet(2).setRow(5);
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
    // Drops the calls made while the command started, so any line found later comes from pressing
    // OK.
    engine.log->clear();
    PdfDialogAnswer save({"cancel"});
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);

    QCOMPARE(save.shown, 1);
    // A workbook never saved has its PDF proposed as Book1.pdf.
    QCOMPARE(QFileInfo(save.proposed).fileName(), saved ? "book.pdf" : "Book1.pdf");
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(engine.log->lines().isEmpty());
    QVERIFY(!QFile::exists(save.proposed));
    // The windows are as the user left them.
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 1);
    // Unlike a finished run, a cancelled save dialog resets nothing: row 5 and the second tab
    // stay.
    QCOMPARE(f.sheet(2).Row(), 5);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The occurrence says which call of that name fails. Sheets print in order, so the second PrintOut
// belongs to Sheet2; the first Charts.Add belongs to Sheet1, the one with a chart. The message
// names only the last part of the call, "Add" for "Charts.Add".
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
    QVERIFY2(f.window->documents().saveDocument(folder.filePath("book.grd"),
                                                ErrorSink::keepingIn(error)),
             qPrintable(error));
    f.window->workbook().setChartDefinition(1, printfixture::exampleChart());
    f.window->workbook().setSheetHasChart(1, true);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, from);
    }
    toggleItem(dialog(f), 3);
    // Set once the dialog is open, just before the run whose calls are to fail.
    engine.log->failAt(failing, "the printer refused the job", occurrence);
    PdfDialogAnswer save({""});
    BoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{message});
    verifyRunEnded(f);
    // The pages before the failure are dropped with the run.
    QVERIFY(!QFile::exists(folder.filePath("book.pdf")));
    // One sheet is added per printed sheet, so the count shows where the run stopped: two for the
    // failure at Sheet2, one for that at Sheet1, and no sheet begun afterwards.
    QCOMPARE(engine.log->lines().count("ExcelApp.Sheets.Add()"), occurrence);
}

// With nothing checked, OK ends without a save dialog, a message or an engine call, yet resets the
// windows like a full run: Sheet3 goes from row 9 back to 1.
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
    // Two boxes come in turn within the one command: the question, then the report of the failure.
    BoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    startCommand(f, "toolbar");
    QCOMPARE(answerer.texts, (QStringList{PrintCommand::question(),
                                          "Printing could not start: Cannot create the object "
                                          "(CreateObject)."}));
    QVERIFY(!dialog(f));
    QVERIFY(!f.globals.ExcelStarted);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Each name is a file in the document's folder that a PDF must not replace, with the reason the
// message has to give for it.
void tst_PrintCommand::pdfThatMustNotBeWrittenIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a FIFO") << "book.pdf"
                            << "it is not a regular file";
    QTest::newRow("the document") << "book.grd"
                                  << "it is the document being printed";
    QTest::newRow("a chart bitmap") << "book1.bmp"
                                    << "it is the chart bitmap of Sheet1 of the document";
}

void tst_PrintCommand::pdfThatMustNotBeWrittenIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    MainWindowFixture f;
    QTemporaryDir folder;
    // Set before the save, so that the saved document has a chart bitmap for the last row to
    // choose.
    f.window->workbook().setSheetHasChart(1, true);
    QString error;
    QVERIFY2(f.window->documents().saveDocument(folder.filePath("book.grd"),
                                                ErrorSink::keepingIn(error)),
             qPrintable(error));
    const QString chosen = folder.filePath(name);
    if (name == "book.pdf")
        QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0644), 0);
    // The FIFO is not read, since opening one for reading waits until something opens it for
    // writing.
    const QByteArray before = name == "book.pdf" ? QByteArray() : fileBytes(chosen);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    toggleItem(dialog(f), 1);
    // The file is there: the dialog's question is answered Yes.
    PdfDialogAnswer save({chosen});
    BoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 2);
    // Yes to the dialog's question is not enough: the program makes its own check afterwards and
    // names the full path in its refusal.
    QCOMPARE(answerer.texts.last(),
             "Nothing was printed: " + chosen + " is not written: " + reason + ".");
    verifyRunEnded(f);
    const QFileInfo info(chosen);
    // The refused target must be left as it was: the FIFO still a FIFO, the other files with the
    // same bytes.
    QVERIFY(info.exists());
    if (name == "book.pdf")
        QVERIFY(!info.isFile());
    else
        QCOMPARE(fileBytes(chosen), before);
}

void tst_PrintCommand::dialogIsPlacedWhenFirstShown()
{
    MainWindowFixture f;
    // Two levels of hourglass of the program's own, before the command.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack. With Wait below Busy, the shape found later tells how many
    // levels the command removed.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    frmPrint *print = dialog(f);
    QVERIFY(print->isVisible());
    // The place is given in twips, 1440 to the inch, so the dialog stands 1800 / 1440 = 1.25
    // inches from the left.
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
    // Delivers the pending activation events now, so a dialog that placed itself again on
    // activation would be caught by the position check below.
    QApplication::processEvents();
    QTest::mouseClick(print->cmdCancel(), Qt::LeftButton);
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "toolbar");
    }
    QVERIFY(print->isVisible());
    QCOMPARE(print->pos(), moved);
    QVERIFY(QGuiApplication::overrideCursor());
    // Still Wait: showing the dialog a second time takes no further level off.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Removing one level must empty the stack, which proves that exactly one was left.
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_PrintCommand)
#include "tst_printcommand.moc"
