#include "packedtexts.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

// Each text is its header, then its bytes. The header is the byte count
// times two, plus one for UTF-16, written seven bits a byte, lowest first,
// the high bit set on every byte but the last. It takes as many bytes as the
// header of the text's UTF-16 would (its high groups may be zero), so that
// it is known before the text is encoded behind it.

namespace {

int headerBytes(quint64 header)
{
    int bytes = 1;
    while (header >>= 7)
        ++bytes;
    return bytes;
}

void writeHeader(char *to, int bytes, quint64 header)
{
    for (int i = 0; i < bytes; ++i, header >>= 7)
        to[i] = char((header & 0x7F) | (i + 1 < bytes ? 0x80 : 0));
}

} // namespace

void PackedTexts::append(QStringView text)
{
    const qsizetype utf16Bytes = text.size() * qsizetype(sizeof(char16_t));
    const int header = headerBytes(quint64(utf16Bytes) * 2 + 1);
    const qsizetype at = m_bytes.size();

    // Encoded right behind the header's place; code units that pair no
    // surrogate have no UTF-8, and such a text stays as it is.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    m_bytes.resize(at + header + encoder.requiredSpace(text.size()));
    char *const bytes = m_bytes.data() + at + header;
    const qsizetype utf8Bytes = encoder.appendToBuffer(bytes, text) - bytes;
    const bool asUtf8 = !encoder.hasError() && utf8Bytes < utf16Bytes;
    if (!asUtf8)
        std::memcpy(bytes, text.utf16(), std::size_t(utf16Bytes));
    const qsizetype kept = asUtf8 ? utf8Bytes : utf16Bytes;
    m_bytes.truncate(at + header + kept);
    writeHeader(m_bytes.data() + at, header, quint64(kept) * 2 + (asUtf8 ? 0 : 1));
}

void PackedTexts::reserve(qsizetype units, qsizetype count)
{
    // A code unit takes at most three bytes while it is encoded, a header at
    // most ten.
    m_bytes.reserve(m_bytes.size() + 3 * units + 10 * count);
}

QString PackedTexts::Reader::next()
{
    quint64 header = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*m_at++);
        header |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
    }
    const auto bytes = qsizetype(header / 2);
    const bool asUtf16 = header % 2 == 1;
    const char *const from = m_at;
    m_at += bytes;
    if (bytes == 0)
        return QString();
    if (!asUtf16) {
        // A byte order mark that begins a text is a character of it.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(from, bytes));
    }
    // The code units may stand at any byte of the block: they are copied,
    // not read in place.
    QString text(bytes / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(text.data(), from, std::size_t(bytes));
    return text;
}
