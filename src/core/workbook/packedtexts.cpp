#include "packedtexts.h"

#include <QStringDecoder>
#include <cstring>

// Each text is its header, then its bytes. The header is the byte count
// times two, plus one for UTF-16, written seven bits a byte, lowest first,
// the high bit set on every byte but the last.

void PackedTexts::append(QStringView text)
{
    // Code units that pair no surrogate have no UTF-8: such a text stays as
    // it is.
    const bool valid = text.isValidUtf16();
    const QByteArray utf8 = valid ? text.toUtf8() : QByteArray();
    const qsizetype utf16Bytes = text.size() * qsizetype(sizeof(char16_t));
    const bool asUtf8 = valid && utf8.size() < utf16Bytes;
    const qsizetype bytes = asUtf8 ? utf8.size() : utf16Bytes;

    auto header = quint64(bytes) * 2 + (asUtf8 ? 0 : 1);
    do {
        const auto low = char(header & 0x7F);
        header >>= 7;
        m_bytes.append(header ? char(low | 0x80) : low);
    } while (header);
    if (asUtf8)
        m_bytes.append(utf8);
    else
        m_bytes.append(reinterpret_cast<const char *>(text.utf16()), utf16Bytes);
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
