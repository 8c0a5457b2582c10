/*
 * Splits drawing a cell's text into a costly step that depends on width and a cheap one that
 * depends on height. prepare() cuts and lays out the line and stores its horizontal offset;
 * paint() adds the vertical offset and clips only where needed, so prepare() must come first.
 */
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
    const double width = key.area.width();
    const Qt::Alignment alignment = Qt::Alignment(key.alignment);
    const TextCut cut = cutToWidth(text, font, nullptr, width, alignment);

    // Plain text keeps markup typed in a cell from being interpreted.
    m_text.setTextFormat(Qt::PlainText);
    m_text.setText(text.mid(cut.first, cut.last - cut.first));
    m_text.prepare(QTransform(), font);
    m_size = m_text.size();

    m_x = 0;
    // A right-aligned line wider than the area gets a negative offset, so its end stays visible.
    if (alignment & Qt::AlignRight)
        m_x = width - m_size.width();
    else if (alignment & Qt::AlignHCenter)
        m_x = cut.centredLine + cut.centredPart;
    // Placed by the height of one line of the font, as aligned text is.
    m_lineHeight = QFontMetricsF(font).height();
    m_overflowsWidth = m_x < 0 || m_x + m_size.width() > width;
}

void CellTextLayout::paint(QPainter &painter, const QRect &area) const
{
    const double height = area.height();
    const Qt::Alignment alignment = Qt::Alignment(m_key.alignment);
    double y = 0;
    if (alignment & Qt::AlignBottom)
        y = height - m_lineHeight;
    else if (alignment & Qt::AlignVCenter)
        y = (height - m_lineHeight) / 2;
    painter.setFont(m_key.font);
    const QPointF origin = QPointF(area.topLeft()) + QPointF(m_x, y);
    // Skips the clip and the painter save when the line fits; y is negative when the row is lower
    // than the line.
    if (!m_overflowsWidth && y >= 0 && y + m_size.height() <= height) {
        painter.drawStaticText(origin, m_text);
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawStaticText(origin, m_text);
    painter.restore();
}
