#pragma once

#include "core/sheet/griddata.h"
#include "packedtexts.h"

#include <cstdint>
#include <vector>

class SheetModel;

// The cells of one sheet an undo step holds: for each cell the step changed,
// its text when the text changed and its format when the format changed,
// as the sheet does not show them now. The texts are packed (see
// PackedTexts), so that a step of long texts costs little more than their
// characters.
class HeldCells {
public:
    // The cells of `was` that differ from those of `now`, a sheet of the
    // same shape.
    static HeldCells between(const GridData &was, const GridData &now);

    bool isEmpty() const { return m_places.empty(); }
    // Puts the held cells into the sheet, announced once as the block around
    // them, and holds the ones they replace.
    void exchangeWith(SheetModel &sheet);

private:
    struct Place {
        std::uint16_t Row = 0;
        std::uint16_t Col = 0;
        bool Text = false;   // its text is held
        bool Format = false; // its format is held
    };

    std::vector<Place> m_places; // row by row
    PackedTexts m_texts;         // of the places with a text, in their order
    // Of the places with a format, in their order: the cell but its text,
    // which stays empty.
    std::vector<GridCell> m_formats;
};
