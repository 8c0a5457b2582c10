#include "clickablepicture.h"

#include <QMouseEvent>

ClickablePicture::ClickablePicture(QWidget *parent) : QWidget(parent) {}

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
