#pragma once

#include "swatchgrid.h"

#include <QWidget>
#include <array>
#include <cstdint>

class ColorSwatch;
class FlexGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Workbook;
class frmE;
struct Globals;

// What tells the background palette and the text palette apart; everything
// else about them is the same.
struct PaletteDesign {
    const char *windowName; // "frmBackColor"
    int widthTwips;
    int heightTwips;
    int leftTwips; // screen position when the palette is created
    int topTwips;
    const char *heading;    // the heading label's text
    const char *boxName;    // the panel holding the swatches
    const char *swatchName; // control array name; element i is named "<name>(i)"
    std::int32_t swatch19;  // start colours of the two swatches that differ
    std::int32_t swatch21;
    const char *editButtonName; // the "&Edit Colors" button
    int editButtonTopTwips;
    int editButtonWidthTwips;
    // The cell colour a swatch click sets on every selected cell.
    void (FlexGrid::*setCellColor)(std::int32_t bgr);
    // The flag telling the editor which palette it was opened from.
    bool Globals::*editingFlag;
    // Opening the editor repaints its swatch area and frames swatch 0
    // (background palette); otherwise neither happens (text palette).
    bool editorFramesFirstSwatch;
    // The name of a swatch click's step ("Back Color").
    const char *stepName;
};

extern const PaletteDesign BackColorPaletteDesign;
extern const PaletteDesign ForeColorPaletteDesign;

// A popup palette of 22 colour swatches: a frameless tool window, not in the
// task bar. A click on a swatch gives every cell of the selection on
// Globals::ActiveSheet that swatch's colour (background or text, per design),
// restores the selection and hides the palette about 80 ms later through
// Timer1. "&Edit Colors" hands the swatches to the palette editor. Each
// swatch click is one step of the workbook.
//
// The palette is created once and afterwards only shown and hidden, so its
// colours, edits included, last as long as the program.
class ColorPalette : public QWidget {
    Q_OBJECT

public:
    // txtCell is the floating cell editor that takes the current cell's
    // text after a swatch click (may be null). hiddenOnEdit is a palette
    // hidden when the editor is opened from this one (the text palette hides
    // the background palette); may be null. The editor, the cell editor and
    // hiddenOnEdit and the workbook must outlive the palette.
    ColorPalette(const PaletteDesign &design, Globals &globals, Workbook &workbook, frmE &editor,
                 QLineEdit *txtCell, ColorPalette *hiddenOnEdit = nullptr,
                 QWidget *parent = nullptr);

    const PaletteDesign &design() const { return m_design; }

    // The colour a click on swatch index (0..21) applies now.
    std::int32_t swatchColor(int index) const;
    // Out-of-range indexes are ignored.
    void setSwatchColor(int index, std::int32_t bgr);

    // Click of swatch index: colours the selection of ActiveSheet, restores
    // the selection, starts the timer that hides the palette.
    void clickSwatch(int index);
    // Click of "&Edit Colors": copies the swatches to the editor and opens it.
    void editColors();
    // A tick of Timer1: the eighth tick after a swatch click stops the timer
    // and hides the palette.
    void Timer1_Timer();

    QLabel *heading() const { return m_heading; }
    QFrame *swatchBox() const { return m_box; }
    ColorSwatch *swatch(int index) const;
    QPushButton *editButton() const { return m_editButton; }
    QTimer *Timer1() const { return m_timer; }
    std::int16_t tickCount() const { return m_ticks; }

signals:
    // A swatch click has coloured the selection.
    void colorsApplied();

protected:
    // While the palette is shown, Escape and a mouse press outside it (or
    // the program losing the keyboard to another) hide it without colouring
    // anything.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Names swatch index for assistive technology by its colour.
    void nameSwatch(int index);

    const PaletteDesign &m_design;
    Globals &m_globals;
    Workbook &m_workbook;
    frmE &m_editor;
    QLineEdit *m_txtCell;
    ColorPalette *m_hiddenOnEdit;

    std::array<std::int32_t, SwatchGrid::Count> m_colors{};
    QLabel *m_heading = nullptr;
    QFrame *m_box = nullptr;
    std::array<ColorSwatch *, SwatchGrid::Count> m_swatches{};
    QPushButton *m_editButton = nullptr;
    QTimer *m_timer = nullptr;
    std::int16_t m_ticks = 0;
};
