#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// A list of small pictures numbered from 1, each with an optional key, drawn
// once at 96 dpi and once at twice the pixel density. A picture taken from
// the list (into a grid cell, say) is found again by its identity, which
// survives copies of the image.
class PictureList {
public:
    // Draws picture i (1..count) on a painter set up in logical pixels.
    using Painter = std::function<void(QPainter &painter, int index, const QSize &size)>;

    PictureList(int count, const QSize &size, const Painter &paint,
                const QStringList &keys = QStringList());

    int count() const { return int(m_images.size()); }
    QSize size() const { return m_size; }
    // Picture i at 96 dpi (1..count); a null image outside the list.
    QImage image(int index) const;
    // Picture i at twice the density (device pixel ratio 2).
    QImage image2x(int index) const;
    // Both densities, for list boxes.
    QIcon icon(int index) const;
    QString key(int index) const;
    // The number of the picture the image is (a copy of), 0 when none.
    int indexOf(const QImage &picture) const;

private:
    QSize m_size;
    QList<QImage> m_images;
    QList<QImage> m_images2x;
    QStringList m_keys;
};
