// The spreadsheet files of other programs as the user opens them: through
// the Open dialog and from the command line, with the message about what
// did not fit, and Save afterwards asking for a name of its own.

#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "app/commandlinedocument.h"
#include "core/workbook/workbook.h"
#include "gui/mainwindow/documentcommands.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TABRO_TEST_DATA "/interchange/") + name;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_SpreadsheetFiles : public QObject {
    Q_OBJECT

private slots:
    void openThroughTheDialog_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("xlsx") << "sales.xlsx"
                              << "2 cells of Sales, 3 cells of Extra";
        QTest::newRow("ods") << "sales.ods"
                             << "2 cells of Sales, 3 cells of Extra";
        QTest::newRow("csv") << "sales.csv"
                             << "2 cells of sales.csv";
    }

    void openThroughTheDialog()
    {
        QFETCH(QString, file);
        QFETCH(QString, leftOut);
        const QString path = fixture(file);
        const QByteArray before = fileBytes(path);
        MainWindowFixture f;
        FileDialogAnswer name(path);
        MessageBoxAnswer message(QMessageBox::Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(name.seen());
        QTRY_VERIFY(message.seen());
        QVERIFY2(message.text().contains(leftOut), qPrintable(message.text()));
        QVERIFY(message.text().contains(QStringLiteral("A1:Y25")));

        QCOMPARE(f.sheet(1).TextMatrix(1, 1), QString("Region"));
        QCOMPARE(f.sheet(1).TextMatrix(2, 1), QString("North"));
        QCOMPARE(f.sheet(1).TextMatrix(3, 2), QString("42"));
        // A CSV file has no formats.
        QCOMPARE(f.window->workbook().sheet(1)->data().cell(1, 1).bold, !file.endsWith(".csv"));
        QVERIFY(f.window->workbook().documentPath().isEmpty());

        // Save asks for a ".grd" name and leaves the file read as it was.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        FileDialogAnswer saveName(QString{});
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(saveName.seen());
        QCOMPARE(saveName.mode(), QFileDialog::AcceptSave);
        QCOMPARE(fileBytes(path), before);
    }

    void fileThatCannotBeReadChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a spreadsheet");
        file.close();
        MainWindowFixture f;
        f.sheet(1).setTextMatrix(1, 1, "kept");
        f.window->workbook().markUnchanged();
        const WorkbookSnapshot before = f.window->workbook().snapshot();
        FileDialogAnswer name(path);
        MessageBoxAnswer message(QMessageBox::Ok);
        f.window->menuAction("mnuOpen")->trigger();
        QVERIFY(name.seen());
        QTRY_VERIFY(message.seen());
        QVERIFY2(message.text().contains(QStringLiteral("broken.xlsx")),
                 qPrintable(message.text()));
        QVERIFY(message.text().contains(QStringLiteral("cannot be read as a spreadsheet")));
        QVERIFY(f.window->workbook().snapshot() == before);
        QCOMPARE(f.sheet(1).TextMatrix(1, 1), QString("kept"));
    }

    void commandLineSpreadsheet()
    {
        MainWindowFixture f;
        MessageBoxAnswer message(QMessageBox::Ok);
        openCommandLineDocument(*f.window, fixture(QStringLiteral("sales.xlsx")));
        QTRY_VERIFY(message.seen());
        QVERIFY2(message.text().contains(QStringLiteral("3 cells of Extra")),
                 qPrintable(message.text()));
        QCOMPARE(f.sheet(2).TextMatrix(1, 1), QString("Rent"));
        QCOMPARE(f.sheet(3).TextMatrix(1, 25), QString("Y1 \"quoted\", too"));
        QVERIFY(f.window->workbook().documentPath().isEmpty());
    }
};

QTEST_MAIN(tst_SpreadsheetFiles)
#include "tst_spreadsheetfiles.moc"
