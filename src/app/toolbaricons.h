#pragma once

#include <QIcon>
#include <QString>

// The picture of a toolbar button by its key: the desktop theme's icon where
// the theme has one, otherwise a small picture drawn here.
QIcon toolbarIcon(const QString &key);

// An empty picture of the toolbar's icon size, for blank buttons.
QIcon blankIcon();
