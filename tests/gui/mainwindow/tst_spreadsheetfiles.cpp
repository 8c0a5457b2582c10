// The spreadsheet files of other programs as the user opens them: through
// the Open dialog and from the command line, with the message about what
// did not fit, and Save afterwards asking for a name of its own; and the
// workbook exported for them through File > Export.

#include "mainwindowfixture.h"
#include "modalanswer.h"
#include "salesfixtures.h"

#include "app/commandlinedocument.h"
#include "core/workbook/workbook.h"
#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/exportcommand.h"
#include "gui/sheets/frmchart1.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the whole content of a file, or empty bytes when it cannot be opened, so a missing file
// looks like an empty one to the caller.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds its own window and sets up the answers to the dialogs before the action that
// opens them, because a modal dialog holds up the test until it is closed.
class tst_SpreadsheetFiles : public QObject {
    Q_OBJECT

private slots:
    // The rows come from a shared fixture; the test fetches from them the file's name and a piece
    // of text that the message must contain.
    void openThroughTheDialog_data() { addSalesFileRows(); }

    void openThroughTheDialog()
    {
        QFETCH(QString, file);
        QFETCH(QString, leftOut);
        const QString path = interchangeFixture(file);
        // Kept to show at the end that neither opening, typing nor Save touched the file.
        const QByteArray before = fileBytes(path);
        MainWindowFixture f;
        FileDialogAnswer name(path);
        MessageBoxAnswer message(QMessageBox::Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(name.seen());
        // Waits with the event loop running, so the message may also come after the key press has
        // been handled.
        QTRY_VERIFY(message.seen());
        QVERIFY2(message.text().contains(leftOut), qPrintable(message.text()));
        // The range the grid can hold: 25 columns, A to Y, by 25 rows.
        QVERIFY(message.text().contains(QStringLiteral("A1:Y25")));

        // The arguments are row, then column, both from 1 because 0 is the header: (3, 2) is B3.
        // The text compared is the one shown, so C2 reads "25.00%" with its format applied.
        QCOMPARE(f.sheet(1).TextMatrix(1, 1), QString("Region"));
        QCOMPARE(f.sheet(1).TextMatrix(2, 1), QString("North"));
        QCOMPARE(f.sheet(1).TextMatrix(3, 2), QString("42"));
        QCOMPARE(f.sheet(1).TextMatrix(2, 3), QString("25.00%"));
        // A CSV file has no formats.
        QCOMPARE(f.window->workbook().sheet(1)->data().cell(1, 1).bold, !file.endsWith(".csv"));
        // With no document path, Save has no name to write to and cannot overwrite the
        // spreadsheet.
        QVERIFY(f.window->workbook().documentPath().isEmpty());

        // Typing after the message goes into the current cell, A1, alone.
        const GridData read = f.window->workbook().sheet(1)->data();
        // The message box took the activation, and typed keys need an active window with a focus
        // widget.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClicks(QApplication::focusWidget(), "Zone");
        QCOMPARE(f.sheet(1).TextMatrix(1, 1), QString("Zone"));
        // Compares every data cell but A1 with the copy taken before typing, so text that spilled
        // into a neighbour or replaced a selected range would be found.
        const GridData typed = f.window->workbook().sheet(1)->data();
        for (int r = 1; r < read.rows(); ++r)
            for (int c = 1; c < read.cols(); ++c)
                if (r != 1 || c != 1)
                    QCOMPARE(typed.cell(r, c).text, read.cell(r, c).text);

        // Save asks for a ".grd" name and leaves the file read as it was.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        FileDialogAnswer saveName(QString{});
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(saveName.seen());
        // Shows that Save opened a dialog for saving instead of writing at once.
        QCOMPARE(saveName.mode(), QFileDialog::AcceptSave);
        QCOMPARE(fileBytes(path), before);
    }

    // The ending promises a spreadsheet but the content is plain text, so reading must fail after
    // the file has been opened; the workbook has to stay as it was.
    void fileThatCannotBeReadChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a spreadsheet");
        // Closing writes out the buffered bytes before the window reads the file by its path.
        file.close();
        MainWindowFixture f;
        f.sheet(1).setTextMatrix(1, 1, "kept");
        // The text just set no longer counts as an unsaved change when Open is triggered.
        f.window->workbook().markUnchanged();
        const WorkbookContent before = f.window->workbook().snapshot();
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

    // The path is handed over directly, without a dialog. The cells checked are on the second and
    // third sheets, and the one in column 25, the last that fits, has quotes and a comma in its
    // text.
    void commandLineSpreadsheet()
    {
        MainWindowFixture f;
        MessageBoxAnswer message(QMessageBox::Ok);
        openCommandLineDocument(*f.window, interchangeFixture(QStringLiteral("sales.xlsx")));
        QTRY_VERIFY(message.seen());
        QVERIFY2(message.text().contains(QStringLiteral("3 cells of Extra")),
                 qPrintable(message.text()));
        QCOMPARE(f.sheet(2).TextMatrix(1, 1), QString("Rent"));
        QCOMPARE(f.sheet(3).TextMatrix(1, 25), QString("Y1 \"quoted\", too"));
        QVERIFY(f.window->workbook().documentPath().isEmpty());
    }

    void exportThroughTheDialog_data()
    {
        QTest::addColumn<int>("filter"); // the dialog's file type, from 0
        QTest::addColumn<QString>("file");
        // The bytes the exported file must begin with. For CSV these are A1 and B1 of the second
        // sheet, joined by a comma and ended by CR LF.
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("xlsx") << 0 << "book.xlsx" << QByteArray("PK\x03\x04");
        QTest::newRow("csv of the sheet in front")
            << 1 << "book.csv" << QByteArray("in front,2\r\n");
        QTest::newRow("pdf") << 2 << "book.pdf" << QByteArray("%PDF");
    }

    void exportThroughTheDialog()
    {
        QFETCH(int, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        MainWindowFixture f;
        f.sheet(1).setTextMatrix(1, 1, "first");
        // Tabs count from 0 and sheets from 1, so this brings sheet 2 to the front. A CSV file
        // that began with "first" would have been taken from the wrong sheet.
        f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
        f.sheet(2).setTextMatrix(1, 1, "in front");
        f.sheet(2).setTextMatrix(1, 2, "2");
        // Clears the flag set by the edits, so that the check at the end tells whether Export
        // changed it.
        f.window->workbook().markUnchanged();
        // Filled while the dialog is open and checked after it has closed.
        QStringList filters;
        // The name typed without an ending, the file type chosen in the dialog.
        ModalAnswer<QFileDialog> answer([&](QFileDialog &dialog) {
            filters = dialog.nameFilters();
            dialog.selectNameFilter(filters.value(filter));
            // Choosing a filter from code does not send this signal, as a user's choice would, so
            // it is sent by hand.
            emit dialog.filterSelected(filters.value(filter));
            // The object name of the name field in Qt's own file dialog.
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            field->setText(dir.filePath("book"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        f.window->menuAction("mnuExport")->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(filters.size(), 3);
        // Only "book" was typed, so the ending must have come from the chosen file type: filter 1
        // gives book.csv.
        QTRY_VERIFY(QFile::exists(dir.filePath(file)));
        const QByteArray bytes = fileBytes(dir.filePath(file));
        QVERIFY(bytes.startsWith(start));
        // The pages of Print: page 1 of each of the three sheets.
        if (file.endsWith(".pdf"))
            QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 3);
        // Export is no Save: the workbook keeps its document and flag.
        QVERIFY(f.window->workbook().documentPath().isEmpty());
        QVERIFY(!f.window->workbook().isChanged());
        QCOMPARE(f.window->menuAction("mnuExport")->text(), QString("Ex&port..."));
    }

    // Calls the export with a path, without the dialog. The folder does not exist, so the file
    // cannot be created; exportTo() must return false and the message must name the path.
    void exportThatCannotBeWrittenSaysWhy()
    {
        MainWindowFixture f;
        MessageBoxAnswer message(QMessageBox::Ok);
        QVERIFY(!f.window->exportCommand().exportTo("/nonexistent-folder/book.csv"));
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains("/nonexistent-folder/book.csv"),
                 qPrintable(message.text()));
    }
};

QTEST_MAIN(tst_SpreadsheetFiles)
#include "tst_spreadsheetfiles.moc"
