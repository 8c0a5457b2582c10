/*
 * Shows a colour editor that works on its own copy of a palette's swatches.
 * ColorPalette::editColors() fills the copy through setSwatchColor(), sets an editing flag in
 * Globals and shows the window. A click on a swatch selects it, and moving one of the three scroll
 * bars then writes the mixed colour into the selected swatch. Nothing reaches a palette until
 * cmdUpdate_Click() copies the swatches to the one whose flag is set and clears both flags.
 * setPalettes() has to come before that, or there is no palette to write to.
 */
#include "frme.h"

#include "colorpalette.h"
#include "colorswatch.h"
#include "gui/kit/globals.h"

#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/twips.h"
#include "gui/kit/bringtofront.h"
#include "gui/kit/controltable.h"
#include "gui/kit/picturebox.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int WidthTwips = 7395;
constexpr int HeightTwips = 4440;

// The largest value of one colour byte; a larger one would carry into the next component in
// mixedColor().
constexpr int BarMaximum = 255;
constexpr int BarPageStep = 9;

// The surface keeps this width between calls; drawSwatch() changes it for a moment and puts it
// back.
constexpr int FrameWidthPixels = 3;
// The frame lies this far outside the swatch: 52 twips before its left and
// top edges, 25 twips after its right and bottom edges.
constexpr int FrameBefore = 52;
constexpr int FrameAfter = 25;

// Editor swatches before the editor is first opened from a palette.
constexpr std::int32_t BlankSwatch = White;

using K = ControlKind;
constexpr DesignFont CaptionFont{"Times New Roman", 8.25, true};
constexpr DesignFont ValueFont{"Arial", 8.25, true};

// Everything lies on the frame fraEdit, which fills the window. One row per
// scroll bar: caption, bar, bordered value label.
constexpr ControlDesign Design[] = {
    {.name = "fraEdit",
     .kind = K::Frame,
     .twips = {0, 0, WidthTwips, HeightTwips},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Edit Colors"),
     .font = {"Times New Roman", 9, true}},
    {.name = "picPal", .kind = K::Custom, .twips = {240, 360, 3135, 2055}, .container = "fraEdit"},
    {.name = "picColor",
     .kind = K::Custom,
     .twips = {4440, 360, 2655, 1215},
     .container = "fraEdit"},
    {.name = "",
     .kind = K::Label,
     .twips = {240, 2880, 840, 285},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Red:"),
     .container = "fraEdit",
     .font = CaptionFont,
     .labelFor = "HSRed"},
    {.name = "HSRed",
     .kind = K::HScrollBar,
     .twips = {1140, 2880, 4680, 255},
     .container = "fraEdit"},
    {.name = "lblVRed",
     .kind = K::Label,
     .twips = {6000, 2880, 855, 285},
     .container = "fraEdit",
     .font = ValueFont},
    {.name = "",
     .kind = K::Label,
     .twips = {240, 3360, 840, 285},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Green:"),
     .container = "fraEdit",
     .font = CaptionFont,
     .labelFor = "HSGreen"},
    {.name = "HSGreen",
     .kind = K::HScrollBar,
     .twips = {1140, 3360, 4680, 255},
     .container = "fraEdit"},
    {.name = "lblVGreen",
     .kind = K::Label,
     .twips = {6000, 3360, 855, 285},
     .container = "fraEdit",
     .font = ValueFont},
    {.name = "",
     .kind = K::Label,
     .twips = {240, 3840, 840, 285},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Blue:"),
     .container = "fraEdit",
     .font = CaptionFont,
     .labelFor = "HSBlue"},
    {.name = "HSBlue",
     .kind = K::HScrollBar,
     .twips = {1140, 3840, 4680, 255},
     .container = "fraEdit"},
    {.name = "lblVBlue",
     .kind = K::Label,
     .twips = {6000, 3840, 855, 285},
     .container = "fraEdit",
     .font = ValueFont},
    {.name = "cmdUpdate",
     .kind = K::CommandButton,
     .twips = {4440, 1800, 2655, 420},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Update Palette"),
     .container = "fraEdit"},
    {.name = "cmdClose",
     .kind = K::CommandButton,
     .twips = {4440, 2340, 2655, 420},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Close"),
     .container = "fraEdit"},
};

} // namespace

frmE::frmE(Globals &globals, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_globals(globals)
{
    setObjectName(QStringLiteral("frmE"));
    setFixedSize(twipsSizeToPixels(WidthTwips, HeightTwips));
    // A window need not have a screen; without one it stays at its default position. The centring
    // uses size(), so the fixed size must be set first.
    if (const QScreen *where = screen()) {
        QRect place(QPoint(), size());
        place.moveCenter(where->availableGeometry().center());
        move(place.topLeft());
    }
    m_samp.fill(BlankSwatch);

    // Called while the table is built, for the two Custom rows of Design. Another Custom row would
    // also get a PictureBox and replace m_picPalSurface, unless it is given its own branch here.
    const ControlTable controls(this, Design, [this](const ControlDesign &design, QWidget *box) {
        if (QByteArrayView(design.name) == "picColor")
            return static_cast<QWidget *>(new ColorSwatch(box));
        const QRect twips = design.twips;
        m_picPalSurface = new Surface(twips.width(), twips.height(),
                                      /*persistentDrawing=*/false, this);
        return static_cast<QWidget *>(new PictureBox(m_picPalSurface, box));
    });
    // The lookups go by name, so a control renamed in Design must be renamed here too.
    m_fraEdit = controls.get<QGroupBox>("fraEdit");
    m_picPal = controls.get<PictureBox>("picPal");
    m_picColor = controls.get<ColorSwatch>("picColor");
    m_hsRed = controls.get<QScrollBar>("HSRed");
    m_hsGreen = controls.get<QScrollBar>("HSGreen");
    m_hsBlue = controls.get<QScrollBar>("HSBlue");
    m_lblVRed = controls.get<QLabel>("lblVRed");
    m_lblVGreen = controls.get<QLabel>("lblVGreen");
    m_lblVBlue = controls.get<QLabel>("lblVBlue");
    m_cmdUpdate = controls.get<QPushButton>("cmdUpdate");
    m_cmdClose = controls.get<QPushButton>("cmdClose");

    m_picPalSurface->setBackColor(ButtonFaceColorRef);
    m_picPalSurface->setForeColor(0x00000000);
    m_picPalSurface->setDrawWidth(FrameWidthPixels);
    // A click on an editor swatch is a press and release over the same swatch.
    connect(m_picPal, &PictureBox::clicked, this,
            [this](const QPoint &pressedAt, const QPoint &releasedAt) {
                // Both points are looked up, so a press on one swatch released over another
                // selects nothing. The test for -1 is needed because two points in the gaps would
                // otherwise count as equal.
                const int under = swatchAt(releasedAt);
                if (under >= 0 && under == swatchAt(pressedAt))
                    picSamp_Click(under);
            });
    m_picColor->setColor(mixedColor());

    // The bars are set up before valueChanged is connected below, so no change made here can run
    // barMoved() and overwrite a swatch.
    for (QScrollBar *bar : {m_hsRed, m_hsGreen, m_hsBlue}) {
        bar->setRange(0, BarMaximum);
        bar->setSingleStep(1);
        bar->setPageStep(BarPageStep);
        bar->setValue(0);
    }
    for (QLabel *value : {m_lblVRed, m_lblVGreen, m_lblVBlue}) {
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        value->setAlignment(Qt::AlignCenter);
    }
    connect(m_hsRed, &QScrollBar::valueChanged, this, [this] { barMoved(m_hsRed, m_lblVRed); });
    connect(m_hsGreen, &QScrollBar::valueChanged, this,
            [this] { barMoved(m_hsGreen, m_lblVGreen); });
    connect(m_hsBlue, &QScrollBar::valueChanged, this, [this] { barMoved(m_hsBlue, m_lblVBlue); });
    connect(m_cmdUpdate, &QPushButton::clicked, this, &frmE::cmdUpdate_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmE::cmdClose_Click);

    // Needs the surface, its draw width and the filled m_samp, so it comes last.
    repaintSwatchArea();
}

void frmE::setPalettes(ColorPalette *backPalette, ColorPalette *forePalette)
{
    // The palettes take the editor in their constructor, so they can be handed over only after it
    // exists. Either may be null: cmdUpdate_Click() then copies nothing for it.
    m_backPalette = backPalette;
    m_forePalette = forePalette;
}

std::int32_t frmE::swatchColor(int index) const
{
    // An index out of range gives 0, which is also the value of a black swatch, so the result does
    // not tell the two apart.
    return SwatchGrid::validIndex(index) ? m_samp[index] : 0;
}

void frmE::setSwatchColor(int index, std::int32_t bgr)
{
    if (!SwatchGrid::validIndex(index))
        return;
    // The colour is stored first because drawSwatch() reads it from m_samp.
    m_samp[index] = bgr;
    drawSwatch(index);
}

std::int32_t frmE::mixedColor() const
{
    // Red is the lowest byte, giving 0x00BBGGRR: red 255, green 128 and blue 0 make 255 + 32768 +
    // 0 = 33023, or 0x000080FF. With each part in 0..255 the sum is at most 0x00FFFFFF and fits
    // the 32 bits.
    return std::int32_t(m_red) + 256 * std::int32_t(m_green) + 65536 * std::int32_t(m_blue);
}

void frmE::drawSwatch(int index)
{
    // A filled box takes the edge of DrawWidth around its corners; drawn one
    // pixel wide from the first to the last pixel of the swatch, it covers
    // exactly the swatch's 375 twips.
    const QRect place = SwatchGrid::rectTwips(index, SwatchGrid::EditorFirstTop);
    const int drawWidth = m_picPalSurface->DrawWidth();
    m_picPalSurface->setDrawWidth(1);
    m_picPalSurface->LineFilledBox(place.x(), place.y(), place.x() + place.width() - TwipsPerPixel,
                                   place.y() + place.height() - TwipsPerPixel, m_samp[index]);
    // The selection frame is drawn with whatever width is set, so leaving 1 here would make the
    // next frame thin.
    m_picPalSurface->setDrawWidth(drawWidth);
}

void frmE::repaintSwatchArea()
{
    // Refresh comes before the swatches are drawn, as they are to lie on the refreshed surface. No
    // selection frame is drawn here; a caller that wants one draws it afterwards.
    m_picPalSurface->Refresh();
    for (int i = 0; i < SwatchGrid::Count; ++i)
        drawSwatch(i);
}

void frmE::drawSelectionFrame(int index)
{
    if (!SwatchGrid::validIndex(index))
        return;
    const QRect place = SwatchGrid::rectTwips(index, SwatchGrid::EditorFirstTop);
    // LineBox leaves the interior alone only while the fill is transparent.
    m_picPalSurface->setFillStyle(FillStyle::Transparent);
    // A swatch 375 twips wide starting at x = 300 gets a box from 248 to 700. The far corner is
    // x() + width(), not QRect::right(), which is one less.
    m_picPalSurface->LineBox(place.x() - FrameBefore, place.y() - FrameBefore,
                             place.x() + place.width() + FrameAfter,
                             place.y() + place.height() + FrameAfter);
}

void frmE::showModeless()
{
    bringToFront(*this);
}

void frmE::Form_Activate()
{
    // Runs on each activation of the window. It gives the value labels their first text, since the
    // constructor sets none and barMoved() updates just the label of the bar that moved.
    m_picColor->setColor(mixedColor());
    m_lblVRed->setText(QString::number(m_hsRed->value()));
    m_lblVGreen->setText(QString::number(m_hsGreen->value()));
    m_lblVBlue->setText(QString::number(m_hsBlue->value()));
}

void frmE::picSamp_Click(int index)
{
    if (!SwatchGrid::validIndex(index))
        return;
    // The old frame lies around its swatch, not on it, so the whole area is redrawn before the new
    // frame is added.
    repaintSwatchArea();
    drawSelectionFrame(index);
    m_selectedSwatch = std::int16_t(index);
}

void frmE::barMoved(QScrollBar *bar, QLabel *valueLabel)
{
    // All three bars are read, whichever one moved, so the swatch gets the complete mix. With the
    // bars at 10, 20 and 30, moving green to 21 stores 10 + 256 * 21 + 65536 * 30.
    m_red = std::int16_t(m_hsRed->value());
    m_green = std::int16_t(m_hsGreen->value());
    m_blue = std::int16_t(m_hsBlue->value());
    const std::int32_t color = mixedColor();
    m_picColor->setColor(color);
    valueLabel->setText(QString::number(bar->value()));
    // Redraws this one swatch, so a frame around it does not have to be drawn again.
    setSwatchColor(m_selectedSwatch, color);
}

void frmE::cmdUpdate_Click()
{
    // Opened from both palettes without an update in between, the editor
    // writes to the background palette.
    ColorPalette *target = nullptr;
    if (m_globals.EditingBackPalette)
        target = m_backPalette;
    else if (m_globals.EditingForePalette)
        target = m_forePalette;
    // With neither flag set, or no palette handed over, nothing is copied. setSwatchColor() also
    // repaints and renames each swatch of the palette.
    if (target) {
        for (int k = 0; k < SwatchGrid::Count; ++k)
            target->setSwatchColor(k, m_samp[k]);
    }
    // Both flags go, even when just one palette was written. A further click then copies nothing
    // until a palette opens the editor again and sets its flag.
    m_globals.EditingBackPalette = false;
    m_globals.EditingForePalette = false;
}

void frmE::cmdClose_Click()
{
    // Colours mixed since the last update stay in m_samp and do not reach the palette; the next
    // editColors() overwrites them. The editing flags are left as they are.
    hide();
}

bool frmE::event(QEvent *event)
{
    // The base class still handles the event afterwards, as its own activation work must not be
    // lost.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

int frmE::swatchAt(const QPoint &pixel) const
{
    for (int i = 0; i < SwatchGrid::Count; ++i) {
        // Uses the same rectangles as drawSwatch(), turned from twips into the pixels of the mouse
        // position, so both must keep the same first top. A point in a gap between swatches gives
        // -1.
        if (twipsRectToPixels(SwatchGrid::rectTwips(i, SwatchGrid::EditorFirstTop)).contains(pixel))
            return i;
    }
    return -1;
}
