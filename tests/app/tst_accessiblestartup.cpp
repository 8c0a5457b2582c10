#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// Keys typed right after start reach A1, on a desktop as a user has it: a
// display with a window manager, a session bus and, for a screen reader, the
// accessibility bus with Qt's bridge always on. Each case starts its own
// display (Xvfb), window manager (openbox), session bus and accessibility bus.
class tst_AccessibleStartup : public QObject {
    Q_OBJECT

private slots:
    void keysTypedAtStartReachA1_data();
    void keysTypedAtStartReachA1();
};

namespace {

constexpr int Bound = 20000; // ms for any helper process to get ready

// The processes of one desktop, ended in reverse order.
class Desktop {
public:
    ~Desktop()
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

    // A display of its own: the first free number from 140 on.
    bool startDisplay()
    {
        for (int n = 140; n < 240; ++n) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            QProcess &server = start(QStringLiteral("Xvfb"),
                                     {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                                      QStringLiteral("0"), QStringLiteral("1600x1200x24"),
                                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server.waitForStarted(Bound))
                return false;
            QDeadlineTimer ready(Bound);
            while (!QFile::exists(socket) && !ready.hasExpired() &&
                   server.state() == QProcess::Running)
                QTest::qWait(50);
            if (!QFile::exists(socket))
                continue; // taken meanwhile by another display
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(n));
            return true;
        }
        return false;
    }

    // The window manager activates a new window as a desktop does; it runs
    // its start-up command once it manages the screen.
    bool startWindowManager(const QString &readyMark)
    {
        QProcess &manager =
            start(QStringLiteral("openbox"),
                  {QStringLiteral("--startup"), QStringLiteral("touch %1").arg(readyMark)});
        if (!manager.waitForStarted(Bound))
            return false;
        QDeadlineTimer ready(Bound);
        while (!QFile::exists(readyMark) && !ready.hasExpired())
            QTest::qWait(50);
        return QFile::exists(readyMark);
    }

    bool startSessionBus()
    {
        QProcess &bus = start(QStringLiteral("dbus-daemon"),
                              {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address")});
        QDeadlineTimer ready(Bound);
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
        return query.waitForFinished(Bound) && query.readAllStandardOutput().contains("true");
    }

    // The accessibility bus a desktop session starts for a screen reader.
    bool startAccessibilityBus()
    {
        QProcess &launcher = start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                   {QStringLiteral("--launch-immediately")});
        if (!launcher.waitForStarted(Bound))
            return false;
        QDeadlineTimer ready(Bound);
        while (!hasBusName(QStringLiteral("org.a11y.Bus")) && !ready.hasExpired())
            QTest::qWait(100);
        return hasBusName(QStringLiteral("org.a11y.Bus"));
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace

void tst_AccessibleStartup::keysTypedAtStartReachA1_data()
{
    QTest::addColumn<bool>("bridge");
    QTest::newRow("accessibility bridge off") << false;
    QTest::newRow("accessibility bridge on") << true;
}

void tst_AccessibleStartup::keysTypedAtStartReachA1()
{
    QFETCH(bool, bridge);
    QTemporaryDir dir;
    Desktop desktop;
    desktop.environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the display's own
    desktop.environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    desktop.environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    desktop.environment.insert(QStringLiteral("HOME"), dir.path());
    desktop.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
    QVERIFY2(desktop.startDisplay(), "no display could be started (Xvfb)");
    QVERIFY2(desktop.startWindowManager(dir.filePath("wm-ready")), "openbox did not start");
    QVERIFY2(desktop.startSessionBus(), "no session bus (dbus-daemon)");
    if (bridge) {
        QVERIFY2(desktop.startAccessibilityBus(), "no accessibility bus (at-spi2-core)");
        desktop.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                                   QStringLiteral("1"));
    }

    QProcess program;
    program.setProcessEnvironment(desktop.environment);
    program.start(QStringLiteral(TYPE_AT_START), {QStringLiteral("hello")});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardOutput()).split(u'\n');
    QVERIFY2(lines.size() >= 2, qPrintable(program.readAllStandardError()));
    QCOMPARE(lines.at(0), bridge ? QString("bridge on") : QString("bridge off"));
    QCOMPARE(lines.at(1), QString("hello"));
}

QTEST_GUILESS_MAIN(tst_AccessibleStartup)
#include "tst_accessiblestartup.moc"
