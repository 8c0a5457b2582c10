/*
 * Asks for a column width or row height and applies it to the selected columns or rows of the
 * active sheet. openFor() stores which of the two is being edited and shows the current size in
 * the user's units. OK checks the entry, saves the selection and runs EditWidth() or EditHeight(),
 * which read the text box again and set the size in twips. The dialog is not modal, so the active
 * sheet and its selection are looked up anew when OK is pressed.
 */
#include "frmedit.h"

#include "common/numbertext.h"
#include "common/rounding.h"
#include "common/twips.h"
#include "grid/flexgrid.h"
#include "linesweep.h"
#include "selectionsweep.h"
#include "state/globals.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRectToPixels(left, top, width, height));
}

} // namespace

frmEdit::frmEdit(Globals &globals, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      lblW(new QLabel(this)), txtENum(new QLineEdit(this)),
      cmdOK(new QPushButton(QStringLiteral("&OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("&Cancel"), this)), lblStatus(new QLabel(this)),
      m_globals(globals)
{
    setObjectName(QStringLiteral("frmEdit"));
    lblW->setObjectName(QStringLiteral("lblW"));
    txtENum->setObjectName(QStringLiteral("txtENum"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));

    // The sheet stays usable while the dialog is open, which is why cmdOK_Click() takes the
    // selection itself.
    setModal(false);
    setFixedSize(twipsSizeToPixels(4530, 1065));

    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    lblW->setFont(labelFont);

    placeTwips(lblW, 120, 150, 1455, 255);
    placeTwips(txtENum, 1620, 120, 1095, 335);
    placeTwips(lblStatus, 120, 540, 2955, 450);
    placeTwips(cmdOK, 3195, 120, 1215, 375);
    placeTwips(cmdCancel, 3195, 570, 1215, 375);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOK->setDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &frmEdit::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEdit::cmdCancel_Click);
}

void frmEdit::mnuCWidth_Click()
{
    openFor(SizeEditMode::ColumnWidth);
}

void frmEdit::mnuRHeight_Click()
{
    openFor(SizeEditMode::RowHeight);
}

// Without an active sheet nothing opens and the mode is left alone. Calling it again while the
// dialog is open switches the mode and replaces the entry with the size of the current column or
// row.
void frmEdit::openFor(SizeEditMode mode)
{
    const FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet || mode == SizeEditMode::None)
        return;
    m_sizeEditMode = mode;
    const bool width = mode == SizeEditMode::ColumnWidth;
    const double units = width ? double(sheet->ColWidth(sheet->Col())) / ColWidthUnitTwips
                               : double(sheet->RowHeight(sheet->Row())) / RowHeightUnitTwips;
    // Fifteen significant digits, as a double is written for the user:
    // 600 / 96 shows as 6.25, 1000 / 30 as 33.3333333333333.
    txtENum->setText(QString::number(units, 'g', 15));
    setWindowTitle(width ? QStringLiteral("Edit Column Width") : QStringLiteral("Edit Row Height"));
    lblW->setText(width ? QStringLiteral("Column Width") : QStringLiteral("Row Height"));
    lblStatus->clear();

    // A dialog left open behind the main window comes to the front again.
    if (isVisible())
        raise();
    show();
    activateWindow();
    // The whole entry is selected so that typing replaces it.
    txtENum->setSelection(0, int(txtENum->text().size()));
    txtENum->setFocus();
}

void frmEdit::cmdOK_Click()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet)
        return;
    // Checked before the selection is saved or any size is set: a refused entry changes neither,
    // and the mode stays so the user can correct the text and press OK again.
    if (m_sizeEditMode == SizeEditMode::ColumnWidth && !acceptEntry(ColWidthUnitTwips))
        return;
    if (m_sizeEditMode == SizeEditMode::RowHeight && !acceptEntry(RowHeightUnitTwips))
        return;

    // The selection as it is now: the sheet can be used while the dialog is open.
    m_globals.SavedSelection = selectionOf(*sheet);
    if (m_sizeEditMode == SizeEditMode::ColumnWidth)
        EditWidth();
    else if (m_sizeEditMode == SizeEditMode::RowHeight)
        EditHeight();
    // Without a mode, a further OK sets no size until openFor() chooses one again.
    m_sizeEditMode = SizeEditMode::None;
}

void frmEdit::cmdCancel_Click()
{
    m_sizeEditMode = SizeEditMode::None;
    // The base class is named on purpose: a plain reject() would come back here through the
    // override and never end.
    QDialog::reject();
}

// Qt sends Escape and the title bar's close button here, so they clear the mode just as Cancel
// does.
void frmEdit::reject()
{
    cmdCancel_Click();
}

void frmEdit::EditHeight()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet || !acceptEntry(RowHeightUnitTwips))
        return;
    const SelectionRect &selection = m_globals.SavedSelection;
    // The sweep sets the sheet's current row as it goes, so its ends come from SavedSelection and
    // not from the sheet.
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
    // Works like the row sweep, with the column unit: an entry of 6.25 at 96 twips per unit sets
    // each column to 600.
    sweepLine(selection.Col, selection.ColSel, ColumnSizePasses, [this, sheet](int col) {
        sheet->setCol(col);
        if (const std::optional<int> size = enteredSize(ColWidthUnitTwips))
            sheet->setColWidth(col, *size);
    });
}

// Converts the entry to twips, or gives nothing when the product has no 32-bit value, is negative
// or exceeds MaxSizeTwips. Zero and the maximum itself are accepted.
std::optional<int> frmEdit::enteredSize(int twipsPerUnit) const
{
    const std::optional<std::int32_t> size = toInt32(leadingNumber(txtENum->text()) * twipsPerUnit);
    if (!size || *size < 0 || *size > GridData::MaxSizeTwips)
        return std::nullopt;
    return *size;
}

bool frmEdit::acceptEntry(int twipsPerUnit)
{
    if (enteredSize(twipsPerUnit)) {
        lblStatus->clear();
        return true;
    }
    // The integer division rounds the limit shown down to whole units, so a fractional entry just
    // above it can still be accepted.
    lblStatus->setText(tr("Enter a size from 0 to %1.").arg(GridData::MaxSizeTwips / twipsPerUnit));
    return false;
}

// Puts the dialog 1000 twips right of and below the corner of its screen, or of the desktop origin
// when there is no screen.
void frmEdit::placeOnScreen()
{
    const QScreen *where = screen();
    const QPoint origin = where ? where->geometry().topLeft() : QPoint();
    move(origin + twipsToPixels(1000, 1000));
}

bool frmEdit::event(QEvent *event)
{
    // Runs at every activation, so a dialog the user has dragged away returns to its place when it
    // becomes active again.
    if (event->type() == QEvent::WindowActivate)
        placeOnScreen();
    return QDialog::event(event);
}

void frmEdit::showEvent(QShowEvent *event)
{
    placeOnScreen();
    QDialog::showEvent(event);
}
