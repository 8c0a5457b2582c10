#pragma once

#include "gridcell.h"

#include <QFont>

// The font a grid cell is drawn with, and the cell editor over it: the
// cell's face, or the grid's default face where the cell names none; its
// size in points, or the default size where it has none; bold, italic and
// underline. Sizes are points at 96 dots per inch, as everywhere in the
// program's twips, so on a screen of logicalDpi dots per inch they are
// scaled to draw the same pixels.
QFont cellFont(const GridCell &cell, const QString &defaultName, float defaultSize, int logicalDpi);
