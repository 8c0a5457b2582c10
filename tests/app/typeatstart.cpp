// The program's main window started as main() starts it, on the display of
// the environment; once start-up is over the keys of the first argument are
// typed through the window system (xdotool), as a user types them. Prints
// whether the accessibility bridge was active, then the text of A1 of the
// sheet in front once the keys were read (or after ten seconds).

#include "app/waituntilonscreen.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString keys = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("hello");
    Globals globals;
    frmCMain window(globals);
    window.showMaximized();
    waitUntilOnScreen(window);
    window.Startup();

    if (QProcess::execute(
            QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), keys}) != 0)
        return 2;
    // The window system holds the keys until the event loop reads them.
    const FlexGrid &first = *window.sheetWindow()->sheet(1);
    const QDeadlineTimer bound(10000);
    while (first.TextMatrix(1, 1) != keys && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("bridge %s\n%s\n", QAccessible::isActive() ? "on" : "off",
                qPrintable(first.TextMatrix(1, 1)));
    return 0;
}
