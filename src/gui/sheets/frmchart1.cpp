#include "frmchart1.h"

#include "core/common/cellname.h"
#include "core/common/celltext.h"
#include "core/common/colors.h"
#include "core/common/twips.h"
#include "core/sheet/sheetshape.h"
#include "core/workbook/workbook.h"
#include "flexgrid.h"
#include "flexgridaccessible.h"
#include "gui/kit/accessibleinterfaces.h"
#include "gui/kit/controltable.h"
#include "gui/kit/globals.h"
#include "gui/kit/waitpanel.h"
#include "sheetwindowhost.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize WindowTwips(11880, 6780);
constexpr int GridMarginTwips = 120;

using K = ControlKind;
// The tab control fills the window and each grid its page; the design size
// is where it starts.
constexpr ControlDesign TabDesign[] = {
    {.name = "TabSheet", .kind = K::Custom, .twips = {0, 0, 11775, 6495}},
};
// The wait panel and the progress bar lie on the page of the first tab.
constexpr ControlDesign FirstPageDesign[] = {
    {.name = "cmdSav", .kind = K::CommandButton, .twips = {2760, 2280, 5535, 1095}},
    {.name = "Bar", .kind = K::Custom, .twips = {3960, 3000, 3255, 255}},
};
// The floating cell editor, above the tabs.
constexpr ControlDesign EditorDesign[] = {
    {.name = "txtCell", .kind = K::TextBox, .twips = {2040, 5760, 1695, 285}},
};

} // namespace

frmChart1::frmChart1(Globals &globals, Workbook &workbook, SheetWindowHost &host, QWidget *parent)
    : QWidget(parent), m_globals(globals), m_workbook(&workbook), m_host(host)
{
    workbook.setStepPlaces(this);
    setObjectName("frmChart1");
    resize(twipsSizeToPixels(WindowTwips.width(), WindowTwips.height()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabSheet = ControlTable(this, TabDesign, [](const ControlDesign &, QWidget *window) {
                     return new QTabWidget(window);
                 }).get<QTabWidget>("TabSheet");
    layout->addWidget(m_tabSheet);
    const int margin = twipsToPixels(GridMarginTwips);
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const QString name = tr("Sheet%1").arg(s);
        // To assistive technology a page tab named as its tab, holding the
        // sheet's table (and the wait panel only while it is shown).
        auto *page = new QWidget(m_tabSheet);
        AccessibleInterfaces::setAccessibleRole(page, QAccessible::PageTab);
        page->setAccessibleName(name);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(margin, margin, margin, margin);
        auto *grid = new FlexGrid(page);
        pageLayout->addWidget(grid);
        grid->setObjectName(QStringLiteral("Sheet%1").arg(s));
        grid->setAccessibleName(name);
        grid->setModel(workbook.sheet(s));
        grid->setGridFont(QString::fromLatin1(DefaultCellFontName), DefaultCellFontSize);
        grid->setRows(SheetRows);
        grid->setCols(SheetCols);
        m_sheets[std::size_t(s)] = grid;
        m_tabSheet->addTab(page, name);

        connect(grid, &FlexGrid::SelChange, this, [this, grid] { Sheet_SelChange(grid); });
        connect(grid, &FlexGrid::EnterCell, this, [this, grid] { Sheet_EnterCell(grid); });
        connect(grid, &FlexGrid::Click, this, [this, grid] { Sheet_Click(grid); });
    }
    // A tab brought to the front by any means switches the sheet as a click
    // does; a click on the tab already in front switches it too.
    connect(m_tabSheet, &QTabWidget::currentChanged, this, &frmChart1::TabSheet_Click);
    connect(m_tabSheet, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tab == m_tabSheet->currentIndex())
            TabSheet_Click(tab);
    });

    // Both are opaque, so repainting them at every step of a long run never
    // repaints the grid under them.
    const ControlTable onFirstPage(
        m_tabSheet->widget(0), FirstPageDesign,
        [](const ControlDesign &, QWidget *page) { return new StepProgressBar(page); });
    m_cmdSav = onFirstPage.get<QPushButton>("cmdSav");
    m_bar = onFirstPage.get<StepProgressBar>("Bar");
    m_cmdSav->setFocusPolicy(Qt::NoFocus);
    m_cmdSav->setAutoFillBackground(true);
    QFont waitFont = m_cmdSav->font();
    waitFont.setBold(true);
    m_cmdSav->setFont(waitFont);
    m_cmdSav->hide();
    m_bar->setRange(0, SheetRows);
    m_bar->setTextVisible(false);
    m_bar->hide();

    m_txtCell = ControlTable(this, EditorDesign).get<QLineEdit>("txtCell");
    m_txtCell->setFrame(false);
    m_txtCell->hide(); // shown over the current cell once the editor is armed
    m_txtCell->installEventFilter(this);
    connect(m_txtCell, &QLineEdit::textChanged, this, &frmChart1::txtCell_Change);

    for (int s = FirstSheet; s <= LastSheet; ++s) {
        auto *grid = m_sheets[std::size_t(s)];
        auto follow = [this, grid] {
            if (grid == m_globals.ActiveSheet && m_txtCell->isVisible())
                placeEditor();
        };
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    }
}

frmChart1::~frmChart1()
{
    if (m_workbook)
        m_workbook->setStepPlaces(nullptr);
}

FlexGrid *frmChart1::sheet(int number) const
{
    return isSheetNumber(number) ? m_sheets[std::size_t(number)] : nullptr;
}

int frmChart1::sheetNumber(const FlexGrid *grid) const
{
    for (int s = FirstSheet; s <= LastSheet; ++s)
        if (m_sheets[std::size_t(s)] == grid)
            return s;
    return 0;
}

FlexGrid *frmChart1::frontSheet() const
{
    return sheet(m_tabSheet->currentIndex() + 1);
}

void frmChart1::formatHeaders(FlexGrid &grid)
{
    for (int r = 1; r < SheetRows; ++r) {
        grid.setRow(r);
        grid.setCol(0);
        grid.setCellAlignment(AlignCenterCenter);
        grid.setCellFontBold(true);
    }
    for (int c = 1; c < SheetCols; ++c) {
        grid.setRow(0);
        grid.setCol(c);
        grid.setCellFontBold(true);
        grid.setCellAlignment(AlignCenterCenter);
    }
    grid.setColWidth(0, HeaderColWidthTwips);
    grid.setRowHeight(1, GridData::DefaultRowHeight);
    for (int c = 1; c < SheetCols; ++c)
        grid.setTextMatrix(0, c, columnName(c));
    for (int r = 1; r < SheetRows; ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

void frmChart1::initializeSheet(FlexGrid &grid)
{
    setProgress(0);
    for (int r = 1; r < SheetRows; ++r) {
        for (int c = 1; c < SheetCols; ++c) {
            setProgress(r);
            grid.setRow(r);
            grid.setCol(c);
            grid.setCellBackColor(White);
        }
    }
    grid.setRow(1);
    grid.setCol(1);
}

void frmChart1::InitializeSheets()
{
    m_globals.ActiveSheet = sheet(1);
    m_globals.CellEditArmed = false;
    for (int s = FirstSheet; s <= LastSheet; ++s)
        formatHeaders(*sheet(s));

    const QString caption = tr("Please wait.....while Sheet%1 is being initialized.");
    WaitPanel wait(*this, caption.arg(LastSheet));
    show();
    wait.showProgress(0);
    for (int s = LastSheet; s >= FirstSheet; --s) {
        wait.setCaption(caption.arg(s));
        m_globals.ActiveSheet = sheet(s);
        initializeSheet(*sheet(s));
    }
}

void frmChart1::showWait(const QString &caption)
{
    // Each caption is painted once.
    if (m_cmdSav->isVisible() && m_cmdSav->text() == caption)
        return;
    m_cmdSav->setText(caption);
    if (m_cmdSav->isHidden()) {
        m_cmdSav->show();
        // The progress bar lies inside the panel's rectangle and stays above it.
        m_cmdSav->raise();
        m_bar->raise();
    }
    m_cmdSav->repaint();
    // The bar's first step under a new caption shows the caption's start.
    m_bar->paintNextStep();
}

void frmChart1::hideWait()
{
    m_cmdSav->hide();
}

void frmChart1::showProgress(int value)
{
    if (m_bar->isHidden()) {
        m_bar->show();
        m_bar->raise();
    }
    setProgress(value);
}

void frmChart1::setProgress(int value)
{
    m_bar->showStep(value);
}

void frmChart1::hideProgress()
{
    m_bar->hide();
}

void frmChart1::styleEditorLike(const FlexGrid &grid)
{
    m_txtCell->setFont(grid.currentCellFont());

    QPalette palette = m_txtCell->palette();
    const std::int32_t fore = grid.CellForeColor();
    const std::int32_t back = grid.CellBackColor();
    palette.setColor(QPalette::Text,
                     fore == 0 ? FlexGrid::defaultForeColor(false) : colorFromBgr(fore));
    palette.setColor(QPalette::Base,
                     back == 0 ? FlexGrid::defaultBackColor(false) : colorFromBgr(back));
    m_txtCell->setPalette(palette);

    Qt::Alignment horizontal = Qt::AlignLeft;
    switch (alignmentGroup(grid.CellAlignment())) {
    case AlignmentGroup::Center:
        horizontal = Qt::AlignHCenter;
        break;
    case AlignmentGroup::Right:
        horizontal = Qt::AlignRight;
        break;
    case AlignmentGroup::Left:
    case AlignmentGroup::General:
        break;
    }
    m_txtCell->setAlignment(horizontal | Qt::AlignVCenter);
}

void frmChart1::EnterCells()
{
    FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    showCurrentCell(*grid);
    // Without arming only the editor's font follows the cell.
    const QFont cell = grid->currentCellFont();
    QFont font = m_txtCell->font();
    font.setFamily(cell.family());
    font.setPointSizeF(cell.pointSizeF());
    m_txtCell->setFont(font);
    if (!m_globals.CellEditArmed) {
        FlexGridAccessible::announceCurrentCell(grid);
        return;
    }

    styleEditorLike(*grid);
    startEntry();
    showInEditor(grid->Text());
    placeEditor();
    m_editorCell = {grid, grid->Row(), grid->Col()};
    m_host.editLine()->setText(grid->Text());
    m_txtCell->setAccessibleName(tr("Cell %1").arg(cellReference(*grid).trimmed()));
    m_txtCell->setFocus();
    // The keyboard is in the editor over the cell; assistive technology
    // hears of the cell itself.
    FlexGridAccessible::announceCurrentCell(grid);
}

void frmChart1::showCurrentCell(const FlexGrid &grid)
{
    m_host.setCellReference(cellReference(grid));
    m_host.Fonts();
    m_host.CheckFont();
}

void frmChart1::followCurrentCell()
{
    m_globals.ActiveSheet = frontSheet();
    EnterCells();
}

void frmChart1::placeEditor()
{
    FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid || !m_globals.CellEditArmed)
        return;
    if (!grid->isVisible()) {
        m_txtCell->hide();
        return;
    }
    // A cell scrolled out of view leaves the editor without size but with
    // the keyboard, so typing still reaches the current cell.
    const QRect interior = grid->currentCellInterior();
    m_txtCell->setGeometry(interior.isEmpty()
                               ? QRect()
                               : QRect(grid->mapTo(this, interior.topLeft()), interior.size()));
    m_txtCell->show();
    m_txtCell->raise();
}

void frmChart1::showInEditor(const QString &text)
{
    m_txtCell->setText(text);
    // Until the user edits it, the text shows from its start, as the cell
    // shows it; the caret at the end would scroll a long text to its tail.
    m_txtCell->setCursorPosition(0);
}

void frmChart1::cellChangedByEditLine()
{
    const FlexGrid *grid = m_globals.ActiveSheet;
    // The editor covers the cell it stands over: it shows that cell's new
    // text, and no other cell's.
    const EditorCell current{grid, grid ? grid->Row() : 0, grid ? grid->Col() : 0};
    if (grid && m_txtCell->isVisible() && current == m_editorCell &&
        m_txtCell->text() != grid->Text())
        showInEditor(grid->Text());
}

StepPlace frmChart1::currentPlace() const
{
    const FlexGrid *grid = frontSheet();
    if (!grid)
        return {};
    return {sheetNumber(grid), {grid->Row(), grid->Col(), grid->RowSel(), grid->ColSel()}};
}

void frmChart1::showPlace(const StepPlace &place)
{
    FlexGrid *grid = sheet(place.Sheet);
    if (!grid)
        return;
    m_tabSheet->setCurrentIndex(place.Sheet - 1);
    m_globals.ActiveSheet = grid;
    grid->setRow(place.Selection.Row);
    grid->setCol(place.Selection.Col);
    grid->setRowSel(place.Selection.RowSel);
    grid->setColSel(place.Selection.ColSel);
}

void frmChart1::startEntry()
{
    // Whatever the editor held before belongs to the entry that ends here.
    if (m_workbook)
        m_workbook->endEntry();
    m_entryMode = EntryMode::Enter;
    m_entryTyped = false;
    m_textBeforeEntry = m_globals.ActiveSheet ? m_globals.ActiveSheet->Text() : QString();
}

void frmChart1::startEditMode(int caretPosition)
{
    m_entryMode = EntryMode::Edit;
    m_entryTyped = true; // the text is kept, not replaced
    m_txtCell->deselect();
    m_txtCell->setCursorPosition(caretPosition);
}

QString frmChart1::cellReference(const FlexGrid &grid)
{
    return QString(13, u' ') + grid.TextMatrix(0, grid.Col()) + grid.TextMatrix(grid.Row(), 0);
}

void frmChart1::CheckAlign()
{
    FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    m_host.pressAlignmentButton(alignmentGroup(grid->CellAlignment()));
    m_host.setCellReference(cellReference(*grid));
}

void frmChart1::TabSheet_Click(int tab)
{
    if (tab < 0 || tab > 2)
        return;
    m_globals.ActiveSheet = sheet(tab + 1);
    m_txtCell->hide();
    m_host.showChartOf(tab + 1);
    // The keyboard goes to the current cell of the sheet now in front.
    EnterCells();
}

void frmChart1::Sheet_SelChange(FlexGrid *grid)
{
    m_globals.ActiveSheet = grid;
    m_host.Fonts();
}

void frmChart1::Sheet_EnterCell(FlexGrid *grid)
{
    // The user entered a cell of this grid: it is the sheet acted on, even
    // when Save or Open left ActiveSheet on another one, so the editor never
    // carries one sheet's text into another.
    m_globals.ActiveSheet = grid;
    EnterCells();
    m_host.editLine()->setText(m_globals.ActiveSheet->Text());
    m_globals.FontSizeBoxActive = false;
}

void frmChart1::Sheet_Click(FlexGrid *grid)
{
    // A click always acts on the grid clicked, even when no selection
    // change made it the active sheet first.
    m_globals.ActiveSheet = grid;
    EnterCells();
    m_globals.FontSizeBoxActive = false;
    CheckAlign();
    m_host.CheckFont();
}

void frmChart1::txtCell_Change(const QString &text)
{
    if (!isCellText(text)) {
        m_txtCell->setText(asCellText(text)); // comes back here as a cell's text
        return;
    }
    FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    if (grid->Text() != text) {
        if (m_workbook)
            m_workbook->beginEntry();
        grid->setText(text);
    }
    // The same text written back would put the edit line's caret at its end.
    if (m_host.editLine()->text() != grid->Text())
        m_host.editLine()->setText(grid->Text());
}

bool frmChart1::editorKeyPress(QKeyEvent *key)
{
    const int code = key->key();
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    if (code == Qt::Key_Escape) {
        cancelEntry();
        return true;
    }
    if (code == Qt::Key_F2 && !control) {
        startEditMode(int(m_txtCell->text().size()));
        return true;
    }
    if (control && (code == Qt::Key_PageDown || code == Qt::Key_PageUp)) {
        switchTab(code == Qt::Key_PageDown ? 1 : -1);
        return true;
    }
    if (moveFromEditor(code, modifiers))
        return true;
    // An Alt key that opened no menu (Alt+E, when Edit is Alt+D) types
    // nothing: it would replace what the cell holds.
    if ((modifiers & Qt::AltModifier) && !control && !key->text().isEmpty())
        return true;
    if (m_entryMode == EntryMode::Enter && !m_entryTyped) {
        // The first key of an entry replaces what the cell held.
        const bool erase = code == Qt::Key_Backspace || code == Qt::Key_Delete;
        const bool types = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
        if (erase || types) {
            m_entryTyped = true;
            m_txtCell->clear();
            return erase;
        }
    }
    return false;
}

void frmChart1::cancelEntry()
{
    const QString before = m_textBeforeEntry;
    // Text typed in the edit line is not in the editor, so the cell is given
    // its text back directly as well as through the editor. An entry ended
    // already is taken back as an entry of its own.
    if (FlexGrid *grid = m_globals.ActiveSheet; grid && grid->Text() != before) {
        if (m_workbook)
            m_workbook->beginEntry();
        grid->setText(before);
    }
    showInEditor(before);
    m_host.editLine()->setText(before);
    startEntry();
    m_txtCell->setFocus();
}

void frmChart1::switchTab(int step)
{
    const int tab = std::clamp(m_tabSheet->currentIndex() + step, 0, m_tabSheet->count() - 1);
    m_tabSheet->setCurrentIndex(tab);
}

bool frmChart1::moveFromEditor(int key, Qt::KeyboardModifiers modifiers)
{
    // The editor stands over the sheet in front.
    FlexGrid *grid = frontSheet();
    if (!grid)
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    // Selecting keys keep Shift (extend) and Ctrl (to the edge of the data).
    const Qt::KeyboardModifiers kept = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    int gridKey = 0;
    Qt::KeyboardModifiers gridModifiers = Qt::NoModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        gridKey = shift ? Qt::Key_Up : Qt::Key_Down;
        break;
    case Qt::Key_Tab:
        gridKey = Qt::Key_Right;
        break;
    case Qt::Key_Backtab:
        gridKey = Qt::Key_Left;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        gridKey = key;
        gridModifiers = kept;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // In Edit mode these move the caret in the text.
        if (m_entryMode == EntryMode::Edit)
            return false;
        gridKey = key;
        gridModifiers = kept;
        break;
    default:
        return false;
    }
    // The move is the grid's own keyboard move, with its notifications; it
    // ends the entry even where the sheet's edge leaves the cell in place.
    QKeyEvent press(QEvent::KeyPress, gridKey, gridModifiers);
    QApplication::sendEvent(grid, &press);
    startEntry();
    return true;
}

bool frmChart1::editorMouse(QMouseEvent *mouse)
{
    FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid || m_entryMode == EntryMode::Edit)
        return false;
    const QPoint at = mouse->position().toPoint();
    // In Enter mode the editor is the current cell to the mouse: a press
    // there starts selecting cells, as on any other cell.
    auto forward = [this, grid, mouse] {
        const QPoint global = m_txtCell->mapToGlobal(mouse->position().toPoint());
        QMouseEvent forwarded(mouse->type(), grid->viewport()->mapFromGlobal(global), global,
                              mouse->button(), mouse->buttons(), mouse->modifiers(),
                              mouse->pointingDevice());
        QApplication::sendEvent(grid->viewport(), &forwarded);
    };
    switch (mouse->type()) {
    case QEvent::MouseButtonDblClick:
        startEditMode(m_txtCell->cursorPositionAt(at));
        return true;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_editorPressed = true;
        m_pressOnSingleCell = grid->RowSel() == grid->Row() && grid->ColSel() == grid->Col();
        forward();
        return true;
    case QEvent::MouseMove:
        if (!m_editorPressed)
            return false;
        forward();
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_editorPressed || mouse->button() != Qt::LeftButton)
            return false;
        m_editorPressed = false;
        forward();
        // A click on the current cell alone puts the caret where it was; a
        // click that collapsed a selection, or a drag, only selects.
        const bool single = grid->RowSel() == grid->Row() && grid->ColSel() == grid->Col();
        if (m_pressOnSingleCell && single && m_txtCell->rect().contains(at))
            startEditMode(m_txtCell->cursorPositionAt(at));
        return true;
    }
    default:
        return false;
    }
}

bool frmChart1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtCell) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (editorKeyPress(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (editorMouse(static_cast<QMouseEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
