#include "flexgrid.h"

#include "flexgridaccessible.h"

#include "core/common/colors.h"
#include "core/common/contrast.h"
#include "core/common/numbertext.h"
#include "core/common/textcut.h"
#include "core/common/twips.h"
#include "core/sheet/cellfont.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Grid lines are drawn on the right and bottom pixel of every cell.
constexpr int GridLinePixels = 1;
// Width of the frame drawn just inside the current cell's grid lines.
constexpr int CurrentFramePixels = 2;
const QColor DataGridLineColor(192, 192, 192);
const QColor FixedGridLineColor(128, 128, 128);
// Background of the part of the viewport no cell covers.
const QColor EmptyAreaColor(128, 128, 128);
// Share of the highlight colour mixed into the background of selected cells.
constexpr double SelectionTint = 0.35;
// Text keeps this many pixels off the left and right cell border.
constexpr int TextMargin = 2;

QColor mixed(const QColor &base, const QColor &tint, double share)
{
    auto channel = [share](int a, int b) {
        return int(std::lround(a * (1.0 - share) + b * share));
    };
    return QColor(channel(base.red(), tint.red()), channel(base.green(), tint.green()),
                  channel(base.blue(), tint.blue()));
}

Qt::Alignment qtAlignment(std::int16_t code, const QString &text)
{
    switch (code) {
    case AlignLeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case AlignLeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case AlignLeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case AlignCenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case AlignCenterCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case AlignCenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case AlignRightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case AlignRightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case AlignRightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    default: // general: numbers to the right, texts to the left
        return (wholeNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// A right-aligned text too wide for its cell shows its start, as a
// left-aligned one does: a long number shows its leading digits.
Qt::Alignment shownAlignment(Qt::Alignment alignment, const QString &text, const QFont &font,
                             int width)
{
    if (!(alignment & Qt::AlignRight) || !isWiderThan(text, font, nullptr, width))
        return alignment;
    return (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}

// Index of the row (or column) whose span [edges[i], edges[i+1]) holds pos;
// edges are ascending. Zero-sized spans are never hit. -1 when pos lies
// outside all spans.
int spanAt(const std::vector<int> &edges, int pos)
{
    if (edges.size() < 2 || pos < edges.front() || pos >= edges.back())
        return -1;
    const auto it = std::upper_bound(edges.begin(), edges.end(), pos);
    return int(it - edges.begin()) - 1;
}

// The edge of the data along one line of cells, as Ctrl+arrow finds it: from a
// filled cell with a filled neighbour, the last cell of that run; otherwise
// the next filled cell, or the last cell in that direction when none is.
// step(i) gives the neighbour of i (i itself at the end of the line).
template <typename Step, typename Filled> int dataEdge(int from, Step step, Filled filled)
{
    int next = step(from);
    if (next == from)
        return from;
    if (filled(from) && filled(next)) {
        for (int after = step(next); after != next && filled(after); after = step(next))
            next = after;
    } else {
        for (int after = step(next); !filled(next) && after != next; after = step(next))
            next = after;
    }
    return next;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    FlexGridAccessible::install();
    connect(m_model, &SheetModel::changed, this, &FlexGrid::sheetChanged);
    // A plain one-pixel border, so that cell positions do not depend on the style.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The grid shows and hides its scroll bars itself, as soon as it sets
    // their ranges (see updateScrollBars()); the scroll area would do it
    // again later, after the cells are painted, and paint the bars twice.
    for (const QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
        disconnect(bar, &QScrollBar::rangeChanged, this, nullptr);
    sheetChanged({{}, true});
}

// ---- counts and the current cell ------------------------------------------

int FlexGrid::Rows() const
{
    return sheet().rows();
}

void FlexGrid::setRows(int rows)
{
    if (rows < 0)
        return;
    m_model->resize(rows, sheet().cols());
}

int FlexGrid::Cols() const
{
    return sheet().cols();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        return;
    m_model->resize(sheet().rows(), cols);
}

int FlexGrid::Row() const
{
    return m_row;
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= sheet().rows())
        return;
    m_row = row;
    m_rowSel = row;
    m_colSel = m_col;
    changed();
}

int FlexGrid::Col() const
{
    return m_col;
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= sheet().cols())
        return;
    m_col = col;
    m_colSel = col;
    m_rowSel = m_row;
    changed();
}

int FlexGrid::RowSel() const
{
    return m_rowSel;
}

void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= sheet().rows())
        return;
    m_rowSel = row;
    changed();
}

int FlexGrid::ColSel() const
{
    return m_colSel;
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= sheet().cols())
        return;
    m_colSel = col;
    changed();
}

// ---- texts and formats ------------------------------------------------------

QString FlexGrid::Text() const
{
    return current().text;
}

void FlexGrid::setText(const QString &text)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::text, text);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    return sheet().contains(row, col) ? sheet().cell(row, col).text : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (!sheet().contains(row, col))
        return;
    m_model->setCellField(row, col, &GridCell::text, text);
}

std::int16_t FlexGrid::CellAlignment() const
{
    return current().alignment;
}

void FlexGrid::setCellAlignment(std::int16_t code)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::alignment, code);
}

std::int32_t FlexGrid::CellBackColor() const
{
    return current().backColor;
}

void FlexGrid::setCellBackColor(std::int32_t bgr)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::backColor, bgr);
}

std::int32_t FlexGrid::CellForeColor() const
{
    return current().foreColor;
}

void FlexGrid::setCellForeColor(std::int32_t bgr)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::foreColor, bgr);
}

QString FlexGrid::CellFontName() const
{
    return current().fontName;
}

void FlexGrid::setCellFontName(const QString &name)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::fontName, name);
}

float FlexGrid::CellFontSize() const
{
    return current().fontSize;
}

void FlexGrid::setCellFontSize(float points)
{
    // A font needs a positive size; anything else is refused.
    if (!hasCurrent() || !(points > 0.0f) || !std::isfinite(points))
        return;
    m_model->setCellField(m_row, m_col, &GridCell::fontSize, points);
}

bool FlexGrid::CellFontBold() const
{
    return current().bold;
}

void FlexGrid::setCellFontBold(bool bold)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::bold, bold);
}

bool FlexGrid::CellFontItalic() const
{
    return current().italic;
}

void FlexGrid::setCellFontItalic(bool italic)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::italic, italic);
}

bool FlexGrid::CellFontUnderline() const
{
    return current().underline;
}

void FlexGrid::setCellFontUnderline(bool underline)
{
    if (!hasCurrent())
        return;
    m_model->setCellField(m_row, m_col, &GridCell::underline, underline);
}

QImage FlexGrid::CellPicture() const
{
    return current().picture;
}

void FlexGrid::setCellPicture(const QImage &picture)
{
    if (!hasCurrent())
        return;
    m_model->setCellPicture(m_row, m_col, picture);
}

// ---- places and sizes -------------------------------------------------------

int FlexGrid::CellLeft() const
{
    if (!hasCurrent())
        return 0;
    return pixelsToTwips(viewport()->geometry().left() + cellRect(m_row, m_col).left());
}

int FlexGrid::CellTop() const
{
    if (!hasCurrent())
        return 0;
    return pixelsToTwips(viewport()->geometry().top() + cellRect(m_row, m_col).top());
}

int FlexGrid::CellWidth() const
{
    if (!hasCurrent())
        return 0;
    ensureLayout();
    return pixelsToTwips(colPixels(m_col));
}

int FlexGrid::CellHeight() const
{
    if (!hasCurrent())
        return 0;
    ensureLayout();
    return pixelsToTwips(rowPixels(m_row));
}

QRect FlexGrid::currentCellInterior() const
{
    if (!hasCurrent())
        return {};
    ensureLayout();
    const QRect cell = cellRect(m_row, m_col);
    const QRect interior(cell.left() + CurrentFramePixels, cell.top() + CurrentFramePixels,
                         cell.width() - GridLinePixels - 2 * CurrentFramePixels,
                         cell.height() - GridLinePixels - 2 * CurrentFramePixels);
    // Data cells scroll under the fixed header row and column.
    const bool fixedRow = m_row == 0;
    const bool fixedCol = m_col == 0;
    const QRect view = viewport()->rect().adjusted(fixedCol ? 0 : fixedWidth(),
                                                   fixedRow ? 0 : fixedHeight(), 0, 0);
    const QRect shown = interior.intersected(view);
    if (shown.width() < 1 || shown.height() < 1)
        return {};
    return shown.translated(viewport()->geometry().topLeft());
}

int FlexGrid::ColWidth(int col) const
{
    return col >= 0 && col < sheet().cols() ? sheet().colWidth(col) : 0;
}

void FlexGrid::setColWidth(int col, int twips)
{
    // Negative sizes are refused; 0 hides the column.
    m_model->setColWidth(col, twips);
}

int FlexGrid::RowHeight(int row) const
{
    return row >= 0 && row < sheet().rows() ? sheet().rowHeight(row) : 0;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    // Negative sizes are refused; 0 hides the row.
    m_model->setRowHeight(row, twips);
}

// ---- block text and sorting -------------------------------------------------

QString FlexGrid::Clip() const
{
    return sheet().clipText(m_row, m_col, m_rowSel, m_colSel);
}

void FlexGrid::setClip(const QString &block)
{
    m_model->setClipText({m_row, m_col, m_rowSel, m_colSel}, block);
}

void FlexGrid::setSort(int order)
{
    if (order != int(SortOrder::GenericAscending) && order != int(SortOrder::GenericDescending))
        return;
    m_model->sortRows({m_row, m_col, m_rowSel, m_colSel}, SortOrder(order));
}

// ---- grid font, position, repaint, store -------------------------------------

QString FlexGrid::FontName() const
{
    return sheet().defaultFontName();
}

float FlexGrid::FontSize() const
{
    return sheet().defaultFontSize();
}

void FlexGrid::setGridFont(const QString &name, float points)
{
    if (!(points > 0.0f) || !std::isfinite(points))
        points = sheet().defaultFontSize();
    m_model->setDefaultFont(name, points);
}

int FlexGrid::Left() const
{
    return pixelsToTwips(x());
}

int FlexGrid::Top() const
{
    return pixelsToTwips(y());
}

void FlexGrid::Refresh()
{
    if (m_scrollBarsPending)
        updateScrollBars();
    viewport()->repaint();
}

const GridData &FlexGrid::data() const
{
    return sheet();
}

void FlexGrid::setData(const GridData &data)
{
    m_model->setData(data);
}

SheetModel *FlexGrid::model() const
{
    return m_model;
}

void FlexGrid::setModel(SheetModel *model)
{
    if (!model)
        model = &m_ownSheet;
    if (model == m_model)
        return;
    disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    connect(m_model, &SheetModel::changed, this, &FlexGrid::sheetChanged);
    if (m_model != &m_ownSheet)
        connect(m_model, &QObject::destroyed, this, [this] { setModel(nullptr); });
    sheetChanged({{}, true});
}

QColor FlexGrid::defaultBackColor(bool fixedCell)
{
    return fixedCell ? QGuiApplication::palette().color(QPalette::Button) : QColor(Qt::white);
}

QColor FlexGrid::defaultForeColor(bool fixedCell)
{
    // The headers take their colours from the desktop's palette, light or
    // dark, and keep a readable text on their background whatever it is.
    if (fixedCell)
        return readableTextColor(defaultBackColor(true),
                                 QGuiApplication::palette().color(QPalette::ButtonText));
    return QColor(Qt::black);
}

// ---- internals ---------------------------------------------------------------

const GridCell &FlexGrid::current() const
{
    static const GridCell none;
    return hasCurrent() ? sheet().cell(m_row, m_col) : none;
}

void FlexGrid::changed()
{
    // The repaint is scheduled from the event loop, not now: a widget that
    // repaints itself at once (a progress bar does at every new value) paints
    // every region then pending in the window, and would take the grid along
    // at every step of a sweep.
    if (m_repaintPending)
        return;
    m_repaintPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_repaintPending = false;
            viewport()->update();
        },
        Qt::QueuedConnection);
}

void FlexGrid::sheetChanged(const SheetChange &change)
{
    if (change.Sizes) {
        clampCursor();
        m_layoutDirty = true;
        scheduleScrollBarUpdate();
    }
    changed();
    FlexGridAccessible::announceChange(this, change);
}

void FlexGrid::clampCursor()
{
    auto clampTo = [](int value, int count) {
        return std::clamp(value, 0, std::max(count - 1, 0));
    };
    m_row = clampTo(m_row, sheet().rows());
    m_rowSel = clampTo(m_rowSel, sheet().rows());
    m_col = clampTo(m_col, sheet().cols());
    m_colSel = clampTo(m_colSel, sheet().cols());
}

void FlexGrid::ensureLayout() const
{
    if (!m_layoutDirty)
        return;
    const int cols = sheet().cols();
    const int rows = sheet().rows();
    m_colX.assign(std::size_t(cols) + 1, 0);
    for (int c = 0; c < cols; ++c)
        m_colX[std::size_t(c) + 1] =
            m_colX[std::size_t(c)] + std::max(twipsToPixels(sheet().colWidth(c)), 0);
    m_rowY.assign(std::size_t(rows) + 1, 0);
    for (int r = 0; r < rows; ++r)
        m_rowY[std::size_t(r) + 1] =
            m_rowY[std::size_t(r)] + std::max(twipsToPixels(sheet().rowHeight(r)), 0);
    m_layoutDirty = false;
}

int FlexGrid::fixedWidth() const
{
    ensureLayout();
    return sheet().cols() > 0 ? colPixels(0) : 0;
}

int FlexGrid::fixedHeight() const
{
    ensureLayout();
    return sheet().rows() > 0 ? rowPixels(0) : 0;
}

// The scroll bars count whole cells: value v shows row (column) 1 + v first
// after the fixed header.
int FlexGrid::firstScrollCol() const
{
    return std::clamp(1 + horizontalScrollBar()->value(), 1, std::max(sheet().cols() - 1, 1));
}

int FlexGrid::firstScrollRow() const
{
    return std::clamp(1 + verticalScrollBar()->value(), 1, std::max(sheet().rows() - 1, 1));
}

QRect FlexGrid::cellRect(int row, int col) const
{
    ensureLayout();
    int x = m_colX[std::size_t(col)];
    int y = m_rowY[std::size_t(row)];
    if (col >= 1)
        x -= m_colX[std::size_t(firstScrollCol())] - m_colX[1];
    if (row >= 1)
        y -= m_rowY[std::size_t(firstScrollRow())] - m_rowY[1];
    return QRect(x, y, colPixels(col), rowPixels(row));
}

QRect FlexGrid::cellViewRect(int row, int col) const
{
    if (!sheet().contains(row, col))
        return {};
    return cellRect(row, col);
}

std::pair<int, int> FlexGrid::cellAtPoint(const QPoint &inViewport) const
{
    const int row = rowAt(inViewport.y(), false);
    const int col = colAt(inViewport.x(), false);
    if (row < 0 || col < 0)
        return {-1, -1};
    return {row, col};
}

// Row under the viewport y coordinate, -1 when none. With clampToData the
// answer is always a data row (1..rows-1, when there is one): positions
// above, below or on the header give the nearest data row in view.
int FlexGrid::rowAt(int y, bool clampToData) const
{
    ensureLayout();
    const int rows = sheet().rows();
    const int fixed = fixedHeight();
    if (!clampToData) {
        if (rows == 0 || y < 0)
            return -1;
        if (y < fixed)
            return 0;
    }
    if (rows < 2)
        return -1;
    const int offset = m_rowY[std::size_t(firstScrollRow())] - m_rowY[1];
    const int unscrolled = std::max(y, fixed) + offset;
    const int row = spanAt(m_rowY, unscrolled);
    if (!clampToData || row >= 1)
        return row;
    if (unscrolled >= m_rowY.back())
        return stepRow(rows, -1) == rows ? rows - 1 : stepRow(rows, -1);
    return firstScrollRow();
}

int FlexGrid::colAt(int x, bool clampToData) const
{
    ensureLayout();
    const int cols = sheet().cols();
    const int fixed = fixedWidth();
    if (!clampToData) {
        if (cols == 0 || x < 0)
            return -1;
        if (x < fixed)
            return 0;
    }
    if (cols < 2)
        return -1;
    const int offset = m_colX[std::size_t(firstScrollCol())] - m_colX[1];
    const int unscrolled = std::max(x, fixed) + offset;
    const int col = spanAt(m_colX, unscrolled);
    if (!clampToData || col >= 1)
        return col;
    if (unscrolled >= m_colX.back())
        return stepCol(cols, -1) == cols ? cols - 1 : stepCol(cols, -1);
    return firstScrollCol();
}

void FlexGrid::scheduleScrollBarUpdate()
{
    if (m_scrollBarsPending)
        return;
    m_scrollBarsPending = true;
    // Counts and sizes often change many times in a row (a size sweep); the
    // scroll bars follow once, when control returns to the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_scrollBarsPending)
                updateScrollBars();
        },
        Qt::QueuedConnection);
}

void FlexGrid::updateScrollBars()
{
    if (m_updatingScrollBars)
        return;
    m_updatingScrollBars = true;
    m_scrollBarsPending = false;
    ensureLayout();

    // The largest first row (column) that still leaves no room unused below
    // (to the right of) the last one.
    auto configure = [](QScrollBar *bar, const std::vector<int> &edges, int count, int fixed,
                        int extent) {
        const int available = std::max(extent - fixed, 0);
        int maximum = 0;
        int page = 1;
        if (count > 1) {
            const int end = edges[std::size_t(count)];
            while (maximum < count - 2 && end - edges[std::size_t(1 + maximum)] > available)
                ++maximum;
            int shown = 0;
            while (1 + shown < count && edges[std::size_t(2 + shown)] - edges[1] <= available)
                ++shown;
            page = std::max(shown, 1);
        }
        bar->setRange(0, maximum);
        bar->setPageStep(page);
        bar->setSingleStep(1);
    };
    // A bar the new ranges show or hide takes room from the cells or gives
    // it back, and the ranges are set again for the room left. The bars are
    // shown or hidden at once, so that the cells are painted once, in the
    // room they end up with.
    QScrollBar *const bars[] = {horizontalScrollBar(), verticalScrollBar()};
    const bool shownBefore[] = {bars[0]->isVisible(), bars[1]->isVisible()};
    for (int round = 0; round < 3; ++round) {
        const QSize room = viewport()->size();
        configure(verticalScrollBar(), m_rowY, sheet().rows(), fixedHeight(), room.height());
        configure(horizontalScrollBar(), m_colX, sheet().cols(), fixedWidth(), room.width());
        QEvent layOut(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &layOut);
        if (viewport()->size() == room)
            break;
    }
    // A bar shown asks for the layout just made once more, later.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    // A bar shown, and the box round it, also ask for a paint later, which
    // comes after the paint that shows them with the cells and paints them
    // again: they are painted with the cells only.
    for (int i = 0; i < 2; ++i) {
        if (shownBefore[i] || !bars[i]->isVisible())
            continue;
        for (QWidget *shown : {static_cast<QWidget *>(bars[i]), bars[i]->parentWidget()}) {
            QCoreApplication::removePostedEvents(shown, QEvent::UpdateLater);
            shown->update();
        }
    }

    m_updatingScrollBars = false;
    viewport()->update();
}

void FlexGrid::ensureCellVisible(int row, int col)
{
    if (m_scrollBarsPending)
        updateScrollBars();
    ensureLayout();
    auto reveal = [](QScrollBar *bar, const std::vector<int> &edges, int index, int fixed,
                     int extent) {
        if (index < 1)
            return;
        const int available = std::max(extent - fixed, 0);
        int value = bar->value();
        if (index < 1 + value) {
            value = index - 1;
        } else {
            while (value < bar->maximum() && value + 1 < index &&
                   edges[std::size_t(index) + 1] - edges[std::size_t(1 + value)] > available)
                ++value;
        }
        bar->setValue(value);
    };
    reveal(verticalScrollBar(), m_rowY, row, fixedHeight(), viewport()->height());
    reveal(horizontalScrollBar(), m_colX, col, fixedWidth(), viewport()->width());
}

int FlexGrid::rowsPerPage() const
{
    return std::max(verticalScrollBar()->pageStep(), 1);
}

// The data row (column) `steps` visible rows away from `from`, skipping rows of
// height 0 and stopping at the last visible one in that direction.
int FlexGrid::stepRow(int from, int steps) const
{
    const int direction = steps < 0 ? -1 : 1;
    int result = from;
    for (int r = from + direction, left = std::abs(steps); left > 0 && r >= 1 && r < sheet().rows();
         r += direction) {
        if (sheet().rowHeight(r) > 0) {
            result = r;
            --left;
        }
    }
    return result;
}

int FlexGrid::stepCol(int from, int steps) const
{
    const int direction = steps < 0 ? -1 : 1;
    int result = from;
    for (int c = from + direction, left = std::abs(steps); left > 0 && c >= 1 && c < sheet().cols();
         c += direction) {
        if (sheet().colWidth(c) > 0) {
            result = c;
            --left;
        }
    }
    return result;
}

int FlexGrid::edgeRow(int row, int col, int direction) const
{
    return dataEdge(
        row, [this, direction](int r) { return stepRow(r, direction); },
        [this, col](int r) { return !sheet().cell(r, col).text.isEmpty(); });
}

int FlexGrid::edgeCol(int row, int col, int direction) const
{
    return dataEdge(
        col, [this, direction](int c) { return stepCol(c, direction); },
        [this, row](int c) { return !sheet().cell(row, c).text.isEmpty(); });
}

void FlexGrid::userSelect(int row, int col, int rowSel, int colSel, bool alwaysSelChange)
{
    const bool cellChanged = row != m_row || col != m_col;
    const bool selectionChanged = cellChanged || rowSel != m_rowSel || colSel != m_colSel;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    changed();
    if (cellChanged && hasFocus())
        FlexGridAccessible::announceCurrentCell(this);
    if (cellChanged)
        emit EnterCell();
    if (selectionChanged || alwaysSelChange)
        emit SelChange();
}

// ---- painting ---------------------------------------------------------------

QFont FlexGrid::fontOf(const GridCell &cell) const
{
    return cellFont(cell, sheet().defaultFontName(), sheet().defaultFontSize(), logicalDpiY());
}

QFont FlexGrid::currentCellFont() const
{
    return hasCurrent() ? fontOf(current()) : fontOf(GridCell{});
}

void FlexGrid::paintCell(QPainter &painter, int row, int col, const QRect &rect) const
{
    const GridCell &cell = sheet().cell(row, col);
    const bool fixed = row == 0 || col == 0;
    const bool isCurrent = row == m_row && col == m_col;
    const bool selected = !fixed && row >= std::min(m_row, m_rowSel) &&
                          row <= std::max(m_row, m_rowSel) && col >= std::min(m_col, m_colSel) &&
                          col <= std::max(m_col, m_colSel);

    QColor background =
        cell.backColor == 0 ? defaultBackColor(fixed) : colorFromBgr(cell.backColor);
    if (selected && !isCurrent)
        background = mixed(background, palette().color(QPalette::Highlight), SelectionTint);
    painter.fillRect(rect, background);

    // The grid line takes the last pixel column and row of the cell.
    const QRect inner(rect.left(), rect.top(), std::max(rect.width() - GridLinePixels, 0),
                      std::max(rect.height() - GridLinePixels, 0));
    // Filled as one-pixel rectangles, which cost less than lines drawn with a pen.
    const QColor &line = fixed ? FixedGridLineColor : DataGridLineColor;
    painter.fillRect(QRect(rect.right(), rect.top(), GridLinePixels, rect.height()), line);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), GridLinePixels), line);

    const QRect content = inner.adjusted(TextMargin, 0, -TextMargin, 0);
    if (!cell.picture.isNull() && !inner.isEmpty()) {
        QSize size = cell.picture.size();
        if (size.width() > inner.width() || size.height() > inner.height())
            size.scale(inner.size(), Qt::KeepAspectRatio);
        const QRect target = QStyle::alignedRect(
            Qt::LeftToRight, qtAlignment(cell.alignment, cell.text), size, inner);
        painter.drawImage(target, cell.picture);
    }
    if (!cell.text.isEmpty() && !content.isEmpty()) {
        ShownText &shown =
            m_shownTexts[std::size_t(row) * std::size_t(sheet().cols()) + std::size_t(col)];
        const QString &face = cell.fontName.isEmpty() ? sheet().defaultFontName() : cell.fontName;
        const float size = cell.fontSize > 0.0f ? cell.fontSize : sheet().defaultFontSize();
        const int dpi = logicalDpiY();
        if (!shown.isFrom(cell, face, size, content.width(), dpi)) {
            const QFont font = fontOf(cell);
            const Qt::Alignment alignment = qtAlignment(cell.alignment, cell.text);
            const CellTextLayout::Key key{
                cell.text, font, int(shownAlignment(alignment, cell.text, font, content.width())),
                content.size()};
            shown = {shown.layout && shown.layout->holds(key) ? shown.layout : textLayout(key),
                     cell.text,
                     face,
                     size,
                     cell.alignment,
                     cell.bold,
                     cell.italic,
                     cell.underline,
                     content.width(),
                     dpi};
        }
        painter.setPen(cell.foreColor == 0 ? defaultForeColor(fixed)
                                           : colorFromBgr(cell.foreColor));
        shown.layout->paint(painter, content);
    }
    if (isCurrent && !fixed && inner.width() > CurrentFramePixels &&
        inner.height() > CurrentFramePixels) {
        QPen pen{QColor(Qt::black)};
        pen.setWidth(CurrentFramePixels);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(inner).adjusted(1, 1, -1, -1));
    }
}

std::shared_ptr<const CellTextLayout> FlexGrid::textLayout(const CellTextLayout::Key &key) const
{
    if (const auto found = m_layoutsByKey.constFind(key); found != m_layoutsByKey.cend())
        return *found;
    if (m_layoutsByKey.size() >= qsizetype(m_shownTexts.size()) * TextLayoutsPerCell)
        m_layoutsByKey.removeIf([](const auto &entry) { return entry.value().use_count() == 1; });
    auto layout = std::make_shared<CellTextLayout>();
    layout->prepare(key);
    m_layoutsByKey.insert(key, layout);
    return layout;
}

void FlexGrid::paintEvent(QPaintEvent *event)
{
    ensureLayout();
    QPainter painter(viewport());
    const QRect view = viewport()->rect();
    const QRegion damaged = event->region();
    const int rows = sheet().rows();
    const int cols = sheet().cols();
    if (rows == 0 || cols == 0) {
        painter.fillRect(view, EmptyAreaColor);
        return;
    }
    const std::size_t cells = std::size_t(rows) * std::size_t(cols);
    if (m_shownTexts.size() != cells)
        m_shownTexts.assign(cells, {});

    const int fixedW = fixedWidth();
    const int fixedH = fixedHeight();
    const int firstRow = firstScrollRow();
    const int firstCol = firstScrollCol();
    int lastRow = firstRow - 1;
    while (lastRow + 1 < rows && cellRect(lastRow + 1, 0).top() < view.height())
        ++lastRow;
    int lastCol = firstCol - 1;
    while (lastCol + 1 < cols && cellRect(0, lastCol + 1).left() < view.width())
        ++lastCol;

    // The viewport beyond the last row and column.
    const int cellsRight = cellRect(0, std::max(lastCol, 0)).right() + 1;
    const int cellsBottom = cellRect(std::max(lastRow, 0), 0).bottom() + 1;
    painter.fillRect(QRect(cellsRight, 0, view.width() - cellsRight, view.height()),
                     EmptyAreaColor);
    painter.fillRect(QRect(0, cellsBottom, cellsRight, view.height() - cellsBottom),
                     EmptyAreaColor);

    // Only the cells the damaged region touches are drawn (and so laid out).
    auto paintBlock = [&](const QRect &clip, int r0, int r1, int c0, int c1) {
        const QRegion area = damaged.intersected(clip);
        if (area.isEmpty())
            return;
        const QRect bounds = area.boundingRect();
        painter.setClipRegion(area);
        for (int r = r0; r <= r1; ++r) {
            if (rowPixels(r) == 0)
                continue;
            for (int c = c0; c <= c1; ++c) {
                if (colPixels(c) == 0)
                    continue;
                const QRect rect = cellRect(r, c);
                if (rect.intersects(bounds) && area.intersects(rect))
                    paintCell(painter, r, c, rect);
            }
        }
    };
    paintBlock(QRect(fixedW, fixedH, view.width() - fixedW, view.height() - fixedH), firstRow,
               lastRow, firstCol, lastCol);
    paintBlock(QRect(fixedW, 0, view.width() - fixedW, fixedH), 0, 0, firstCol, lastCol);
    paintBlock(QRect(0, fixedH, fixedW, view.height() - fixedH), firstRow, lastRow, 0, 0);
    paintBlock(QRect(0, 0, fixedW, fixedH), 0, 0, 0, 0);
}

// ---- user input ---------------------------------------------------------------

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (m_scrollBarsPending)
        updateScrollBars();
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y(), false);
    const int col = colAt(pos.x(), false);
    const int rows = sheet().rows();
    const int cols = sheet().cols();
    m_drag = DragMode::None;
    m_click.cancel();
    if (row < 0 || col < 0 || rows < 2 || cols < 2)
        return;
    m_click.press(*event);

    if (row >= 1 && col >= 1) {
        m_drag = DragMode::Cells;
        // Shift+click extends the selection from the current cell, as
        // Shift+arrow keys do; a drag that goes on keeps extending it.
        if (event->modifiers() & Qt::ShiftModifier && m_row >= 1 && m_col >= 1)
            userSelect(m_row, m_col, row, col, true);
        else
            userSelect(row, col, row, col, true);
    } else if (row == 0 && col >= 1) {
        m_drag = DragMode::Columns;
        userSelect(1, col, rows - 1, col, true);
    } else if (col == 0 && row >= 1) {
        m_drag = DragMode::Rows;
        userSelect(row, 1, row, cols - 1, true);
    } else {
        m_drag = DragMode::All;
        userSelect(1, 1, rows - 1, cols - 1, true);
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == DragMode::None || m_drag == DragMode::All) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QRect view = viewport()->rect();
    // Dragging past an edge of the view scrolls one cell per move.
    if (m_drag != DragMode::Columns) {
        if (pos.y() >= view.height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
        else if (pos.y() < fixedHeight())
            verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    }
    if (m_drag != DragMode::Rows) {
        if (pos.x() >= view.width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 1);
        else if (pos.x() < fixedWidth())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
    }

    int rowSel = m_rowSel;
    int colSel = m_colSel;
    if (m_drag != DragMode::Columns)
        rowSel = rowAt(pos.y(), true);
    if (m_drag != DragMode::Rows)
        colSel = colAt(pos.x(), true);
    if (rowSel < 1 || colSel < 1)
        return;
    userSelect(m_row, m_col, rowSel, colSel, false);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_drag = DragMode::None;
    if (m_click.release(*event, viewport()->rect()))
        emit Click();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    FlexGridAccessible::announceCurrentCell(this);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    const int rows = sheet().rows();
    const int cols = sheet().cols();
    if (rows < 2 || cols < 2) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Keys move the far corner when extending, the current cell otherwise;
    // both start from a data cell even when code left a header cell current.
    int row = std::clamp(extend ? m_rowSel : m_row, 1, rows - 1);
    int col = std::clamp(extend ? m_colSel : m_col, 1, cols - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        row = control ? edgeRow(row, col, -1) : stepRow(row, -1);
        break;
    case Qt::Key_Down:
        row = control ? edgeRow(row, col, 1) : stepRow(row, 1);
        break;
    case Qt::Key_Left:
        col = control ? edgeCol(row, col, -1) : stepCol(col, -1);
        break;
    case Qt::Key_Right:
        col = control ? edgeCol(row, col, 1) : stepCol(col, 1);
        break;
    case Qt::Key_PageUp:
        row = stepRow(row, -rowsPerPage());
        break;
    case Qt::Key_PageDown:
        row = stepRow(row, rowsPerPage());
        break;
    case Qt::Key_Home:
        col = stepCol(0, 1);
        if (control)
            row = stepRow(0, 1);
        break;
    case Qt::Key_End:
        col = stepCol(cols, -1);
        if (control)
            row = stepRow(rows, -1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // A grid whose data rows or columns are all hidden has nowhere to go.
    if (row >= rows || col >= cols || row < 1 || col < 1) {
        event->accept();
        return;
    }
    if (extend)
        userSelect(m_row, m_col, row, col, false);
    else
        userSelect(row, col, row, col, false);
    ensureCellVisible(row, col);
    event->accept();
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::scrollContentsBy(int, int)
{
    // Positions are derived from the scroll bar values; just draw again.
    viewport()->update();
}
