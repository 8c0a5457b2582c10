#include "programicon.h"

#include "pictureiconengine.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

const QList<int> &programIconSizes()
{
    static const QList<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QIcon programIcon()
{
    // The picture lives in a resource of this static library; naming it here
    // keeps it in every program that asks for the icon.
    Q_INIT_RESOURCE(programicon);
    const QString picture = QStringLiteral(":/icons/tabro.svg");
    if (!QFile::exists(picture))
        return QIcon();
    // Each size is drawn when a window system first asks for it.
    return QIcon(new PictureIconEngine(picture, programIconSizes()));
}

QImage renderIconPicture(const QString &svgPath, int pixels)
{
    QSvgRenderer picture(svgPath);
    return renderIconPicture(picture, pixels);
}

QImage renderIconPicture(QSvgRenderer &picture, int pixels)
{
    if (!picture.isValid())
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    return image;
}
