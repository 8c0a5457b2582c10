#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

// The files of one save, all in the folder of its document, put in place as
// one set. Each file is written completely (and flushed to the disk) into a
// temporary file beside its target when it is added, so a failure while
// adding changes no file; the temporary files are removed when the set is
// dropped before commitAll().
//
// commitAll() first puts a small commit record beside the document, named
// "<document>.tabro-commit", listing the save's files; then it renames the
// temporary files over their targets in the order they were added and
// removes the record. A save stopped between two renames (the program
// killed, the power cut) leaves the record behind, and the next open of the
// document finishes that save first (completeInterruptedSave), so the
// document and its bitmaps always belong to one save.
//
// A temporary file is named after its target: "<target>.tabro-<save>", with
// <save> sixteen hexadecimal digits naming the save in its record.
//
// On failure errorString() names the file and the system's reason:
// "Cannot write file <file>:\n<reason>.".
class StagedFiles {
public:
    explicit StagedFiles(const QString &documentPath);
    ~StagedFiles();
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    // `path` must lie in the document's folder.
    bool add(const QString &path, QByteArrayView bytes);
    bool commitAll();
    const QString &errorString() const { return m_error; }

    // The message for a file that cannot be written, in the form above.
    static QString cannotWrite(const QString &path, const QString &reason);

private:
    struct Staged {
        QString temporary;
        QString target;
    };
    bool fail(const QString &path, const QString &reason);
    bool stage(const QString &target, QByteArrayView bytes);
    void removeStaged();

    QString m_folder;
    QString m_recordName;
    QString m_save;
    std::vector<Staged> m_files;
    bool m_recorded = false;
    QString m_error;
};

// Finishes a save of the document that was stopped before its end, when its
// commit record is there: renames each of the save's temporary files that is
// still there over its target, removes the record, and removes any
// temporary file an interrupted save of the document left behind. The record
// is trusted only for names among ownNames (the file names, without folder,
// of the document and its bitmaps): anything else in it refuses the record
// and changes no file. True when the document's files are whole (nothing was
// left to do, or the save is finished); otherwise *reason says why not.
bool completeInterruptedSave(const QString &documentPath, const QStringList &ownNames,
                             QString *reason);
