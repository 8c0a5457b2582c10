#include "colorswatch.h"

#include "core/common/colors.h"

#include <QPainter>

ColorSwatch::ColorSwatch(QWidget *parent) : ClickablePicture(parent)
{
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
