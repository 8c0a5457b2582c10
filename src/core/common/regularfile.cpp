/*
 * Opens the path once and makes every check on that descriptor, so the file examined is the file
 * read. Type and reported size are checked first, then the content is read into a buffer that
 * grows up to one byte past the limit. Each refusal goes through one helper that fills in the
 * reason and yields the empty result.
 */
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns nullopt so that a caller can report and leave in one statement; a null reason is
// allowed.
std::nullopt_t refuse(QString *reason, const QString &message)
{
    if (reason)
        *reason = message;
    return std::nullopt;
}

// Why a file of this mode is no regular file; empty for a regular file.
QString notRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile",
                                           "it is a FIFO (a named pipe), not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "it is a socket, not a regular file");
    return QCoreApplication::translate("RegularFile", "it is not a regular file");
}

// Owns the descriptor and closes it on every return path. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QStringView what,
                                          QString *reason)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return refuse(reason, qt_error_string(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return refuse(reason, qt_error_string(errno));
    if (const QString problem = notRegular(status.st_mode); !problem.isEmpty())
        return refuse(reason, problem);
    const auto tooLarge = [&](qint64 size) {
        return refuse(reason,
                      QCoreApplication::translate(
                          "RegularFile", "it has %1 bytes, more than any %2 (at most %3 bytes)")
                          .arg(size)
                          .arg(what)
                          .arg(maxBytes));
    };
    // This refuses on the reported size alone; the loop below counts again, since that size may be
    // outdated by then.
    if (status.st_size > maxBytes)
        return tooLarge(status.st_size);

    // The file may grow while it is read: never more than maxBytes + 1 bytes.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        // The buffer starts one byte larger than the reported size, so an unchanged file never
        // fills it. For a reported size of 100 and a limit of 150, a growing file fills 101 bytes,
        // then 151, and is refused.
        if (done == bytes.size()) {
            if (done > maxBytes)
                return tooLarge(done);
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, qsizetype(maxBytes) + 1));
        }
        const ssize_t got =
            ::read(file.get(), bytes.data() + done, std::size_t(bytes.size() - done));
        // A signal interrupted the read before any byte arrived; the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse(reason, qt_error_string(errno));
        // There is room for at least one byte at each read, so 0 can only mean the end of the
        // file.
        if (got == 0)
            break;
        done += got;
    }
    // Cuts off the unfilled tail, whose bytes were never initialised.
    bytes.resize(done);
    return bytes;
}
