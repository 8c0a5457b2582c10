#include "celltextlayout.h"

#include "core/common/textcut.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTransform>

namespace {

// A single line shows tabs and line breaks as spaces.
QString asSingleLine(QString text)
{
    for (QChar &ch : text)
        if (ch.isSpace())
            ch = u' ';
    return text;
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
    const Qt::Alignment alignment = Qt::Alignment(key.alignment);
    const TextCut cut = cutToWidth(text, font, nullptr, width, alignment);

    m_text.setTextFormat(Qt::PlainText);
    m_text.setText(text.mid(cut.first, cut.last - cut.first));
    m_text.prepare(QTransform(), font);
    const QSizeF size = m_text.size();

    double x = 0;
    if (alignment & Qt::AlignRight)
        x = width - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = cut.centredLine + cut.centredPart;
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
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawStaticText(origin, m_text);
    painter.restore();
}
