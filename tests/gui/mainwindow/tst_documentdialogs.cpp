/*
 * Drives New, Open, Save, start-up and the command line document on a real main window and checks
 * the files, the workbook state, the wait captions and the window title they leave. File dialogs
 * and message boxes are answered by helper objects that have to exist before the command is given,
 * since the dialog runs inside the command; their seen() is asked afterwards. Files that a test
 * opens are written first by a window of the program itself. A recorder on the wait panel collects
 * the captions as they are painted.
 */
#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "app/commandlinedocument.h"
#include "core/chart/surface.h"
#include "core/workbook/workbook.h"
#include "gui/kit/picturebox.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmgraph.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

// New, Open and Save as the user gives them: through the menus, the
// toolbar, the shortcuts and the file dialogs, with the wait messages they
// show and what they leave for the next command.
class tst_DocumentDialogs : public QObject {
    Q_OBJECT

private slots:
    void saveDialogAddsTheEnding();
    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void saveAfterNewAsksForAName();
    void dialogsStartInTheDocumentsFolder();
    void openOverAnotherWorkbook();
    void waitCaptions_data();
    void waitCaptions();
    void startupCaptionsWithTheEditorDisarmed();
    void chartWindowBelowTheSheetWindow();
    void failedSaveSaysWhy();
    void commandLineDocument();
    void commandLineDocumentThatCannotBeOpened();
};

namespace {

// The captions the wait panel shows while a command runs, in order, each
// once, and whether the cell editor was armed while each was shown.
class WaitCaptions : public QObject {
public:
    // The recorder filters the panel's events from here on, and Qt drops the filter when either
    // object is destroyed. The globals are held by reference and have to outlive the recorder.
    WaitCaptions(QPushButton *panel, const Globals &globals) : m_panel(panel), m_globals(globals)
    {
        panel->installEventFilter(this);
    }

    QStringList captions;
    // Runs parallel to captions: entry i tells the editor's state while caption i was first
    // painted.
    QList<bool> armed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A caption counts when the visible panel paints it, so a text that is set and replaced
        // before a paint is not recorded. Repaints of the same text add nothing, while a text that
        // returns after another one is listed again: paints of A, A, B, A give A, B, A.
        if (watched == m_panel && event->type() == QEvent::Paint && m_panel->isVisible() &&
            (captions.isEmpty() || captions.last() != m_panel->text())) {
            captions << m_panel->text();
            armed << m_globals.CellEditArmed;
        }
        // False passes the event on to the panel; true would swallow the paint and leave the panel
        // blank.
        return false;
    }

private:
    QPushButton *m_panel;
    const Globals &m_globals;
};

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with content they expect to be there.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_DocumentDialogs::saveDialogAddsTheEnding()
{
    QTemporaryDir dir;
    MainWindowFixture f;
    // With a chart on Sheet1 the save also writes a bitmap, whose name is made from the same typed
    // name.
    f.window->workbook().setSheetHasChart(1, true);
    FileDialogAnswer name(dir.filePath("abc"));
    f.window->menuAction("mnuSaveAs")->trigger();
    QVERIFY(name.seen());
    QCOMPARE(name.mode(), QFileDialog::AcceptSave);
    QCOMPARE(f.window->workbook().documentPath(), dir.filePath("abc.grd"));
    // The whole folder is compared, so a leftover file would fail the test too. From "abc" come
    // abc.grd for the document and abc1.bmp for the chart of Sheet1.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"abc.grd", "abc1.bmp"})); // the bitmap keeps the name whole
}

void tst_DocumentDialogs::cancelledDialogChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Open menu") << "mnuOpen";
    QTest::newRow("Save As menu") << "mnuSaveAs";
    QTest::newRow("Save menu without a document") << "mnuSave";
    QTest::newRow("Open button") << "open button";
    QTest::newRow("Save button") << "save button";
}

void tst_DocumentDialogs::cancelledDialogChangesNothing()
{
    QFETCH(QString, command);
    QTemporaryDir dir;
    // The empty folder becomes the current one, so that a file written under a relative name would
    // turn up in the listing below.
    QVERIFY(QDir::setCurrent(dir.path()));
    MainWindowFixture f;
    f.sheet(2).setTextMatrix(3, 3, "kept");
    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    // Tabs count from 0 and sheets from 1: tab 1 brings Sheet2 to the front.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    // Taken after the edit and the tab change, so that any difference later comes from the
    // cancelled command.
    const WorkbookContent before = f.window->workbook().snapshot();

    // The text is an unsaved change: Open asks first, and goes on to its
    // dialog on Discard.
    MessageBoxAnswer discard(QMessageBox::Discard);
    FileDialogAnswer cancel{QString()};
    if (command == u"open button")
        f.window->NewBar()->click(4);
    else if (command == u"save button")
        f.window->NewBar()->click(6);
    else
        f.window->menuAction(command)->trigger();
    QVERIFY(cancel.seen());
    // Both spellings are looked for because the rows are named "mnuOpen" and "open button". The
    // save rows must not ask about unsaved changes.
    QCOMPARE(discard.seen(), command.contains("Open") || command.contains("open"));
    QVERIFY(f.window->workbook().snapshot() == before);
    QVERIFY(f.window->workbook().documentPath().isEmpty());
    QVERIFY(f.window->workbook().isChanged());
    // The sheet in front must stay in front as well, not just the content.
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(2));
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    // Leaves the folder before dir goes out of scope and removes it.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void tst_DocumentDialogs::saveAfterNewAsksForAName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    MainWindowFixture f;
    f.sheet(1).setTextMatrix(1, 1, "saved");
    QVERIFY(f.window->documents().saveDocument(path));
    // The bytes on the disk are kept to show later that the second save did not touch this file.
    const QByteArray saved = fileBytes(path);
    f.window->NewBar()->click(2);
    f.sheet(1).setTextMatrix(1, 1, "new work");

    // Ctrl+S asks for a name instead of writing over the document of before.
    f.window->activateWindow();
    // A shortcut works only in the active window, so the key waits for the activation.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    FileDialogAnswer name(dir.filePath("other.grd"));
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(name.seen());
    QCOMPARE(name.mode(), QFileDialog::AcceptSave);
    QCOMPARE(fileBytes(path), saved);
    // A second window reads the new file back, so the check is on what reached the disk and not on
    // what the first window holds in memory.
    MainWindowFixture other;
    QVERIFY(other.window->documents().openDocument(dir.filePath("other.grd")));
    QCOMPARE(other.sheet(1).TextMatrix(1, 1), QString("new work"));
}

void tst_DocumentDialogs::dialogsStartInTheDocumentsFolder()
{
    QTemporaryDir saved;
    QTemporaryDir other;
    // This document lies in a different folder from the first save, so that opening it later shows
    // the starting folder move.
    const QString otherBook = other.filePath("other.grd");
    {
        MainWindowFixture f;
        QVERIFY(f.window->documents().saveDocument(otherBook));
    }
    MainWindowFixture f;

    FileDialogAnswer firstSave(saved.filePath("book.grd"));
    f.window->menuAction("mnuSaveAs")->trigger();
    QVERIFY(firstSave.seen());

    // The next dialog starts where the document is.
    FileDialogAnswer saveAgain{QString()};
    f.window->menuAction("mnuSaveAs")->trigger();
    QVERIFY(saveAgain.seen());
    // The cancelled dialog still reports the folder it started in, which is all this step needs
    // from it.
    QCOMPARE(saveAgain.folder(), QDir(saved.path()).absolutePath());

    // After New the workbook has no document: the folder last chosen.
    f.window->NewBar()->click(2);
    QVERIFY(f.window->workbook().documentPath().isEmpty());
    FileDialogAnswer open(otherBook);
    f.window->menuAction("mnuOpen")->trigger();
    QVERIFY(open.seen());
    QCOMPARE(open.folder(), QDir(saved.path()).absolutePath());

    FileDialogAnswer saveOpened{QString()};
    f.window->menuAction("mnuSaveAs")->trigger();
    QVERIFY(saveOpened.seen());
    // Opening a document moves the starting folder just as saving one does: the dialog has gone
    // from the folder of book.grd to that of other.grd.
    QCOMPARE(saveOpened.folder(), QDir(other.path()).absolutePath());
}

void tst_DocumentDialogs::openOverAnotherWorkbook()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.grd");
    {
        MainWindowFixture f;
        QVERIFY(f.window->documents().saveDocument(plain));
    }
    MainWindowFixture f;
    Workbook &book = f.window->workbook();
    book.chartPicture(2)->setBackColor(0x0000FF00);
    // Only this window's workbook has a chart; plain.grd was saved without one, so Open has to
    // take the chart away.
    book.setSheetHasChart(2, true);

    MessageBoxAnswer discard(QMessageBox::Discard); // the chart is an unsaved change
    FileDialogAnswer open(plain);
    f.window->menuAction("mnuOpen")->trigger();
    QVERIFY(discard.seen());
    QVERIFY(open.seen());
    // The braces give an array of four false values: no sheet may keep its chart mark from the
    // workbook before.
    QCOMPARE(book.snapshot().SheetHasChart, (std::array<bool, 4>{}));

    // The tab of Sheet2 shows no chart any more, and a save claims none.
    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(!f.window->chartWindow()->isVisible());
    FileDialogAnswer save(dir.filePath("again.grd"));
    f.window->menuAction("mnuSaveAs")->trigger();
    QVERIFY(save.seen());
    // The file starts with one line per sheet that tells whether it has a chart. "#FALSE#" is 7
    // characters and the line end 2, so three lines make 3 x 9 = 27 bytes.
    QCOMPARE(fileBytes(dir.filePath("again.grd")).left(27),
             QByteArray("#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"));
    // The 2 in the name is the sheet number: this would be the bitmap of the chart Sheet2 had
    // before the Open.
    QVERIFY(!QFile::exists(dir.filePath("again2.bmp")));
}

void tst_DocumentDialogs::waitCaptions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("captions");
    // The captions are compared letter for letter, spelling and dots included. The sheet number
    // fills %1, so cleared.arg(3) ends in "from Sheet3.".
    const QString cleared = "Please wait......while Data is being Cleared from Sheet%1.";
    const QString transferred = "Please wait..........while Data is being Transfered to Sheet%1.";
    const QString saving = "Please wait..........while program file is saving Sheet%1.";
    // New clears the sheets from the last to the first; Open and Save go from the first to the
    // last.
    QTest::newRow("New menu") << "mnuNew"
                              << QStringList{cleared.arg(3), cleared.arg(2), cleared.arg(1)};
    QTest::newRow("New button") << "new button"
                                << QStringList{cleared.arg(3), cleared.arg(2), cleared.arg(1)};
    QTest::newRow("Open menu") << "mnuOpen"
                               << QStringList{transferred.arg(1), transferred.arg(2),
                                              transferred.arg(3)};
    QTest::newRow("Open button") << "open button"
                                 << QStringList{transferred.arg(1), transferred.arg(2),
                                                transferred.arg(3)};
    // The first caption of Save As names no sheet, while the Save button's captions name all
    // three.
    QTest::newRow("Save As menu") << "mnuSaveAs"
                                  << QStringList{
                                         "Please wait..........while program file is saving.",
                                         saving.arg(2), saving.arg(3)};
    QTest::newRow("Save button") << "save button"
                                 << QStringList{saving.arg(1), saving.arg(2), saving.arg(3)};
}

void tst_DocumentDialogs::waitCaptions()
{
    QFETCH(QString, command);
    QFETCH(QStringList, captions);
    QTemporaryDir dir;
    const QString existing = dir.filePath("book.grd");
    MainWindowFixture f;
    // Gives the Open rows a file to open. It also leaves no unsaved work, so New and Open ask
    // nothing here and no message box has to be answered.
    QVERIFY(f.window->documents().saveDocument(existing));

    QVERIFY(QTest::qWaitForWindowExposed(f.window.get())); // so that the panel paints
    // Installed after the save above, so that captions of that save cannot mix with those of the
    // command.
    WaitCaptions shown(f.window->sheetWindow()->cmdSav(), f.globals);
    // The Open rows pick the file just written, the save rows a new name. For the New rows the
    // answer stays unused.
    FileDialogAnswer name(command.contains("Open") || command.contains("open")
                              ? existing
                              : dir.filePath("saved.grd"));
    if (command == u"new button")
        f.window->NewBar()->click(2);
    else if (command == u"open button")
        f.window->NewBar()->click(4);
    else if (command == u"save button")
        f.window->NewBar()->click(6);
    else
        f.window->menuAction(command)->trigger();
    // The Save button asks for a name even though the workbook has just been saved; New shows no
    // file dialog.
    QCOMPARE(name.seen(), !command.contains("New") && !command.contains("new"));
    QCOMPARE(shown.captions, captions);
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
}

void tst_DocumentDialogs::startupCaptionsWithTheEditorDisarmed()
{
    // Globals and window are built by hand here, so that the recorder is in place before Startup
    // runs. The globals come first because the window refers to them.
    Globals globals;
    frmCMain window(globals);
    WaitCaptions shown(window.sheetWindow()->cmdSav(), globals);
    window.show();
    // Startup waits for the window to be exposed: without that the panel would not paint and
    // nothing would be recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Startup();
    const QString caption = "Please wait.....while Sheet%1 is being initialized.";
    QCOMPARE(shown.captions, (QStringList{caption.arg(3), caption.arg(2), caption.arg(1)}));
    // One entry per caption: the cell editor has to be disarmed during the whole initialization,
    // from Sheet3 down to Sheet1.
    QCOMPARE(shown.armed, (QList<bool>{false, false, false}));
    QVERIFY(!window.sheetWindow()->cmdSav()->isVisible());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(globals.CellEditArmed); // armed by the first activation
}

void tst_DocumentDialogs::chartWindowBelowTheSheetWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.grd");
    {
        MainWindowFixture f;
        f.window->workbook().setSheetHasChart(1, true);
        QVERIFY(f.window->documents().saveDocument(path));
    }
    MainWindowFixture f;
    FileDialogAnswer open(path);
    f.window->menuAction("mnuOpen")->trigger();
    QVERIFY(open.seen());
    // The sheet and chart windows sit inside MDI frames, and it is the frames that are placed. The
    // cast gives null if the parent is something else, which is checked before use.
    auto *sheetWindow = qobject_cast<QMdiSubWindow *>(f.window->sheetWindow()->parentWidget());
    auto *chartWindow = qobject_cast<QMdiSubWindow *>(f.window->chartWindow()->parentWidget());
    QVERIFY(sheetWindow && chartWindow);
    // Worked out afresh at each call. With the sheet frame at y 0 and 200 high, the chart frame
    // has to start at (0, 200).
    const auto below = [&] {
        return chartWindow->geometry().topLeft() ==
               QPoint(0, sheetWindow->y() + sheetWindow->height());
    };
    QVERIFY(chartWindow->isVisible());
    QVERIFY(below()); // on load
    // Puts the chart window out of place first, so that the second check cannot pass on the
    // position left by the load.
    chartWindow->move(40, 10);
    // The sheet window is activated in between, because activating a window that is already active
    // changes nothing and would not place the chart again.
    chartWindow->mdiArea()->setActiveSubWindow(sheetWindow);
    chartWindow->mdiArea()->setActiveSubWindow(chartWindow);
    QVERIFY(below()); // on activation
}

void tst_DocumentDialogs::failedSaveSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    MainWindowFixture f;
    f.sheet(1).setTextMatrix(1, 1, "unsaved");
    FileDialogAnswer name(path);
    MessageBoxAnswer reason(QMessageBox::Ok);
    // A file size limit stops the write short, as a full disk does.
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with EFBIG instead, an error the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit becomes 64 * 1024 = 65536 bytes. The hard limit is kept as it was, since an
    // unprivileged process could not raise it again.
    const rlimit limit{64 * 1024, before.rlim_max};
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    f.window->menuAction("mnuSaveAs")->trigger();
    // Limit and handler are put back before the first check: a failing QVERIFY leaves the
    // function, and the limit would then stay in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(name.seen());
    QVERIFY(reason.seen());
    // The message has to name the path as the platform writes it and give the system's own reason
    // for the error.
    QCOMPARE(reason.text(), QStringLiteral("Cannot write file %1:\n%2.")
                                .arg(QDir::toNativeSeparators(path),
                                     QString::fromLocal8Bit(std::strerror(EFBIG))));
    // Neither a cut-off file nor a changed state may remain: the work still counts as unsaved and
    // the workbook has not taken the path.
    QVERIFY(!QFile::exists(path));
    QVERIFY(f.window->workbook().isChanged());
    QVERIFY(f.window->workbook().documentPath().isEmpty());
}

void tst_DocumentDialogs::commandLineDocument()
{
    QTemporaryDir dir;
    {
        MainWindowFixture f;
        f.sheet(2).setTextMatrix(4, 4, "from the command line");
        QVERIFY(f.window->documents().saveDocument(dir.filePath("book.grd")));
    }
    // A name relative to the folder the program was started in.
    QVERIFY(QDir::setCurrent(dir.path()));
    MainWindowFixture f;
    // Not expected to be used. If a message did appear, it would be answered, and the test would
    // fail on seen() below instead of waiting for a user.
    MessageBoxAnswer noMessage(QMessageBox::Ok);
    openCommandLineDocument(*f.window, "book.grd");
    // The name has been resolved by now, so the folder is left before the checks that could end
    // the test.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QVERIFY(!noMessage.seen());
    QCOMPARE(f.sheet(2).TextMatrix(4, 4), QString("from the command line"));
    QVERIFY(!f.window->workbook().isChanged());
    // Read from the QWindow, which is what the window system is given. The title shows the file
    // name without its folder.
    QCOMPARE(f.window->windowHandle()->title(), QString("Tabro WorkSheet - book.grd"));
}

void tst_DocumentDialogs::commandLineDocumentThatCannotBeOpened()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.grd");
    MainWindowFixture f;
    const WorkbookContent before = f.window->workbook().snapshot();
    MessageBoxAnswer reason(QMessageBox::Ok);
    openCommandLineDocument(*f.window, missing);
    QVERIFY(reason.seen());
    QVERIFY2(reason.text().contains(QDir::toNativeSeparators(missing)), qPrintable(reason.text()));
    // A document that fails to open must leave content, path and title as they were before.
    QVERIFY(f.window->workbook().snapshot() == before);
    QVERIFY(f.window->workbook().documentPath().isEmpty());
    QCOMPARE(f.window->windowHandle()->title(), QString("Tabro WorkSheet"));
}

QTEST_MAIN(tst_DocumentDialogs)
#include "tst_documentdialogs.moc"
