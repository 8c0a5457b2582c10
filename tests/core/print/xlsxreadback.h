#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Reading a saved .xlsx back as another program would: its parts unzipped,
// each parsed as XML, and the texts decoded from the format's _xHHHH_
// escapes.
namespace xlsxreadback {

// One part of the file, read with unzip.
inline QByteArray part(const QString &xlsx, const QString &name)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", xlsx, name});
    if (!unzip.waitForFinished(30000))
        return {};
    return unzip.readAllStandardOutput();
}

// The text of every element of that qualified name ("t", "a:t", "c:v"), or
// of every attribute `attribute` of such elements when given; *error holds
// the XML reader's complaint, empty when the part is well-formed XML.
inline QStringList texts(const QByteArray &xml, const QString &element, QString *error,
                         const QString &attribute = {})
{
    QStringList result;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.qualifiedName() != element)
            continue;
        if (!attribute.isEmpty())
            result << reader.attributes().value(attribute).toString();
        else
            result << reader.readElementText();
    }
    *error = reader.hasError() ? reader.errorString() : QString();
    return result;
}

// A text with its escapes decoded: _xHHHH_ stands for the UTF-16 code HHHH.
inline QString decoded(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString result;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        result += QChar(char16_t(match.captured(1).toUInt(nullptr, 16)));
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace xlsxreadback
