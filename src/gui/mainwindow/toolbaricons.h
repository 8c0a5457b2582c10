#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The picture of a toolbar button by its key, one of the program's own small
// pictures, drawn on first use; an unknown key gives an empty picture.
QIcon toolbarIcon(const QString &key);

// An empty picture of the toolbar's icon size, for blank buttons.
QIcon blankIcon();

// The picture of a toolbar button by its key, drawn now; any thread may
// draw it.
QImage drawToolbarPicture(const QString &key);
