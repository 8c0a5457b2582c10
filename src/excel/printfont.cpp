/*
 * Builds the Qt font and colour that printing draws with.
 */
#include "printfont.h"

#include "common/colors.h"
#include "spreadsheetmodel.h"

#include <QPaintDevice>

QFont printFont(const FontSpec &spec, const QPaintDevice *device)
{
    QFont font(spec.name);
    // Undoes the device's resolution: size 10 at 600 dpi becomes 1.2 points, which is 10 device
    // pixels again.
    font.setPointSizeF(spec.size * 72.0 / device->logicalDpiY());
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

QColor printColor(int bgr)
{
    return colorFromBgr(bgr);
}
