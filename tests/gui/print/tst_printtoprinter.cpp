#include "mainwindowfixture.h"
#include "printcommandsteps.h"
#include "testprintserver.h"

#include "gui/mainwindow/documentcommands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace printsteps;

namespace {

// Answers the print dialog: notes the printer it shows first and whether it
// offers a page range, picks the printer (empty: the one shown) and the
// copies, and presses Print, or Cancel.
class PrintDialogAnswer : public QObject {
public:
    PrintDialogAnswer(const QString &printer, int copies, bool print)
        : m_printer(printer), m_copies(copies), m_print(print)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &PrintDialogAnswer::answer);
        m_timer.start();
    }

    bool seen = false;
    QString preselected;
    int copiesShown = 0;
    bool pageRangeOffered = true;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || seen)
            return;
        seen = true;
        m_timer.stop();
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(printers && copies && buttons);
        preselected = printers->currentText();
        copiesShown = copies->value();
        const auto *range = dialog->findChild<QWidget *>(QStringLiteral("printRange"));
        pageRangeOffered = range && range->isVisibleTo(dialog) && range->isEnabled();
        if (!m_printer.isEmpty()) {
            const int index = printers->findText(m_printer);
            QVERIFY(index >= 0);
            printers->setCurrentIndex(index);
        }
        copies->setValue(m_copies);
        const auto button = m_print ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
        QTest::mouseClick(buttons->button(button), Qt::LeftButton);
    }

    QString m_printer;
    int m_copies;
    bool m_print;
    QTimer m_timer;
};

} // namespace

// The print command on a machine with printers: the print dialog after the
// choice of sheets, each checked sheet's page a job of the printer chosen
// there. The printers are queues of a print server of the test's own.
class tst_PrintToPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesGoToThePrinterChosen_data();
    void pagesGoToThePrinterChosen();
    void cancelledDialogPrintsNothing();

private:
    // A saved document, the print command started and the sheets checked in
    // its dialog, ready for its OK.
    void checkSheets(MainWindowFixture &f, const QList<int> &items);

    std::unique_ptr<TestPrintServer> m_server;
    QTemporaryDir m_folder;
};

void tst_PrintToPrinter::initTestCase()
{
    // "TabroOther" comes first in the list; the default is the second.
    m_server = std::make_unique<TestPrintServer>(
        QStringList{QStringLiteral("TabroOther"), QStringLiteral("TabroDefault")},
        QStringLiteral("TabroDefault"));
    if (!m_server->unavailable().isEmpty())
        QSKIP(qPrintable(m_server->unavailable()));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("TabroDefault"));
}

void tst_PrintToPrinter::cleanupTestCase()
{
    m_server.reset();
}

void tst_PrintToPrinter::checkSheets(MainWindowFixture &f, const QList<int> &items)
{
    QString error;
    QVERIFY2(f.window->documents().saveDocument(m_folder.filePath("book.grd"),
                                                ErrorSink::keepingIn(error)),
             qPrintable(error));
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        startCommand(f, "menu");
    }
    for (int item : items)
        toggleItem(dialog(f), item);
}

void tst_PrintToPrinter::pagesGoToThePrinterChosen_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("pages");

    // The list's items: Sheet1, Sheet2, Sheet3, All.
    QTest::newRow("default printer, two copies of two sheets")
        << QString() << 2 << QList<int>{0, 2} << "TabroDefault" << 2;
    QTest::newRow("another printer, one copy of all")
        << "TabroOther" << 1 << QList<int>{3} << "TabroOther" << 3;
}

void tst_PrintToPrinter::pagesGoToThePrinterChosen()
{
    QFETCH(QString, printer);
    QFETCH(int, copies);
    QFETCH(QList<int>, items);
    QFETCH(QString, queue);
    QFETCH(int, pages);

    const qsizetype before = m_server->jobs().size();
    MainWindowFixture f;
    checkSheets(f, items);
    PrintDialogAnswer answer(printer, copies, true);
    BoxAnswerer messages({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QVERIFY(answer.seen);
    QCOMPARE(answer.preselected, QStringLiteral("TabroDefault"));
    QCOMPARE(answer.copiesShown, 1);
    QVERIFY(!answer.pageRangeOffered); // each sheet prints its page 1
    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));

    // Each sheet's page is a job of its own.
    QList<TestPrintServer::Job> jobs = m_server->waitForJobs(before + pages).mid(before);
    QTest::qWait(300); // a job too many, had one been sent
    jobs = m_server->jobs().mid(before);
    QCOMPARE(jobs.size(), pages);
    for (const TestPrintServer::Job &job : jobs) {
        QCOMPARE(job.queue, queue);
        QCOMPARE(job.copies, copies);
        QVERIFY(job.data.startsWith("%PDF"));
    }
    // No PDF is left beside the document.
    QVERIFY(!QFile::exists(m_folder.filePath("book.pdf")));
}

void tst_PrintToPrinter::cancelledDialogPrintsNothing()
{
    const qsizetype before = m_server->jobs().size();
    MainWindowFixture f;
    checkSheets(f, {3});
    PrintDialogAnswer answer(QString(), 1, false);
    BoxAnswerer messages({QMessageBox::Ok});
    QTest::mouseClick(dialog(f)->cmdOK(), Qt::LeftButton);
    QVERIFY(answer.seen);
    QVERIFY(messages.texts.isEmpty());
    QTest::qWait(500); // a job, had one been sent
    QCOMPARE(m_server->jobs().size(), before);
    QVERIFY(!QFile::exists(m_folder.filePath("book.pdf")));
}

QTEST_MAIN(tst_PrintToPrinter)
#include "tst_printtoprinter.moc"
