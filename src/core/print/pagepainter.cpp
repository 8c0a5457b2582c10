#include "pagepainter.h"

#include "chartpainter.h"
#include "core/common/textcut.h"
#include "core/engine/spreadsheetmodel.h"
#include "pageone.h"
#include "printfont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

// Draws a cell's text aligned at the bottom of `place` and clipped to the
// cell, drawing only the part of a long text that shows, which keeps a
// printed page of long texts small.
void drawCellText(QPainter &painter, const QRectF &place, int alignment, const QString &text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const TextCut cut =
        cutToWidth(text, painter.font(), painter.device(), place.width(), Qt::Alignment(alignment));
    const QString part = text.mid(cut.first, cut.last - cut.first);
    if (alignment != Qt::AlignHCenter || !cut.cutsAway(text)) {
        painter.drawText(place, alignment | Qt::AlignBottom, part);
        return;
    }
    // The middle of a centred text, drawn from where it stands in the whole
    // line. A line is placed to 1/64 of a unit and its glyphs from there, so
    // the part's start is that place plus the advance of what is cut away.
    const double line = std::round((place.left() + cut.centredLine) * 64) / 64;
    painter.save();
    painter.setClipRect(place, Qt::IntersectClip);
    const QRectF from(line + cut.centredPart, place.top(), metrics.horizontalAdvance(part),
                      place.height());
    painter.drawText(from, Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, part);
    painter.restore();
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
            painter.setFont(printFont(cell->format.font, painter.device()));
            painter.setPen(printColor(cell->format.font.color));
            drawCellText(painter, box.adjusted(CellPadding, 0, -CellPadding, 0),
                         textAlignment(*cell), text);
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
