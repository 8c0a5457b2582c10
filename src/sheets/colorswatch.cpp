/*
 * Fills a box with one BGR colour and turns a left press and release inside it into clicked().
 */
#include "colorswatch.h"

#include "common/colors.h"

#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() has to fill the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::int32_t ColorSwatch::color() const
{
    return m_color;
}

void ColorSwatch::setColor(std::int32_t bgr)
{
    if (bgr == m_color)
        return;
    m_color = bgr;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colorFromBgr(m_color));
    // A thin edge keeps a swatch of the window's own colour (the button face)
    // visible as a box.
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws at x + width, so a 20-pixel box needs width 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        // Cleared before the position test, so a release outside also ends the press.
        m_pressed = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}
