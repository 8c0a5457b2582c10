#pragma once

#include <QApplication>

#include <cstdlib>

// Benchmarks run offscreen unless a display is given (QT_QPA_PLATFORM, or
// DISPLAY as under xvfb-run), so the same benchmarks measure with and
// without a real window system. Programs they start inherit the choice.
inline void chooseDisplay()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// The one application of a benchmark program.
inline QApplication *benchApplication(const char *programName)
{
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(programName), nullptr};
    static QApplication *app = [] {
        chooseDisplay();
        return new QApplication(argc, argv);
    }();
    return app;
}

// Lets the application paint what is pending, as it does before the user
// sees the result of a command.
inline void settleEvents()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}
