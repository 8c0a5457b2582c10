#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

class QSvgRenderer;

// The sizes in pixels at which the program's icon is drawn for windows and
// installed beside its scalable picture in the desktop's icon theme.
const QList<int> &programIconSizes();

// The program's icon, drawn from its scalable picture built into the program,
// at every size of programIconSizes() (each when first asked for). Null only
// when the picture is missing.
QIcon programIcon();

// The scalable picture in `svgPath` drawn on a transparent square of
// `pixels` × `pixels`. Null when the picture cannot be read.
QImage renderIconPicture(const QString &svgPath, int pixels);

// The same from a picture already read, for drawing it at several sizes.
QImage renderIconPicture(QSvgRenderer &picture, int pixels);
