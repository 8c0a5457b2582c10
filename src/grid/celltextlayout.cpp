#include "celltextlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <array>

namespace {

// A single line shows tabs and line breaks as spaces.
QString asSingleLine(QString text)
{
    for (QChar &ch : text)
        if (ch.isSpace())
            ch = u' ';
    return text;
}

// Length of the character (a surrogate pair counts as one) that starts at
// `index`, or ends just before it when `backwards`.
qsizetype characterLength(const QString &text, qsizetype index, bool backwards)
{
    if (backwards)
        return index >= 2 && text[index - 1].isLowSurrogate() && text[index - 2].isHighSurrogate()
                   ? 2
                   : 1;
    return index + 1 < text.size() && text[index].isHighSurrogate() &&
                   text[index + 1].isLowSurrogate()
               ? 2
               : 1;
}

} // namespace

void CellTextLayout::prepare(const Key &key)
{
    m_key = key;
    m_prepared = true;
    const QFont &font = key.font;

    const QString text = asSingleLine(key.text);
    const QFontMetricsF metrics(font);
    const double width = key.area.width();
    const double height = key.area.height();
    // Characters are measured one by one, which may differ from the laid-out
    // line by kerning; a cut keeps one widest glyph beyond the area's edge.
    const double spare = metrics.maxWidth();
    // Long texts repeat their letters: the advances of the first 128
    // characters are measured once per layout.
    std::array<double, 128> asciiAdvances;
    asciiAdvances.fill(-1);
    auto advance = [&](qsizetype index, qsizetype length) {
        if (length != 1)
            return metrics.horizontalAdvance(text.mid(index, length));
        const char16_t code = text[index].unicode();
        if (code >= asciiAdvances.size())
            return metrics.horizontalAdvance(text[index]);
        double &known = asciiAdvances[code];
        if (known < 0)
            known = metrics.horizontalAdvance(text[index]);
        return known;
    };

    const Qt::Alignment alignment = Qt::Alignment(key.alignment);
    qsizetype first = 0;
    qsizetype last = text.size();
    double centredStart = 0; // of the part shown, for centred text
    if (alignment & Qt::AlignRight) {
        // Only the end shows: keep characters from the right edge leftwards.
        double kept = 0;
        first = last;
        while (first > 0 && kept <= width + spare) {
            const qsizetype length = characterLength(text, first, true);
            first -= length;
            kept += advance(first, length);
        }
    } else if (alignment & Qt::AlignHCenter) {
        // The middle shows: drop what lies more than a spare glyph outside
        // on each side, and place the rest where it stands in the whole line.
        const double total = metrics.horizontalAdvance(text);
        const double droppable = (total - width) / 2 - spare;
        double droppedLeft = 0;
        double droppedRight = 0;
        while (first < last) {
            const qsizetype length = characterLength(text, first, false);
            const double step = advance(first, length);
            if (droppedLeft + step > droppable)
                break;
            droppedLeft += step;
            first += length;
        }
        while (last > first) {
            const qsizetype length = characterLength(text, last, true);
            const double step = advance(last - length, length);
            if (droppedRight + step > droppable)
                break;
            droppedRight += step;
            last -= length;
        }
        centredStart = (width - total) / 2;
        if (first > 0)
            centredStart += metrics.horizontalAdvance(text.left(first));
    } else {
        // Only the start shows: keep characters from the left edge rightwards.
        double kept = 0;
        last = 0;
        while (last < text.size() && kept <= width + spare) {
            const qsizetype length = characterLength(text, last, false);
            kept += advance(last, length);
            last += length;
        }
    }

    m_text.setTextFormat(Qt::PlainText);
    m_text.setText(text.mid(first, last - first));
    m_text.prepare(QTransform(), font);
    const QSizeF size = m_text.size();

    double x = 0;
    if (alignment & Qt::AlignRight)
        x = width - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = centredStart;
    // Placed by the height of one line of the font, as aligned text is.
    const double lineHeight = metrics.height();
    double y = 0;
    if (alignment & Qt::AlignBottom)
        y = height - lineHeight;
    else if (alignment & Qt::AlignVCenter)
        y = (height - lineHeight) / 2;
    m_offset = QPointF(x, y);
    m_overflow = x < 0 || y < 0 || x + size.width() > width || y + size.height() > height;
}

void CellTextLayout::paint(QPainter &painter, const QRect &area) const
{
    painter.setFont(m_key.font);
    const QPointF origin = QPointF(area.topLeft()) + m_offset;
    if (!m_overflow) {
        painter.drawStaticText(origin, m_text);
        return;
    }
    painter.save();
    // Intersecting keeps the clip the caller has already set on the painter.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawStaticText(origin, m_text);
    painter.restore();
}
