/*
 * Turns mouse, keyboard and assistive input on a picture box into one clicked() signal. Mouse
 * presses and releases go through m_click, which decides whether they make a click; Space, Enter
 * and assistive technology go through pick(). After setKeyboardPick() the box also takes the
 * focus, draws a frame over its picture and lets the arrow keys move the focus to a sibling.
 */
#include "clickablepicture.h"

#include "accessibleinterfaces.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <limits>

ClickablePicture::ClickablePicture(QWidget *parent) : QWidget(parent) {}

void ClickablePicture::setKeyboardPick(QAccessible::Role role)
{
    AccessibleInterfaces::setAccessibleRole(this, role);
    m_keyboardPick = true;
    setFocusPolicy(Qt::StrongFocus);
}

void ClickablePicture::pick()
{
    const QPoint middle = rect().center();
    emit clicked(middle, middle);
}

void ClickablePicture::setPicked(bool picked)
{
    // An unchanged value sends no event, so repeated calls do not make a screen reader speak
    // again.
    if (picked == m_picked)
        return;
    m_picked = picked;
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true on unpicking as well; clients
    // then read the value from the interface.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool ClickablePicture::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The frame goes over the picture the box has painted.
    if (event->type() == QEvent::Paint && m_keyboardPick && hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        // The style's frame may be too faint over a picture: a dotted line in
        // the text colour keeps it in sight on any colour.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // An outline of width 1 reaches one pixel past the rectangle's width. In a box 20 wide the
        // adjusted width is 17, so the line runs from pixel 1 to 18, one inside each edge.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    return handled;
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    m_click.press(*event);
    QWidget::mousePressEvent(event);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pressedAt = m_click.pressedAt();
    if (m_click.release(*event, rect()))
        emit clicked(pressedAt, event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void ClickablePicture::keyPressEvent(QKeyEvent *event)
{
    // Keys of the numeric pad carry KeypadModifier, so it is ignored; with Ctrl, Shift or Alt the
    // key goes to the base class.
    if (!m_keyboardPick || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick();
        return;
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Without a neighbour the focus stays here, and the arrow key still counts as handled.
    if (ClickablePicture *next = neighbour(dx, dy))
        next->setFocus(Qt::OtherFocusReason);
}

void ClickablePicture::focusInEvent(QFocusEvent *event)
{
    // Repaints so that the frame drawn in event() appears; focusOutEvent() does the same to remove
    // it.
    update();
    QWidget::focusInEvent(event);
}

void ClickablePicture::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

ClickablePicture *ClickablePicture::neighbour(int dx, int dy) const
{
    if (!parentWidget())
        return nullptr;
    // Siblings share the parent's coordinates, so their centres can be compared directly.
    const QPoint from = geometry().center();
    ClickablePicture *nearest = nullptr;
    long long nearestDistance = std::numeric_limits<long long>::max();
    const auto siblings =
        parentWidget()->findChildren<ClickablePicture *>(Qt::FindDirectChildrenOnly);
    for (ClickablePicture *other : siblings) {
        if (other == this || !other->m_keyboardPick || !other->isVisible() || !other->isEnabled())
            continue;
        const QPoint to = other->geometry().center() - from;
        // Ahead in the direction asked for; the cross offset weighs double,
        // so that a box in the same row or column wins over a nearer one
        // beside it.
        const int ahead = to.x() * dx + to.y() * dy;
        // Drops boxes behind this one or level with it.
        if (ahead <= 0)
            continue;
        const int across = dx != 0 ? std::abs(to.y()) : std::abs(to.x());
        // Going right, a box 30 ahead in the same row scores 900, while one 20 ahead and 20 below
        // scores 400 + 1600 = 2000 and loses.
        const long long distance = (long long)ahead * ahead + 4LL * across * across;
        // On a tie the sibling found first stays.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = other;
        }
    }
    return nearest;
}
