/*
 * Paints a column or line chart into a rectangle with QPainter. The layout goes from the outside
 * in: title, legend and axis titles each take a strip off the remaining area, then the tick labels
 * do, and what is left is the plot. Each step measures what the one before has left, so their
 * order decides the layout. Gridlines, columns, lines and markers are then placed in the plot
 * through the scale from valueAxisFor.
 */
#include "chartpainter.h"

#include "core/engine/spreadsheetmodel.h"
#include "core/engine/valueaxis.h"
#include "printfont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Padding = 6;    // points
constexpr double TextGap = 3;    // points between a text and what it labels
constexpr double LineWidth = 2;  // points
constexpr double MarkerSize = 5; // points

const FontStyle LegendFont{QStringLiteral("Calibri"), 9};

// Measured for the device painted on, since a font's metrics depend on its resolution; screen
// metrics could give a layout that doesn't fit the output.
double textWidth(const QFont &font, const QPaintDevice *device, const QString &text)
{
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

double textHeight(const QFont &font, const QPaintDevice *device)
{
    return QFontMetricsF(font, device).height();
}

// Leaves its font and pen set on the painter, so code that draws shapes afterwards has to set its
// own pen. Text larger than the rectangle runs over its edges and isn't cut, which the axis labels
// rely on.
void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
              const FontStyle &fontStyle)
{
    painter.setFont(printFont(fontStyle, painter.device()));
    painter.setPen(printColor(fontStyle.color));
    painter.drawText(rect, flags | Qt::TextDontClip, text);
}

QString axisLabel(double value)
{
    // Multiples of a step carry rounding residue: 3 * 0.1 is 0.30000000000000004, which twelve
    // digits print as 0.3. A tiny residue in place of zero would still print as something like
    // 1e-17, so it is set to 0 first.
    return QString::number(std::abs(value) < 1e-12 ? 0 : value, 'g', 12);
}

// Draws with the painter's current pen and brush, which the caller sets to the series colour. The
// shapes repeat after four series: 0 is a diamond, 1 a square, 2 a triangle, 3 a circle, 4 a
// diamond again.
void drawMarker(QPainter &painter, const QPointF &at, int series)
{
    const double half = MarkerSize / 2;
    const QRectF box(at.x() - half, at.y() - half, MarkerSize, MarkerSize);
    switch (series % 4) {
    case 0: {
        QPolygonF diamond{QPointF(at.x(), box.top()), QPointF(box.right(), at.y()),
                          QPointF(at.x(), box.bottom()), QPointF(box.left(), at.y())};
        painter.drawPolygon(diamond);
        break;
    }
    case 1:
        painter.drawRect(box);
        break;
    case 2: {
        QPolygonF triangle{QPointF(at.x(), box.top()), box.bottomRight(), box.bottomLeft()};
        painter.drawPolygon(triangle);
        break;
    }
    default:
        painter.drawEllipse(box);
        break;
    }
}

} // namespace

void paintChart(QPainter &painter, const QRectF &rect, const Chart &chart)
{
    const QPaintDevice *device = painter.device();
    const ChartData data = chartData(chart);
    // Each way out of this function must call restore once, or the clip and pen set here would
    // leak into whatever the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip the caller has already set; replacing it could let the chart paint
    // outside.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.75));
    painter.setBrush(printColor(chart.chartArea.value_or(0xFFFFFF)));
    painter.drawRect(rect);

    QRectF area = rect.adjusted(Padding, Padding, -Padding, -Padding);
    if (chart.hasTitle && !chart.title.text.isEmpty()) {
        const double height = textHeight(printFont(chart.title.font, device), device);
        drawText(painter, QRectF(area.left(), area.top(), area.width(), height),
                 Qt::AlignHCenter | Qt::AlignTop, chart.title.text, chart.title.font);
        area.setTop(area.top() + height + TextGap);
    }
    if (chart.hasLegend && !data.series.empty()) {
        // A legend taller than the chart gets a smaller font, so that every
        // series keeps its entry.
        FontStyle legendFont = LegendFont;
        // The height each entry may take. With 90 points for 10 series, fits is 9; a natural line
        // of 12 points then scales the font from 9 to 6.75.
        const double fits = area.height() / double(data.series.size());
        const double natural = textHeight(printFont(legendFont, device), device);
        if (natural > fits)
            legendFont.size *= fits / natural;
        const QFont font = printFont(legendFont, device);
        const double line = textHeight(font, device);
        double names = 0;
        for (const ChartSeries &series : data.series)
            names = std::max(names, textWidth(font, device, series.name));
        const double keyWidth = chart.type == ColumnClusteredChart ? 7 : 14;
        const double width = keyWidth + TextGap + names;
        // Centres the block of entries on the height left below the title.
        const double top = area.center().y() - line * double(data.series.size()) / 2;
        const double left = area.right() - width;
        for (std::size_t i = 0; i < data.series.size(); ++i) {
            const double y = top + line * double(i);
            const QColor color = seriesColor(int(i));
            if (chart.type == ColumnClusteredChart) {
                painter.fillRect(QRectF(left, y + (line - 7) / 2, 7, 7), color);
            } else {
                painter.setPen(QPen(color, LineWidth));
                // A line chart's key is a short piece of line at the middle of the entry, with the
                // series' marker on it where the chart has markers.
                painter.drawLine(QPointF(left, y + line / 2),
                                 QPointF(left + keyWidth, y + line / 2));
                if (chart.type == LineMarkersChart) {
                    painter.setBrush(color);
                    drawMarker(painter, QPointF(left + keyWidth / 2, y + line / 2), int(i));
                }
            }
            drawText(painter, QRectF(left + keyWidth + TextGap, y, names, line),
                     Qt::AlignLeft | Qt::AlignVCenter, data.series[i].name, legendFont);
        }
        area.setRight(left - Padding);
    }
    const ChartAxis &categoryAxis = chart.axes[0];
    const ChartAxis &valueAxis = chart.axes[1];
    if (valueAxis.hasTitle && !valueAxis.title.text.isEmpty()) {
        const double height = textHeight(printFont(valueAxis.title.font, device), device);
        painter.save();
        // After moving to the middle of the left edge and turning by -90 degrees, x runs up the
        // page and y to the right. A rectangle from minus half to plus half the area's height thus
        // centres the title along the axis, and its height becomes the width of the strip.
        painter.translate(area.left(), area.center().y());
        painter.rotate(-90);
        drawText(painter, QRectF(-area.height() / 2, 0, area.height(), height),
                 Qt::AlignHCenter | Qt::AlignTop, valueAxis.title.text, valueAxis.title.font);
        painter.restore();
        area.setLeft(area.left() + height + TextGap);
    }
    if (categoryAxis.hasTitle && !categoryAxis.title.text.isEmpty()) {
        const double height = textHeight(printFont(categoryAxis.title.font, device), device);
        drawText(painter, QRectF(area.left(), area.bottom() - height, area.width(), height),
                 Qt::AlignHCenter | Qt::AlignBottom, categoryAxis.title.text,
                 categoryAxis.title.font);
        area.setBottom(area.bottom() - height - TextGap);
    }

    // Starting from 0 leaves a valid range when there are no values: valueAxisFor turns 0 and 0
    // into an axis from 0 to 1.
    double lowest = 0;
    double highest = 0;
    for (const ChartSeries &series : data.series) {
        for (const double value : series.values) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    const ValueAxis scale = valueAxisFor(lowest, highest);
    // Rounded because the quotient of two doubles may fall just below a whole number, and plain
    // truncation would lose the top gridline. An axis from 0 to 40 by 10 has 4 steps and so 5
    // gridlines.
    const int steps = int(std::lround((scale.maximum - scale.minimum) / scale.step));
    const QFont valueFont = printFont(valueAxis.tickFont, device);
    double labelWidth = 0;
    for (int k = 0; k <= steps; ++k) {
        // Every label is measured, not just the last, because a negative or fractional one may be
        // the widest.
        labelWidth = std::max(
            labelWidth, textWidth(valueFont, device, axisLabel(scale.minimum + k * scale.step)));
    }
    const double categoryHeight = textHeight(printFont(categoryAxis.tickFont, device), device);
    // Labels are centred on their gridlines, so half a line is kept free at the top for the upper
    // half of the highest one.
    const QRectF plot = area.adjusted(labelWidth + TextGap, textHeight(valueFont, device) / 2, 0,
                                      -(categoryHeight + TextGap));
    // Titles, legend and labels may use up a small rectangle. What has been painted so far stays,
    // and the plot is left out.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    // Maps the axis minimum to the bottom edge and the maximum to the top, as y grows downwards.
    // On an axis from 0 to 40 in a plot 200 high, the value 10 lies 50 above the bottom.
    // valueAxisFor keeps the two ends apart, so the divisor isn't 0.
    const auto yOf = [&](double value) {
        return plot.bottom() -
               (value - scale.minimum) / (scale.maximum - scale.minimum) * plot.height();
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(printColor(chart.plotArea.value_or(0xFFFFFF)));
    painter.drawRect(plot);
    for (int k = 0; k <= steps; ++k) {
        const double value = scale.minimum + k * scale.step;
        const double y = yOf(value);
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // The box of 20 is centred on the gridline; a taller font spills evenly over both edges.
        drawText(painter, QRectF(area.left(), y - 10, labelWidth, 20),
                 Qt::AlignRight | Qt::AlignVCenter, axisLabel(value), valueAxis.tickFont);
    }
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.75));
    // The zero line is drawn by value, not at the bottom edge: with negative data it lies inside
    // the plot.
    painter.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());

    const int categories = int(data.categories.size());
    // Without categories the group width below would be a division by zero.
    if (categories == 0) {
        painter.restore();
        return;
    }
    const double group = plot.width() / categories;
    // Labels wider than their category are shown for every so many
    // categories, so that none runs into the next.
    const QFont categoryFont = printFont(categoryAxis.tickFont, device);
    double widest = 0;
    for (const QString &category : data.categories)
        widest = std::max(widest, textWidth(categoryFont, device, category));
    // With groups 30 wide and a widest label of 70, (70 + 3) / 30 rounds up to 3, so categories 0,
    // 3, 6 and so on are labelled. At least 1, or the loop wouldn't advance.
    const int labelStep = std::max(1, int(std::ceil((widest + TextGap) / group)));
    for (int c = 0; c < categories; c += labelStep) {
        drawText(painter,
                 QRectF(plot.left() + c * group, plot.bottom() + TextGap, group, categoryHeight),
                 Qt::AlignHCenter | Qt::AlignTop, data.categories[c], categoryAxis.tickFont);
    }
    const int seriesCount = int(data.series.size());
    if (chart.type == ColumnClusteredChart) {
        // Columns side by side with a gap of one and a half columns between groups.
        // A series' columns are drawn in one call, which a PDF writes as one
        // filled shape.
        const double width = group / (seriesCount + 1.5);
        // One buffer, refilled for each series.
        std::vector<QRectF> columns(static_cast<std::size_t>(categories));
        painter.setPen(Qt::NoPen);
        for (int s = 0; s < seriesCount; ++s) {
            for (int c = 0; c < categories; ++c) {
                // Half the gap goes before the first column and half after the last. For a group
                // 70 wide with two series, a column is 20 wide: they start at 15 and 35 and end at
                // 55, which leaves 15 on each side.
                const double x = plot.left() + c * group + 0.75 * width + s * width;
                // Relies on each series having a value for every category; the index isn't
                // checked. The line charts below do the same.
                const double value = data.series[std::size_t(s)].values[std::size_t(c)];
                // Columns span from their value to the zero line. A negative value lies below that
                // line, which gives a rectangle of negative height until normalized swaps its
                // edges.
                columns[std::size_t(c)] =
                    QRectF(QPointF(x, yOf(value)), QPointF(x + width, yOf(0))).normalized();
            }
            painter.setBrush(seriesColor(s));
            painter.drawRects(columns.data(), categories);
        }
    } else {
        for (int s = 0; s < seriesCount; ++s) {
            QPolygonF points;
            for (int c = 0; c < categories; ++c) {
                // Points sit in the middle of their category, above its centred label.
                points << QPointF(plot.left() + (c + 0.5) * group,
                                  yOf(data.series[std::size_t(s)].values[std::size_t(c)]));
            }
            painter.setPen(
                QPen(seriesColor(s), LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(points);
            if (chart.type == LineMarkersChart) {
                painter.setBrush(seriesColor(s));
                painter.setPen(QPen(seriesColor(s), 0.75));
                // Drawn after the whole line, so that the markers lie on top of it.
                for (const QPointF &point : points)
                    drawMarker(painter, point, s);
            }
        }
    }
    painter.restore();
}
