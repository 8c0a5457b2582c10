#include "linereader.h"

#include "core/common/printabletext.h"
#include "textencoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Made at compile time, as the reader asks for them at every number.
constexpr QStringView Int16Name = u"" QT_TRANSLATE_NOOP("DocumentValue", "the 16-bit number");
constexpr QStringView Int32Name = u"" QT_TRANSLATE_NOOP("DocumentValue", "the 32-bit number");
constexpr QByteArrayView TrueLine = "#TRUE#";
constexpr QByteArrayView FalseLine = "#FALSE#";

// The bytes hold a control character that no text holds: any C0 control but
// the tab and the line ends, or DEL.
bool holdsBinary(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
    });
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

bool isPlainTextByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 && value != '"' && value != '\r' && value != '\n';
}

// Copies the bytes from `from` on that a text holds as they are (ASCII but
// for the double quote, CR and LF) to `out` as characters, up to the first
// other byte or `end`; advances `out` and returns where the copy stopped.
// `out` needs room for end - from characters.
const char *copyPlainTextBytes(const char *from, const char *end, char16_t *&out)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time: all of them are widened and written, and
    // those from the first byte that stops the copy on are written over by
    // what comes next.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i marks = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, carriageReturn)),
            _mm_cmpeq_epi8(bytes, lineFeed));
        // The top bit of a byte is set beyond ASCII, and in `marks` at a mark.
        const auto stops = unsigned(_mm_movemask_epi8(_mm_or_si128(bytes, marks)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(bytes, zero));
        if (stops != 0) {
            const int plain = std::countr_zero(stops);
            out += plain;
            return from + plain;
        }
        from += 16;
        out += 16;
    }
#endif
    while (from < end && isPlainTextByte(*from))
        *out++ = char16_t(static_cast<unsigned char>(*from++));
    return from;
}

// Powers of ten a decimal fraction of up to seven digits is divided by.
constexpr std::array<double, 8> PowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

} // namespace

LineReader::LineReader(QByteArrayView bytes) : m_bytes(bytes)
{
    if (m_bytes.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

bool LineReader::refuse(const QString &problem)
{
    m_error = QCoreApplication::translate("LineReader", "Line %1: %2").arg(m_line).arg(problem);
    return false;
}

bool LineReader::readsUtf8() const
{
    if (m_encoding == Encoding::Undecided)
        m_encoding = isValidUtf8(m_bytes) ? Encoding::Utf8 : Encoding::Windows1252;
    return m_encoding == Encoding::Utf8;
}

QString LineReader::quoted(QByteArrayView line) const
{
    constexpr qsizetype Shown = 40;
    const QString cut = QStringLiteral("...");
    const bool utf8 = readsUtf8();
    // Any bytes read as Windows-1252, so that is no sign of text; a file that
    // holds controls no text holds is none (a picture opened by mistake, say),
    // and a line of it is quoted byte by byte instead of as Windows-1252 letters.
    if (!utf8 && holdsBinary(m_bytes))
        return u'"' + printableBytes(line.first(std::min(line.size(), Shown))) +
               (line.size() > Shown ? cut : QString()) + u'"';
    // Decode a little more than is shown, so a cut inside a UTF-8 sequence
    // does not reach the shown part; huge lines are never decoded whole.
    QString text =
        decodeDocumentText(line.first(std::min<qsizetype>(line.size(), Shown * 4 + 4)), utf8);
    if (text.size() > Shown || line.size() > Shown * 4 + 4) {
        // A character outside the BMP is not cut in halves.
        const qsizetype kept =
            text.size() > Shown && text[Shown - 1].isHighSurrogate() ? Shown + 1 : Shown;
        text = printableText(QStringView(text).first(std::min(text.size(), kept))) + cut;
    } else {
        text = printableText(text);
    }
    return u'"' + text + u'"';
}

bool LineReader::nextLine(QByteArrayView &line)
{
    if (atEnd()) {
        ++m_line;
        return refuse(QCoreApplication::translate("LineReader",
                                                  "the document ends here; a value was expected"));
    }
    const char *start = m_bytes.data() + m_pos;
    const qsizetype rest = m_bytes.size() - m_pos;
    const void *newline = std::memchr(start, '\n', std::size_t(rest));
    qsizetype length = newline ? static_cast<const char *>(newline) - start : rest;
    m_pos += newline ? length + 1 : length;
    if (length > 0 && start[length - 1] == '\r')
        --length;
    line = QByteArrayView(start, length);
    ++m_line;
    return true;
}

bool LineReader::takeLineEndingAt(const char *end)
{
    const qsizetype at = end - m_bytes.data();
    const qsizetype rest = m_bytes.size() - at;
    qsizetype lineEnd = 0;
    if (rest >= 2 && end[0] == '\r' && end[1] == '\n')
        lineEnd = 2;
    else if (rest == 0)
        lineEnd = 0;
    else if (end[0] == '\n' || (rest == 1 && end[0] == '\r'))
        lineEnd = 1;
    else
        return false;
    m_pos = at + lineEnd;
    ++m_line;
    return true;
}

char16_t *LineReader::reserveDecoded(qsizetype used, qsizetype count)
{
    if (m_decoded.size() < used + count)
        m_decoded.resize(std::max(used + count, 2 * m_decoded.size()));
    return m_decoded.data() + used;
}

LineReader::TextRead LineReader::readQuotedText(QString &text, QStringView what, int maxLength,
                                                bool shared)
{
    const char *const start = m_bytes.data() + m_pos;
    const char *const documentEnd = m_bytes.data() + m_bytes.size();
    if (start == documentEnd || *start != '"')
        return TextRead::NotPlain;
    // The closing quote must come before `last`, or the line is too long.
    const char *const last =
        start + std::min<qsizetype>(documentEnd - start, textLineBytes(maxLength));
    // The buffer grows with the text: room for a chunk at a time.
    constexpr qsizetype Chunk = 1024;
    const char *from = start + 1;
    qsizetype used = 0;
    for (;;) {
        if (from >= last)
            return TextRead::NotPlain;
        const qsizetype room = std::min<qsizetype>(last - from, Chunk);
        char16_t *out = reserveDecoded(used, room);
        const char *const chunkEnd = from + room;
        from = copyPlainTextBytes(from, chunkEnd, out);
        used = out - m_decoded.data();
        if (from == chunkEnd)
            continue;
        const char byte = *from;
        if (byte == '"') {
            if (from + 1 < documentEnd && from[1] == '"') {
                m_decoded[used++] = u'"';
                from += 2;
                continue;
            }
            if (!takeLineEndingAt(from + 1))
                return TextRead::NotPlain; // an undoubled quote inside
            break;
        }
        if (byte == '\r') {
            if (from + 1 == documentEnd || from[1] == '\n')
                return TextRead::NotPlain; // the line ends inside the text
            // A stray CR reads as the space the writer would have put
            // there, so no text ever holds a line break.
            m_decoded[used++] = u' ';
            ++from;
            continue;
        }
        if (byte == '\n')
            return TextRead::NotPlain;
        // Bytes beyond ASCII, taken as a run: in UTF-8 a run holds whole
        // characters, as every byte of a multi-byte character is one.
        const char *runEnd = from;
        while (runEnd < last && static_cast<unsigned char>(*runEnd) >= 0x80)
            ++runEnd;
        const QByteArrayView run(from, runEnd - from);
        out = reserveDecoded(used, run.size());
        if (readsUtf8()) {
            QStringDecoder decoder(QStringDecoder::Utf8,
                                   QStringDecoder::Flag::Stateless |
                                       QStringDecoder::Flag::ConvertInitialBom);
            out = reinterpret_cast<char16_t *>(
                decoder.appendToBuffer(reinterpret_cast<QChar *>(out), run));
        } else {
            out = appendWindows1252(out, run);
        }
        used = out - m_decoded.data();
        from = runEnd;
    }
    if (used > maxLength) {
        refuse(textLengthProblem(what, used, maxLength));
        return TextRead::Refused;
    }
    const QStringView decoded(m_decoded.data(), used);
    if (text == decoded)
        return TextRead::Read;
    if (!shared) {
        text = decoded.toString();
        return TextRead::Read;
    }
    const auto known = std::find(m_sharedTexts.begin(), m_sharedTexts.end(), decoded);
    if (known != m_sharedTexts.end()) {
        text = *known;
    } else {
        text = decoded.toString();
        m_sharedTexts[m_nextShared] = text;
        m_nextShared = (m_nextShared + 1) % m_sharedTexts.size();
    }
    return TextRead::Read;
}

bool LineReader::readOtherTextLine(QString &text, int maxLength, QStringView what)
{
    QByteArrayView line;
    if (!nextLine(line))
        return false;
    if (line.size() > textLineBytes(maxLength))
        return refuse(QCoreApplication::translate(
                          "LineReader", "the line has %1 bytes, more than any %2 of up to %3 "
                                        "characters")
                          .arg(line.size())
                          .arg(valueName(what))
                          .arg(maxLength));
    if (line.isEmpty()) {
        text = QString();
        return true;
    }
    if (line.front() != '"')
        return refuse(QCoreApplication::translate("LineReader",
                                                  "expected a text between double quotes, found %1")
                          .arg(quoted(line)));
    if (line.size() < 2 || line.back() != '"')
        return refuse(QCoreApplication::translate(
                          "LineReader", "unpaired double quote: the text %1 is not closed")
                          .arg(quoted(line)));
    // A closed line of the right length that is not a plain quoted text
    // holds a double quote inside that is not doubled.
    return refuse(QCoreApplication::translate("LineReader", "unpaired double quote in the text %1")
                      .arg(quoted(line)));
}

bool LineReader::readTextLine(QString &text, QStringView what, int maxLength, bool shared)
{
    switch (readQuotedText(text, what, maxLength, shared)) {
    case TextRead::Read:
        return true;
    case TextRead::Refused:
        return false;
    case TextRead::NotPlain:
        break;
    }
    return readOtherTextLine(text, maxLength, what);
}

bool LineReader::readText(QString &text, QStringView what, int maxLength)
{
    return readTextLine(text, what, maxLength, false);
}

bool LineReader::readSharedText(QString &text, QStringView what, int maxLength)
{
    return readTextLine(text, what, maxLength, true);
}

bool LineReader::readBoolean(bool &value)
{
    const char *const start = m_bytes.data() + m_pos;
    const qsizetype rest = m_bytes.size() - m_pos;
    for (const bool candidate : {true, false}) {
        const QByteArrayView form = candidate ? TrueLine : FalseLine;
        if (rest >= form.size() && std::memcmp(start, form.data(), std::size_t(form.size())) == 0 &&
            takeLineEndingAt(start + form.size())) {
            value = candidate;
            return true;
        }
    }
    return refuseBooleanLine();
}

bool LineReader::refuseBooleanLine()
{
    QByteArrayView line;
    if (!nextLine(line))
        return false;
    return refuse(QCoreApplication::translate("LineReader", "expected #TRUE# or #FALSE#, found %1")
                      .arg(quoted(line)));
}

bool LineReader::acceptWholeNumber(std::int64_t number, std::int64_t min, std::int64_t max,
                                   QStringView what, std::int64_t &value)
{
    if (number < min || number > max) [[unlikely]]
        return refuseOutOfRange(number, min, max, what);
    value = number;
    return true;
}

bool LineReader::refuseOutOfRange(std::int64_t number, std::int64_t min, std::int64_t max,
                                  QStringView what)
{
    return refuse(QCoreApplication::translate("LineReader", "%1 %2 is out of range %3..%4")
                      .arg(valueName(what))
                      .arg(number)
                      .arg(min)
                      .arg(max));
}

bool LineReader::readWholeNumber(std::int64_t &value, std::int64_t min, std::int64_t max,
                                 QStringView what, EmptyLine empty)
{
    // The plain form: an optional minus and up to 18 digits, which cannot
    // overflow, then the line end.
    const char *const start = m_bytes.data() + m_pos;
    const char *const documentEnd = m_bytes.data() + m_bytes.size();
    const bool negative = start < documentEnd && *start == '-';
    const char *const digits = start + (negative ? 1 : 0);
    const char *const digitsEnd = std::min(documentEnd, digits + 18);
    const char *next = digits;
    std::int64_t magnitude = 0;
    for (; next < digitsEnd && isDigit(*next); ++next)
        magnitude = 10 * magnitude + (*next - '0');
    if (next > digits && takeLineEndingAt(next))
        return acceptWholeNumber(negative ? -magnitude : magnitude, min, max, what, value);
    return readOtherWholeNumberLine(value, min, max, what, empty);
}

bool LineReader::readOtherWholeNumberLine(std::int64_t &value, std::int64_t min, std::int64_t max,
                                          QStringView what, EmptyLine empty)
{
    QByteArrayView line;
    if (!nextLine(line))
        return false;
    std::int64_t number = 0;
    if (line.isEmpty()) {
        if (empty == EmptyLine::Refused)
            return refuse(QCoreApplication::translate(
                "LineReader", "expected a whole number, found an empty line"));
        return acceptWholeNumber(0, min, max, what, value);
    }
    const char *first = line.data();
    const char *last = line.data() + line.size();
    // from_chars takes a leading "-" but no "+", blanks or decimal point:
    // exactly the plain decimal form.
    const auto result = std::from_chars(first, last, number);
    if (result.ptr != last || line.size() > MaxValueLineBytes ||
        (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
        return refuse(QCoreApplication::translate("LineReader", "expected a whole number, found %1")
                          .arg(quoted(line)));
    if (result.ec == std::errc::result_out_of_range)
        return refuse(QCoreApplication::translate("LineReader", "%1 %2 is out of range %3..%4")
                          .arg(valueName(what), QString::fromLatin1(line.first(
                                                    std::min<qsizetype>(line.size(), 40))))
                          .arg(min)
                          .arg(max));
    return acceptWholeNumber(number, min, max, what, value);
}

bool LineReader::readInt16(std::int16_t &value, EmptyLine empty)
{
    std::int64_t number = 0;
    if (!readWholeNumber(number, std::numeric_limits<std::int16_t>::min(),
                         std::numeric_limits<std::int16_t>::max(), Int16Name, empty))
        return false;
    value = std::int16_t(number);
    return true;
}

bool LineReader::readInt32(std::int32_t &value, EmptyLine empty)
{
    std::int64_t number = 0;
    if (!readWholeNumber(number, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), Int32Name, empty))
        return false;
    value = std::int32_t(number);
    return true;
}

bool LineReader::readSingle(float &value)
{
    // The plain form: digits, then "." and more digits, seven digits in all,
    // then the line end. Such a number is below 2^24 and has at most seven
    // decimals, so its quotient by a power of ten, rounded to a double and
    // then to a float, is the float nearest to it: the double is far closer
    // to it than any halfway point between two floats is.
    const char *const start = m_bytes.data() + m_pos;
    const char *const documentEnd = m_bytes.data() + m_bytes.size();
    constexpr int MaxDigits = 7;
    std::int32_t digitsValue = 0;
    int digitCount = 0;
    int decimals = 0;
    const char *next = start;
    for (; next < documentEnd && isDigit(*next) && digitCount < MaxDigits; ++next, ++digitCount)
        digitsValue = 10 * digitsValue + (*next - '0');
    if (digitCount > 0 && next < documentEnd && *next == '.') {
        const char *fraction = next + 1;
        for (; fraction < documentEnd && isDigit(*fraction) && digitCount < MaxDigits;
             ++fraction, ++digitCount, ++decimals)
            digitsValue = 10 * digitsValue + (*fraction - '0');
        if (decimals > 0)
            next = fraction;
    }
    if (digitCount > 0 && takeLineEndingAt(next)) {
        value = float(double(digitsValue) / PowersOfTen[std::size_t(decimals)]);
        return true;
    }
    return readOtherSingleLine(value);
}

bool LineReader::readOtherSingleLine(float &value)
{
    QByteArrayView line;
    if (!nextLine(line))
        return false;
    const char *first = line.data();
    const char *last = line.data() + line.size();
    float number = 0;
    const auto result = std::from_chars(first, last, number, std::chars_format::general);
    if (line.isEmpty() || line.size() > MaxValueLineBytes || result.ec != std::errc() ||
        result.ptr != last || !std::isfinite(number))
        return refuse(QCoreApplication::translate("LineReader", "expected a number, found %1")
                          .arg(quoted(line)));
    value = number;
    return true;
}

bool LineReader::expectEnd()
{
    while (!atEnd()) {
        QByteArrayView line;
        nextLine(line);
        if (!line.isEmpty())
            return refuse(QCoreApplication::translate(
                              "LineReader", "the document should end before this line, found %1")
                              .arg(quoted(line)));
    }
    return true;
}
