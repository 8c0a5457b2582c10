#pragma once

#include <QStringList>

// The entries of the font size box (points) and of the font name boxes, in
// list order. The chart wizard's font name boxes show the same names.
QStringList fontSizeEntries();
QStringList fontNameEntries();
