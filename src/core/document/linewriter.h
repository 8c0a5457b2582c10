#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Writes the values of a workbook document, one value per line, each line
// ending in CR LF, appended to a byte array (the whole document is built in
// memory and written to its file at once).
//
// Forms: a text between double quotes, encoded as UTF-8 (a whole document is
// then re-encoded for other programs, see encodeDocument), a double quote
// inside it doubled ("say ""hi""") and CR or LF inside it written as a space;
// a whole number in plain decimal; a single-precision number in its shortest
// decimal form with "." (8.25, 10); #TRUE# / #FALSE#; an unset value as an
// empty line. LineReader reads every form back.
class LineWriter {
public:
    explicit LineWriter(QByteArray &out);

    void writeText(QStringView text);
    // An unset text is an empty line; a set one, even empty, is quoted.
    void writeOptionalText(const std::optional<QString> &text);
    void writeWholeNumber(std::int64_t value);
    void writeSingle(float value);
    void writeBoolean(bool value);
    void writeEmptyLine();

    // Lines written through this writer so far.
    int lineCount() const { return m_lines; }

private:
    void endLine();

    QByteArray &m_out;
    int m_lines = 0;
};
