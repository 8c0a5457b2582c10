/*
 * Builds the print dialog from a control table and turns its check marks into a print request. The
 * constructor fills the list and only then connects it, so later changes of a check mark pass
 * through lstSheet_ItemCheck(), which turns "All" into marks on the three sheets. OK emits
 * printRequested() without passing the choice along; the receiver reads it back through
 * checkedSheets(). Hiding keeps the list as it is, so the marks are still there at the next show.
 */
#include "frmprint.h"

#include "core/common/twips.h"
#include "gui/kit/controltable.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr QSize WindowTwips(4395, 1425);
constexpr QPoint ActivatedAtTwips(1800, 1700);
// The row of "All" in the list. It is also the number of sheet rows before it, so a loop that
// stops below it covers rows 0 to 2.
constexpr int AllItem = 3;

using K = ControlKind;
constexpr ControlDesign Design[] = {
    {.name = "fraSheet", .kind = K::Frame, .twips = {120, 60, 2655, 1260}},
    {.name = "lstSheet",
     .kind = K::ListBox,
     .twips = {120, 240, 2415, 900},
     .container = "fraSheet"},
    {.name = "cmdOK",
     .kind = K::CommandButton,
     .twips = {2940, 150, 1335, 435},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&OK")},
    {.name = "cmdCancel",
     .kind = K::CommandButton,
     .twips = {2940, 720, 1335, 435},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Cancel")},
};

} // namespace

frmPrint::frmPrint(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(tr("Print Data"));
    setModal(false);
    setFixedSize(twipsSizeToPixels(WindowTwips.width(), WindowTwips.height()));

    const ControlTable controls(this, Design);
    m_fraSheet = controls.get<QGroupBox>("fraSheet");
    m_lstSheet = controls.get<QListWidget>("lstSheet");
    m_cmdOK = controls.get<QPushButton>("cmdOK");
    m_cmdCancel = controls.get<QPushButton>("cmdCancel");
    // The frame has no caption to name the list by.
    m_lstSheet->setAccessibleName(tr("Sheets to print"));

    for (const QString &text :
         {tr("Sheet%1").arg(1), tr("Sheet%1").arg(2), tr("Sheet%1").arg(3), tr("All")}) {
        // Passing the list as parent appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(text, m_lstSheet);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_cmdOK->setDefault(true);

    connect(m_lstSheet, &QListWidget::itemChanged, this, &frmPrint::lstSheet_ItemCheck);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmPrint::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
}

std::array<bool, 4> frmPrint::checkedSheets() const
{
    std::array<bool, 4> checked{};
    // Sheet s stands in row s - 1. With "Sheet1" and "Sheet3" checked the result is {false, true,
    // false, true}.
    for (int s = 1; s <= 3; ++s)
        checked[std::size_t(s)] = m_lstSheet->item(s - 1)->checkState() == Qt::Checked;
    return checked;
}

void frmPrint::lstSheet_ItemCheck(QListWidgetItem *item)
{
    // The changes made here raise the same notification; they are not a
    // user's change of "All".
    if (m_checkingAll || m_lstSheet->row(item) != AllItem || item->checkState() != Qt::Checked)
        return;
    m_checkingAll = true;
    for (int i = 0; i < AllItem; ++i)
        m_lstSheet->item(i)->setCheckState(Qt::Checked);
    // "All" works like a button: cleared again, it can be ticked another time after the user has
    // unchecked single sheets.
    item->setCheckState(Qt::Unchecked);
    m_checkingAll = false;
}

void frmPrint::cmdCancel_Click()
{
    hide();
}

void frmPrint::cmdOK_Click()
{
    // Hidden before the signal, because a directly connected slot runs inside the emit and may
    // open dialogs of its own.
    hide();
    emit printRequested();
}

void frmPrint::reject() {}

void frmPrint::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    move(twipsToPixels(ActivatedAtTwips.x(), ActivatedAtTwips.y()));
    QGuiApplication::restoreOverrideCursor();
}
