/*
 * Paints the wizard's pictures and offers them as four shared lists. Each list is a local static,
 * built on the first call of its function and returned by reference from then on. The paint
 * functions are handed to PictureList together with a count and a picture size, and they take
 * picture numbers counted from 1, which is why they subtract 1 before looking into a table.
 */
#include "wizardimages.h"

#include "colortable.h"
#include "core/chart/fillstyle.h"
#include "core/common/colors.h"
#include "picturelist.h"

#include <QPainter>
#include <QPolygon>

namespace {

// The chart-kind pictures are the size of the chooser's pictures
// (930 x 590 twips).
constexpr QSize KindPictureSize(62, 39);

const QColor PlainBackground(0xFF, 0xFF, 0xFF);
const QColor HighlightBackground(0x00, 0x00, 0x80);
const QColor PlainInk(0x00, 0x00, 0x00);
const QColor HighlightInk(0xFF, 0xFF, 0xFF);

void paintKindPicture(QPainter &painter, int index, const QSize &size)
{
    // Pictures come in pairs: 1 and 2 give kind 1, 7 and 8 give kind 4, and the even one of a pair
    // is highlighted.
    const int kind = (index + 1) / 2;
    const bool highlighted = index % 2 == 0;
    const QColor ink = highlighted ? HighlightInk : PlainInk;
    painter.fillRect(QRect(QPoint(0, 0), size),
                     highlighted ? HighlightBackground : PlainBackground);
    painter.setPen(QPen(ink, 1));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are one
    // less to keep the right and bottom edges inside the picture.
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    // Axes.
    painter.drawLine(8, 5, 8, size.height() - 6);
    painter.drawLine(8, size.height() - 6, size.width() - 6, size.height() - 6);
    // The row just above the horizontal axis: at height 39 the axis is at 33 and base at 32. A bar
    // 12 high then starts at 21 and covers rows 21 to 32.
    const int base = size.height() - 7;
    if (kind == 1) {
        const int heights[] = {12, 22, 17, 27};
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect(13 + i * 11, base - heights[i] + 1, 7, heights[i]),
                             highlighted ? HighlightInk : QColor(0x00, 0x00, 0xC0));
        return;
    }
    const QPolygon points({QPoint(12, base - 6), QPoint(24, base - 20), QPoint(38, base - 12),
                           QPoint(52, base - 26)});
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(highlighted ? HighlightInk : QColor(0xC0, 0x00, 0x00), 2));
    painter.drawPolyline(points);
    // The line used a thicker coloured pen; the markers go back to a thin one and are filled with
    // the ink. Kind 2 gets no markers.
    painter.setPen(QPen(ink, 1));
    painter.setBrush(ink);
    for (const QPoint &point : points) {
        if (kind == 3)
            painter.drawEllipse(point, 3, 3);
        else if (kind == 4)
            painter.drawRect(QRect(point - QPoint(3, 3), QSize(6, 6)));
    }
}

void paintSwatch(QPainter &painter, int index, const QSize &size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), colorFromBgr(ColorTable()[index - 1].bgr));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
}

void paintLineSample(QPainter &painter, int index, const QSize &size)
{
    const int top = (size.height() - index) / 2;
    painter.fillRect(QRect(2, top, size.width() - 4, index), Qt::black);
}

void paintPatternSample(QPainter &painter, int index, const QSize &size)
{
    const QRect box(2, 1, size.width() - 5, size.height() - 3);
    // White goes down first, because hatched and transparent brushes leave parts of the box
    // unpainted.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // Pattern n of the list is fill style n - 1 ("None" the transparent one).
    painter.fillRect(box, QBrush(Qt::black, brushStyle(FillStyle(index - 1))));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(box);
}

} // namespace

const PictureList &GList()
{
    // The names line up with pictures 1 to 8, so the highlighted, even ones carry the kind's name.
    // QT_TRANSLATE_NOOP only marks a text for translation; the list receives it untranslated.
    static const PictureList list(8, KindPictureSize, paintKindPicture,
                                  {QString(), QT_TRANSLATE_NOOP("WizardLists", "Bar Chart"),
                                   QString(), QT_TRANSLATE_NOOP("WizardLists", "Line Chart"),
                                   QString(), QT_TRANSLATE_NOOP("WizardLists", "Circle Line Chart"),
                                   QString(),
                                   QT_TRANSLATE_NOOP("WizardLists", "Square Line Chart")});
    return list;
}

const PictureList &ColorList()
{
    // The names are gathered in table order, the same order paintSwatch uses for its colours, so
    // name and swatch stay matched.
    static const PictureList list = [] {
        QStringList names;
        for (const NamedColor &color : ColorTable())
            names << color.name;
        return PictureList(ColorTableSize, QSize(24, 14), paintSwatch, names);
    }();
    return list;
}

const PictureList &DrawList()
{
    static const PictureList list(10, QSize(70, 12), paintLineSample);
    return list;
}

const PictureList &FillList()
{
    static const PictureList list(8, QSize(70, 14), paintPatternSample);
    return list;
}
