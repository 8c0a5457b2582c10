/*
 * Serves an icon's pixmaps from square drawings of one SVG picture. A request goes from paint() or
 * pixmap() through servingSize(), which picks a listed size, to drawn(), which looks in one of two
 * caches and renders on a miss. pixmap() then scales the drawing if the size differs.
 */
#include "pictureiconengine.h"

#include "programicon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>

namespace {

// The largest size kept once drawn: a toolbar's or a title bar's.
constexpr int LargestKeptPixels = 48;

} // namespace

PictureIconEngine::PictureIconEngine(const QString &picturePath, const QList<int> &sizes)
    : m_picturePath(picturePath), m_sizes(sizes)
{
    // servingSize() takes the first size that is large enough and falls back on the last, so the
    // order must be ascending.
    std::sort(m_sizes.begin(), m_sizes.end());
}

void PictureIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QPixmap PictureIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    // servingSize() reads the list's last entry, so an empty list must stop here.
    if (m_sizes.isEmpty() || size.isEmpty())
        return QPixmap();
    const QPixmap picture = drawn(servingSize(size));
    if (picture.isNull() || picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int pixels : m_sizes)
        sizes << QSize(pixels, pixels);
    return sizes;
}

QSize PictureIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Square pictures, never larger than asked for.
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
}

QIconEngine *PictureIconEngine::clone() const
{
    // The copy shares the large drawings and a picture already read; its small drawings grow apart
    // from the original's.
    return new PictureIconEngine(*this);
}

QString PictureIconEngine::key() const
{
    return QStringLiteral("PictureIconEngine");
}

QPixmap PictureIconEngine::drawn(int pixels)
{
    QHash<int, QPixmap> &kept = pixels <= LargestKeptPixels ? m_drawn : *m_drawnLarge;
    const auto found = kept.constFind(pixels);
    if (found != kept.cend())
        return *found;
    if (!m_picture)
        m_picture = std::make_shared<QSvgRenderer>(m_picturePath);
    const QPixmap picture = QPixmap::fromImage(renderIconPicture(*m_picture, pixels));
    // Tested before the insert below, so a batch of large sizes sets one timer, at its first. The
    // weak pointer lets the timer fire after the engine is gone.
    if (&kept == m_drawnLarge.get() && kept.isEmpty()) {
        QTimer::singleShot(0, [drawnLarge = std::weak_ptr(m_drawnLarge)] {
            if (const auto pictures = drawnLarge.lock())
                pictures->clear();
        });
    }
    kept.insert(pixels, picture);
    return picture;
}

int PictureIconEngine::servingSize(const QSize &size) const
{
    // With sizes 16, 22 and 24, a 20 x 18 request gets 22.
    const int wanted = std::max(size.width(), size.height());
    for (const int pixels : m_sizes)
        if (pixels >= wanted)
            return pixels;
    return m_sizes.back();
}
