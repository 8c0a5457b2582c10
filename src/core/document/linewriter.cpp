#include "linewriter.h"

#include <charconv>
#include <cstring>

LineWriter::LineWriter(QByteArray &out) : m_out(out) {}

void LineWriter::endLine()
{
    m_out.append("\r\n", 2);
    ++m_lines;
}

void LineWriter::writeText(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    m_out.append('"');
    // In UTF-8 the bytes of '"', CR and LF never occur inside a multi-byte
    // sequence, so they can be handled byte by byte.
    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char ch = data[i];
        if (ch != '"' && ch != '\r' && ch != '\n')
            continue;
        m_out.append(data + runStart, i - runStart);
        if (ch == '"')
            m_out.append("\"\"", 2);
        else
            m_out.append(' '); // a line break has no place inside one line
        runStart = i + 1;
    }
    m_out.append(data + runStart, size - runStart);
    m_out.append('"');
    endLine();
}

void LineWriter::writeOptionalText(const std::optional<QString> &text)
{
    if (text)
        writeText(QStringView(*text));
    else
        writeEmptyLine();
}

void LineWriter::writeWholeNumber(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr - buffer);
    endLine();
}

void LineWriter::writeSingle(float value)
{
    // The shortest form that reads back as the same float, without locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr - buffer);
    endLine();
}

void LineWriter::writeBoolean(bool value)
{
    if (value)
        m_out.append("#TRUE#", 6);
    else
        m_out.append("#FALSE#", 7);
    endLine();
}

void LineWriter::writeEmptyLine()
{
    endLine();
}
