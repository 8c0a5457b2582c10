#include "textcut.h"

#include <QFontMetricsF>

#include <array>

namespace {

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

TextCut cutToWidth(const QString &text, const QFont &font, const QPaintDevice *device, double width,
                   Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font, device);
    const double spare = metrics.maxWidth();
    // Long texts repeat their letters: the advances of the first 128
    // characters are measured once per cut.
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

    TextCut cut{0, text.size(), 0};
    if (alignment & Qt::AlignRight) {
        // Only the end shows: keep characters from the right edge leftwards.
        double kept = 0;
        cut.first = cut.last;
        while (cut.first > 0 && kept <= width + spare) {
            const qsizetype length = characterLength(text, cut.first, true);
            cut.first -= length;
            kept += advance(cut.first, length);
        }
    } else if (alignment & Qt::AlignHCenter) {
        // The middle shows. The cut is chosen by characters measured one by
        // one, dropping what lies more than two spare glyphs outside on each
        // side (kerning may put the line a little elsewhere).
        double estimate = 0;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = characterLength(text, i, false);
            estimate += advance(i, length);
            i += length;
        }
        const double droppable = (estimate - width) / 2 - 2 * spare;
        if (droppable <= 0) {
            cut.centredLine = (width - metrics.horizontalAdvance(text)) / 2;
            return cut;
        }
        double droppedLeft = 0;
        double droppedRight = 0;
        while (cut.first < cut.last) {
            const qsizetype length = characterLength(text, cut.first, false);
            const double step = advance(cut.first, length);
            if (droppedLeft + step > droppable)
                break;
            droppedLeft += step;
            cut.first += length;
        }
        while (cut.last > cut.first) {
            const qsizetype length = characterLength(text, cut.last, true);
            const double step = advance(cut.last - length, length);
            if (droppedRight + step > droppable)
                break;
            droppedRight += step;
            cut.last -= length;
        }
        // The part is then placed where it stands in the whole line: the
        // three pieces are measured as laid out, each with the character
        // after it, whose own advance is taken off again, so that kerning
        // across the cuts counts; together they shape the text once.
        auto widthBefore = [&](qsizetype from, qsizetype to) {
            if (from == to)
                return 0.0;
            if (to == text.size())
                return metrics.horizontalAdvance(text.mid(from));
            const qsizetype next = characterLength(text, to, false);
            return metrics.horizontalAdvance(text.mid(from, to - from + next)) - advance(to, next);
        };
        const double before = widthBefore(0, cut.first);
        const double part = widthBefore(cut.first, cut.last);
        const double total = before + part + widthBefore(cut.last, text.size());
        cut.centredLine = (width - total) / 2;
        cut.centredPart = before;
        // Far-off kerning could leave the area's edge uncovered: then the
        // whole text is kept.
        const double start = cut.centredLine + before;
        if (start > 0 || start + part < width) {
            cut.first = 0;
            cut.last = text.size();
            cut.centredPart = 0;
        }
    } else {
        // Only the start shows: keep characters from the left edge rightwards.
        double kept = 0;
        cut.last = 0;
        while (cut.last < text.size() && kept <= width + spare) {
            const qsizetype length = characterLength(text, cut.last, false);
            kept += advance(cut.last, length);
            cut.last += length;
        }
    }
    return cut;
}

bool isWiderThan(const QString &text, const QFont &font, const QPaintDevice *device, double width)
{
    // The start that fills the area, and a glyph more, is all there is to
    // measure: the whole text only when it is that short.
    const TextCut start = cutToWidth(text, font, device, width, Qt::AlignLeft);
    return start.last < text.size() || QFontMetricsF(font, device).horizontalAdvance(text) > width;
}
