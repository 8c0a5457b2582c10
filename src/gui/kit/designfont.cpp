/*
 * Builds a QFont from a design font, reading the face name as Latin-1.
 */
#include "designfont.h"

QFont designFont(const DesignFont &design)
{
    QFont font(QString::fromLatin1(design.family));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}
