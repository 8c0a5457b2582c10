#include "picturebox.h"

#include "core/chart/surface.h"
#include "core/common/colors.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(Surface *surface, QWidget *parent)
    : ClickablePicture(parent), m_surface(surface)
{
    // The image covers the widget, so Qt need not erase it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (m_surface) {
        m_imageSize = m_surface->pixelSize();
        resize(m_imageSize);
        connect(m_surface, &Surface::changed, this, &PictureBox::surfaceChanged);
    }
}

Surface *PictureBox::surface() const
{
    return m_surface;
}

QSize PictureBox::sizeHint() const
{
    return m_surface ? m_surface->pixelSize() : ClickablePicture::sizeHint();
}

void PictureBox::surfaceChanged()
{
    // Drawing operations report every change; update() coalesces them into
    // one repaint at the next pass of the event loop.
    const QSize size = m_surface->pixelSize();
    if (size != m_imageSize) {
        m_imageSize = size;
        resize(size);
        updateGeometry();
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_surface) {
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    // A compact picture stays compact: only the part painted is made whole.
    const QImage image = m_surface->isCompact() ? m_surface->heldImage() : m_surface->Image();
    // Where the widget is larger than the surface, show the surface's back colour.
    const QRegion outside = QRegion(event->rect()).subtracted(QRegion(image.rect()));
    for (const QRect &rect : outside)
        painter.fillRect(rect, colorFromBgr(m_surface->BackColor()));
    const QRect shown = event->rect() & image.rect();
    if (image.format() == QImage::Format_Indexed8)
        painter.drawImage(shown.topLeft(), image.copy(shown).convertToFormat(QImage::Format_RGB32));
    else
        painter.drawImage(shown.topLeft(), image, shown);
}
