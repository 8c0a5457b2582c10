/*
 * Drives the main window's sheets as a user would and reads the result back through Qt's
 * accessibility interfaces. The listen callback, installed once for the whole run, turns each
 * event into a Heard entry in one shared list. Tests about events clear that list after their
 * setup, act, and then search it; the others query the table and cell interfaces directly. Grid
 * calls such as setTextMatrix count rows and columns from 1, while the table interface counts from
 * 0, so grid cell (3, 2) and cellAt(2, 1) are both B3.
 */
#include "gui/sheets/flexgridaccessible.h"
#include "mainwindowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

// The sheets as assistive technology reads them: tables of named cells with
// their headers, the current cell as the focus and the selection as the
// selected cells, with an event for every move and every changed text.
class tst_GridAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sheetIsATableWithHeaders();
    void cellsAreNamedByTextAndReference();
    void sheetsArePageTabsHoldingTheirTable();
    void focusFollowsTheCurrentCell_data();
    void focusFollowsTheCurrentCell();
    void tabSwitchAndCommandTellTheFocus();
    void selectionIsTheSelectedCells();
    void changedTextRaisesValueChange();
    void pointFindsTheCell();
};

namespace {

// What assistive technology heard: the events, with the reference of the
// cell each was about ("" for the table or a widget).
struct Heard {
    QAccessible::Event type;
    QString reference;
    // Filled for ValueChanged events and left empty for the rest.
    QString value;
};
// Shared by all tests here because the listener is a plain function with no object to store into.
// Entries stay in the order in which the events came.
QList<Heard> heard;

// Copies the needed parts out of the event, since the event object belongs to the sender and must
// not be kept. An event without an interface is still recorded, with an empty reference.
void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    Heard h{event->type(), iface ? iface->text(QAccessible::Description) : QString(), {}};
    // The cast depends on this check: the type ValueChanged marks the event as a
    // QAccessibleValueChangeEvent, which is the class that carries a value.
    if (event->type() == QAccessible::ValueChanged)
        h.value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    heard.append(h);
}

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface *tableOf(FlexGrid &grid)
{
    return QAccessible::queryAccessibleInterface(&grid);
}

// Searches from the newest event back to the first Focus. An empty result can mean that no focus
// was told, or that the last one was about something without a reference.
QString lastFocus()
{
    for (auto it = heard.crbegin(); it != heard.crend(); ++it) {
        if (it->type == QAccessible::Focus)
            return it->reference;
    }
    return {};
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1)
{
    // The focus widget is looked up again for each key, because a key may move the focus and the
    // next one must go where the user's would.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QStringList references(const QList<QAccessibleInterface *> &cells)
{
    QStringList names;
    for (QAccessibleInterface *cell : cells)
        names.append(cell->text(QAccessible::Description));
    return names;
}

} // namespace

void tst_GridAccessibility::initTestCase()
{
    // The offscreen platform has no assistive technology of its own.
    FlexGridAccessible::setListener(listen);
}

// Qt Test calls this after each test function and each data row, so no row sees the events of the
// one before.
void tst_GridAccessibility::cleanup()
{
    heard.clear();
}

void tst_GridAccessibility::sheetIsATableWithHeaders()
{
    MainWindowFixture f;
    QAccessibleInterface *table = tableOf(f.sheet(1));
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Sheet1"));
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 25);
    QCOMPARE(cells->columnCount(), 25);
    QCOMPARE(cells->columnDescription(0), QStringLiteral("A"));
    QCOMPARE(cells->columnDescription(24), QStringLiteral("Y"));
    QCOMPARE(cells->rowDescription(0), QStringLiteral("1"));
    QCOMPARE(cells->rowDescription(24), QStringLiteral("25"));

    // Row index 2 and column index 1 give B3, so the headers must read "B" and "3". The indexes
    // leave the header row and column out.
    QAccessibleTableCellInterface *b3 = cells->cellAt(2, 1)->tableCellInterface();
    QVERIFY(b3);
    QCOMPARE(b3->rowIndex(), 2);
    QCOMPARE(b3->columnIndex(), 1);
    QCOMPARE(b3->columnHeaderCells().size(), 1);
    QCOMPARE(b3->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
    QCOMPARE(b3->columnHeaderCells().first()->text(QAccessible::Name), QStringLiteral("B"));
    QCOMPARE(b3->rowHeaderCells().first()->role(), QAccessible::RowHeader);
    QCOMPARE(b3->rowHeaderCells().first()->text(QAccessible::Name), QStringLiteral("3"));
    QCOMPARE(b3->table(), table);
    // Valid rows run from 0 to 24; index 25 is one past the end and must give null, not a header
    // or a wrapped cell.
    QVERIFY(!cells->cellAt(25, 0));

    // Every cell is a child of the table, found back by its index.
    QCOMPARE(table->childCount(), 26 * 26);
    // The last cell shows a wrong stride or a forgotten header best: going from cell to index and
    // back must return the same interface pointer.
    QAccessibleInterface *cell = cells->cellAt(24, 24);
    QCOMPARE(table->child(table->indexOfChild(cell)), cell);
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("Y25"));
}

void tst_GridAccessibility::cellsAreNamedByTextAndReference()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    // Grid row 3, column 2 is B3. The text serves as both name and value, while the reference
    // stays in the description.
    grid.setTextMatrix(3, 2, QStringLiteral("Rent"));
    QAccessibleInterface *cell = tableOf(grid)->tableInterface()->cellAt(2, 1);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Rent"));
    QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("Rent"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("B3"));
    QVERIFY(cell->rect().isValid());
    QVERIFY(!cell->state().offscreen);
}

void tst_GridAccessibility::sheetsArePageTabsHoldingTheirTable()
{
    MainWindowFixture f;
    for (int s = 1; s <= 3; ++s) {
        QAccessibleInterface *table = tableOf(f.sheet(s));
        // The link is checked in both directions: the table names the page as its parent, and the
        // page must find the table among its children (indexOfChild gives -1 for a stranger).
        QAccessibleInterface *page = table->parent();
        QVERIFY(page);
        QCOMPARE(page->role(), QAccessible::PageTab);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Sheet%1").arg(s));
        QVERIFY(page->indexOfChild(table) >= 0);
    }
}

// Every row starts from A1, which the test sets. For example right, down, right goes A1, B1, B2,
// C2, and End goes to the 25th column, Y.
void tst_GridAccessibility::focusFollowsTheCurrentCell_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focused");
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << "B1";
    QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "A3";
    QTest::newRow("right, down, right")
        << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right} << "C2";
    QTest::newRow("end of the row") << QList<int>{Qt::Key_End} << "Y1";
}

void tst_GridAccessibility::focusFollowsTheCurrentCell()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(1);
    grid.setCol(1);
    f.window->sheetWindow()->EnterCells();
    // Placing the cell and entering it may raise focus events too. Dropping them here means that
    // lastFocus can only report what the keys caused.
    heard.clear();
    for (int key : keys)
        press(Qt::Key(key));
    QCOMPARE(lastFocus(), focused);
    // Asked as well as told: the table's own answer to where the focus is must agree with the last
    // event.
    QAccessibleInterface *focus = tableOf(grid)->focusChild();
    QVERIFY(focus);
    QCOMPARE(focus->text(QAccessible::Description), focused);
    QVERIFY(focus->state().focused);
}

void tst_GridAccessibility::tabSwitchAndCommandTellTheFocus()
{
    MainWindowFixture f;
    // Sheet2 gets its current cell while Sheet1 is still in front, so the C4 heard after the
    // switch must come from the sheet that was switched to.
    f.sheet(2).setRow(4);
    f.sheet(2).setCol(3);
    heard.clear();
    press(Qt::Key_PageDown, Qt::ControlModifier);
    // Tab indexes start at 0, so index 1 is the second sheet.
    QCOMPARE(f.window->sheetWindow()->TabSheet()->currentIndex(), 1);
    QCOMPARE(lastFocus(), QStringLiteral("C4"));

    // A command run from the menu ends with the focus told again.
    heard.clear();
    f.window->menuAction(QStringLiteral("mnuSelect"))->trigger();
    QCOMPARE(lastFocus(), QStringLiteral("A1"));
}

void tst_GridAccessibility::selectionIsTheSelectedCells()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(2);
    grid.setCol(2);
    f.window->sheetWindow()->EnterCells();
    // Extends the selection from B2 first to C2 and then to row 3, giving the block B2:C3. The
    // cells are expected row by row.
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    QAccessibleTableInterface *table = tableOf(grid)->tableInterface();
    QCOMPARE(table->selectedCellCount(), 4);
    QCOMPARE(references(table->selectedCells()),
             (QStringList{QStringLiteral("B2"), QStringLiteral("C2"), QStringLiteral("B3"),
                          QStringLiteral("C3")}));
    // cellAt(2, 2) is C3, the far corner of the block; cellAt(3, 2) is C4, just below it. Two
    // columns out of 25 do not make a selected row.
    QVERIFY(table->cellAt(2, 2)->state().selected);
    QVERIFY(!table->cellAt(3, 2)->state().selected);
    QVERIFY(table->selectedRows().isEmpty());

    // A whole column selected is a selected column.
    f.window->sheetWindow()->sheet(1)->setFocus();
    // Index 3 is column D. Its 25 cells replace the four of the block, as the count below shows.
    QVERIFY(table->selectColumn(3));
    QCOMPARE(table->selectedColumns(), QList<int>{3});
    QVERIFY(table->isColumnSelected(3));
    QCOMPARE(table->selectedCellCount(), 25);
}

void tst_GridAccessibility::changedTextRaisesValueChange()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.setRow(3);
    grid.setCol(2);
    f.window->sheetWindow()->EnterCells();
    heard.clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    press(Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(3, 2), QStringLiteral("42"));
    // Typing may raise several value changes, one of them perhaps for "4" alone, so one event with
    // the right type, cell and final text is enough.
    bool valueHeard = false;
    for (const Heard &h : std::as_const(heard))
        valueHeard |= h.type == QAccessible::ValueChanged && h.reference == "B3" && h.value == "42";
    QVERIFY2(valueHeard, "no value change of B3 to 42");
    QCOMPARE(tableOf(grid)->tableInterface()->cellAt(2, 1)->text(QAccessible::Value),
             QStringLiteral("42"));
}

void tst_GridAccessibility::pointFindsTheCell()
{
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    QAccessibleInterface *table = tableOf(grid);
    QAccessibleInterface *c2 = table->tableInterface()->cellAt(1, 2);
    // rect and childAt both work in screen coordinates, so the centre can be passed on without
    // mapping.
    const QPoint centre = c2->rect().center();
    QCOMPARE(table->childAt(centre.x(), centre.y()), c2);
    // The header is reached through C1, the cell below it; a point on it must find the header
    // itself and not a cell.
    const QPoint header = table->tableInterface()
                              ->cellAt(0, 2)
                              ->tableCellInterface()
                              ->columnHeaderCells()
                              .first()
                              ->rect()
                              .center();
    QCOMPARE(table->childAt(header.x(), header.y())->text(QAccessible::Name), QStringLiteral("C"));
}

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_MAIN(tst_GridAccessibility)
#include "tst_gridaccessibility.moc"
