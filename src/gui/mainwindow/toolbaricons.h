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

// Draws the pictures set from a font (the bold, italic and underlined
// letters) on the calling thread, any thread, so that toolbarIcon() takes
// them ready: loading their font costs more than drawing all the other
// pictures. toolbarIcon() waits for them while they are being drawn and
// draws them itself when this has not begun. Only the first call draws.
void drawAheadPicturesSetFromFont();
