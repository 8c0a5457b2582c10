/*
 * Builds a displayable copy of a text in one pass, testing whole code points, or of raw bytes,
 * testing each byte alone. Both paths write what they may not show through the same escape helper.
 */
#include "printabletext.h"

namespace {

constexpr char32_t ZeroWidthNonJoiner = 0x200C;
constexpr char32_t ZeroWidthJoiner = 0x200D;

void appendEscape(QString &shown, char32_t value)
{
    if (value < 0x100)
        shown += QStringLiteral("\\x") + QString::number(value, 16).rightJustified(2, u'0');
    else
        shown += QStringLiteral("\\u{") + QString::number(value, 16).rightJustified(4, u'0') + u'}';
}

// Shown as itself: a character that is printed and neither breaks the line
// nor stands for an undecodable byte. Controls, format characters,
// surrogates, private-use and unassigned code points are no printed characters.
bool showsAsItself(char32_t codePoint)
{
    // Both are format characters, which isPrint() rejects, so this exception has to come first.
    if (codePoint == ZeroWidthNonJoiner || codePoint == ZeroWidthJoiner)
        return true;
    if (codePoint == QChar::ReplacementCharacter || !QChar::isPrint(codePoint))
        return false;
    // isPrint() accepts the line and paragraph separators, hence the extra test.
    const QChar::Category category = QChar::category(codePoint);
    return category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

} // namespace

QString printableText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        char32_t codePoint = unit.unicode();
        qsizetype length = 1;
        // An unpaired surrogate keeps its own value as code point and ends up escaped.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1]);
            length = 2;
        }
        if (showsAsItself(codePoint))
            shown += text.sliced(i, length);
        else
            appendEscape(shown, codePoint);
        i += length - 1;
    }
    return shown;
}

QString printableBytes(QByteArrayView bytes)
{
    QString shown;
    shown.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, 0xE9 would be negative and widen to a huge escape value.
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7F)
            shown += QChar(char16_t(value));
        else
            appendEscape(shown, value);
    }
    return shown;
}
