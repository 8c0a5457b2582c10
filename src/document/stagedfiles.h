#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <vector>

class QSaveFile;

// The files of one save. Each file is written completely into a temporary
// file beside its target when it is added; only commitAll() puts them in
// place, in the order they were added. So a failure while adding changes no
// file, and the files are destroyed unwritten when the set is dropped before
// commitAll(). A commit refused by the system leaves the files committed
// before it in place.
//
// On failure errorString() names the file and the system's reason:
// "Cannot write file <file>:\n<reason>.".
class StagedFiles {
public:
    StagedFiles();
    ~StagedFiles();
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    bool add(const QString &path, QByteArrayView bytes);
    bool commitAll();
    const QString &errorString() const { return m_error; }

    // The message for a file that cannot be written, in the form above.
    static QString cannotWrite(const QString &path, const QString &reason);

private:
    bool fail(const QString &path, const QString &reason);

    std::vector<std::unique_ptr<QSaveFile>> m_files;
    QString m_error;
};
