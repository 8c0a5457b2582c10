#include "stagedfiles.h"

#include "common/printabletext.h"

#include <QDir>
#include <QSaveFile>

namespace {

// Writes all the bytes, or reports why not. A write that stops short (a full
// disk, a file size limit) reports no error by itself; writing the rest then
// fails with the system's reason.
bool writeAll(QSaveFile &file, QByteArrayView bytes, QString &reason)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            reason = file.errorString();
            return false;
        }
        done += qsizetype(written);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

StagedFiles::StagedFiles() = default;
StagedFiles::~StagedFiles() = default;

QString StagedFiles::cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write file %1:\n%2.")
        .arg(printableText(QDir::toNativeSeparators(path)), reason);
}

bool StagedFiles::fail(const QString &path, const QString &reason)
{
    m_error = cannotWrite(path, reason);
    return false;
}

bool StagedFiles::add(const QString &path, QByteArrayView bytes)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return fail(path, file->errorString());
    QString reason;
    if (!writeAll(*file, bytes, reason))
        return fail(path, reason);
    m_files.push_back(std::move(file));
    return true;
}

bool StagedFiles::commitAll()
{
    for (const std::unique_ptr<QSaveFile> &file : m_files)
        if (!file->commit())
            return fail(file->fileName(), file->errorString());
    m_files.clear();
    return true;
}
