/*
 * Opens one dialog or palette per data row, by menu command or mouse click, and checks where its
 * frame lies. The data function supplies the names, and the test turns a name into the steps that
 * open that window and keeps the widget in one pointer. A shared check then compares the widget's
 * frame with the available area of the screen.
 */
#include "mainwindowfixture.h"

#include "gui/mainwindow/buttonbar.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frme.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/sheets/frmedit.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// On a small screen (this test runs on one of 480 x 360 pixels) every dialog
// and palette of the program stays within it.
class tst_DialogPlaces : public QObject {
    Q_OBJECT

private slots:
    void dialogsKeepWithinTheScreen_data();
    void dialogsKeepWithinTheScreen();
};

void tst_DialogPlaces::dialogsKeepWithinTheScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("size dialog") << "size dialog";
    QTest::newRow("background palette") << "background palette";
    QTest::newRow("text palette") << "text palette";
    QTest::newRow("palette editor") << "palette editor";
}

void tst_DialogPlaces::dialogsKeepWithinTheScreen()
{
    QFETCH(QString, dialog);
    MainWindowFixture f;
    const QRect screen = f.window->screen()->availableGeometry();
    // On a larger screen the windows could fit without any limit on their place, so the test goes
    // no further unless the screen has the size it counts on.
    QCOMPARE(screen.size(), QSize(480, 360));
    ButtonBar *bar = f.window->FontBar();
    QWidget *shown = nullptr;
    if (dialog == "size dialog") {
        f.window->menuAction("mnuCWidth")->trigger();
        shown = f.window->sizeDialog();
    } else if (dialog == "palette editor") {
        QTest::mouseClick(bar->widgetForAction(bar->button(26)), Qt::LeftButton);
        // The editor is opened from the background palette, so that palette has to be up first.
        QTest::mouseClick(f.window->backPalette()->editButton(), Qt::LeftButton);
        shown = f.window->findChild<frmE *>();
    } else {
        const bool back = dialog == "background palette";
        QTest::mouseClick(bar->widgetForAction(bar->button(back ? 26 : 28)), Qt::LeftButton);
        shown = back ? static_cast<QWidget *>(f.window->backPalette())
                     : static_cast<QWidget *>(f.window->forePalette());
    }
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    // A window wider than the screen keeps its left edge on it.
    const auto within = [&screen, shown] {
        // The right and bottom of a QRect are the last pixels inside it. On a screen that starts
        // at 0 and is 480 wide, right() is 479, so a frame 380 wide at 100 just fits: 100 + 380 -
        // 1 = 479.
        const QRect place = shown->frameGeometry();
        const bool across = place.width() <= screen.width()
                                ? place.left() >= screen.left() && place.right() <= screen.right()
                                : place.left() == screen.left();
        const bool down = place.height() <= screen.height()
                              ? place.top() >= screen.top() && place.bottom() <= screen.bottom()
                              : place.top() == screen.top();
        return across && down;
    };
    // Polled, because the frame can still move or grow for a moment after the window becomes
    // visible.
    QTRY_VERIFY(within());
}

QTEST_MAIN(tst_DialogPlaces)
#include "tst_dialogplaces.moc"
