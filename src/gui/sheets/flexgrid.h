#pragma once

#include "core/sheet/celltextlayout.h"
#include "core/sheet/griddata.h"
#include "core/sheet/sheetmodel.h"
#include "gui/kit/pressreleaseclick.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

// The grid control of the sheets and of the chart wizard: a grid of cells
// with one fixed header row and one fixed header column that stay in view
// when the grid scrolls, a current cell and a rectangular selection, per-cell
// formats and block text.
//
// Every Cell... property acts on the current cell only. Setting Row or Col
// from code makes that cell current and collapses the selection to it;
// setting RowSel or ColSel afterwards extends the selection in either
// direction. Values outside the grid are ignored. Moves made by the program
// raise no notification; the user's mouse and keys raise Click, SelChange
// and EnterCell. Positions and sizes are twips.
//
// Changing cells only schedules a repaint, and only once control is back in
// the event loop, so a sweep over many cells costs one repaint even while a
// progress bar or a wait message repaints itself at every step. A paint draws
// only the cells in the damaged region and keeps each cell's text laid out
// until it changes.
class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);

    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);

    QString Text() const;
    void setText(const QString &text);
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    std::int16_t CellAlignment() const;
    void setCellAlignment(std::int16_t code);
    std::int32_t CellBackColor() const;
    void setCellBackColor(std::int32_t bgr);
    std::int32_t CellForeColor() const;
    void setCellForeColor(std::int32_t bgr);
    QString CellFontName() const;
    void setCellFontName(const QString &name);
    float CellFontSize() const;
    void setCellFontSize(float points);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    bool CellFontItalic() const;
    void setCellFontItalic(bool italic);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool underline);
    QImage CellPicture() const;
    void setCellPicture(const QImage &picture);
    // The font the current cell is drawn with (see cellFont()), for the
    // cell editor over it.
    QFont currentCellFont() const;

    // Place of the current cell relative to the grid's own top-left corner,
    // as it is shown now (scrolling included).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // The current cell inside its grid line and the frame drawn round the
    // current cell, in pixels of the grid widget and cut to the part in view:
    // an editor placed there covers the cell and leaves the frame in sight.
    // Empty when the cell is out of view or too small to hold anything.
    QRect currentCellInterior() const;
    // A cell's rectangle in pixels of the viewport as it is shown now,
    // scrolling included, and the cell (row, col) shown at a point of the
    // viewport, {-1, -1} where there is none.
    QRect cellViewRect(int row, int col) const;
    std::pair<int, int> cellAtPoint(const QPoint &inViewport) const;

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Block text of the selection; setting it fills the selection from its
    // upper-left cell.
    QString Clip() const;
    void setClip(const QString &block);

    // 1 generic ascending, 2 generic descending: sorts rows Row..RowSel by
    // columns Col..ColSel. Other values do nothing.
    void setSort(int order);

    // The grid's default font (Font.Name, Font.Size), taken by new cells.
    QString FontName() const;
    float FontSize() const;
    void setGridFont(const QString &name, float points);

    // Position and size of the grid in its parent, twips.
    int Left() const;
    int Top() const;

    // Repaints now.
    void Refresh();

    // The whole sheet shown, for saving, opening and comparing sheets.
    // Setting it replaces the sheet's cells and keeps the current cell where
    // it is when that cell still exists.
    const GridData &data() const;
    void setData(const GridData &data);
    // The sheet the grid shows and edits; a grid made without one shows a
    // sheet of its own. The grid keeps only the current cell, the selection,
    // the scroll position and its layout. Null gives the grid its own sheet
    // back; so does the destruction of the sheet shown.
    SheetModel *model() const;
    void setModel(SheetModel *model);

    // The colours a cell colour of 0 stands for.
    static QColor defaultBackColor(bool fixedCell);
    static QColor defaultForeColor(bool fixedCell);

signals:
    void Click();
    void SelChange();
    void EnterCell();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // What a mouse press started and a drag extends.
    enum class DragMode { None, Cells, Columns, Rows, All };

    const GridData &sheet() const { return m_model->data(); }
    const GridCell &current() const;
    bool hasCurrent() const { return sheet().contains(m_row, m_col); }
    // Schedules a repaint.
    void changed();
    // The sheet shown changed: repaints, and lays the cells out anew when
    // counts or sizes changed.
    void sheetChanged(const SheetChange &change);
    void clampCursor();

    // Pixel layout, rebuilt lazily after a change of counts or sizes.
    void ensureLayout() const;
    int colPixels(int col) const { return m_colX[std::size_t(col) + 1] - m_colX[std::size_t(col)]; }
    int rowPixels(int row) const { return m_rowY[std::size_t(row) + 1] - m_rowY[std::size_t(row)]; }
    int fixedWidth() const;
    int fixedHeight() const;
    int firstScrollCol() const;
    int firstScrollRow() const;
    // Cell rectangle in viewport pixels as drawn with the current scrolling.
    QRect cellRect(int row, int col) const;
    int rowAt(int y, bool clampToData) const;
    int colAt(int x, bool clampToData) const;

    void updateScrollBars();
    void scheduleScrollBarUpdate();
    void ensureCellVisible(int row, int col);
    int rowsPerPage() const;
    int stepRow(int from, int steps) const;
    int stepCol(int from, int steps) const;
    // Where Ctrl+arrow goes from (row, col) up or down (left or right),
    // direction -1 or +1.
    int edgeRow(int row, int col, int direction) const;
    int edgeCol(int row, int col, int direction) const;

    void paintCell(QPainter &painter, int row, int col, const QRect &rect) const;
    QFont fontOf(const GridCell &cell) const;

    // Makes (row, col) current with the selection's far corner at
    // (rowSel, colSel) and raises EnterCell / SelChange as the user caused it.
    void userSelect(int row, int col, int rowSel, int colSel, bool alwaysSelChange);

    // The sheet shown: a sheet of the workbook, or the grid's own for a grid
    // that shows no workbook sheet.
    // The grid's own sheet, shown while no other is given.
    SheetModel m_ownSheet;
    SheetModel *m_model = &m_ownSheet;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;

    mutable bool m_layoutDirty = true;
    mutable std::vector<int> m_colX; // left pixel of each column, unscrolled; cols()+1 entries
    mutable std::vector<int> m_rowY; // top pixel of each row, unscrolled; rows()+1 entries
    // The laid-out texts, shared by every cell that shows the same text the
    // same way: a sort, an undo or a redo moves texts between cells and
    // finds them laid out already. Texts no cell shows any more are kept
    // until there are TextLayoutsPerCell times as many as cells.
    static constexpr int TextLayoutsPerCell = 3;
    std::shared_ptr<const CellTextLayout> textLayout(const CellTextLayout::Key &key) const;
    // A cell's laid-out text and what it was laid out from: while the cell's
    // text, face, size, style and alignment and the width of its text area
    // stay, a paint takes the layout without working out font and alignment.
    struct ShownText {
        std::shared_ptr<const CellTextLayout> layout;
        QString text;
        QString fontName; // the face drawn: the cell's or the grid's default
        float fontSize = 0;
        std::int16_t alignment = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int width = 0;
        int dpi = 0;

        bool isFrom(const GridCell &cell, const QString &face, float size, int areaWidth,
                    int logicalDpi) const
        {
            return layout && width == areaWidth && dpi == logicalDpi && size == fontSize &&
                   cell.alignment == alignment && cell.bold == bold && cell.italic == italic &&
                   cell.underline == underline && face == fontName && cell.text == text;
        }
    };
    mutable std::vector<ShownText> m_shownTexts; // row by row
    mutable QHash<CellTextLayout::Key, std::shared_ptr<const CellTextLayout>> m_layoutsByKey;
    bool m_repaintPending = false;
    bool m_scrollBarsPending = false;
    bool m_updatingScrollBars = false;
    DragMode m_drag = DragMode::None;
    PressReleaseClick m_click; // a press on a cell and its release in the view
};
