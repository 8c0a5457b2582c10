// The yardstick of the start-up benchmark: a bare Qt main window, shown
// maximised, that reports its first painted frame as the program does with
// --benchmark-startup; having nothing to start, it is ready at that frame.
// With --text it shows one line of text, so the fonts are loaded before its
// frame: what a window with any text pays beyond the bare one.
#include "app/startupframereport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (app.arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Tabro WorkSheet")));
    reportFirstFrame(window);
    window.showMaximized();
    // Nothing to start: the first frame is the ready one.
    reportReadyFrame();
    return app.exec();
}
