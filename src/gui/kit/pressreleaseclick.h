#pragma once

#include <QPoint>
#include <QRect>

class QMouseEvent;

// The click rule of every box that reacts to the mouse: a press of the left
// button and its release with the pointer inside the box make a click.
// ClickablePicture follows it; the grid, a scroll area, keeps one of these.
class PressReleaseClick {
public:
    // A left-button press starts a click; other buttons are ignored.
    void press(const QMouseEvent &event);
    // True when this left-button release ends a started click inside area
    // (pixels of the widget that received the events). Ends the click either way.
    bool release(const QMouseEvent &event, const QRect &area);

    // Forgets a started click (a press on a part of the box that does not click).
    void cancel() { m_pressed = false; }

    // Where the started click was pressed, in the widget's pixels.
    QPoint pressedAt() const { return m_pressedAt; }

private:
    bool m_pressed = false;
    QPoint m_pressedAt;
};
