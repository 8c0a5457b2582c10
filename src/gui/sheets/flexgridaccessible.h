#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <functional>

class FlexGrid;
struct SheetChange;

// The grid as assistive technology sees it: a table of the data cells, with
// the header row's texts as the column headers and the header column's texts
// as the row headers. Its children are all cells of the grid row by row,
// headers included; the current cell is the focused child and the selection
// the selected cells.
class FlexGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FlexGridAccessible(FlexGrid *grid);
    ~FlexGridAccessible() override;

    // Makes the grid's interfaces the ones Qt hands out; done once for the
    // program by the first grid.
    static void install();
    // The grids' events go to the platform's assistive technology while one
    // listens; a listener set here hears them instead, also on a platform
    // without any (offscreen). An empty one gives them back to the platform.
    using Listener = std::function<void(QAccessibleEvent *)>;
    static void setListener(Listener listener);
    // Tells assistive technology that the current cell is the focus now.
    static void announceCurrentCell(FlexGrid *grid);
    // Tells assistive technology which cells the change of the sheet shown
    // touched, or that the whole table changed.
    static void announceChange(FlexGrid *grid, const SheetChange &change);

    FlexGrid *grid() const;

    // QAccessibleInterface
    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The interface of the grid cell (row, col), headers included; null
    // outside the grid.
    QAccessibleInterface *gridCell(int row, int col) const;

private:
    // Forgets the cells' interfaces, as after a change of the sheet's shape.
    void forgetCells() const;

    // Interfaces handed out, by the grid cell's child index, valid for the
    // shape they were made for.
    mutable QHash<int, QAccessible::Id> m_cells;
    mutable int m_cellsRows = 0;
    mutable int m_cellsCols = 0;
};

// One cell of the grid. A data cell is a table cell named by its text, with
// its reference ("B3") as its description; a cell of the header row or
// column is a column or row header named by its header text.
class FlexGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FlexGridCellAccessible(FlexGrid *grid, int row, int col);

    int gridRow() const { return m_row; }
    int gridCol() const { return m_col; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

private:
    bool isDataCell() const { return m_row > 0 && m_col > 0; }

    QPointer<FlexGrid> m_grid;
    int m_row;
    int m_col;
};
