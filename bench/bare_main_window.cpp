// The yardstick of the start-up benchmark: a bare Qt main window, shown
// maximised, that reports its first painted frame as the program does with
// --benchmark-startup.
#include "app/firstframereport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    reportFirstFrame(window);
    return app.exec();
}
