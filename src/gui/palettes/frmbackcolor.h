#pragma once

#include "colorpalette.h"

// The background colour palette: its swatches picColor(0..21) set
// CellBackColor; "&Edit Colors" (cmdCol) opens the editor with swatch 0
// framed.
class frmBackColor : public ColorPalette {
    Q_OBJECT

public:
    frmBackColor(Globals &globals, Workbook &workbook, frmE &editor, QLineEdit *txtCell,
                 QWidget *parent = nullptr)
        : ColorPalette(BackColorPaletteDesign, globals, workbook, editor, txtCell, nullptr, parent)
    {
    }

    ColorSwatch *picColor(int index) const { return swatch(index); }
    QFrame *picBox() const { return swatchBox(); }
    QPushButton *cmdCol() const { return editButton(); }

    void picColor_Click(int index) { clickSwatch(index); }
    void cmdCol_Click() { editColors(); }
};
