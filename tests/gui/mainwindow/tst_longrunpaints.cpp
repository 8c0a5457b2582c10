#include "gui/mainwindow/documentcommands.h"
#include "largestworkbook.h"
#include "mainwindowfixture.h"
#include "paintcounter.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Open, Save and New of the largest workbook show every caption on the wait
// panel and the progress bar at the start of every sheet, paint the bar no
// more often than a screen shows frames, and repaint the sheet under them
// once, when the run is over.
class tst_LongRunPaints : public QObject {
    Q_OBJECT

private slots:
    void sheetRepaintsOnce_data();
    void sheetRepaintsOnce();
};

namespace {

// Lets the window paint everything that is pending.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

void tst_LongRunPaints::sheetRepaintsOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << "open";
    QTest::newRow("save") << "save";
    QTest::newRow("new") << "new";
}

void tst_LongRunPaints::sheetRepaintsOnce()
{
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString path = dir.filePath("largest.grd");
    QString error;
    QVERIFY2(largest::save(path, &error), qPrintable(error));
    MainWindowFixture f;
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    // A window tall enough for the sheet window to show the wait panel and
    // the progress bar whole above the chart window.
    f.window->resize(f.window->width(), 1100);
    f.window->tileChildWindows();
    settle();
    frmChart1 *sheets = f.window->sheetWindow();
    QWidget *page = sheets->TabSheet()->widget(0);
    QVERIFY(page->rect().contains(sheets->Bar()->geometry()));
    QVERIFY(page->rect().contains(sheets->cmdSav()->geometry()));

    PaintCounter front(f.sheet(1).viewport());
    PaintCounter behind(f.sheet(2).viewport());
    PaintCounter panel(sheets->cmdSav());
    PaintCounter bar(sheets->Bar());
    QElapsedTimer run;
    run.start();
    if (command == "open")
        QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
                 qPrintable(error));
    else if (command == "save")
        QVERIFY2(f.window->documents().saveDocument(dir.filePath("again.grd"),
                                                    ErrorSink::keepingIn(error)),
                 qPrintable(error));
    else
        f.window->documents().NewWorkbook();
    const qint64 runMs = run.elapsed();
    settle();

    // One caption per sheet; the bar with it and at the sheet's first row,
    // and otherwise at most once every 16 ms of the run.
    QVERIFY2(panel.paints >= 3, qPrintable(QString::number(panel.paints)));
    QVERIFY2(bar.paints >= 3, qPrintable(QString::number(bar.paints)));
    QVERIFY2(bar.paints <= 2 * 3 + 1 + runMs / 16,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(bar.paints).arg(runMs)));
    // The sheet in front once, at the end; the sheets behind not at all.
    QCOMPARE(front.paints, 1);
    QCOMPARE(behind.paints, 0);
}

QTEST_MAIN(tst_LongRunPaints)
#include "tst_longrunpaints.moc"
