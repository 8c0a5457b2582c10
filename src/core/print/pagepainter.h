#pragma once

#include <QImage>
#include <QPageLayout>

class QPainter;
struct Worksheet;

// Paints page 1 of the worksheet (see PageOne) into the printable area of
// layout. The painter's origin is the printable area's top-left corner and
// one unit is 1/dpi inch, as on a printer or PDF writer of that resolution.
// The cells show their fills, texts, fonts, colours and alignment (at the
// bottom of the cell, clipped to it); embedded charts are drawn over them.
void paintPageOne(QPainter &painter, const QPageLayout &layout, double dpi, const Worksheet &sheet);

// Page 1 on white paper of layout's full size at dpi, for looking at.
QImage pageOneImage(const Worksheet &sheet, const QPageLayout &layout, double dpi);
