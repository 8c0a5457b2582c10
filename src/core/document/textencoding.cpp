#include "textencoding.h"

#include <algorithm>
#include <array>

namespace {

// The characters of bytes 0x80..0x9F; the undefined bytes map to themselves.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool hasNonAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    // Checked in place: nothing is decoded or allocated.
    return bytes.isValidUtf8();
}

char16_t *appendWindows1252(char16_t *out, QByteArrayView bytes)
{
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value <= 0x9F) ? HighControls[value - 0x80] : char16_t(value);
    }
    return out;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    appendWindows1252(reinterpret_cast<char16_t *>(text.data()), bytes);
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar ch : text) {
        const char16_t unicode = ch.unicode();
        if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) {
            *out++ = char(unicode);
            continue;
        }
        const auto found = std::find(HighControls.begin(), HighControls.end(), unicode);
        if (found == HighControls.end())
            return std::nullopt;
        *out++ = char(0x80 + (found - HighControls.begin()));
    }
    return bytes;
}

QByteArray encodeDocument(const QByteArray &utf8)
{
    if (!hasNonAscii(utf8))
        return utf8;
    std::optional<QByteArray> ansi = toWindows1252(QString::fromUtf8(utf8));
    if (!ansi || isValidUtf8(*ansi))
        return utf8;
    return *ansi;
}

QString decodeDocumentText(QByteArrayView bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}
