/*
 * Finds by character scanning where a decimal number ends and hands just that stretch to Qt's
 * conversion, so blanks and trailing characters are judged here. The public readers share this
 * scan: one accepts whatever follows the number, the others demand that only blanks follow.
 */
#include "numbertext.h"

#include <QLocale>

#include <cmath>

namespace {

// Length of the longest prefix of text[pos..] that is a decimal number:
// [sign] digits [. digits] [e|E [sign] digits], with at least one digit in the mantissa.
qsizetype numberLength(const QString &text, qsizetype pos)
{
    const qsizetype n = text.size();
    qsizetype i = pos;
    // The bounds test comes first, so the scan may ask about a position at or past the end.
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    // The point counts only with a digit on either side: "5." has length 2 and ".5" too, while "."
    // alone gives 0.
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (isDigit(j)) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent without digits stays outside the number: "2e+" has length 1, "2e+5" length 4.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    return i - pos;
}

qsizetype skipBlanks(const QString &text, qsizetype pos)
{
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    return pos;
}

enum class Overflow { ReadsAsZero, ReadsAsInfinity };

double parse(const QString &text, qsizetype pos, qsizetype length,
             Overflow overflow = Overflow::ReadsAsZero)
{
    bool ok = false;
    const double value = QStringView(text).mid(pos, length).toString().toDouble(&ok);
    // Qt reports overflow as a failure but still returns the signed infinity, so the value is
    // looked at although ok is false.
    if (!ok && overflow == Overflow::ReadsAsInfinity && std::isinf(value))
        return value;
    return ok ? value : 0.0;
}

std::optional<double> readWhole(const QString &text, Overflow overflow)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = numberLength(text, start);
    // Skipping blanks after the number must land on the end: "12 " passes, "12 3" stops at index 3
    // of 4.
    if (length == 0 || skipBlanks(text, start + length) != text.size())
        return std::nullopt;
    return parse(text, start, length, overflow);
}

} // namespace

double leadingNumber(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = numberLength(text, start);
    return length == 0 ? 0.0 : parse(text, start, length);
}

std::optional<double> wholeNumber(const QString &text)
{
    return readWhole(text, Overflow::ReadsAsZero);
}

std::optional<double> wholeNumberOrInfinity(const QString &text)
{
    return readWhole(text, Overflow::ReadsAsInfinity);
}

QString decimalText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
