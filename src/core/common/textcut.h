#pragma once

#include <QString>
#include <Qt>

class QFont;
class QPaintDevice;

// The part of a one-line text that shows when it is drawn aligned into an
// area `width` wide and clipped to it: characters [first, last). A text
// longer than the area keeps, on each side it is cut, one widest glyph beyond
// the area's edge, since characters are measured one by one and the laid-out
// line may differ from that by kerning. A left-aligned part starts at the
// area's left edge and a right-aligned one ends at its right edge; a centred
// part stands where it stands in the whole centred line: the line starts
// `centredLine` from the area's left edge and the part `centredPart` further.
struct TextCut {
    qsizetype first = 0;
    qsizetype last = 0;
    double centredLine = 0;
    double centredPart = 0;

    bool cutsAway(const QString &text) const { return first > 0 || last < text.size(); }
};

// The font is measured on the device (the screen when it is null).
TextCut cutToWidth(const QString &text, const QFont &font, const QPaintDevice *device, double width,
                   Qt::Alignment alignment);

// Whether the text, drawn in one line, is wider than `width`; of a long text
// no more is measured than the area holds.
bool isWiderThan(const QString &text, const QFont &font, const QPaintDevice *device, double width);
