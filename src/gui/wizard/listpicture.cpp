/*
 * Draws the chosen picture of a list over the whole box, leaving it undrawn when the list gives a
 * null image.
 */
#include "listpicture.h"

#include "core/wizard/picturelist.h"

#include <QPainter>

ListPicture::ListPicture(const PictureList &list, QWidget *parent)
    : ClickablePicture(parent), m_list(list)
{
}

void ListPicture::setImageIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    update();
}

void ListPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A ratio of 1.25 already takes the 2x image.
    const QImage image = devicePixelRatioF() > 1 ? m_list.image2x(m_index) : m_list.image(m_index);
    if (!image.isNull())
        painter.drawImage(rect(), image);
}
