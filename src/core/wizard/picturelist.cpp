/*
 * Draws each picture at both densities in the constructor and afterwards hands out implicitly
 * shared copies. Callers count from 1 while the lists count from 0, hence the index - 1 in the
 * lookups.
 */
#include "picturelist.h"

#include <QPainter>
#include <QPixmap>

namespace {

QImage drawn(const QSize &size, qreal ratio, int index, const PictureList::Painter &paint)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so paint works in logical units: a 16 x 16 picture at ratio 2
    // fills 32 x 32 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, index, size);
    return image;
}

} // namespace

PictureList::PictureList(int count, const QSize &size, const Painter &paint,
                         const QStringList &keys)
    : m_size(size), m_keys(keys)
{
    for (int i = 1; i <= count; ++i) {
        m_images << drawn(size, 1, i, paint);
        m_images2x << drawn(size, 2, i, paint);
    }
    // Padding with null strings lets key() index m_keys for every picture.
    while (m_keys.size() < count)
        m_keys << QString();
}

QImage PictureList::image(int index) const
{
    return index >= 1 && index <= count() ? m_images[index - 1] : QImage();
}

QImage PictureList::image2x(int index) const
{
    return index >= 1 && index <= count() ? m_images2x[index - 1] : QImage();
}

QIcon PictureList::icon(int index) const
{
    QIcon icon;
    if (index >= 1 && index <= count()) {
        icon.addPixmap(QPixmap::fromImage(m_images[index - 1]));
        icon.addPixmap(QPixmap::fromImage(m_images2x[index - 1]));
    }
    return icon;
}

QString PictureList::key(int index) const
{
    return index >= 1 && index <= count() ? m_keys[index - 1] : QString();
}

int PictureList::indexOf(const QImage &picture) const
{
    if (picture.isNull())
        return 0;
    // Shared copies keep their cacheKey, but modifying a copy changes it. Only the single-density
    // images are searched, so a picture from image2x gives 0.
    for (int i = 0; i < count(); ++i)
        if (m_images[i].cacheKey() == picture.cacheKey())
            return i + 1;
    return 0;
}
