#pragma once

#include "controldesign.h"

#include <QFont>

// The QFont of a design font: face and size in points, bold, italic. Sizes
// are points as the design states them.
QFont designFont(const DesignFont &font);
