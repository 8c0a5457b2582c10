#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QSize>
#include <QSizeF>
#include <QStaticText>
#include <QString>

class QPainter;
class QRect;

// The text of one grid cell as the grid paints it, laid out once and reused
// until the text, its font, its alignment or the width of the cell's text
// area changes; the height of the area only places the line, when it is
// painted, so cells of rows of different heights share one layout. A text longer than its cell is
// cut to the part the cell can show (with a glyph's width to spare on each cut side), so a cell
// holding a long text costs the layout of a few characters, not of the whole text.
//
// What is painted matches a single-line text drawn aligned into the area and
// clipped to it: every white space shows as a space.
class CellTextLayout {
public:
    // The identity of what is laid out; two equal keys lay out the same
    // line, which paints the same pixels into areas of the same height.
    struct Key {
        QString text;
        QFont font;
        int alignment = 0; // Qt::Alignment flags
        QSize area;        // of the text area, pixels; only its width is compared

        bool operator==(const Key &other) const
        {
            return area.width() == other.area.width() && alignment == other.alignment &&
                   text == other.text && font == other.font;
        }
    };

    // True when the text laid out last is the one of `key`.
    bool holds(const Key &key) const { return m_prepared && m_key == key; }

    // Lays out the key's text in the key's font.
    void prepare(const Key &key);

    // Paints the prepared text into the area (whose width is the key's),
    // placed in the area's height by the key's alignment and clipped to the
    // area, in the painter's pen.
    void paint(QPainter &painter, const QRect &area) const;

    // The part of the text that is laid out (the whole text when it fits).
    QString shownText() const { return m_text.text(); }

private:
    Key m_key;
    bool m_prepared = false;
    QStaticText m_text;
    QSizeF m_size;                 // of the laid-out text
    double m_x = 0;                // of the laid-out text from the area's left edge
    double m_lineHeight = 0;       // of the font, which places the line in the height
    bool m_overflowsWidth = false; // the laid-out text reaches past the area's sides
};

inline size_t qHash(const CellTextLayout::Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.alignment, key.area.width());
}
