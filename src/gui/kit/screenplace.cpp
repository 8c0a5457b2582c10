/*
 * Clamps a window's frame to the available screen area, one axis at a time.
 */
#include "screenplace.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    auto within = [](int start, int length, int areaStart, int areaLength) {
        // std::clamp needs an upper bound not below the lower one. Length 1200 in an area 0..1000
        // would give -200; max raises it to 0.
        return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
    };
    const QPoint place(within(frame.left(), frame.width(), area.left(), area.width()),
                       within(frame.top(), frame.height(), area.top(), area.height()));
    if (place != frame.topLeft())
        window->move(place);
}
