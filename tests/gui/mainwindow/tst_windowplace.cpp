/*
 * Checks that a main window takes over the geometry, state and toolbar visibility of the window
 * closed before it, and that a first start is maximized. A test sets up its SettingsFolder before
 * any window exists, and StartedWindow then runs the start in a fixed order: restore, wait for
 * exposure, Startup(). The first window is destroyed before the second is made, so no state can
 * pass between them through the window or its Globals.
 */
#include "settingsfolder.h"

#include "gui/kit/globals.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/mainwindow/windowplace.h"

#include <QToolBar>
#include <QtTest>

// The main window comes back with the size, place and state it had when it
// was last closed.
class tst_WindowPlace : public QObject {
    Q_OBJECT

private slots:
    void firstRunIsMaximized();
    void closedWindowComesBackAsItWas_data();
    void closedWindowComesBackAsItWas();
};

namespace {

// A window of the program, shown as the program shows it at start.
struct StartedWindow {
    Globals globals;
    // Takes a reference to globals, so it must be declared after it; it is then also destroyed
    // first.
    frmCMain window{globals};

    StartedWindow()
    {
        showAsLastClosed(window);
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the main window was not shown");
        window.Startup();
    }
};

} // namespace

void tst_WindowPlace::firstRunIsMaximized()
{
    const SettingsFolder settings;
    const StartedWindow started;
    QVERIFY(started.window.isMaximized());
}

void tst_WindowPlace::closedWindowComesBackAsItWas_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("editBarShown");
    QTest::newRow("small, all toolbars") << QRect(40, 60, 700, 500) << true;
    QTest::newRow("wide, no edit line") << QRect(10, 20, 1000, 620) << false;
}

void tst_WindowPlace::closedWindowComesBackAsItWas()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, editBarShown);
    const SettingsFolder settings;
    {
        StartedWindow started;
        started.window.showNormal();
        started.window.setGeometry(geometry);
        // The window system may apply a geometry late, so closing has to wait until it has
        // arrived.
        QTRY_COMPARE(started.window.geometry(), geometry);
        auto *editBar = started.window.findChild<QToolBar *>(QStringLiteral("EditBar"));
        QVERIFY(editBar);
        editBar->setVisible(editBarShown);
        QVERIFY(started.window.close());
    }
    const StartedWindow again;
    QVERIFY(!again.window.isMaximized());
    QTRY_COMPARE(again.window.geometry(), geometry);
    QCOMPARE(again.window.findChild<QToolBar *>(QStringLiteral("EditBar"))->isVisible(),
             editBarShown);
}

QTEST_MAIN(tst_WindowPlace)
#include "tst_windowplace.moc"
