/*
 * Mixes colours with three scroll bars and writes them into a grid of swatches that can be sent to
 * a palette. The working colours live in m_samp as BGR numbers, and the surface only shows them. A
 * click picks a swatch, and from then on each bar move recolours it through barMoved(). The
 * palettes change only in cmdUpdate_Click(), which picks its target by the editing flags in the
 * globals, so setPalettes() has to come before an update can write anything.
 */
#include "frme.h"

#include "colorpalette.h"
#include "colorswatch.h"
#include "state/globals.h"

#include "common/colors.h"
#include "common/twips.h"
#include "render/picturebox.h"
#include "render/surface.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int WidthTwips = 7395;
constexpr int HeightTwips = 4440;

// Left, top, width and height in twips, relative to fraEdit; pixels() converts them where they are
// applied.
constexpr QRect PicPalTwips(240, 360, 3135, 2055);
constexpr QRect PicColorTwips(4440, 360, 2655, 1215);
constexpr QRect UpdateButtonTwips(4440, 1800, 2655, 420);
constexpr QRect CloseButtonTwips(4440, 2340, 2655, 420);

// One row per scroll bar: caption, bar, bordered value label.
constexpr int BarCaptionLeft = 240;
constexpr int BarCaptionWidth = 840;
constexpr int BarLeft = 1140;
constexpr int BarWidth = 4680;
constexpr int BarHeight = 255;
constexpr int ValueLeft = 6000;
constexpr int ValueWidth = 855;
constexpr int LabelHeight = 285;
// The rows start at 2880, 3360 and 3840 twips; the last value label ends at 4125, inside the
// form's height of 4440.
constexpr int RedTop = 2880;
constexpr int BarRowPitch = 480;

// mixedColor() gives each component a factor of 256 over the one before, so a larger value would
// spill into the next component.
constexpr int BarMaximum = 255;
constexpr int BarPageStep = 9;

constexpr int FrameWidthPixels = 3;
// The frame lies this far outside the swatch: 52 twips before its left and
// top edges, 25 twips after its right and bottom edges.
constexpr int FrameBefore = 52;
constexpr int FrameAfter = 25;

// Editor swatches before the editor is first opened from a palette.
constexpr std::int32_t BlankSwatch = White;

QRect pixels(const QRect &twips)
{
    return twipsRectToPixels(twips.x(), twips.y(), twips.width(), twips.height());
}

QFont boldFont(const char *family, double points)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

frmE::frmE(Globals &globals, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_globals(globals)
{
    setObjectName(QStringLiteral("frmE"));
    setFixedSize(twipsSizeToPixels(WidthTwips, HeightTwips));
    if (const QScreen *where = screen()) {
        QRect place(QPoint(), size());
        place.moveCenter(where->availableGeometry().center());
        move(place.topLeft());
    }
    // Has to precede the repaint at the end of the constructor, which draws every swatch from
    // m_samp.
    m_samp.fill(BlankSwatch);

    m_fraEdit = new QGroupBox(QStringLiteral("Edit Colors"), this);
    m_fraEdit->setObjectName(QStringLiteral("fraEdit"));
    m_fraEdit->setFont(boldFont("Times New Roman", 9));
    m_fraEdit->setGeometry(rect());

    m_picPalSurface = new Surface(PicPalTwips.width(), PicPalTwips.height(),
                                  /*persistentDrawing=*/false, this);
    m_picPalSurface->setBackColor(ButtonFaceColorRef);
    m_picPalSurface->setForeColor(0x00000000);
    m_picPalSurface->setDrawWidth(FrameWidthPixels);
    m_picPal = new PictureBox(m_picPalSurface, m_fraEdit);
    m_picPal->setObjectName(QStringLiteral("picPal"));
    m_picPal->move(pixels(PicPalTwips).topLeft());
    // A click on an editor swatch is a press and release over the same swatch.
    connect(m_picPal, &PictureBox::clicked, this,
            [this](const QPoint &pressedAt, const QPoint &releasedAt) {
                // swatchAt() gives -1 between swatches, so the test for 0 or more is needed: a
                // press and a release both in gaps would otherwise compare equal.
                const int under = swatchAt(releasedAt);
                if (under >= 0 && under == swatchAt(pressedAt))
                    picSamp_Click(under);
            });

    m_picColor = new ColorSwatch(m_fraEdit);
    m_picColor->setObjectName(QStringLiteral("picColor"));
    m_picColor->setGeometry(pixels(PicColorTwips));
    m_picColor->setColor(mixedColor());

    m_hsRed = addBar("HSRed", "Red:", "lblVRed", RedTop, m_lblVRed);
    m_hsGreen = addBar("HSGreen", "Green:", "lblVGreen", RedTop + BarRowPitch, m_lblVGreen);
    m_hsBlue = addBar("HSBlue", "Blue:", "lblVBlue", RedTop + 2 * BarRowPitch, m_lblVBlue);
    // Connected only after all three bars exist, because barMoved() reads every bar whichever one
    // moved.
    connect(m_hsRed, &QScrollBar::valueChanged, this, [this] { barMoved(m_hsRed, m_lblVRed); });
    connect(m_hsGreen, &QScrollBar::valueChanged, this,
            [this] { barMoved(m_hsGreen, m_lblVGreen); });
    connect(m_hsBlue, &QScrollBar::valueChanged, this, [this] { barMoved(m_hsBlue, m_lblVBlue); });

    m_cmdUpdate = new QPushButton(QStringLiteral("Update Palette"), m_fraEdit);
    m_cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    m_cmdUpdate->setGeometry(pixels(UpdateButtonTwips));
    connect(m_cmdUpdate, &QPushButton::clicked, this, &frmE::cmdUpdate_Click);

    m_cmdClose = new QPushButton(QStringLiteral("&Close"), m_fraEdit);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setGeometry(pixels(CloseButtonTwips));
    connect(m_cmdClose, &QPushButton::clicked, this, &frmE::cmdClose_Click);

    repaintSwatchArea();
}

// Builds one row at the given top and returns its bar; the value label goes back through the
// reference. The label stays empty until the window is activated or the bar moves.
QScrollBar *frmE::addBar(const char *name, const char *caption, const char *valueName, int topTwips,
                         QLabel *&valueLabel)
{
    auto *captionLabel = new QLabel(QString::fromLatin1(caption), m_fraEdit);
    captionLabel->setFont(boldFont("Times New Roman", 8.25));
    captionLabel->setGeometry(
        pixels(QRect(BarCaptionLeft, topTwips, BarCaptionWidth, LabelHeight)));

    auto *bar = new QScrollBar(Qt::Horizontal, m_fraEdit);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, BarMaximum);
    bar->setSingleStep(1);
    bar->setPageStep(BarPageStep);
    bar->setValue(0);
    bar->setGeometry(pixels(QRect(BarLeft, topTwips, BarWidth, BarHeight)));

    valueLabel = new QLabel(QString(), m_fraEdit);
    valueLabel->setObjectName(QString::fromLatin1(valueName));
    valueLabel->setFont(boldFont("Arial", 8.25));
    valueLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    valueLabel->setAlignment(Qt::AlignCenter);
    valueLabel->setGeometry(pixels(QRect(ValueLeft, topTwips, ValueWidth, LabelHeight)));
    return bar;
}

// Only the pointers are kept, so the palettes must outlive their use here. Either may be null, and
// an update meant for it then writes nothing.
void frmE::setPalettes(ColorPalette *backPalette, ColorPalette *forePalette)
{
    m_backPalette = backPalette;
    m_forePalette = forePalette;
}

// An index outside the grid gives 0, which is also the value of a black swatch, so the result
// alone does not reveal a bad index.
std::int32_t frmE::swatchColor(int index) const
{
    return SwatchGrid::validIndex(index) ? m_samp[index] : 0;
}

// Redraws just this swatch, so a bar move does not repaint the whole grid. Indexes outside the
// grid are ignored.
void frmE::setSwatchColor(int index, std::int32_t bgr)
{
    if (!SwatchGrid::validIndex(index))
        return;
    m_samp[index] = bgr;
    drawSwatch(index);
}

// Red is the lowest byte and blue the highest: red 255, green 128 and blue 0 give 255 + 256 * 128
// = 33023.
std::int32_t frmE::mixedColor() const
{
    return std::int32_t(m_red) + 256 * std::int32_t(m_green) + 65536 * std::int32_t(m_blue);
}

void frmE::drawSwatch(int index)
{
    // A filled box takes the edge of DrawWidth around its corners; drawn one
    // pixel wide from the first to the last pixel of the swatch, it covers
    // exactly the swatch's 375 twips.
    const QRect place = SwatchGrid::rectTwips(index, SwatchGrid::EditorFirstTop);
    // The width is put back afterwards because drawSelectionFrame() relies on the 3 pixels set in
    // the constructor.
    const int drawWidth = m_picPalSurface->DrawWidth();
    m_picPalSurface->setDrawWidth(1);
    m_picPalSurface->LineFilledBox(place.x(), place.y(), place.x() + place.width() - TwipsPerPixel,
                                   place.y() + place.height() - TwipsPerPixel, m_samp[index]);
    m_picPalSurface->setDrawWidth(drawWidth);
}

void frmE::repaintSwatchArea()
{
    m_picPalSurface->Refresh();
    for (int i = 0; i < SwatchGrid::Count; ++i)
        drawSwatch(i);
}

// With a swatch 375 twips wide at x, the frame runs from x - 52 to x + 375 + 25. It is drawn on
// top of the current picture and does not remove an earlier frame; picSamp_Click() repaints first
// for that.
void frmE::drawSelectionFrame(int index)
{
    if (!SwatchGrid::validIndex(index))
        return;
    const QRect place = SwatchGrid::rectTwips(index, SwatchGrid::EditorFirstTop);
    // LineBox leaves the interior alone only while the fill is transparent.
    m_picPalSurface->setFillStyle(FillStyle::Transparent);
    m_picPalSurface->LineBox(place.x() - FrameBefore, place.y() - FrameBefore,
                             place.x() + place.width() + FrameAfter,
                             place.y() + place.height() + FrameAfter);
}

// Showing a window that is already open does not bring it forward, hence the raise and the
// activation. Activating it also leads through event() to Form_Activate().
void frmE::showModeless()
{
    show();
    raise();
    activateWindow();
}

void frmE::Form_Activate()
{
    m_picColor->setColor(mixedColor());
    m_lblVRed->setText(QString::number(m_hsRed->value()));
    m_lblVGreen->setText(QString::number(m_hsGreen->value()));
    m_lblVBlue->setText(QString::number(m_hsBlue->value()));
}

void frmE::picSamp_Click(int index)
{
    if (!SwatchGrid::validIndex(index))
        return;
    // The repaint comes first so that the earlier selection's frame goes and the new one lies over
    // the finished swatches. The bars are not set to the swatch's colour, so the next bar move
    // replaces that colour with the mix of all three bars.
    repaintSwatchArea();
    drawSelectionFrame(index);
    m_selectedSwatch = std::int16_t(index);
}

// Takes all three components afresh, then updates the mixed colour, the label of the moved bar and
// the selected swatch. The palettes stay as they are until cmdUpdate_Click().
void frmE::barMoved(QScrollBar *bar, QLabel *valueLabel)
{
    m_red = std::int16_t(m_hsRed->value());
    m_green = std::int16_t(m_hsGreen->value());
    m_blue = std::int16_t(m_hsBlue->value());
    const std::int32_t color = mixedColor();
    m_picColor->setColor(color);
    valueLabel->setText(QString::number(bar->value()));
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
    if (target) {
        for (int k = 0; k < SwatchGrid::Count; ++k)
            target->setSwatchColor(k, m_samp[k]);
    }
    // Both flags go even when no palette was written, so another update does nothing until one of
    // them is set again.
    m_globals.EditingBackPalette = false;
    m_globals.EditingForePalette = false;
}

// Hiding keeps the swatches, the bars and the editing flags, and sends nothing to a palette.
void frmE::cmdClose_Click()
{
    hide();
}

bool frmE::event(QEvent *event)
{
    // The event still goes on to QWidget, so the normal activation handling is kept.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

// Takes a pixel within picPal and tests it against the same rectangles that drawSwatch() fills; a
// pixel in a gap or margin gives -1.
int frmE::swatchAt(const QPoint &pixel) const
{
    for (int i = 0; i < SwatchGrid::Count; ++i) {
        if (pixels(SwatchGrid::rectTwips(i, SwatchGrid::EditorFirstTop)).contains(pixel))
            return i;
    }
    return -1;
}
