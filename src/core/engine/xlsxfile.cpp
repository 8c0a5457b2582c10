#include "xlsxfile.h"

#include "core/common/printabletext.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

bool saveXlsxFile(const QString &path, const std::function<lxw_error(lxw_workbook *)> &fill,
                  QString *error)
{
    const QFileInfo info(path);
    QTemporaryFile part(
        info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    if (!part.open()) {
        *error =
            QStringLiteral("%1 cannot be written: %2").arg(printableText(path), part.errorString());
        return false;
    }
    part.close();
    const QByteArray partName = QFile::encodeName(part.fileName());
    lxw_workbook *workbook = workbook_new(partName.constData());
    if (!workbook) {
        *error = QStringLiteral("%1 cannot be written: the file cannot be created")
                     .arg(printableText(path));
        return false;
    }
    const lxw_error written = fill(workbook);
    const lxw_error closed = workbook_close(workbook);
    const lxw_error result = written != LXW_NO_ERROR ? written : closed;
    if (result != LXW_NO_ERROR) {
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(printableText(path), QString::fromUtf8(lxw_strerror(result)));
        return false;
    }
    // The library's file is put in place through a save file, as the PDF
    // is: a new file gets the mode the user's umask gives, a replaced one
    // keeps its mode, and a failure leaves an older file whole.
    QSaveFile target(path);
    const QByteArray bytes = part.open() ? part.readAll() : QByteArray();
    if (bytes.isEmpty() || !target.open(QIODevice::WriteOnly) ||
        target.write(bytes) != bytes.size() || !target.commit()) {
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(printableText(path),
                          bytes.isEmpty() ? part.errorString() : target.errorString());
        return false;
    }
    return true;
}
