/*
 * Pairs a left press with the next left release; a release without a started press, or outside the
 * area, is no click.
 */
#include "pressreleaseclick.h"

#include <QMouseEvent>

void PressReleaseClick::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressedAt = event.position().toPoint();
}

bool PressReleaseClick::release(const QMouseEvent &event, const QRect &area)
{
    if (event.button() != Qt::LeftButton || !m_pressed)
        return false;
    m_pressed = false;
    return area.contains(event.position().toPoint());
}
