#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QString>

#include <memory>

class QSvgRenderer;

// An icon drawn from a scalable picture at a fixed list of square sizes,
// each drawn when it is first asked for: an icon that is set but never shown
// (as a window icon on a platform without one) costs no drawing. Other sizes
// are scaled from the next larger drawn one. The picture is read once, at
// the first drawing, for all sizes: a window system asks for every size when
// a window is made. The small sizes are kept once drawn; the large ones,
// which only the window system asks for (for each new window, several
// times), are kept only until the event loop runs again rather than held
// (a third of a megabyte).
class PictureIconEngine : public QIconEngine {
public:
    PictureIconEngine(const QString &picturePath, const QList<int> &sizes);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The picture drawn at `pixels`, one of the list's sizes.
    QPixmap drawn(int pixels);
    // The list's size that serves a request for `size`.
    int servingSize(const QSize &size) const;

    QString m_picturePath;
    std::shared_ptr<QSvgRenderer> m_picture; // read at the first drawing
    QList<int> m_sizes;                      // ascending
    QHash<int, QPixmap> m_drawn;             // the small sizes drawn so far
    // The large sizes drawn since the event loop last ran.
    std::shared_ptr<QHash<int, QPixmap>> m_drawnLarge = std::make_shared<QHash<int, QPixmap>>();
};
