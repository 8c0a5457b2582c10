#pragma once

#include "swatchgrid.h"

#include <QWidget>
#include <array>
#include <cstdint>

class ColorPalette;
class ColorSwatch;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class Surface;
struct Globals;

// The palette editor: a frameless window in which one swatch at a time is
// mixed from red, green and blue scroll bars, and "Update Palette" writes the
// whole set back to the palette the editor was opened from.
//
// The editor swatches picSamp(0..21) are drawn as filled boxes on the swatch
// area picPal, a surface without persistent drawing: repaintSwatchArea()
// refreshes it (which erases the selection frame) and draws them again; a
// changed swatch is drawn over at once, leaving a frame where it is. The
// window is created once and then only shown and hidden.
class frmE : public QWidget {
    Q_OBJECT

public:
    explicit frmE(Globals &globals, QWidget *parent = nullptr);

    // The palettes "Update Palette" writes to; either may be null. They
    // must outlive the editor.
    void setPalettes(ColorPalette *backPalette, ColorPalette *forePalette);

    // Colour of editor swatch index (0..21). Setting it draws the swatch on
    // picPal at once; out-of-range indexes are ignored.
    std::int32_t swatchColor(int index) const;
    void setSwatchColor(int index, std::int32_t bgr);

    // Refreshes picPal, erasing whatever was drawn on it (the selection
    // frame), and draws the editor swatches again.
    void repaintSwatchArea();
    // The selection frame around editor swatch index: a box outline in
    // picPal's ForeColor, DrawWidth 3, from (Left - 52, Top - 52) to
    // (Left + Width + 25, Top + Height + 25) twips; the interior is left as
    // it is. It lasts until the next repaint of picPal.
    void drawSelectionFrame(int index);

    // Shows the editor, not modal, in front.
    void showModeless();

    // Handlers.
    void Form_Activate();
    void picSamp_Click(int index);
    void cmdUpdate_Click();
    void cmdClose_Click();

    std::int16_t SelectedSwatch() const { return m_selectedSwatch; }
    // The colour last mixed from the bars: red + 256 × green + 65536 × blue.
    std::int32_t mixedColor() const;

    QGroupBox *fraEdit() const { return m_fraEdit; }
    PictureBox *picPal() const { return m_picPal; }
    Surface *picPalSurface() const { return m_picPalSurface; }
    ColorSwatch *picColor() const { return m_picColor; }
    QScrollBar *HSRed() const { return m_hsRed; }
    QScrollBar *HSGreen() const { return m_hsGreen; }
    QScrollBar *HSBlue() const { return m_hsBlue; }
    QLabel *lblVRed() const { return m_lblVRed; }
    QLabel *lblVGreen() const { return m_lblVGreen; }
    QLabel *lblVBlue() const { return m_lblVBlue; }
    QPushButton *cmdUpdate() const { return m_cmdUpdate; }
    QPushButton *cmdClose() const { return m_cmdClose; }

protected:
    bool event(QEvent *event) override;

private:
    // Change and Scroll of a bar: mixes the colour from all three bars, shows
    // it in the sample and in the selected editor swatch, and the moved bar's
    // value in its label.
    void barMoved(QScrollBar *bar, QLabel *valueLabel);
    void drawSwatch(int index);
    // The editor swatch under a pixel of picPal, -1 when there is none.
    int swatchAt(const QPoint &pixel) const;

    Globals &m_globals;
    ColorPalette *m_backPalette = nullptr;
    ColorPalette *m_forePalette = nullptr;

    std::array<std::int32_t, SwatchGrid::Count> m_samp{};
    std::int16_t m_selectedSwatch = 0;
    std::int16_t m_red = 0;
    std::int16_t m_green = 0;
    std::int16_t m_blue = 0;

    QGroupBox *m_fraEdit = nullptr;
    Surface *m_picPalSurface = nullptr;
    PictureBox *m_picPal = nullptr;
    ColorSwatch *m_picColor = nullptr;
    QScrollBar *m_hsRed = nullptr;
    QScrollBar *m_hsGreen = nullptr;
    QScrollBar *m_hsBlue = nullptr;
    QLabel *m_lblVRed = nullptr;
    QLabel *m_lblVGreen = nullptr;
    QLabel *m_lblVBlue = nullptr;
    QPushButton *m_cmdUpdate = nullptr;
    QPushButton *m_cmdClose = nullptr;
};
