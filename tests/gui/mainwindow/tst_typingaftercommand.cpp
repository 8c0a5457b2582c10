#include "gui/mainwindow/documentcommands.h"
#include "mainwindowfixture.h"
#include "modalanswer.h"

#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/palettes/colorswatch.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/print/frmprint.h"
#include "gui/print/printcommand.h"
#include "gui/sheets/frmedit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <functional>
#include <map>

// A user gives a command and types straight on: the key lands in the cell the
// editor stands over, the current cell of the sheet in front, and nowhere else.
class tst_TypingAfterCommand : public QObject {
    Q_OBJECT

private slots:
    void typingAfterACommand_data();
    void typingAfterACommand();
    void keyboardTabSwitchActsAsAClick();
};

namespace {

using Texts = std::array<std::array<std::array<QString, 26>, 26>, 4>;

Texts textsOf(const MainWindowFixture &f)
{
    Texts texts;
    for (int s = 1; s <= 3; ++s)
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < 26; ++c)
                texts[s][r][c] = f.sheet(s).TextMatrix(r, c);
    return texts;
}

// Names the cells whose text differs between two snapshots.
QStringList changedCells(const Texts &before, const Texts &after)
{
    QStringList changed;
    for (int s = 1; s <= 3; ++s)
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < 26; ++c)
                if (before[s][r][c] != after[s][r][c])
                    changed << QStringLiteral("Sheet%1!%2,%3").arg(s).arg(r).arg(c);
    return changed;
}

void typeKeys(const QString &keys)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, keys);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

void clickToolButton(ButtonBar *bar, int position)
{
    QWidget *button = bar->widgetForAction(bar->button(position));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks an entry of a drop-down list as a user does: a click opens it, the
// keys choose the entry.
void pickFromBox(QComboBox *box, const QString &entry)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    const int target = box->findText(entry);
    QVERIFY(target >= 0);
    list->setCurrentIndex(box->model()->index(target, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// Drags from one cell to another with the mouse.
void dragCells(FlexGrid &grid, int row, int col, int rowSel, int colSel)
{
    QWidget *view = grid.viewport();
    const QPoint from = MainWindowFixture::cellCentre(grid, row, col);
    const QPoint to = MainWindowFixture::cellCentre(grid, rowSel, colSel);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

void setSize(MainWindowFixture &f, const char *menuItem, const QString &units)
{
    f.window->menuAction(menuItem)->trigger();
    frmEdit *dialog = f.window->sizeDialog();
    QTRY_VERIFY(dialog->isVisible());
    dialog->txtENum()->setText(units);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
}

} // namespace

void tst_TypingAfterCommand::typingAfterACommand_data()
{
    QTest::addColumn<QString>("command");
    // The sheet in front after the command (Sheet2 stays in front of all
    // but printing) and the cell the command leaves current on it.
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // Formatting commands restore the selection B2:D4 with B2 current.
    for (const char *command :
         {"bold", "italics", "underline", "left", "center", "right", "currency", "percent",
          "font name", "back palette", "fore palette", "cut", "paste", "sort ascending",
          "sort descending", "row height", "column width"})
        QTest::newRow(command) << command << 2 << 2 << 2;
    // The size command leaves the last cell it swept current.
    QTest::newRow("font size") << "font size" << 2 << 4 << 4;
    // New, Open and Save make cell (1, 1) current on every sheet.
    for (const char *command : {"new", "open", "save"})
        QTest::newRow(command) << command << 2 << 1 << 1;
    // Printing all three sheets ends on Sheet1 in front, (1, 1) current.
    QTest::newRow("print") << "print" << 1 << 1 << 1;
}

void tst_TypingAfterCommand::typingAfterACommand()
{
    QFETCH(QString, command);
    QFETCH(int, sheet);
    QFETCH(int, row);
    QFETCH(int, col);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    MainWindowFixture f;
    for (int s = 1; s <= 3; ++s)
        f.sheet(s).setTextMatrix(1, 1, QStringLiteral("first %1").arg(s));
    FlexGrid &grid = f.sheet(2);
    grid.setTextMatrix(2, 2, "b anchor");
    grid.setTextMatrix(3, 2, "c");
    grid.setTextMatrix(4, 2, "a");
    grid.setTextMatrix(4, 4, "corner");
    grid.setTextMatrix(3, 4, "12.5"); // rewritten by the number formats
    grid.setTextMatrix(9, 9, "copied");
    if (command == "open" || command == "save" || command == "print")
        QVERIFY(f.window->documents().saveDocument(path));

    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    if (command == "paste") {
        MainWindowFixture::clickCell(grid, 9, 9);
        pressKey(Qt::Key_Y, Qt::ControlModifier); // copy
    }
    MainWindowFixture::clickCell(grid, 5, 5);
    typeKeys("typed");
    dragCells(grid, 2, 2, 4, 4);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.RowSel(), 4);

    ButtonBar *fontBar = f.window->FontBar();
    ButtonBar *newBar = f.window->NewBar();
    const std::map<QString, std::function<void()>> commands = {
        {"bold", [&] { clickToolButton(fontBar, 13); }},
        {"italics", [&] { clickToolButton(fontBar, 15); }},
        {"underline", [&] { clickToolButton(fontBar, 17); }},
        {"left", [&] { clickToolButton(fontBar, 19); }},
        {"center", [&] { clickToolButton(fontBar, 20); }},
        {"right", [&] { clickToolButton(fontBar, 21); }},
        {"currency", [&] { clickToolButton(fontBar, 23); }},
        {"percent", [&] { clickToolButton(fontBar, 24); }},
        {"font name", [&] { pickFromBox(f.window->cmbFontname(), "Courier New"); }},
        {"font size", [&] { pickFromBox(f.window->cmbFont(), "14"); }},
        {"back palette",
         [&] {
             clickToolButton(fontBar, 26);
             QTest::mouseClick(f.window->backPalette()->swatch(5), Qt::LeftButton);
         }},
        {"fore palette",
         [&] {
             clickToolButton(fontBar, 28);
             QTest::mouseClick(f.window->forePalette()->swatch(9), Qt::LeftButton);
         }},
        {"cut", [&] { pressKey(Qt::Key_C, Qt::ControlModifier); }},
        {"paste", [&] { pressKey(Qt::Key_V, Qt::ControlModifier); }},
        {"sort ascending", [&] { clickToolButton(newBar, 22); }},
        {"sort descending", [&] { clickToolButton(newBar, 24); }},
        {"row height", [&] { setSize(f, "mnuRHeight", "20"); }},
        {"column width", [&] { setSize(f, "mnuCWidth", "12"); }},
        // The typed text is an unsaved change, given up when New and Open ask.
        {"new",
         [&] {
             MessageBoxAnswer discard(QMessageBox::Discard);
             pressKey(Qt::Key_N, Qt::ControlModifier);
             QVERIFY(discard.seen());
         }},
        {"open",
         [&] {
             MessageBoxAnswer discard(QMessageBox::Discard);
             FileDialogAnswer document(path);
             pressKey(Qt::Key_O, Qt::ControlModifier);
             QVERIFY(discard.seen());
             QVERIFY(document.seen());
         }},
        {"save", [&] { pressKey(Qt::Key_S, Qt::ControlModifier); }},
        {"print",
         [&] {
             {
                 MessageBoxAnswer yes(QMessageBox::Yes);
                 pressKey(Qt::Key_P, Qt::ControlModifier);
                 QVERIFY(yes.seen());
             }
             frmPrint *print = f.window->printCommand().printDialog();
             QTRY_VERIFY(print->isVisible());
             print->lstSheet()->setCurrentRow(3); // "All"
             QTest::keyClick(print->lstSheet(), Qt::Key_Space);
             // No printer here: the pages go into the PDF the save dialog
             // proposes beside the document.
             FileDialogAnswer pdf(dir.filePath("book.pdf"));
             QTest::mouseClick(print->cmdOK(), Qt::LeftButton);
             QVERIFY(pdf.seen());
         }},
    };
    const GridData dataBefore = grid.data();
    commands.at(command)();
    if (QTest::currentTestFailed())
        return;
    if (command == "save") {
        QFile document(path);
        QVERIFY(document.open(QIODevice::ReadOnly));
        QVERIFY(document.readAll().contains("\"typed\""));
    } else if (command == "print") {
        QFile pages(dir.filePath("book.pdf")); // beside the document: no printer here
        QVERIFY(pages.open(QIODevice::ReadOnly));
        QVERIFY(pages.readAll().contains("/Count 3"));
    } else {
        QVERIFY2(!(grid.data() == dataBefore), "the command changed nothing");
    }
    // Back to the main window, as the user does after a dialog.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    FlexGrid &front = f.sheet(sheet);
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), sheet - 1);
    QCOMPARE(f.globals.ActiveSheet, &front);
    QCOMPARE(front.Row(), row);
    QCOMPARE(front.Col(), col);
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    const QString shown = front.TextMatrix(row, col);
    QCOMPARE(editor->text(), shown);
    QCOMPARE(f.window->txtEdit()->text(), shown);
    QVERIFY(editor->isVisible());
    // Over the cell, inside its grid lines and the two-pixel frame of the
    // current cell.
    const QPoint cellCorner(front.CellLeft() / 15, front.CellTop() / 15);
    const QRect interior(front.mapTo(f.window->sheetWindow(), cellCorner) + QPoint(2, 2),
                         QSize(front.CellWidth() / 15 - 5, front.CellHeight() / 15 - 5));
    QCOMPARE(editor->geometry(), interior);
    QCOMPARE(QApplication::focusWidget(), editor);

    // A key replaces the text of that cell and of no other.
    const Texts before = textsOf(f);
    typeKeys("x");
    const QString cell = QStringLiteral("Sheet%1!%2,%3").arg(sheet).arg(row).arg(col);
    QCOMPARE(changedCells(before, textsOf(f)), QStringList{cell});
    QCOMPARE(front.TextMatrix(row, col), QString("x"));

    // Given back, then edited in place: the text the editor showed was the cell's.
    pressKey(Qt::Key_Escape);
    QCOMPARE(changedCells(before, textsOf(f)), QStringList{});
    pressKey(Qt::Key_F2);
    typeKeys("y");
    QCOMPARE(changedCells(before, textsOf(f)), QStringList{cell});
    QCOMPARE(front.TextMatrix(row, col), shown + "y");
}

void tst_TypingAfterCommand::keyboardTabSwitchActsAsAClick()
{
    MainWindowFixture f;
    f.window->workbook().setSheetHasChart(3, true);
    f.sheet(3).setTextMatrix(1, 1, "third");
    QTabWidget *tabs = f.window->sheetWindow()->TabSheet();
    // Keys on the tab bar itself and the program's sheet keys in the editor.
    tabs->tabBar()->setFocus();
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(2));
    QCOMPARE(QApplication::focusWidget(), f.window->sheetWindow()->txtCell());
    pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(3));
    QVERIFY(f.window->chartWindow()->isVisible());
    QCOMPARE(f.window->sheetWindow()->txtCell()->text(), QString("third"));
    QCOMPARE(f.window->txtEdit()->text(), QString("third"));
    QCOMPARE(f.window->cmbRow()->currentText(), QString(13, ' ') + "A1");

    const Texts before = textsOf(f);
    typeKeys("z");
    QCOMPARE(changedCells(before, textsOf(f)), QStringList{"Sheet3!1,1"});
    pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(2));
    QVERIFY(!f.window->chartWindow()->isVisible());
    pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    pressKey(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(2));
    QCOMPARE(QApplication::focusWidget(), f.window->sheetWindow()->txtCell());
}

QTEST_MAIN(tst_TypingAfterCommand)
#include "tst_typingaftercommand.moc"
