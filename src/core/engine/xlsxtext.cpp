#include "xlsxtext.h"

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Whether the text at `at` reads as an escape: "_x", four hex digits, "_".
bool readsAsEscape(const QString &text, qsizetype at)
{
    if (text[at] != u'_' || at + 7 > text.size() || text[at + 1] != u'x' || text[at + 6] != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        if (!isHexDigit(text[i]))
            return false;
    }
    return true;
}

// A character XML cannot hold, or (a carriage return) one that a reader
// turns into a line feed.
bool needsEscape(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || c == 0xFFFE || c == 0xFFFF;
}

QString escape(char16_t c)
{
    return QStringLiteral("_x%1_").arg(QString::number(uint(c), 16).toUpper(), 4, u'0');
}

} // namespace

QString xlsxText(const QString &text)
{
    // Most texts hold nothing to escape and are given back as they are; the
    // first character that may need an escape starts the written copy.
    const auto mayNeedEscape = [&text](qsizetype at) {
        const QChar c = text[at];
        return c.isSurrogate() || needsEscape(c.unicode()) || readsAsEscape(text, at);
    };
    qsizetype i = 0;
    while (i < text.size() && !mayNeedEscape(i))
        ++i;
    if (i == text.size())
        return text;
    QString result;
    result.reserve(text.size() + 8);
    result.append(QStringView(text).first(i));
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
        } else if (c.isSurrogate() || needsEscape(c.unicode())) {
            result += escape(c.unicode());
        } else if (readsAsEscape(text, i)) {
            result += escape(u'_');
        } else {
            result += c;
        }
    }
    return result;
}
