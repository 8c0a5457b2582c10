#include "colorpalette.h"

#include "colorswatch.h"
#include "frme.h"
#include "gui/kit/globals.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/selectionsweep.h"

#include "core/common/colors.h"
#include "core/common/twips.h"
#include "core/workbook/stepscope.h"
#include "gui/kit/controltable.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <vector>

const PaletteDesign BackColorPaletteDesign = {
    .windowName = "frmBackColor",
    .widthTwips = 3165,
    .heightTwips = 2925,
    .leftTwips = 5750,
    .topTwips = 1350,
    .heading = QT_TRANSLATE_NOOP("ControlDesign", "BackRound"),
    .boxName = "picBox",
    .swatchName = "picColor",
    .swatch19 = 0x00C0C0C0,
    .swatch21 = 0x00404040,
    .editButtonName = "cmdCol",
    .editButtonTopTwips = 2400,
    .editButtonWidthTwips = 3086,
    .setCellColor = &FlexGrid::setCellBackColor,
    .editingFlag = &Globals::EditingBackPalette,
    .editorFramesFirstSwatch = true,
    .stepName = QT_TRANSLATE_NOOP("ColorPalette", "Back Color"),
};

const PaletteDesign ForeColorPaletteDesign = {
    .windowName = "frmForeColor",
    .widthTwips = 3165,
    .heightTwips = 3045,
    .leftTwips = 6250,
    .topTwips = 1350,
    .heading = QT_TRANSLATE_NOOP("ControlDesign", "ForeColor"),
    .boxName = "picBox1",
    .swatchName = "picColor1",
    // Swatch 19 has no colour of its own: it keeps the box's default colour,
    // the system button face, and a click applies that reference.
    .swatch19 = ButtonFaceColorRef,
    .swatch21 = 0x00000000,
    .editButtonName = "cmdEdt",
    .editButtonTopTwips = 2520,
    .editButtonWidthTwips = 3060,
    .setCellColor = &FlexGrid::setCellForeColor,
    .editingFlag = &Globals::EditingForePalette,
    .editorFramesFirstSwatch = false,
    .stepName = QT_TRANSLATE_NOOP("ColorPalette", "Fore Color"),
};

namespace {

// Start colours of both palettes; swatches 19 and 21 come from the design.
constexpr std::array<std::int32_t, SwatchGrid::Count> StartColors = {
    0x000000FF, 0x000080FF, 0x0080C0FF, 0x0000C0C0, 0x003FE2DA, 0x0000FFFF, 0x004F7E43, 0x0000C000,
    0x0000FF00, 0x00C00000, 0x00FF0000, 0x00FF8080, 0x00AF9E07, 0x00FFFF00, 0x00F369BC, 0x00C000C0,
    0x00FF00FF, 0x00FFC0FF, 0x00808080, 0,          0x00FFFFFF, 0,
};

constexpr int TimerIntervalMs = 10;
// The tick on which the palette hides: the eighth, about 80 ms after the click.
constexpr std::int16_t LastTick = 7;

constexpr int HeadingLeftTwips = 1080;
constexpr int HeadingTopTwips = 60;
constexpr int EditButtonHeightTwips = 405;

// The controls of a palette: the swatch panel filling the window above the
// editor button, its heading "lblHeading", the 22 swatches on it and the
// button.
std::vector<ControlDesign> controlsOf(const PaletteDesign &design)
{
    using K = ControlKind;
    std::vector<ControlDesign> rows;
    rows.push_back({.name = design.boxName,
                    .kind = K::Panel,
                    .twips = {0, 0, design.widthTwips, design.editButtonTopTwips}});
    rows.push_back({.name = "lblHeading",
                    .kind = K::Label,
                    .twips = {HeadingLeftTwips, HeadingTopTwips, 0, 0},
                    .caption = design.heading,
                    .container = design.boxName,
                    .font = {"Times New Roman", 9, true}});
    for (int i = 0; i < SwatchGrid::Count; ++i)
        rows.push_back({.name = design.swatchName,
                        .kind = K::Custom,
                        .twips = SwatchGrid::rectTwips(i, SwatchGrid::PaletteFirstTop),
                        .index = i,
                        .container = design.boxName});
    rows.push_back(
        {.name = design.editButtonName,
         .kind = K::CommandButton,
         .twips = {(design.widthTwips - design.editButtonWidthTwips) / 2, design.editButtonTopTwips,
                   design.editButtonWidthTwips, EditButtonHeightTwips},
         .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Edit Colors"),
         .font = {"Arial", 9.75, true}});
    return rows;
}

} // namespace

ColorPalette::ColorPalette(const PaletteDesign &design, Globals &globals, Workbook &workbook,
                           frmE &editor, QLineEdit *txtCell, ColorPalette *hiddenOnEdit,
                           QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_design(design), m_globals(globals),
      m_workbook(workbook), m_editor(editor), m_txtCell(txtCell), m_hiddenOnEdit(hiddenOnEdit)
{
    setObjectName(QString::fromLatin1(design.windowName));
    setFixedSize(twipsSizeToPixels(design.widthTwips, design.heightTwips));
    move(twipsToPixels(design.leftTwips, design.topTwips));

    m_colors = StartColors;
    m_colors[19] = design.swatch19;
    m_colors[21] = design.swatch21;

    const ControlTable controls(this, controlsOf(design), [](const ControlDesign &, QWidget *box) {
        return new ColorSwatch(box);
    });
    m_box = controls.get<QFrame>(design.boxName);
    m_heading = controls.get<QLabel>("lblHeading");
    for (int i = 0; i < SwatchGrid::Count; ++i) {
        ColorSwatch *swatch = controls.get<ColorSwatch>(design.swatchName, i);
        // The keyboard picks a colour too: Tab reaches the swatches, the
        // arrow keys move among them, Space or Enter applies one.
        swatch->setKeyboardPick(QAccessible::Button);
        swatch->setColor(m_colors[i]);
        connect(swatch, &ColorSwatch::clicked, this, [this, i] { clickSwatch(i); });
        m_swatches[i] = swatch;
        nameSwatch(i);
    }
    m_editButton = controls.get<QPushButton>(design.editButtonName);
    connect(m_editButton, &QPushButton::clicked, this, &ColorPalette::editColors);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(TimerIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ColorPalette::Timer1_Timer);
}

std::int32_t ColorPalette::swatchColor(int index) const
{
    return SwatchGrid::validIndex(index) ? m_colors[index] : 0;
}

void ColorPalette::setSwatchColor(int index, std::int32_t bgr)
{
    if (!SwatchGrid::validIndex(index))
        return;
    m_colors[index] = bgr;
    m_swatches[index]->setColor(bgr);
    nameSwatch(index);
}

void ColorPalette::nameSwatch(int index)
{
    const QColor color = colorFromBgr(m_colors[index]);
    m_swatches[index]->setAccessibleName(tr("Colour %1: red %2, green %3, blue %4")
                                             .arg(index + 1)
                                             .arg(color.red())
                                             .arg(color.green())
                                             .arg(color.blue()));
}

ColorSwatch *ColorPalette::swatch(int index) const
{
    return SwatchGrid::validIndex(index) ? m_swatches[index] : nullptr;
}

void ColorPalette::clickSwatch(int index)
{
    if (!SwatchGrid::validIndex(index))
        return;
    if (FlexGrid *sheet = m_globals.ActiveSheet) {
        const StepScope step(m_workbook, tr(m_design.stepName));
        // The anchor goes into the command's own values; only the far corner
        // is written to SavedSelection. Its anchor stays the one the toolbar
        // click that opened the palette saved.
        const SelectionRect now = selectionOf(*sheet);
        m_globals.SavedSelection.RowSel = now.RowSel;
        m_globals.SavedSelection.ColSel = now.ColSel;
        const SelectionRect swept{now.Row, now.Col, m_globals.SavedSelection.RowSel,
                                  m_globals.SavedSelection.ColSel};

        const std::int32_t color = m_colors[index];
        const auto setCellColor = m_design.setCellColor;
        SweepSelection(*sheet, swept,
                       [color, setCellColor](FlexGrid &grid) { (grid.*setCellColor)(color); });

        // The saved selection is put back twice: first with the text of the
        // last swept cell, then by ReSelect, which leaves the cell editor
        // with the text of the saved anchor cell.
        ReSelect(*sheet, m_globals.SavedSelection, m_txtCell);
        ReSelect(*sheet, m_globals.SavedSelection, m_txtCell);
    }
    m_ticks = 0;
    m_timer->start();
    // On its way out: keys and clicks are the sheet's again.
    qApp->removeEventFilter(this);
    emit colorsApplied();
}

void ColorPalette::Timer1_Timer()
{
    const bool last = m_ticks == LastTick;
    ++m_ticks;
    if (last) {
        m_timer->stop();
        hide();
    }
}

void ColorPalette::showEvent(QShowEvent *event)
{
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void ColorPalette::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool ColorPalette::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // The press still goes where it was aimed.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() != this)
            hide();
        break;
    case QEvent::ApplicationDeactivate:
        hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ColorPalette::editColors()
{
    for (int k = 0; k < SwatchGrid::Count; ++k)
        m_editor.setSwatchColor(k, m_colors[k]);
    m_editor.setVisible(true);
    if (m_design.editorFramesFirstSwatch) {
        m_editor.repaintSwatchArea();
        m_editor.drawSelectionFrame(0);
    }
    if (m_hiddenOnEdit)
        m_hiddenOnEdit->hide();
    m_globals.*m_design.editingFlag = true;
    m_editor.showModeless();
}
