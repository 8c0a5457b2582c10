#include "pagepainter.h"

#include "chartpainter.h"
#include "pageone.h"
#include "printfont.h"
#include "spreadsheetmodel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double CellPadding = 2; // points left and right of a cell's text

int textAlignment(const SheetCell &cell)
{
    switch (cell.format.horizontalAlignment) {
    case AlignLeftCode:
        return Qt::AlignLeft;
    case AlignCenterCode:
        return Qt::AlignHCenter;
    case AlignRightCode:
        return Qt::AlignRight;
    default:
        // General: numbers to the right, booleans in the middle, texts to the left.
        if (cell.value.typeId() == QMetaType::Double)
            return Qt::AlignRight;
        return cell.value.typeId() == QMetaType::Bool ? Qt::AlignHCenter : Qt::AlignLeft;
    }
}

// The part of a cell's text that can show in width, the rest being clipped
// away anyway: a text aligned left keeps its start, aligned right its end
// (with a character to spare); a centred text is kept whole. Drawing only
// this part keeps a printed page of long texts small.
QString visiblePart(const QString &text, const QFontMetricsF &metrics, double width, int alignment)
{
    if (alignment == Qt::AlignHCenter)
        return text;
    const bool fromEnd = alignment == Qt::AlignRight;
    const qsizetype size = text.size();
    qsizetype count = 0;
    for (double used = 0; count < size && used <= width; ++count)
        used += metrics.horizontalAdvance(fromEnd ? text[size - 1 - count] : text[count]);
    count = std::min(size, count + 1);
    // A character of two code units stays whole.
    if (count < size &&
        (fromEnd ? text[size - count].isLowSurrogate() : text[count].isLowSurrogate()))
        ++count;
    return fromEnd ? text.right(count) : text.left(count);
}

void paintCells(QPainter &painter, const Worksheet &sheet, const PageOne &page)
{
    for (int r = 1; r <= page.rowCount(); ++r) {
        for (int c = 1; c <= page.columnCount(); ++c) {
            const SheetCell *cell = sheet.findCell(r, c);
            if (!cell)
                continue;
            const QRectF box(
                QPointF(page.columnEdges[std::size_t(c - 1)], page.rowEdges[std::size_t(r - 1)]),
                QPointF(page.columnEdges[std::size_t(c)], page.rowEdges[std::size_t(r)]));
            if (cell->format.interior)
                painter.fillRect(box, printColor(*cell->format.interior));
            const QString text = displayText(cell->value);
            if (text.isEmpty() || box.isEmpty())
                continue;
            const QFont font = printFont(cell->format.font, painter.device());
            const QRectF place = box.adjusted(CellPadding, 0, -CellPadding, 0);
            const int alignment = textAlignment(*cell);
            painter.setFont(font);
            painter.setPen(printColor(cell->format.font.color));
            painter.drawText(
                place, alignment | Qt::AlignBottom,
                visiblePart(text, QFontMetricsF(font, painter.device()), place.width(), alignment));
        }
    }
}

} // namespace

void paintPageOne(QPainter &painter, const QPageLayout &layout, double dpi, const Worksheet &sheet)
{
    const PageOne page = pageOneOf(sheet, layout.paintRect(QPageLayout::Point).size());
    painter.save();
    painter.scale(dpi / 72 * page.scale, dpi / 72 * page.scale);
    // Fills stay inside their cells and a text that does not fit is clipped
    // by drawText to its cell, so only the charts need the sheet's clip. A
    // clip on the whole page would be written again into a PDF at every
    // text's own clip.
    paintCells(painter, sheet, page);
    painter.setClipRect(page.sheetArea(), Qt::IntersectClip);
    for (const ChartObject &object : sheet.chartObjects) {
        const QRectF place(object.left, object.top, object.width, object.height);
        if (object.chart && place.intersects(page.sheetArea()))
            paintChart(painter, place, *object.chart);
    }
    painter.restore();
}

QImage pageOneImage(const Worksheet &sheet, const QPageLayout &layout, double dpi)
{
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size() * (dpi / 72);
    QImage image(paper.toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    const QPointF margin = layout.paintRect(QPageLayout::Point).topLeft() * (dpi / 72);
    painter.translate(margin);
    paintPageOne(painter, layout, dpi, sheet);
    return image;
}
