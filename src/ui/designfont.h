#pragma once

#include "controldesign.h"

#include <QFont>

// The QFont of a design font: face and size in points, bold, italic. Sizes
// are points as the design states them.
QFont designFont(const DesignFont &font);

// Short form for fonts given in code: face, points, bold.
QFont designFont(const char *family, double points, bool bold = false);
