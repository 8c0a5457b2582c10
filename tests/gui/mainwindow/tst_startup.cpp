/*
 * Checks what a main window holds and shows right after start-up: the three sheets, the current
 * cell, the font boxes, the menus and the toolbars. Each test, and each row of a test with data,
 * builds its own MainWindowFixture, so changes made by one do not reach another. Most tests only
 * read the window; the last one runs the application's event loop and leaves it through the Exit
 * shortcut.
 */
#include "mainwindowfixture.h"
#include "modalanswer.h"
#include "startupsheetfixture.h"

#include "core/common/fontlists.h"
#include "gui/mainwindow/buttonbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void headersAndDataCells();
    void currentCellAndIndicators();
    void fontBoxesListEveryEntryOnce();
    void menuCaptionsAndShortcuts_data();
    void menuCaptionsAndShortcuts();
    void toolbarTips_data();
    void toolbarTips();
    void exitShortcutFromCellEditor();
};

// Compares each sheet with startupSheet() as a whole, then checks the values one by one, so that a
// mistake in that expected sheet would be noticed too.
void tst_Startup::headersAndDataCells()
{
    MainWindowFixture f;
    for (int s = 1; s <= 3; ++s) {
        const GridData &data = f.sheet(s).data();
        QCOMPARE(data, startupSheet());
        // 25 data rows and columns plus the header row and column at index 0.
        QCOMPARE(data.rows(), 26);
        QCOMPARE(data.cols(), 26);
        QCOMPARE(data.cell(0, 0).text, QString());
        for (int i = 1; i <= 25; ++i) {
            const GridCell &letter = data.cell(0, i);
            // Column 1 gives A and column 25 gives Y.
            QCOMPARE(letter.text, QString(QChar(u'A' + i - 1)));
            QVERIFY(letter.bold);
            QCOMPARE(letter.alignment, std::int16_t(AlignCenterCenter));
            const GridCell &number = data.cell(i, 0);
            QCOMPARE(number.text, QString::number(i));
            QVERIFY(number.bold);
            QCOMPARE(number.alignment, std::int16_t(AlignCenterCenter));
        }
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 25; ++c) {
                QVERIFY(data.cell(r, c).text.isEmpty());
                QCOMPARE(data.cell(r, c).backColor, 0x00FFFFFF);
            }
        QCOMPARE(data.colWidth(0), 600);
        QCOMPARE(data.rowHeight(1), 300);
    }
}

void tst_Startup::currentCellAndIndicators()
{
    MainWindowFixture f;
    for (int s = 1; s <= 3; ++s) {
        // The selection's far corner equals the current cell, so just A1 is selected on every
        // sheet.
        QCOMPARE(f.sheet(s).Row(), 1);
        QCOMPARE(f.sheet(s).Col(), 1);
        QCOMPARE(f.sheet(s).RowSel(), 1);
        QCOMPARE(f.sheet(s).ColSel(), 1);
    }
    // Sheets count from 1 and tabs from 0: sheet 1 is the one in front, at tab index 0.
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(1));
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 0);
    QCOMPARE(f.window->cmbFont()->currentText(), QString("8"));
    QCOMPARE(f.window->cmbFontname()->currentText(), QString("MS Sans Serif"));
    QCOMPARE(f.window->workbook().chartDefinition(1).SeriesNameCount, 0);
    QCOMPARE(f.window->workbook().chartDefinition(3).CategoryTitleCount, 0);
    QVERIFY(!f.window->workbook().sheetHasChart(1));
    QVERIFY(!f.window->sheetWindow()->cmdSav()->isVisible());
    QVERIFY(!f.window->sheetWindow()->Bar()->isVisible());
    // Qt gives a null pointer when no override cursor is left, so each one that was set has been
    // restored.
    QCOMPARE(QApplication::overrideCursor(), nullptr); // the hourglass is gone
}

// The boxes show one entry before start-up and get their lists then.
void tst_Startup::fontBoxesListEveryEntryOnce()
{
    MainWindowFixture f;
    // Reads the entries in the order shown; comparing whole lists finds a missing, doubled or
    // misplaced entry alike.
    const auto listed = [](const QComboBox &box) {
        QStringList entries;
        for (int i = 0; i < box.count(); ++i)
            entries << box.itemText(i);
        return entries;
    };
    QCOMPARE(listed(*f.window->cmbFontname()), fontNameEntries());
    QCOMPARE(listed(*f.window->cmbFont()), fontSizeEntries());
    // Starting again adds nothing.
    f.window->Startup();
    // A start-up that appended to the boxes without clearing them would show each list twice here.
    QCOMPARE(listed(*f.window->cmbFontname()), fontNameEntries());
    QCOMPARE(listed(*f.window->cmbFont()), fontSizeEntries());
}

// The captions are compared exactly, with their dots and trailing spaces. The shortcuts differ
// from common habit and must not be swapped by mistake: Ctrl+C cuts, Ctrl+Y copies, Ctrl+A is Save
// As and Ctrl+X leaves the program.
void tst_Startup::menuCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("new") << "mnuNew"
                         << "&New........"
                         << "Ctrl+N";
    // The padding is written as a count because 20 spaces in a literal are hard to check by eye.
    QTest::newRow("open") << "mnuOpen" << QString("&Open.......") + QString(20, ' ') << "Ctrl+O";
    QTest::newRow("save") << "mnuSave"
                          << "&Save"
                          << "Ctrl+S";
    QTest::newRow("save as") << "mnuSaveAs"
                             << "Save &As......."
                             << "Ctrl+A";
    QTest::newRow("print") << "mnuPrint"
                           << "P&rint"
                           << "Ctrl+P";
    QTest::newRow("exit") << "mnuExit"
                          << "E&xit"
                          << "Ctrl+X";
    QTest::newRow("cut") << "mnuCut" << QString("&Cut") + QString(29, ' ') << "Ctrl+C";
    QTest::newRow("copy") << "mnuCopy"
                          << "&Copy"
                          << "Ctrl+Y";
    QTest::newRow("paste") << "mnuPaste"
                           << "&Paste"
                           << "Ctrl+V";
    QTest::newRow("select all") << "mnuSelect"
                                << "S&elect All"
                                << "Ctrl+L";
    // An empty shortcut makes an empty key sequence, which equals that of an action without a
    // shortcut.
    QTest::newRow("row height") << "mnuRHeight"
                                << "Row &Height"
                                << "";
    QTest::newRow("column width") << "mnuCWidth"
                                  << "Column &Width"
                                  << "";
}

void tst_Startup::menuCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    MainWindowFixture f;
    QAction *action = f.window->menuAction(name);
    // Stops at a name the window does not know, before the pointer is used.
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
}

// The position is the number given to ButtonBar::button(), and the tips are compared letter for
// letter, so "UnderLine" keeps its inner capital.
void tst_Startup::toolbarTips_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tip");
    QTest::newRow("new") << "NewBar" << 2 << "New";
    QTest::newRow("print") << "NewBar" << 8 << "Print";
    QTest::newRow("ascending") << "NewBar" << 22 << "Ascending";
    QTest::newRow("descending") << "NewBar" << 24 << "Descending";
    QTest::newRow("graph") << "NewBar" << 26 << "Graph";
    QTest::newRow("underline") << "FontBar" << 17 << "UnderLine";
    QTest::newRow("left") << "FontBar" << 19 << "Left Align";
    QTest::newRow("percent") << "FontBar" << 24 << "Percent";
    QTest::newRow("fore") << "FontBar" << 28 << "ForeColor";
}

void tst_Startup::toolbarTips()
{
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QString, tip);
    MainWindowFixture f;
    ButtonBar *toolbar = bar == "NewBar" ? f.window->NewBar() : f.window->FontBar();
    // Makes sure there is a button at the position before its tip is read.
    QVERIFY(toolbar->button(position));
    QCOMPARE(toolbar->button(position)->toolTip(), tip);
}

// Ctrl+X is Exit in the menu but Cut in a line edit. The key is sent to the cell editor while the
// event loop runs; the loop must end with code 0 and the text must still be there.
void tst_Startup::exitShortcutFromCellEditor()
{
    MainWindowFixture f;
    f.window->activateWindow();
    // The shortcut is looked up for the active window, so the key may only be sent once the window
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(f.globals.CellEditArmed); // armed by the first activation
    // The cell and the editor get the same text, so that a cut in either would show at the end.
    f.sheet(1).setText("keep");
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    editor->setText("keep");
    // A line edit cuts only what is selected. Without this, its own Cut would remove nothing and
    // the last checks would pass even if it had taken the key.
    editor->selectAll();
    // The typed text is an unsaved change: the program asks, and ends on Discard.
    MessageBoxAnswer discard(QMessageBox::Discard);
    bool timedOut = false;
    // Sent from a timer because the loop has to be running already: a request to quit made before
    // exec() would have no effect on it.
    QTimer::singleShot(0, editor,
                       [editor] { QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier); });
    // Ends the loop after five seconds if the shortcut does not, so that the test fails instead of
    // hanging; the flag tells this ending from a real exit.
    QTimer::singleShot(5000, qApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int code = QCoreApplication::exec();
    QVERIFY(!timedOut);
    // 0 is the code of a normal quit; the guard above would have given 1.
    QCOMPARE(code, 0);
    QVERIFY(discard.seen());
    // The editor's own cut did not take the key: the text is still there.
    QCOMPARE(editor->text(), QString("keep"));
    QCOMPARE(f.sheet(1).Text(), QString("keep"));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
