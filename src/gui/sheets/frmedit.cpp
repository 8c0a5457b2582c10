/*
 * Turns one typed number into the width or height of the selected columns or rows. A menu slot
 * goes through openFor, which records the mode and shows the current size; cmdOK_Click then checks
 * the entry, copies the live selection into the shared SavedSelection and runs EditWidth or
 * EditHeight within a StepScope. Both edits sweep SavedSelection, not the grid's own selection.
 * m_sizeEditMode links these calls: it picks the unit that converts between the entry and twips,
 * and it goes back to None after a completed OK or a Cancel.
 */
#include "frmedit.h"

#include "core/common/numbertext.h"
#include "core/common/rounding.h"
#include "core/common/sizeunits.h"
#include "core/common/twips.h"
#include "core/sheet/linesweep.h"
#include "core/workbook/stepscope.h"
#include "flexgrid.h"
#include "gui/kit/bringtofront.h"
#include "gui/kit/controltable.h"
#include "gui/kit/globals.h"
#include "selectionsweep.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize WindowTwips(4530, 1065);

using K = ControlKind;
// The names must match those the constructor looks up. Both buttons end at 3195 + 1215 = 4410 and
// Cancel's lower edge is at 570 + 375 = 945, which leaves a margin of 120 twips inside the 4530 by
// 1065 window.
constexpr ControlDesign Design[] = {
    {.name = "lblW",
     .kind = K::Label,
     .twips = {120, 150, 1455, 255},
     .font = {"Arial", 8.25, true}},
    {.name = "txtENum", .kind = K::TextBox, .twips = {1620, 120, 1095, 335}},
    {.name = "cmdOK",
     .kind = K::CommandButton,
     .twips = {3195, 120, 1215, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&OK")},
    {.name = "cmdCancel",
     .kind = K::CommandButton,
     .twips = {3195, 570, 1215, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Cancel")},
    // Says why an entry was refused.
    {.name = "lblStatus", .kind = K::Label, .twips = {120, 540, 2955, 450}},
};

} // namespace

frmEdit::frmEdit(Globals &globals, Workbook &workbook, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_globals(globals), m_workbook(workbook)
{
    setObjectName(QStringLiteral("frmEdit"));
    setModal(false);
    setFixedSize(twipsSizeToPixels(WindowTwips.width(), WindowTwips.height()));

    const ControlTable controls(this, Design);
    m_lblW = controls.get<QLabel>("lblW");
    m_txtENum = controls.get<QLineEdit>("txtENum");
    m_lblStatus = controls.get<QLabel>("lblStatus");
    m_cmdOK = controls.get<QPushButton>("cmdOK");
    m_cmdCancel = controls.get<QPushButton>("cmdCancel");

    m_lblStatus->setWordWrap(true);
    m_lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cmdOK->setDefault(true);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmEdit::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmEdit::cmdCancel_Click);
}

void frmEdit::mnuCWidth_Click()
{
    openFor(SizeEditMode::ColumnWidth);
}

void frmEdit::mnuRHeight_Click()
{
    openFor(SizeEditMode::RowHeight);
}

void frmEdit::openFor(SizeEditMode mode)
{
    const FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet || mode == SizeEditMode::None)
        return;
    // Set only after the guard, so a command given with no active sheet leaves the earlier mode in
    // place.
    m_sizeEditMode = mode;
    const bool width = mode == SizeEditMode::ColumnWidth;
    const double units = width ? double(sheet->ColWidth(sheet->Col())) / ColWidthUnitTwips
                               : double(sheet->RowHeight(sheet->Row())) / RowHeightUnitTwips;
    // Fifteen significant digits, as a double is written for the user:
    // 600 / 96 shows as 6.25, 1000 / 30 as 33.3333333333333.
    m_txtENum->setText(QString::number(units, 'g', 15));
    setWindowTitle(width ? tr("Edit Column Width") : tr("Edit Row Height"));
    m_lblW->setText(width ? tr("Column Width") : tr("Row Height"));
    m_txtENum->setAccessibleName(m_lblW->text());
    m_lblStatus->clear();

    // A dialog left open behind the main window comes to the front again.
    bringToFront(*this);
    m_txtENum->setSelection(0, int(m_txtENum->text().size()));
    m_txtENum->setFocus();
}

void frmEdit::cmdOK_Click()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet)
        return;
    // The entry is checked before the selection is saved or a step is opened, so a refusal leaves
    // SavedSelection and the mode as they were.
    if (m_sizeEditMode == SizeEditMode::ColumnWidth && !acceptEntry(ColWidthUnitTwips))
        return;
    if (m_sizeEditMode == SizeEditMode::RowHeight && !acceptEntry(RowHeightUnitTwips))
        return;

    // The selection as it is now: the sheet can be used while the dialog is open.
    m_globals.SavedSelection = selectionOf(*sheet);
    {
        const bool width = m_sizeEditMode == SizeEditMode::ColumnWidth;
        const StepScope step(m_workbook, width ? tr("Column Width") : tr("Row Height"));
        if (width)
            EditWidth();
        else if (m_sizeEditMode == SizeEditMode::RowHeight)
            EditHeight();
    }
    // The StepScope is destroyed at the brace above, so slots on sizesApplied run after it and
    // read the mode as None.
    m_sizeEditMode = SizeEditMode::None;
    emit sizesApplied();
}

void frmEdit::cmdCancel_Click()
{
    m_sizeEditMode = SizeEditMode::None;
    // The qualified call is needed: reject() is overridden to call this method, so a plain call
    // would recurse without end.
    QDialog::reject();
}

void frmEdit::reject()
{
    cmdCancel_Click();
}

// As a public slot this can run without cmdOK_Click, so it checks the sheet and the entry itself
// and works on whatever SavedSelection last held.
void frmEdit::EditHeight()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet || !acceptEntry(RowHeightUnitTwips))
        return;
    const SelectionRect &selection = m_globals.SavedSelection;
    sweepLine(selection.Row, selection.RowSel, RowSizePasses, [this, sheet](int row) {
        sheet->setRow(row);
        if (const std::optional<int> size = enteredSize(RowHeightUnitTwips))
            sheet->setRowHeight(row, *size);
    });
}

void frmEdit::EditWidth()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet || !acceptEntry(ColWidthUnitTwips))
        return;
    const SelectionRect &selection = m_globals.SavedSelection;
    sweepLine(selection.Col, selection.ColSel, ColumnSizePasses, [this, sheet](int col) {
        sheet->setCol(col);
        if (const std::optional<int> size = enteredSize(ColWidthUnitTwips))
            sheet->setColWidth(col, *size);
    });
}

// An entry of 6.25 with a unit of 96 gives 600 twips. The empty optional is tested first, because
// *size may only be read when a value is there; 0 is accepted.
std::optional<int> frmEdit::enteredSize(int twipsPerUnit) const
{
    const std::optional<std::int32_t> size =
        toInt32(leadingNumber(m_txtENum->text()) * twipsPerUnit);
    if (!size || *size < 0 || *size > GridData::MaxSizeTwips)
        return std::nullopt;
    return *size;
}

bool frmEdit::acceptEntry(int twipsPerUnit)
{
    if (enteredSize(twipsPerUnit)) {
        m_lblStatus->clear();
        return true;
    }
    // Integer division rounds the shown limit down, so typing that limit is still accepted: a
    // maximum of 1000 twips, say, would read as 33 for a unit of 30, and 33 * 30 = 990.
    m_lblStatus->setText(
        tr("Enter a size from 0 to %1.").arg(GridData::MaxSizeTwips / twipsPerUnit));
    return false;
}

void frmEdit::placeOnScreen()
{
    const QScreen *where = screen();
    // The offset counts from the corner of the dialog's own screen, which need not be 0, 0 with
    // several monitors; without a screen it counts from 0, 0.
    const QPoint origin = where ? where->geometry().topLeft() : QPoint();
    move(origin + twipsToPixels(1000, 1000));
}

bool frmEdit::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        placeOnScreen();
    return QDialog::event(event);
}

void frmEdit::showEvent(QShowEvent *event)
{
    // Places the dialog even when it is shown without becoming active, since event() acts only on
    // activation.
    placeOnScreen();
    QDialog::showEvent(event);
}
