#include "desktopsession.h"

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
    DesktopSession desktop;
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
