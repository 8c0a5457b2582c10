#pragma once

#include "colorpalette.h"

// The text colour palette: its swatches picColor1(0..21) set CellForeColor;
// "&Edit Colors" (cmdEdt) opens the editor without a frame and hides the
// background palette.
class frmForeColor : public ColorPalette {
    Q_OBJECT

public:
    // backPalette is hidden when the editor is opened from here; may be null.
    frmForeColor(Globals &globals, Workbook &workbook, frmE &editor, ColorPalette *backPalette,
                 QLineEdit *txtCell, QWidget *parent = nullptr)
        : ColorPalette(ForeColorPaletteDesign, globals, workbook, editor, txtCell, backPalette,
                       parent)
    {
    }

    ColorSwatch *picColor1(int index) const { return swatch(index); }
    QFrame *picBox1() const { return swatchBox(); }
    QPushButton *cmdEdt() const { return editButton(); }

    void picColor1_Click(int index) { clickSwatch(index); }
    void cmdEdt_Click() { editColors(); }
};
