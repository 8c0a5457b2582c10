#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <cstdint>

// The values a cell, a chart list and a title may hold anywhere in the
// program: the document reader refuses what lies beyond them, the writer
// does not write it, and the print run's spreadsheet engine takes exactly
// these. So a document that opens also prints.
inline constexpr int MaxTextLength = 32767;    // characters (UTF-16 units) of a text
inline constexpr int MaxFontNameLength = 255;  // characters of a font name
inline constexpr double MinFontPoints = 1.0;   // smallest font size
inline constexpr double MaxFontPoints = 409.0; // largest font size
// Colours are 0x00BBGGRR values up to white; a negative value is a system
// colour reference.
inline constexpr std::int32_t MaxColorValue = 0x00FFFFFF;

// The name of a value in a message, in the user's language: `what` is one of
// the names marked for translation in the context "DocumentValue" (any other
// text is given back as it is).
inline QString valueName(QStringView what)
{
    return QCoreApplication::translate("DocumentValue", what.toUtf8().constData());
}

// Empty when a text of `length` characters keeps to maxLength; otherwise what
// is wrong, `what` naming the text ("the font name has 300 characters, more
// than 255").
inline QString textLengthProblem(QStringView what, qsizetype length, int maxLength)
{
    if (length <= maxLength)
        return QString();
    return QCoreApplication::translate("ValueLimits", "the %1 has %2 characters, more than %3")
        .arg(valueName(what))
        .arg(length)
        .arg(maxLength);
}
