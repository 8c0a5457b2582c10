/*
 * Builds Qt fonts and colours from the engine's text styles and colour numbers.
 */
#include "printfont.h"

#include "core/common/colors.h"
#include "core/common/fontsubstitutes.h"
#include "core/engine/spreadsheetmodel.h"

#include <QPaintDevice>

QFont printFont(const FontStyle &fontStyle, const QPaintDevice *device)
{
    QFont font(installedFamily(fontStyle.name));
    // At 96 dpi a 12-point style is set as 9 points, which Qt lays out 12 units high.
    font.setPointSizeF(fontStyle.size * 72.0 / device->logicalDpiY());
    font.setBold(fontStyle.bold);
    font.setItalic(fontStyle.italic);
    font.setUnderline(fontStyle.underline);
    return font;
}

QColor printColor(int bgr)
{
    return colorFromBgr(bgr);
}
