#include "textcut.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QThreadStorage>

#include <array>
#include <memory>

namespace {

// What cutting measures of one font over and over: a grid or a page cuts
// many texts in few fonts, and the widest glyph and the advances of the
// Latin-1 characters cost more to ask the font for than the cut itself.
struct FontWidths {
    explicit FontWidths(const QFontMetricsF &fontMetrics)
        : metrics(fontMetrics), widest(fontMetrics.maxWidth())
    {
        latin1.fill(-1);
    }

    double advance(QChar ch)
    {
        if (ch.unicode() >= latin1.size())
            return metrics.horizontalAdvance(ch);
        double &known = latin1[ch.unicode()];
        if (known < 0)
            known = metrics.horizontalAdvance(ch);
        return known;
    }

    QFontMetricsF metrics;
    double widest;
    std::array<double, 256> latin1; // -1 where not measured yet
};

// A font as measured on a device: metrics depend on the device only through
// its resolution (0 for the screen's).
struct FontOnDevice {
    QFont font;
    int dpi = 0;

    bool operator==(const FontOnDevice &other) const
    {
        return dpi == other.dpi && font == other.font;
    }
};

size_t qHash(const FontOnDevice &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.dpi);
}

// The widths of the fonts this thread cut last (printing cuts on a thread of
// its own); a run through more fonts than a sheet holds starts afresh.
FontWidths &widthsOf(const QFont &font, const QPaintDevice *device)
{
    constexpr qsizetype MostFonts = 64;
    static QThreadStorage<QHash<FontOnDevice, std::shared_ptr<FontWidths>>> perThread;
    QHash<FontOnDevice, std::shared_ptr<FontWidths>> &known = perThread.localData();
    const FontOnDevice key{font, device ? device->logicalDpiY() : 0};
    if (const auto found = known.constFind(key); found != known.cend())
        return **found;
    if (known.size() >= MostFonts)
        known.clear();
    auto widths = std::make_shared<FontWidths>(QFontMetricsF(font, device));
    known.insert(key, widths);
    return *widths;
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

TextCut cutToWidth(const QString &text, const QFont &font, const QPaintDevice *device, double width,
                   Qt::Alignment alignment)
{
    FontWidths &widths = widthsOf(font, device);
    const QFontMetricsF &metrics = widths.metrics;
    const double spare = widths.widest;
    auto advance = [&](qsizetype index, qsizetype length) {
        if (length != 1)
            return metrics.horizontalAdvance(text.mid(index, length));
        return widths.advance(text[index]);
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
    return start.last < text.size() ||
           widthsOf(font, device).metrics.horizontalAdvance(text) > width;
}
