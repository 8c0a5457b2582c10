#include "stagedfiles.h"

#include "core/common/printabletext.h"
#include "core/common/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String RecordSuffix(".tabro-commit");
const QLatin1String TemporaryInfix(".tabro-");
const QByteArray RecordHeader = QByteArrayLiteral("tabro-commit 1");
constexpr int SaveNameLength = 16;
// Far more than a record of four names needs.
constexpr qint64 MaxRecordBytes = 4096;

QString recordNameOf(const QString &documentName)
{
    return documentName + RecordSuffix;
}

QString temporaryOf(const QString &target, const QString &save)
{
    return target + TemporaryInfix + save;
}

bool isSaveName(QStringView text)
{
    if (text.size() != SaveNameLength)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes a new file completely and flushes it to the disk; it takes the
// permissions of the file it is to replace, when there is one. On failure
// the new file is removed again.
bool writeSynced(const QString &path, const QString &replaced, QByteArrayView bytes,
                 QString &reason)
{
    const QByteArray name = encoded(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return false;
    }
    struct stat old {};
    bool ok = true;
    if (::stat(encoded(replaced).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    qsizetype done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        done += ok ? written : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok)
        reason = qt_error_string(errno);
    if (::close(fd) != 0 && ok) {
        reason = qt_error_string(errno);
        ok = false;
    }
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

// Makes the renames and removals inside a folder last through a power cut.
void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isRegularFile(const QString &path)
{
    struct stat status {};
    return ::lstat(encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool renameFile(const QString &from, const QString &to, QString &reason)
{
    if (std::rename(encoded(from).constData(), encoded(to).constData()) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
}

// Removes the temporary files that saves of the named files left in the folder.
void removeLeftovers(const QString &folder, const QStringList &names)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        for (const QString &name : names) {
            const QString prefix = name + TemporaryInfix;
            const QString path = folder + u'/' + entry;
            if (entry.startsWith(prefix) && isSaveName(QStringView(entry).mid(prefix.size())) &&
                isRegularFile(path))
                ::unlink(encoded(path).constData());
        }
}

// The save named in a record and the files it replaces, in their order;
// empty names and a message when the record is no record of this document.
struct Record {
    QString save;
    QStringList names;
};

QString recordProblem(const QByteArray &bytes, const QStringList &ownNames, Record &record)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 3 || lines[0] != RecordHeader)
        return QCoreApplication::translate("StagedFiles", "it is no commit record of a save");
    record.save = QString::fromLatin1(lines[1]);
    if (!isSaveName(record.save))
        return QCoreApplication::translate("StagedFiles", "it names no save");
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = QFile::decodeName(lines[i]);
        if (!ownNames.contains(name) || record.names.contains(name))
            return QCoreApplication::translate("StagedFiles",
                                               "\"%1\" is none of the document's own files")
                .arg(printableText(name));
        record.names.append(name);
    }
    return QString();
}

} // namespace

StagedFiles::StagedFiles(const QString &documentPath)
{
    const QFileInfo document(documentPath);
    m_folder = document.absolutePath();
    m_recordName = recordNameOf(document.fileName());
    m_save = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), SaveNameLength, 16,
                                      QLatin1Char('0'));
}

StagedFiles::~StagedFiles()
{
    // Once the record is in place the temporary files belong to it: the
    // next open finishes the save with them.
    if (!m_recorded)
        removeStaged();
}

void StagedFiles::removeStaged()
{
    for (const Staged &file : m_files)
        ::unlink(encoded(file.temporary).constData());
    m_files.clear();
}

QString StagedFiles::cannotWrite(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("StagedFiles", "Cannot write file %1:\n%2.")
        .arg(printableText(QDir::toNativeSeparators(path)), reason);
}

bool StagedFiles::fail(const QString &path, const QString &reason)
{
    m_error = cannotWrite(path, reason);
    return false;
}

bool StagedFiles::add(const QString &path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    if (target.absolutePath() != m_folder)
        return fail(path, QCoreApplication::translate("StagedFiles",
                                                      "it lies outside the document's folder"));
    if (target.isDir())
        return fail(path,
                    QCoreApplication::translate("StagedFiles", "Filename refers to a directory"));
    if (target.exists() && !target.isWritable())
        return fail(path,
                    QCoreApplication::translate("StagedFiles", "Existing file %1 is not writable")
                        .arg(printableText(QDir::toNativeSeparators(path))));
    return stage(target.absoluteFilePath(), bytes);
}

bool StagedFiles::stage(const QString &target, QByteArrayView bytes)
{
    const QString temporary = temporaryOf(target, m_save);
    QString reason;
    if (!writeSynced(temporary, target, bytes, reason))
        return fail(target, reason);
    m_files.push_back({temporary, target});
    return true;
}

bool StagedFiles::commitAll()
{
    const QString recordPath = m_folder + u'/' + m_recordName;
    QByteArray record = RecordHeader + '\n' + m_save.toLatin1() + '\n';
    for (const Staged &file : m_files)
        record += encoded(QFileInfo(file.target).fileName()) + '\n';
    const QString recordTemporary = temporaryOf(recordPath, m_save);
    QString reason;
    if (!writeSynced(recordTemporary, QString(), record, reason))
        return fail(recordPath, reason);
    if (!renameFile(recordTemporary, recordPath, reason)) {
        ::unlink(encoded(recordTemporary).constData());
        return fail(recordPath, reason);
    }
    m_recorded = true;
    syncFolder(m_folder);

    for (const Staged &file : m_files)
        if (!renameFile(file.temporary, file.target, reason))
            return fail(file.target, reason);
    m_files.clear();
    syncFolder(m_folder);
    if (::unlink(encoded(recordPath).constData()) != 0)
        return fail(recordPath, qt_error_string(errno));
    syncFolder(m_folder);
    return true;
}

bool completeInterruptedSave(const QString &documentPath, const QStringList &ownNames,
                             QString *reason)
{
    const QFileInfo document(documentPath);
    const QString folder = document.absolutePath();
    const QString recordName = recordNameOf(document.fileName());
    const QString recordPath = folder + u'/' + recordName;
    const auto refuse = [&](const QString &problem) {
        if (reason)
            *reason =
                QCoreApplication::translate(
                    "StagedFiles", "%1, the record of a save that was stopped before its end, "
                                   "cannot be used: %2")
                    .arg(printableText(QDir::toNativeSeparators(recordPath)), problem);
        return false;
    };
    struct stat status {};
    if (::lstat(encoded(recordPath).constData(), &status) != 0) {
        if (errno != ENOENT)
            return refuse(qt_error_string(errno));
        removeLeftovers(folder, ownNames + QStringList{recordName});
        return true;
    }
    if (!S_ISREG(status.st_mode))
        return refuse(QCoreApplication::translate("StagedFiles", "it is not a regular file"));
    QString why;
    const std::optional<QByteArray> bytes =
        readRegularFile(recordPath, MaxRecordBytes,
                        QCoreApplication::translate("StagedFiles", "commit record"), &why);
    if (!bytes)
        return refuse(why);
    Record record;
    if (const QString problem = recordProblem(*bytes, ownNames, record); !problem.isEmpty())
        return refuse(problem);

    for (const QString &name : record.names) {
        const QString target = folder + u'/' + name;
        const QString temporary = temporaryOf(target, record.save);
        if (isRegularFile(temporary) && !renameFile(temporary, target, why))
            return refuse(QCoreApplication::translate("StagedFiles", "%1 cannot replace %2: %3")
                              .arg(printableText(QDir::toNativeSeparators(temporary)),
                                   QDir::toNativeSeparators(target), why));
    }
    syncFolder(folder);
    if (::unlink(encoded(recordPath).constData()) != 0)
        return refuse(qt_error_string(errno));
    syncFolder(folder);
    removeLeftovers(folder, ownNames + QStringList{recordName});
    return true;
}
