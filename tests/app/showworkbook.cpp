// The program's main window started as main() starts it, on the display of
// the environment, with "Rent" typed into B3 of the first sheet. Prints
// "ready" once start-up is over and runs until it is ended.

#include "app/waituntilonscreen.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Globals globals;
    frmCMain window(globals);
    window.showMaximized();
    waitUntilOnScreen(window);
    window.Startup();
    window.sheetWindow()->sheet(1)->setTextMatrix(3, 2, QStringLiteral("Rent"));
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
