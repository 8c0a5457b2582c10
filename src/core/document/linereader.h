#pragma once

#include "core/common/valuelimits.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <cstdint>

// Reads the values of a workbook document line by line from its bytes (see
// LineWriter for the forms). Lines end in CR LF or in a bare LF; a UTF-8 byte
// order mark at the start is skipped. Texts are UTF-8 when all the bytes are
// valid UTF-8, Windows-1252 otherwise (the texts of other programs). The reader counts lines, so
// every failure is reported as "Line N: what was wrong"; after the first failure errorString()
// holds that message and the caller stops reading.
//
// Each value is read in one walk over its bytes: a text is decoded into a
// buffer the reader keeps while its line end, its quotes and its stray CRs
// are found, and a number is parsed while its line end is looked for. Only
// a line that is not in its plain form (or is refused) is looked at again.
// A document of ASCII texts is never checked for UTF-8 as a whole: the
// encoding is decided, over the whole document, when the first byte beyond
// ASCII is met.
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
    // As readText, for a value that repeats from record to record (a font
    // name): a text equal to one of the last few distinct texts read this
    // way is a copy of that one, sharing its characters.
    bool readSharedText(QString &text, QStringView what, int maxLength);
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
    // How the document's texts are decoded; Undecided while every byte met
    // so far was ASCII, which reads alike in both.
    enum class Encoding { Undecided, Utf8, Windows1252 };
    enum class TextRead { Read, Refused, NotPlain };

    bool nextLine(QByteArrayView &line);
    // The value just parsed ends its line at `end` (followed by LF, CR LF,
    // or the end of the document): the line is taken, true. Otherwise
    // nothing is taken, false.
    bool takeLineEndingAt(const char *end);
    // The document's encoding, decided over all its bytes at the first call
    // that needs it.
    bool readsUtf8() const;
    // Reads a quoted text in its plain form (or refuses it for its length
    // in characters); NotPlain, having taken nothing, for any other line.
    TextRead readQuotedText(QString &text, QStringView what, int maxLength, bool shared);
    // readText and readSharedText: a quoted text, or the refusal of any
    // other line.
    bool readTextLine(QString &text, QStringView what, int maxLength, bool shared);
    // The refusal of a text line that is not a quoted text in its plain
    // form; an empty line is the empty text (true).
    Q_DECL_COLD_FUNCTION bool readOtherTextLine(QString &text, int maxLength, QStringView what);
    // Room in the decoding buffer for `count` more characters after `used`.
    char16_t *reserveDecoded(qsizetype used, qsizetype count);
    // The lines of numbers and booleans that are not in their plain form,
    // read as general forms or refused; kept apart from the plain forms'
    // reading, which runs at every value.
    Q_DECL_COLD_FUNCTION bool readOtherWholeNumberLine(std::int64_t &value, std::int64_t min,
                                                       std::int64_t max, QStringView what,
                                                       EmptyLine empty);
    Q_DECL_COLD_FUNCTION bool readOtherSingleLine(float &value);
    Q_DECL_COLD_FUNCTION bool refuseBooleanLine();
    bool acceptWholeNumber(std::int64_t number, std::int64_t min, std::int64_t max,
                           QStringView what, std::int64_t &value);
    Q_DECL_COLD_FUNCTION bool refuseOutOfRange(std::int64_t number, std::int64_t min,
                                               std::int64_t max, QStringView what);

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    int m_line = 0;
    mutable Encoding m_encoding = Encoding::Undecided;
    QString m_error;
    // The characters of the text being read; 1024 hold any cell text of up
    // to 255 characters without a heap block.
    QVarLengthArray<char16_t, 1024> m_decoded;
    // The last distinct texts readSharedText gave, the oldest replaced first.
    std::array<QString, 8> m_sharedTexts;
    std::size_t m_nextShared = 0;
};
