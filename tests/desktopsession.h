#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <memory>
#include <vector>

// A desktop of its own for a test, as a user has it: a display (Xvfb), a
// window manager (openbox), a session bus and, for a screen reader, the
// accessibility bus (at-spi2-core). Each start function says whether its
// part came up; the processes end in reverse order with the desktop.
inline constexpr int DesktopBound = 20000; // ms for any helper process to get ready

class DesktopSession {
public:
    ~DesktopSession()
    {
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000))
                (*it)->kill();
            (*it)->waitForFinished(5000);
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    QProcess &start(const QString &program, const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(program, arguments);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // A display of its own. The server takes the first free display number
    // itself and writes it to its output, so that tests starting displays
    // at the same time never share one.
    bool startDisplay()
    {
        QProcess &server =
            start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1600x1200x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
        if (!server.waitForStarted(DesktopBound))
            return false;
        QDeadlineTimer ready(DesktopBound);
        while (!server.canReadLine() && !ready.hasExpired() && server.state() == QProcess::Running)
            server.waitForReadyRead(200);
        bool isNumber = false;
        const int number = QString::fromLatin1(server.readLine()).trimmed().toInt(&isNumber);
        if (!isNumber)
            return false;
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
        return true;
    }

    // The window manager activates a new window as a desktop does; it runs
    // its start-up command once it manages the screen.
    bool startWindowManager(const QString &readyMark)
    {
        QProcess &manager =
            start(QStringLiteral("openbox"),
                  {QStringLiteral("--startup"), QStringLiteral("touch %1").arg(readyMark)});
        if (!manager.waitForStarted(DesktopBound))
            return false;
        QDeadlineTimer ready(DesktopBound);
        while (!QFile::exists(readyMark) && !ready.hasExpired())
            QTest::qWait(50);
        return QFile::exists(readyMark);
    }

    bool startSessionBus()
    {
        QProcess &bus = start(QStringLiteral("dbus-daemon"),
                              {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address")});
        QDeadlineTimer ready(DesktopBound);
        while (!bus.canReadLine() && !ready.hasExpired() && bus.state() != QProcess::NotRunning)
            bus.waitForReadyRead(200);
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        if (address.isEmpty())
            return false;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        return true;
    }

    bool hasBusName(const QString &name)
    {
        QProcess query;
        query.setProcessEnvironment(environment);
        query.start(QStringLiteral("dbus-send"),
                    {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                     QStringLiteral("--dest=org.freedesktop.DBus"),
                     QStringLiteral("/org/freedesktop/DBus"),
                     QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                     QStringLiteral("string:") + name});
        return query.waitForFinished(DesktopBound) &&
               query.readAllStandardOutput().contains("true");
    }

    // The accessibility bus a desktop session starts for a screen reader.
    bool startAccessibilityBus()
    {
        QProcess &launcher = start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                   {QStringLiteral("--launch-immediately")});
        if (!launcher.waitForStarted(DesktopBound))
            return false;
        QDeadlineTimer ready(DesktopBound);
        while (!hasBusName(QStringLiteral("org.a11y.Bus")) && !ready.hasExpired())
            QTest::qWait(100);
        return hasBusName(QStringLiteral("org.a11y.Bus"));
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
