#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The character encodings of workbook documents. Documents written by other
// programs are Windows-1252 ("ANSI") texts, so a document is read as UTF-8
// only when its bytes are valid UTF-8, and written in Windows-1252 whenever
// every character of it fits (see encodeDocument).

// The bytes form valid UTF-8 (no stray continuation byte, no overlong form,
// no surrogate); an empty or pure ASCII text does.
bool isValidUtf8(QByteArrayView bytes);

// Every byte is a character: 0x00..0x7F and 0xA0..0xFF as in Latin-1, 0x80..0x9F
// as the Windows-1252 table has them; the five bytes the table leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of their value.
QString fromWindows1252(QByteArrayView bytes);
// The same characters written at `out`, one per byte; returns the end of
// what was written.
char16_t *appendWindows1252(char16_t *out, QByteArrayView bytes);

// The text in Windows-1252, the exact inverse of fromWindows1252; nullopt when
// a character has no Windows-1252 byte (a CJK text, U+FFFD, U+0080).
std::optional<QByteArray> toWindows1252(QStringView text);

// The bytes of a whole document composed in UTF-8, as they are to be written:
// in Windows-1252 when every character fits and the result is not itself
// valid UTF-8 (it would then be read back as UTF-8 and change); otherwise the
// UTF-8 bytes unchanged. A document of ASCII characters is the same in both.
QByteArray encodeDocument(const QByteArray &utf8);

// The text of document bytes: UTF-8 when `utf8`, Windows-1252 otherwise.
QString decodeDocumentText(QByteArrayView bytes, bool utf8);
