#include "../wizard/wizardfixture.h"
#include "modalanswer.h"

#include "core/workbook/workbook.h"
#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/palettes/colorswatch.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/sheets/frmedit.h"
#include "largestworkbook.h"
#include "paintcounter.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

// Undo and redo through the shown windows: Ctrl+Z and Ctrl+Shift+Z take
// back and do again every command, name it in the Edit menu, put the user
// back where it began, and the "*" follows the saved state both ways.
class tst_UndoRedo : public QObject {
    Q_OBJECT

private slots:
    void undoingEverythingGivesTheSavedDocumentBack();
    void editMenuNamesTheStep();
    void undoPutsTheUserBackOnTheSheetAndSelection();
    void ctrlZWhileTypingTakesTheEntryBack();
    void openStartsAFreshStack();
    void undoAndRedoPaintTheSheetOnce_data();
    void undoAndRedoPaintTheSheetOnce();
};

namespace {

constexpr int Bar = 1;
constexpr int DescendButton = 24;
constexpr int BackColorButton = 26;

QAction *undoAction(const MainWindowFixture &f)
{
    return f.window->menuAction("mnuUndo");
}

QAction *redoAction(const MainWindowFixture &f)
{
    return f.window->menuAction("mnuRedo");
}

void pressKey(int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void undoKey()
{
    pressKey(Qt::Key_Z, Qt::ControlModifier);
}

void redoKey()
{
    pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Every file a save wrote into the empty folder (the document and its
// bitmaps), by name; the folder is emptied again, so that each save names
// the same paths.
QMap<QString, QByteArray> savedFiles(MainWindowFixture &f, const QString &folder)
{
    QString error;
    if (!f.window->workbook().save(folder + "/book.grd", {}, ErrorSink::keepingIn(error)))
        qWarning("save failed: %s", qPrintable(error));
    QMap<QString, QByteArray> files;
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
        file.close();
        dir.remove(name);
    }
    return files;
}

bool titleMarked(const MainWindowFixture &f)
{
    return f.window->windowTitle().endsWith(u'*');
}

} // namespace

void tst_UndoRedo::undoingEverythingGivesTheSavedDocumentBack()
{
    QTemporaryDir dir;
    WizardFixture f;
    FlexGrid &sheet1 = f.sheet(1);
    const auto savedFirst = savedFiles(f, dir.path());
    QVERIFY(!titleMarked(f));

    // Typing.
    f.clickCell(sheet1, 2, 2);
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    pressKey(Qt::Key_Return);
    QVERIFY(titleMarked(f));
    // A format over a block.
    MainWindowFixture::select(sheet1, 2, 2, 4, 4);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    // Copy (no step), then paste elsewhere.
    MainWindowFixture::select(sheet1, 1, 1, 3, 3);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    f.clickCell(sheet1, 10, 10);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    // A sort of the whole sheet, its rows ascending before.
    MainWindowFixture::select(sheet1, 1, 1, 25, 25);
    f.window->NewBar()->click(DescendButton);
    // A colour.
    MainWindowFixture::select(sheet1, 5, 5, 6, 7);
    f.window->FontBar()->click(BackColorButton);
    QTest::mouseClick(f.window->backPalette()->picColor(4), Qt::LeftButton);
    // A row height.
    MainWindowFixture::select(sheet1, 8, 1, 9, 1);
    f.window->menuAction("mnuRHeight")->trigger();
    frmEdit &sizes = *f.window->sizeDialog();
    sizes.txtENum()->setText("40");
    QTest::mouseClick(sizes.cmdOK(), Qt::LeftButton);
    sizes.cmdCancel_Click();
    // A chart.
    f.runTo(5, Bar, 2, 3, 4, 5);
    {
        MessageBoxAnswer ok(QMessageBox::Ok);
        QTest::mouseClick(f.wizard().cmdFinish(), Qt::LeftButton);
        QVERIFY(!ok.seen());
    }
    QVERIFY(f.window->workbook().sheetHasChart(1));
    // New, its question answered.
    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        f.window->menuAction("mnuNew")->trigger();
        QVERIFY(discard.seen());
    }
    // The keyboard back in the main window after the question.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const int steps = 8;
    QCOMPARE(f.window->workbook().undoStack().count(), steps);
    const auto savedLast = savedFiles(f, dir.path());
    QVERIFY(savedLast.contains("book1.bmp")); // the chart's bitmap is compared too
    QVERIFY(!titleMarked(f));

    for (int i = 0; i < steps; ++i) {
        QVERIFY2(undoAction(f)->isEnabled(), qPrintable(QString::number(i)));
        undoKey();
        QVERIFY(titleMarked(f)); // the saved document is the last one
    }
    QVERIFY(!undoAction(f)->isEnabled());
    QVERIFY(!f.window->workbook().sheetHasChart(1));
    QVERIFY(!f.window->chartWindow()->isVisible()); // the chart went with its step
    // Back at the first save: the workbook equals that document again.
    const auto undone = savedFiles(f, dir.path());
    QCOMPARE(undone.keys(), savedFirst.keys());
    QVERIFY(undone == savedFirst);
    QVERIFY(!titleMarked(f));

    for (int i = 0; i < steps; ++i) {
        QVERIFY(redoAction(f)->isEnabled());
        redoKey();
        QVERIFY(titleMarked(f)); // saved just now at the start
    }
    QVERIFY(!redoAction(f)->isEnabled());
    QVERIFY(f.window->chartWindow()->isVisible());
    const auto redone = savedFiles(f, dir.path());
    QCOMPARE(redone.keys(), savedLast.keys());
    QVERIFY(redone == savedLast);

    // The "*" follows the clean state both ways.
    undoKey();
    QVERIFY(titleMarked(f));
    redoKey();
    QVERIFY(!titleMarked(f));
}

void tst_UndoRedo::editMenuNamesTheStep()
{
    MainWindowFixture f;
    QVERIFY(!undoAction(f)->isEnabled());
    QVERIFY(!redoAction(f)->isEnabled());
    QCOMPARE(undoAction(f)->text(), QStringLiteral("&Undo"));

    f.clickCell(f.sheet(1), 3, 3);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    // Undoable while the entry goes on.
    QVERIFY(undoAction(f)->isEnabled());
    QCOMPARE(undoAction(f)->text(), QStringLiteral("&Undo Entry"));
    pressKey(Qt::Key_Return);
    MainWindowFixture::select(f.sheet(1), 3, 3, 3, 3);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(undoAction(f)->text(), QStringLiteral("&Undo Bold"));
    undoKey();
    QCOMPARE(undoAction(f)->text(), QStringLiteral("&Undo Entry"));
    QCOMPARE(redoAction(f)->text(), QStringLiteral("&Redo Bold"));
    QVERIFY(redoAction(f)->isEnabled());
    QVERIFY(!f.sheet(1).CellFontBold());
    // Bold on the bold cell is no step.
    redoKey();
    pressKey(Qt::Key_B, Qt::ControlModifier); // turns it off: a step
    pressKey(Qt::Key_B, Qt::ControlModifier); // on again: a step
    QCOMPARE(f.window->workbook().undoStack().count(), 4);

    // The Edit menu starts with them, a separator below.
    const QList<QAction *> entries = f.window->findChild<QMenu *>("mnuEd")->actions();
    QCOMPARE(entries.at(0), undoAction(f));
    QCOMPARE(entries.at(1), redoAction(f));
    QVERIFY(entries.at(2)->isSeparator());
    // Ctrl+Y stays Copy, Ctrl+C stays Cut.
    QCOMPARE(f.window->menuAction("mnuCopy")->shortcut(), QKeySequence("Ctrl+Y"));
    QCOMPARE(f.window->menuAction("mnuCut")->shortcut(), QKeySequence("Ctrl+C"));
}

void tst_UndoRedo::undoPutsTheUserBackOnTheSheetAndSelection()
{
    WizardFixture f;
    f.window->workbook().markUnchanged();
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
    FlexGrid &sheet2 = f.sheet(2);
    f.clickCell(sheet2, 4, 2);
    MainWindowFixture::select(sheet2, 4, 2, 7, 5);
    pressKey(Qt::Key_C, Qt::ControlModifier); // cut
    QCOMPARE(sheet2.TextMatrix(5, 3), QString());

    f.window->sheetWindow()->TabSheet()->setCurrentIndex(2);
    f.clickCell(f.sheet(3), 9, 9);
    undoKey();
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 1);
    QCOMPARE(f.globals.ActiveSheet, &sheet2);
    QCOMPARE((QList<int>{sheet2.Row(), sheet2.Col(), sheet2.RowSel(), sheet2.ColSel()}),
             (QList<int>{4, 2, 7, 5}));
    QCOMPARE(sheet2.TextMatrix(5, 3), QStringLiteral("20503"));
    // The editor and the edit line show the current cell's text again.
    QCOMPARE(f.window->sheetWindow()->txtCell()->text(), QStringLiteral("20402"));
    QCOMPARE(f.window->txtEdit()->text(), QStringLiteral("20402"));
    QVERIFY(!titleMarked(f));

    // Typing after the undo reaches the current cell as one new entry.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    pressKey(Qt::Key_Return);
    QCOMPARE(sheet2.TextMatrix(4, 2), QStringLiteral("7"));
    QVERIFY(!redoAction(f)->isEnabled());
    undoKey();
    QCOMPARE(sheet2.TextMatrix(4, 2), QStringLiteral("20402"));
}

void tst_UndoRedo::ctrlZWhileTypingTakesTheEntryBack()
{
    MainWindowFixture f;
    FlexGrid &sheet1 = f.sheet(1);
    f.clickCell(sheet1, 2, 2);
    QTest::keyClicks(QApplication::focusWidget(), "old");
    pressKey(Qt::Key_Return);
    f.clickCell(sheet1, 2, 2);
    QTest::keyClicks(QApplication::focusWidget(), "new text");
    QCOMPARE(sheet1.TextMatrix(2, 2), QStringLiteral("new text"));
    undoKey();
    QCOMPARE(sheet1.TextMatrix(2, 2), QStringLiteral("old"));
    QCOMPARE(f.window->sheetWindow()->txtCell()->text(), QStringLiteral("old"));
    QCOMPARE(f.window->workbook().undoStack().count(), 2);
    redoKey();
    QCOMPARE(sheet1.TextMatrix(2, 2), QStringLiteral("new text"));
    undoKey();
    undoKey();
    QCOMPARE(sheet1.TextMatrix(2, 2), QString());
    QVERIFY(!titleMarked(f));
    // Back at the state start-up left, New does not ask.
    MessageBoxAnswer cancel(QMessageBox::Cancel);
    f.window->menuAction("mnuNew")->trigger();
    QVERIFY(!cancel.seen());
}

void tst_UndoRedo::openStartsAFreshStack()
{
    QTemporaryDir dir;
    MainWindowFixture f;
    const QString path = dir.filePath("book.grd");
    f.clickCell(f.sheet(1), 2, 2);
    QTest::keyClicks(QApplication::focusWidget(), "kept");
    pressKey(Qt::Key_Return);
    QString error;
    QVERIFY2(f.window->workbook().save(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    MainWindowFixture::select(f.sheet(1), 2, 2, 2, 2);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        FileDialogAnswer name(path);
        f.window->menuAction("mnuOpen")->trigger();
        QVERIFY(discard.seen());
    }
    QCOMPARE(f.window->workbook().documentPath(), path);
    QVERIFY(!undoAction(f)->isEnabled());
    QVERIFY(!redoAction(f)->isEnabled());
    QVERIFY(!titleMarked(f));
    QCOMPARE(f.sheet(1).TextMatrix(2, 2), QStringLiteral("kept"));
}

namespace {

using Command = std::function<void(MainWindowFixture &)>;

// What the sheet in front shows: its cells and its scroll bars.
struct SheetView {
    QImage Cells;
    bool HorizontalBar = false;
    int HorizontalMaximum = 0;
    bool VerticalBar = false;
    int VerticalMaximum = 0;

    explicit SheetView(FlexGrid &grid)
        : Cells(grid.viewport()->grab().toImage()),
          HorizontalBar(grid.horizontalScrollBar()->isVisible()),
          HorizontalMaximum(grid.horizontalScrollBar()->maximum()),
          VerticalBar(grid.verticalScrollBar()->isVisible()),
          VerticalMaximum(grid.verticalScrollBar()->maximum())
    {
    }
    bool operator==(const SheetView &other) const = default;
};

// Lets the window paint everything that is pending.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

void tst_UndoRedo::undoAndRedoPaintTheSheetOnce_data()
{
    QTest::addColumn<SelectionRect>("selection");
    QTest::addColumn<Command>("command");
    // The sizes change and the scroll bars come and go with them.
    QTest::newRow("new") << SelectionRect{1, 1, 1, 1} << Command([](MainWindowFixture &f) {
        f.window->documents().NewWorkbook();
    });
    QTest::newRow("sort of a full sheet")
        << SelectionRect{1, 1, 25, 25}
        << Command([](MainWindowFixture &f) { f.window->NewBar()->click(DescendButton); });
}

void tst_UndoRedo::undoAndRedoPaintTheSheetOnce()
{
    QFETCH(SelectionRect, selection);
    QFETCH(Command, command);
    MainWindowFixture f;
    // A window where the largest sheet needs both scroll bars and an empty
    // one neither.
    f.window->resize(1900, 1000);
    f.window->tileChildWindows();
    for (int s = FirstSheet; s <= LastSheet; ++s)
        f.window->workbook().sheet(s)->setData(largest::sheet(s));
    f.window->workbook().markUnchanged();
    settle();
    FlexGrid &grid = f.sheet(1);
    MainWindowFixture::select(grid, selection.Row, selection.Col, selection.RowSel,
                              selection.ColSel);
    grid.setFocus();
    settle();
    const SheetView before(grid);
    command(f);
    settle();
    const SheetView after(grid);
    QVERIFY(!(after == before));

    for (const bool undo : {true, false}) {
        PaintCounter cells(grid.viewport());
        PaintCounter across(grid.horizontalScrollBar());
        PaintCounter down(grid.verticalScrollBar());
        // The format bar's buttons and boxes that go on showing what they
        // showed are not repainted.
        struct Indicator {
            QWidget *widget;
            std::function<int()> shown;
            int before;
            std::unique_ptr<PaintCounter> paints;
        };
        std::vector<Indicator> indicators;
        for (QToolButton *button : f.window->FontBar()->findChildren<QToolButton *>()) {
            if (QAction *action = button->defaultAction())
                indicators.push_back({button, [action] { return int(action->isChecked()); }});
        }
        for (QComboBox *box : f.window->FontBar()->findChildren<QComboBox *>())
            indicators.push_back({box, [box] { return box->currentIndex(); }});
        for (Indicator &indicator : indicators) {
            indicator.before = indicator.shown();
            indicator.paints = std::make_unique<PaintCounter>(indicator.widget);
        }
        undo ? undoKey() : redoKey();
        settle();
        QCOMPARE(cells.paints, 1);
        QVERIFY(across.paints <= 1);
        QVERIFY(down.paints <= 1);
        int kept = 0;
        for (const Indicator &indicator : indicators) {
            if (indicator.shown() != indicator.before)
                continue;
            ++kept;
            QCOMPARE(indicator.paints->paints, 0);
        }
        QVERIFY(kept > 0);
        // The same cells and bars as before the step, or after it.
        QVERIFY(SheetView(grid) == (undo ? before : after));
    }
}

QTEST_MAIN(tst_UndoRedo)
#include "tst_undoredo.moc"
