#include "linereader.h"

#include "core/common/printabletext.h"
#include "textencoding.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Made at compile time, as the reader asks for them at every number.
constexpr QStringView Int16Name = u"" QT_TRANSLATE_NOOP("DocumentValue", "the 16-bit number");
constexpr QStringView Int32Name = u"" QT_TRANSLATE_NOOP("DocumentValue", "the 32-bit number");
constexpr QByteArrayView TrueLine = "#TRUE#";
constexpr QByteArrayView FalseLine = "#FALSE#";

// The text holds exactly the bytes, all of them ASCII (which read alike in
// either encoding): a value repeated from the record before, such as a font
// name, is kept rather than decoded again.
bool holdsAscii(QStringView text, QByteArrayView bytes)
{
    if (text.size() != bytes.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80 || text[i].unicode() != byte)
            return false;
    }
    return true;
}

// The bytes hold a control character that no text holds: any C0 control but
// the tab and the line ends, or DEL.
bool holdsBinary(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
    });
}

} // namespace

LineReader::LineReader(QByteArrayView bytes) : m_bytes(bytes)
{
    if (m_bytes.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    m_utf8 = isValidUtf8(m_bytes);
}

bool LineReader::refuse(const QString &problem)
{
    m_error = QCoreApplication::translate("LineReader", "Line %1: %2").arg(m_line).arg(problem);
    return false;
}

QString LineReader::quoted(QByteArrayView line) const
{
    constexpr qsizetype Shown = 40;
    const QString cut = QStringLiteral("...");
    // Any bytes read as Windows-1252, so that is no sign of text; a file that
    // holds controls no text holds is none (a picture opened by mistake, say),
    // and a line of it is quoted byte by byte instead of as Windows-1252 letters.
    if (!m_utf8 && holdsBinary(m_bytes))
        return u'"' + printableBytes(line.first(std::min(line.size(), Shown))) +
               (line.size() > Shown ? cut : QString()) + u'"';
    // Decode a little more than is shown, so a cut inside a UTF-8 sequence
    // does not reach the shown part; huge lines are never decoded whole.
    QString text =
        decodeDocumentText(line.first(std::min<qsizetype>(line.size(), Shown * 4 + 4)), m_utf8);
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

bool LineReader::readText(QString &text, QStringView what, int maxLength)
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
    const auto checkLength = [&] {
        const QString problem = textLengthProblem(what, text.size(), maxLength);
        return problem.isEmpty() || refuse(problem);
    };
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
    const QByteArrayView inner = line.sliced(1, line.size() - 2);
    if (!inner.contains('"') && !inner.contains('\r')) {
        if (!holdsAscii(text, inner))
            text = decodeDocumentText(inner, m_utf8);
        return checkLength();
    }
    QByteArray unescaped;
    unescaped.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"') {
            if (i + 1 >= inner.size() || inner[i + 1] != '"')
                return refuse(QCoreApplication::translate("LineReader",
                                                          "unpaired double quote in the text %1")
                                  .arg(quoted(line)));
            ++i;
        }
        // A stray CR reads as the space the writer would have put there, so
        // no text ever holds a line break.
        unescaped.append(inner[i] == '\r' ? ' ' : inner[i]);
    }
    text = decodeDocumentText(unescaped, m_utf8);
    return checkLength();
}

bool LineReader::readBoolean(bool &value)
{
    QByteArrayView line;
    if (!nextLine(line))
        return false;
    if (line == TrueLine)
        value = true;
    else if (line == FalseLine)
        value = false;
    else
        return refuse(
            QCoreApplication::translate("LineReader", "expected #TRUE# or #FALSE#, found %1")
                .arg(quoted(line)));
    return true;
}

bool LineReader::readWholeNumber(std::int64_t &value, std::int64_t min, std::int64_t max,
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
    } else {
        const char *first = line.data();
        const char *last = line.data() + line.size();
        // from_chars takes a leading "-" but no "+", blanks or decimal point:
        // exactly the plain decimal form.
        const auto result = std::from_chars(first, last, number);
        if (result.ptr != last || line.size() > MaxValueLineBytes ||
            (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
            return refuse(
                QCoreApplication::translate("LineReader", "expected a whole number, found %1")
                    .arg(quoted(line)));
        if (result.ec == std::errc::result_out_of_range)
            return refuse(QCoreApplication::translate("LineReader", "%1 %2 is out of range %3..%4")
                              .arg(valueName(what), QString::fromLatin1(line.first(
                                                        std::min<qsizetype>(line.size(), 40))))
                              .arg(min)
                              .arg(max));
    }
    if (number < min || number > max)
        return refuse(QCoreApplication::translate("LineReader", "%1 %2 is out of range %3..%4")
                          .arg(valueName(what))
                          .arg(number)
                          .arg(min)
                          .arg(max));
    value = number;
    return true;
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
