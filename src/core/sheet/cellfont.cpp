/*
 * Builds a cell's font, filling gaps from the defaults.
 */
#include "cellfont.h"

QFont cellFont(const GridCell &cell, const QString &defaultName, float defaultSize, int logicalDpi)
{
    QFont font(cell.fontName.isEmpty() ? defaultName : cell.fontName);
    const double points = cell.fontSize > 0.0f ? cell.fontSize : defaultSize;
    const int dpi = logicalDpi > 0 ? logicalDpi : 96;
    // At 120 dpi a 10-point size becomes 8, about 13.3 pixels either way.
    font.setPointSizeF(points * 96.0 / dpi);
    font.setBold(cell.bold);
    font.setItalic(cell.italic);
    font.setUnderline(cell.underline);
    return font;
}
