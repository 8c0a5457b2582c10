#pragma once

#include "core/common/valuelimits.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

// Reads the values of a workbook document line by line from its bytes (see
// LineWriter for the forms). Lines end in CR LF or in a bare LF; a UTF-8 byte
// order mark at the start is skipped. Texts are UTF-8 when all the bytes are
// valid UTF-8, Windows-1252 otherwise (the texts of other programs). The reader counts lines, so
// every failure is reported as "Line N: what was wrong"; after the first failure errorString()
// holds that message and the caller stops reading.
//
// Lines are bounded: a text line holds at most MaxTextLength characters (so
// at most MaxTextLineBytes bytes; a longer one is refused before it is
// decoded), any other line at most MaxValueLineBytes bytes.
//
// The bytes must outlive the reader.

// The longest line (without its line end) of a text of up to maxLength
// characters: every character in three bytes of UTF-8 (a doubled quote
// takes two), between its two quotes.
constexpr qsizetype textLineBytes(int maxLength)
{
    return 3 * qsizetype(maxLength) + 2;
}

class LineReader {
public:
    static constexpr qsizetype MaxTextLineBytes = textLineBytes(MaxTextLength);
    // The longest line of a number or a boolean (without its line end).
    static constexpr qsizetype MaxValueLineBytes = 64;
    // What a line end adds to a line: CR LF.
    static constexpr qsizetype LineEndBytes = 2;
    // The name of a text in messages.
    static constexpr QStringView TextName = u"" QT_TRANSLATE_NOOP("DocumentValue", "text");

    // Whether an empty line, where a number is expected, reads as 0.
    enum class EmptyLine { Refused, ReadsZero };

    explicit LineReader(QByteArrayView bytes);

    // Number of the last line read (1-based; 0 before the first line).
    int lineNumber() const { return m_line; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    const QString &errorString() const { return m_error; }

    // A text between double quotes, doubled quotes read as one, a stray CR
    // as a space; an empty line reads as an empty text. A text that already
    // holds what the line says is kept as it is. A text of more than
    // maxLength characters is refused; `what` names it in that message ("the
    // font name has 300 characters, more than 255").
    bool readText(QString &text, QStringView what = TextName, int maxLength = MaxTextLength);
    // #TRUE# or #FALSE#.
    bool readBoolean(bool &value);
    // A whole number in plain decimal within min..max; `what` names the value
    // in the message about a number out of range ("alignment 12 is out of
    // range 0..9").
    bool readWholeNumber(std::int64_t &value, std::int64_t min, std::int64_t max, QStringView what,
                         EmptyLine empty = EmptyLine::Refused);
    bool readInt16(std::int16_t &value, EmptyLine empty = EmptyLine::Refused);
    bool readInt32(std::int32_t &value, EmptyLine empty = EmptyLine::Refused);
    // A decimal number with "." (8.25, 10, 1e3), read independently of the locale.
    bool readSingle(float &value);

    // Only empty lines may follow; anything else is refused.
    bool expectEnd();

    // Records a problem with the last line read: sets errorString() to
    // "Line N: problem" and returns false.
    bool refuse(const QString &problem);

    // A short form of a line for messages: quoted, cut after 40 characters,
    // with what is not printable as escapes (see printableText); a line of a
    // binary file that is not UTF-8 shows its bytes (see printableBytes).
    QString quoted(QByteArrayView line) const;

private:
    bool nextLine(QByteArrayView &line);

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    int m_line = 0;
    bool m_utf8 = true;
    QString m_error;
};
