#pragma once

#include <QRect>

// The grid of 22 colour swatches shared by the two palettes and the palette
// editor: squares of 375 twips in six columns, 480 twips apart, swatch i in
// column i mod 6 and row i div 6. Only the top of the first row differs
// (360 twips in the palettes, 120 in the editor).
namespace SwatchGrid {

inline constexpr int Count = 22;
inline constexpr int Columns = 6;
inline constexpr int Size = 375;            // twips
inline constexpr int Pitch = 480;           // twips
inline constexpr int FirstLeft = 120;       // twips
inline constexpr int PaletteFirstTop = 360; // twips
inline constexpr int EditorFirstTop = 120;  // twips

inline constexpr bool validIndex(int index)
{
    return index >= 0 && index < Count;
}

// Left, top, width and height of swatch index in twips, relative to the
// area that holds the swatches.
inline constexpr QRect rectTwips(int index, int firstTop)
{
    return QRect(FirstLeft + Pitch * (index % Columns), firstTop + Pitch * (index / Columns), Size,
                 Size);
}

} // namespace SwatchGrid
