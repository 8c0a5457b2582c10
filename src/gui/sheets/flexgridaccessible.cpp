/*
 * Presents a FlexGrid to assistive technology through Qt's accessibility interfaces, as a table
 * whose children are its cells, header row and header column included. Two numberings meet here:
 * child indexes and gridCell() use the grid's own row and column numbers, while the table
 * interface counts data cells from 0, one less. Cell objects are made on demand by gridCell(),
 * registered with Qt and remembered by id until the grid's counts change; they read text and state
 * from the grid at every call. Changes of the grid go out through announceCurrentCell() and
 * announceChange(), to a listener if one is set and otherwise to Qt. install() has to run before a
 * grid's interface is first asked for, because the casts to FlexGridAccessible rely on its
 * factory.
 */
#include "flexgridaccessible.h"

#include "flexgrid.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Above this many cells a change of the sheet is told as one change of the
// table's data, not cell by cell.
constexpr int MostCellsToldOneByOne = 1000;

QAccessibleInterface *gridInterface(const QString &className, QObject *object)
{
    // Qt asks a factory about the object's class and then its base classes by name; null leaves
    // the object to other factories.
    if (className != QLatin1String("FlexGrid"))
        return nullptr;
    if (auto *grid = qobject_cast<FlexGrid *>(object))
        return new FlexGridAccessible(grid);
    return nullptr;
}

// The one listener shared by all grids. As a function-local static it is constructed at the first
// call, whatever the order in which other statics are set up.
FlexGridAccessible::Listener &listener()
{
    static FlexGridAccessible::Listener heard;
    return heard;
}

// Checked before an event is built, so that a grid nobody listens to doesn't pay for events or
// cell objects.
bool isHeard()
{
    return listener() || QAccessible::isActive();
}

void announce(QAccessibleEvent *event)
{
    // A listener takes the event in place of Qt, so Qt's own handling, including its call of
    // modelChange(), does not happen then.
    if (listener())
        listener()(event);
    else
        QAccessible::updateAccessibility(event);
}

// The cast is unchecked: it holds only when the factory from install() made the grid's interface.
FlexGridAccessible *tableOf(FlexGrid *grid)
{
    return static_cast<FlexGridAccessible *>(QAccessible::queryAccessibleInterface(grid));
}

// Row is where the selection starts and RowSel its far end, which may lie above it, so the bounds
// come from min and max: Row 5 with RowSel 2 gives rows 2 to 5.
int firstSelectedRow(const FlexGrid &grid)
{
    return std::min(grid.Row(), grid.RowSel());
}

int lastSelectedRow(const FlexGrid &grid)
{
    return std::max(grid.Row(), grid.RowSel());
}

int firstSelectedCol(const FlexGrid &grid)
{
    return std::min(grid.Col(), grid.ColSel());
}

int lastSelectedCol(const FlexGrid &grid)
{
    return std::max(grid.Col(), grid.ColSel());
}

// Whether the grid cell (row, col) is a data cell inside the selection.
bool isSelectedCell(const FlexGrid &grid, int row, int col)
{
    return row > 0 && col > 0 && row >= firstSelectedRow(grid) && row <= lastSelectedRow(grid) &&
           col >= firstSelectedCol(grid) && col <= lastSelectedCol(grid);
}

} // namespace

// ---- the table ----------------------------------------------------------------

FlexGridAccessible::FlexGridAccessible(FlexGrid *grid) : QAccessibleWidget(grid, QAccessible::Table)
{
}

// The cell interfaces belong to Qt's registry, not to this object, and would stay there with their
// ids if they were not deleted here.
FlexGridAccessible::~FlexGridAccessible()
{
    forgetCells();
}

void FlexGridAccessible::install()
{
    // The initializer of a static local runs once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(gridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void FlexGridAccessible::setListener(Listener heard)
{
    listener() = std::move(heard);
}

void FlexGridAccessible::announceCurrentCell(FlexGrid *grid)
{
    // With fewer than two rows or columns there is only header and no data cell to report.
    if (!isHeard() || grid->Rows() < 2 || grid->Cols() < 2)
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    // The same numbering as child() and indexOfChild(): with 5 columns, row 2, column 3 is child 2
    // * 5 + 3 = 13.
    focus.setChild(grid->Row() * grid->Cols() + grid->Col());
    announce(&focus);
}

void FlexGridAccessible::announceChange(FlexGrid *grid, const SheetChange &change)
{
    if (!isHeard())
        return;
    // New counts or sizes can make every known position stale, so the table is reported as reset
    // and the changed range is not looked at.
    if (change.Sizes) {
        QAccessibleTableModelChangeEvent reset(grid, QAccessibleTableModelChangeEvent::ModelReset);
        announce(&reset);
        return;
    }
    // Clips the change to data cells that exist now. A change in the header row alone, rows 0 to
    // 0, becomes 1 to 0 and ends at the test below.
    const int firstRow = std::max(change.Cells.Row, 1);
    const int lastRow = std::min(change.Cells.RowSel, grid->Rows() - 1);
    const int firstCol = std::max(change.Cells.Col, 1);
    const int lastCol = std::min(change.Cells.ColSel, grid->Cols() - 1);
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    QAccessibleTableModelChangeEvent data(grid, QAccessibleTableModelChangeEvent::DataChanged);
    // The event counts data rows and columns from 0, hence one less than the grid's numbers.
    data.setFirstRow(firstRow - 1);
    data.setLastRow(lastRow - 1);
    data.setFirstColumn(firstCol - 1);
    data.setLastColumn(lastCol - 1);
    announce(&data);
    // Exactly 1000 cells, say 20 rows by 50 columns, are still told singly; beyond that the range
    // event above has to do, which also avoids creating an interface for each cell.
    if ((lastRow - firstRow + 1) * (lastCol - firstCol + 1) > MostCellsToldOneByOne)
        return;
    FlexGridAccessible *table = tableOf(grid);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            // Not null here, since the range was clipped to the grid's counts. The event refers to
            // the cell by its registered id, as a cell has no QObject.
            QAccessibleInterface *cell = table->gridCell(row, col);
            QAccessibleEvent name(cell, QAccessible::NameChanged);
            announce(&name);
            // A data cell's text serves as both its name and its value, so both changes are
            // announced.
            QAccessibleValueChangeEvent value(cell, grid->TextMatrix(row, col));
            announce(&value);
        }
    }
}

FlexGrid *FlexGridAccessible::grid() const
{
    return static_cast<FlexGrid *>(widget());
}

void *FlexGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the right base subobject before the type is lost in void *; with several base
    // classes its address can differ from this.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int FlexGridAccessible::childCount() const
{
    return grid()->Rows() * grid()->Cols();
}

QAccessibleInterface *FlexGridAccessible::child(int index) const
{
    const int cols = grid()->Cols();
    // Also guards the division below: with no columns childCount() is 0 and every index is turned
    // away.
    if (index < 0 || index >= childCount())
        return nullptr;
    return gridCell(index / cols, index % cols);
}

int FlexGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only cells name this table as their parent, which is what permits the cast below. Cells of
    // another grid give -1.
    if (!child || child->parent() != this)
        return -1;
    const auto *cell = static_cast<const FlexGridCellAccessible *>(child);
    if (!cell->isValid())
        return -1;
    return cell->gridRow() * grid()->Cols() + cell->gridCol();
}

QAccessibleInterface *FlexGridAccessible::childAt(int x, int y) const
{
    // The point arrives in screen coordinates, while cellAtPoint() expects viewport pixels.
    const QPoint inView = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const auto [row, col] = grid()->cellAtPoint(inView);
    return row < 0 ? nullptr : gridCell(row, col);
}

QAccessibleInterface *FlexGridAccessible::focusChild() const
{
    return gridCell(grid()->Row(), grid()->Col());
}

QAccessibleInterface *FlexGridAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *FlexGridAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *FlexGridAccessible::cellAt(int row, int column) const
{
    // Without this test -1 would become 0 and return a header cell. Positions too large are turned
    // away by gridCell().
    if (row < 0 || column < 0)
        return nullptr;
    return gridCell(row + 1, column + 1);
}

int FlexGridAccessible::selectedCellCount() const
{
    const FlexGrid &g = *grid();
    if (rowCount() == 0 || columnCount() == 0)
        return 0;
    // Starting at 1 leaves header cells out of the count. Row 3 to RowSel 1 and Col 2 to ColSel 4
    // give 3 * 3 = 9.
    return (lastSelectedRow(g) - std::max(firstSelectedRow(g), 1) + 1) *
           (lastSelectedCol(g) - std::max(firstSelectedCol(g), 1) + 1);
}

QList<QAccessibleInterface *> FlexGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    if (rowCount() == 0 || columnCount() == 0)
        return cells;
    const FlexGrid &g = *grid();
    for (int row = std::max(firstSelectedRow(g), 1); row <= lastSelectedRow(g); ++row) {
        for (int col = std::max(firstSelectedCol(g), 1); col <= lastSelectedCol(g); ++col)
            cells.append(gridCell(row, col));
    }
    return cells;
}

QString FlexGridAccessible::columnDescription(int column) const
{
    return grid()->TextMatrix(0, column + 1);
}

QString FlexGridAccessible::rowDescription(int row) const
{
    return grid()->TextMatrix(row + 1, 0);
}

int FlexGridAccessible::selectedColumnCount() const
{
    return int(selectedColumns().size());
}

int FlexGridAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

int FlexGridAccessible::columnCount() const
{
    // Leaves out the header column; max keeps a grid without columns at 0 instead of -1.
    return std::max(grid()->Cols() - 1, 0);
}

int FlexGridAccessible::rowCount() const
{
    return std::max(grid()->Rows() - 1, 0);
}

// The selection as whole columns (running over every data row) and whole
// rows (running over every data column).
QList<int> FlexGridAccessible::selectedColumns() const
{
    QList<int> columns;
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnSelected(column))
            columns.append(column);
    }
    return columns;
}

QList<int> FlexGridAccessible::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowSelected(row))
            rows.append(row);
    }
    return rows;
}

bool FlexGridAccessible::isColumnSelected(int column) const
{
    const FlexGrid &g = *grid();
    // A column counts as selected when the selection reaches the last row and starts at row 1 or
    // in the header row. With 5 rows that is 1 to 4 or 0 to 4. The last row is then used to test
    // the column, which must itself be a data column.
    return firstSelectedRow(g) <= 1 && lastSelectedRow(g) == g.Rows() - 1 &&
           isSelectedCell(g, lastSelectedRow(g), column + 1);
}

bool FlexGridAccessible::isRowSelected(int row) const
{
    const FlexGrid &g = *grid();
    return firstSelectedCol(g) <= 1 && lastSelectedCol(g) == g.Cols() - 1 &&
           isSelectedCell(g, row + 1, lastSelectedCol(g));
}

bool FlexGridAccessible::selectRow(int row)
{
    FlexGrid &g = *grid();
    if (row < 0 || row + 1 >= g.Rows() || g.Cols() < 2)
        return false;
    // The order matters: setRow() and setCol() collapse the selection to the current cell, so the
    // far end can be set only after both.
    g.setRow(row + 1);
    g.setCol(1);
    g.setColSel(g.Cols() - 1);
    // Moves made from code raise no signal in the grid, so the new current cell is announced here.
    announceCurrentCell(&g);
    return true;
}

bool FlexGridAccessible::selectColumn(int column)
{
    FlexGrid &g = *grid();
    if (column < 0 || column + 1 >= g.Cols() || g.Rows() < 2)
        return false;
    g.setCol(column + 1);
    g.setRow(1);
    g.setRowSel(g.Rows() - 1);
    announceCurrentCell(&g);
    return true;
}

// The selection is one block of cells: a row or a column cannot be taken
// out of it.
bool FlexGridAccessible::unselectRow(int)
{
    return false;
}

bool FlexGridAccessible::unselectColumn(int)
{
    return false;
}

// Changed data leaves the cell objects usable, as they read their text from the grid when asked.
// Other changes may move or remove cells, so the objects are dropped.
void FlexGridAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetCells();
}

// Takes grid numbers, headers included, and returns null outside the grid. A cell's object is
// reused while the counts stay the same; once they change, the next call with a position inside
// the grid deletes all earlier objects, so pointers to cells must not be kept across such a
// change.
QAccessibleInterface *FlexGridAccessible::gridCell(int row, int col) const
{
    const int rows = grid()->Rows();
    const int cols = grid()->Cols();
    if (row < 0 || col < 0 || row >= rows || col >= cols)
        return nullptr;
    // The key depends on the column count: 13 is (2, 3) with 5 columns but (2, 1) with 6. Old
    // entries would therefore answer for the wrong cells.
    if (rows != m_cellsRows || cols != m_cellsCols) {
        forgetCells();
        m_cellsRows = rows;
        m_cellsCols = cols;
    }
    const int index = row * cols + col;
    if (const auto found = m_cells.constFind(index); found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new FlexGridCellAccessible(grid(), row, col);
    // Registering hands the object to Qt, which finds it by this id and deletes it in
    // forgetCells().
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void FlexGridAccessible::forgetCells() const
{
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

// ---- one cell -------------------------------------------------------------------

FlexGridCellAccessible::FlexGridCellAccessible(FlexGrid *grid, int row, int col)
    : m_grid(grid), m_row(row), m_col(col)
{
}

// A cell object can outlast its place in the sheet, for instance after rows are removed, so
// methods that read the grid check this first.
bool FlexGridCellAccessible::isValid() const
{
    return m_grid && m_row < m_grid->Rows() && m_col < m_grid->Cols();
}

QObject *FlexGridCellAccessible::object() const
{
    // No QObject stands behind a single cell; Qt knows it by its registered id alone.
    return nullptr;
}

QWindow *FlexGridCellAccessible::window() const
{
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
}

void *FlexGridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Cells that fail isDataCell() offer no cell interface and are reached as plain children of
    // the table.
    if (type == QAccessible::TableCellInterface && isDataCell())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

QAccessibleInterface *FlexGridCellAccessible::parent() const
{
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
}

QAccessibleInterface *FlexGridCellAccessible::child(int) const
{
    return nullptr;
}

int FlexGridCellAccessible::childCount() const
{
    return 0;
}

int FlexGridCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *FlexGridCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QString FlexGridCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_grid->TextMatrix(m_row, m_col);
    case QAccessible::Value:
        return isDataCell() ? m_grid->TextMatrix(m_row, m_col) : QString();
    case QAccessible::Description:
        // Places the cell for a listener: the text of its column header, then that of its row
        // header.
        return isDataCell() ? m_grid->TextMatrix(0, m_col) + m_grid->TextMatrix(m_row, 0)
                            : QString();
    default:
        return {};
    }
}

void FlexGridCellAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Name is accepted as well as Value because both show the cell's text. Header cells and stale
    // cells are left unchanged.
    if (isValid() && isDataCell() && (t == QAccessible::Value || t == QAccessible::Name))
        m_grid->setTextMatrix(m_row, m_col, text);
}

QRect FlexGridCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect inView = m_grid->cellViewRect(m_row, m_col);
    return QRect(m_grid->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

QAccessible::Role FlexGridCellAccessible::role() const
{
    if (m_row == 0 && m_col > 0)
        return QAccessible::ColumnHeader;
    if (m_col == 0 && m_row > 0)
        return QAccessible::RowHeader;
    // Row 0 can only be the corner cell here, since the other header cells have returned above.
    return m_row == 0 ? QAccessible::Pane : QAccessible::Cell;
}

QAccessible::State FlexGridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QRect inView = m_grid->cellViewRect(m_row, m_col);
    // Invisible speaks of the whole grid, offscreen of a cell scrolled out of the viewport; a cell
    // may be offscreen in a visible grid.
    state.invisible = !m_grid->isVisible();
    state.offscreen = !m_grid->viewport()->rect().intersects(inView);
    if (isDataCell()) {
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // Follows the grid's current cell, whether or not the grid holds the keyboard focus.
        state.focused = m_row == m_grid->Row() && m_col == m_grid->Col();
        state.editable = true;
    }
    return state;
}

bool FlexGridCellAccessible::isSelected() const
{
    return isValid() && isSelectedCell(*m_grid, m_row, m_col);
}

QList<QAccessibleInterface *> FlexGridCellAccessible::columnHeaderCells() const
{
    if (!isValid())
        return {};
    // parent() needs a live grid, which isValid() has just confirmed. The header is row 0 of the
    // same column, from the same store of cells.
    return {static_cast<FlexGridAccessible *>(parent())->gridCell(0, m_col)};
}

QList<QAccessibleInterface *> FlexGridCellAccessible::rowHeaderCells() const
{
    if (!isValid())
        return {};
    return {static_cast<FlexGridAccessible *>(parent())->gridCell(m_row, 0)};
}

int FlexGridCellAccessible::columnIndex() const
{
    // Back to the table interface's numbering, the reverse of the + 1 in cellAt(): grid column 3
    // is table column 2.
    return m_col - 1;
}

int FlexGridCellAccessible::rowIndex() const
{
    return m_row - 1;
}

int FlexGridCellAccessible::columnExtent() const
{
    return 1;
}

int FlexGridCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *FlexGridCellAccessible::table() const
{
    return parent();
}
