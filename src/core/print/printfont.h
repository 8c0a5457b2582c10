#pragma once

#include <QColor>
#include <QFont>

struct FontStyle;
class QPaintDevice;

// The font of a cell or chart text sized for a painter whose units are points: one unit
// of the device's logical resolution is then one point of text.
QFont printFont(const FontStyle &fontStyle, const QPaintDevice *device);

// The colour of a 0x00BBGGRR value.
QColor printColor(int bgr);
