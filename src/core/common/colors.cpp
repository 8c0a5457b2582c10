#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor colorFromBgr(std::int32_t value)
{
    if (value < 0) {
        // System colour reference: only the button face is used by the program;
        // any other index falls back to the same palette colour.
        return QGuiApplication::palette().color(QPalette::Button);
    }
    const std::uint32_t v = std::uint32_t(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int32_t bgrFromColor(const QColor &color)
{
    return bgr(color.red(), color.green(), color.blue());
}
