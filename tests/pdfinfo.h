#pragma once

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// What pdfinfo (poppler-utils) reads from a PDF's header: its fields by
// name ("Title", "Creator", "Page size", ...); empty when the file is no PDF
// or pdfinfo cannot be run (the field "error" then says why).
inline QMap<QString, QString> pdfInfo(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitStatus() != QProcess::NormalExit ||
        pdfinfo.exitCode() != 0) {
        return {{QStringLiteral("error"),
                 QStringLiteral("pdfinfo %1: %2 %3")
                     .arg(path, pdfinfo.errorString(),
                          QString::fromLocal8Bit(pdfinfo.readAllStandardError()))}};
    }
    QMap<QString, QString> fields;
    const QString output = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    for (const QString &line : output.split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// The paper of the PDF's first page as pdfinfo names it ("A4", "letter"),
// empty for a size it has no name for.
inline QString pdfPaper(const QString &path)
{
    const QString size = pdfInfo(path).value(QStringLiteral("Page size"));
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral(R"(\((.*)\))")).match(size);
    return name.hasMatch() ? name.captured(1) : QString();
}
