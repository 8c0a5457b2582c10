#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>

// A CUPS print server of the test's own, on a socket in a temporary folder,
// with print queues that keep every job they get as files (its number of
// copies and its data) instead of printing it. The program's process
// is pointed at it, so that it sees these queues and never the machine's.
// Create it before the first question for printers.
//
// Where no server can be started (cupsd or lpadmin missing, a server that
// does not come up) unavailable() says why, and the test is to be skipped.
class TestPrintServer {
public:
    struct Job {
        QString queue;
        int copies = 0;
        QByteArray data;
    };

    // The queues to set up; `defaultQueue` becomes the server's default.
    TestPrintServer(const QStringList &queues, const QString &defaultQueue)
    {
        const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")};
        const QString cupsd = findProgram(QStringLiteral("cupsd"), sbin);
        const QString lpadmin = findProgram(QStringLiteral("lpadmin"), sbin);
        const QString daemonFolder = QStringLiteral("/usr/lib/cups/daemon");
        if (cupsd.isEmpty() || lpadmin.isEmpty()) {
            m_unavailable = QStringLiteral("no CUPS server to set up a test printer (install "
                                           "cups-daemon and cups-client)");
            return;
        }
        if (!QDir(daemonFolder).exists()) {
            m_unavailable = QStringLiteral("no %1 for a CUPS server").arg(daemonFolder);
            return;
        }
        if (!m_folder.isValid()) {
            m_unavailable = QStringLiteral("no temporary folder for a CUPS server");
            return;
        }
        // The server runs the jobs as its own user when started by root: the
        // folder is open to it, the jobs' folder writable.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(m_folder.path(), open);
        const QDir root(m_folder.path());
        for (const char *folder : {"conf", "spool", "cache", "state", "log", "bin/backend", "jobs"})
            root.mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(root.filePath("jobs"), QFile::Permissions(0x7777));
        QFile::link(daemonFolder, root.filePath("bin/daemon"));
        m_socket = root.filePath("cups.sock");
        writeFile(root.filePath("cupsd.conf"), QStringLiteral("Listen %1\n"
                                                              "LogLevel warn\n"
                                                              "WebInterface No\n"
                                                              "Browsing No\n"
                                                              "<Location />\n"
                                                              "  Order allow,deny\n"
                                                              "  Allow all\n"
                                                              "</Location>\n")
                                                   .arg(m_socket));
        writeFile(root.filePath("cups-files.conf"), QStringLiteral("ServerRoot %1/conf\n"
                                                                   "ServerBin %1/bin\n"
                                                                   "RequestRoot %1/spool\n"
                                                                   "TempDir %1/spool\n"
                                                                   "CacheDir %1/cache\n"
                                                                   "StateDir %1/state\n"
                                                                   "AccessLog %1/log/access_log\n"
                                                                   "ErrorLog %1/log/error_log\n"
                                                                   "PageLog %1/log/page_log\n")
                                                        .arg(root.path()));
        // The queues' device: each job's copies and data into files named by
        // the queue and the job's number.
        const QString backend = root.filePath("bin/backend/keep");
        writeFile(backend, QStringLiteral("#!/bin/sh\n"
                                          "[ $# -eq 0 ] && exit 0\n"
                                          "job=%1/jobs/$PRINTER-$1\n"
                                          "echo \"$4\" > \"$job.part\"\n"
                                          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi"
                                          " > \"$job.data\"\n"
                                          "mv \"$job.part\" \"$job.job\"\n")
                               .arg(root.path()));
        QFile::setPermissions(backend, open);

        m_server.setProgram(cupsd);
        m_server.setArguments({QStringLiteral("-f"), QStringLiteral("-c"),
                               root.filePath("cupsd.conf"), QStringLiteral("-s"),
                               root.filePath("cups-files.conf")});
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server ends with the test, even one that crashes.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start();
        if (!m_server.waitForStarted()) {
            m_unavailable = QStringLiteral("cupsd did not start: %1").arg(m_server.errorString());
            return;
        }
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
        // The environment's choices of a printer stand above the server's.
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        for (const QString &queue : queues) {
            if (!runUntilDone(lpadmin, {QStringLiteral("-p"), queue, QStringLiteral("-E"),
                                        QStringLiteral("-v"), QStringLiteral("keep:/"),
                                        QStringLiteral("-m"), QStringLiteral("raw")})) {
                m_unavailable = QStringLiteral("lpadmin could not set up the queue %1 on a CUPS "
                                               "server of the test's own")
                                    .arg(queue);
                return;
            }
        }
        if (!runUntilDone(lpadmin, {QStringLiteral("-d"), defaultQueue}))
            m_unavailable = QStringLiteral("lpadmin could not choose the default queue");
    }

    ~TestPrintServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished();
        }
        qunsetenv("CUPS_SERVER");
    }

    TestPrintServer(const TestPrintServer &) = delete;
    TestPrintServer &operator=(const TestPrintServer &) = delete;

    QString unavailable() const { return m_unavailable; }

    // The jobs the queues have finished, by job number.
    QList<Job> jobs() const
    {
        QList<Job> jobs;
        const QDir folder(QDir(m_folder.path()).filePath("jobs"));
        QStringList names = folder.entryList({QStringLiteral("*.job")}, QDir::Files);
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return jobNumber(a) < jobNumber(b); });
        for (const QString &name : names) {
            const QString base = folder.filePath(name.chopped(4));
            Job job;
            job.queue = name.left(name.lastIndexOf(u'-'));
            job.copies = readFile(base + ".job").trimmed().toInt();
            job.data = readFile(base + ".data");
            jobs << job;
        }
        return jobs;
    }

    // Waits until the queues have finished `count` jobs; the jobs then.
    QList<Job> waitForJobs(qsizetype count) const
    {
        const QDeadlineTimer deadline(20000);
        QList<Job> finished = jobs();
        while (finished.size() < count && !deadline.hasExpired()) {
            QThread::msleep(50);
            finished = jobs();
        }
        return finished;
    }

private:
    static QString findProgram(const QString &name, const QStringList &folders)
    {
        const QString inPath = QStandardPaths::findExecutable(name);
        return inPath.isEmpty() ? QStandardPaths::findExecutable(name, folders) : inPath;
    }

    static void writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static int jobNumber(const QString &name)
    {
        const qsizetype dash = name.lastIndexOf(u'-');
        return name.mid(dash + 1).chopped(4).toInt();
    }

    // Runs the program against the server, again while the server is still
    // coming up; true when it succeeded.
    bool runUntilDone(const QString &program, const QStringList &arguments) const
    {
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
            QProcess run;
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(program, arguments);
            if (run.waitForFinished(5000) && run.exitStatus() == QProcess::NormalExit &&
                run.exitCode() == 0)
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QTemporaryDir m_folder;
    QString m_socket;
    QProcess m_server;
    QString m_unavailable;
};
