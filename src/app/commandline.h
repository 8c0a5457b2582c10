#pragma once

#include <QString>
#include <QStringList>
#include <array>

// What the program's command line asks for.
struct CommandLineRequest {
    enum class Action {
        Start,       // open the main window, with `document` when one is named
        ShowHelp,    // print the usage on stdout and stop
        ShowVersion, // print the program's name and version on stdout and stop
        Refuse,      // print `error` and the usage on stderr and stop
        Print,       // print `document` without a window and stop
    };
    Action action = Action::Start;
    QString document;
    QString error;
    // For Print: the sheets to print (1..3; entry 0 unused), the PDF that
    // takes the printed pages instead of the printer (empty: the printer) and
    // the .xlsx the engine's workbook is saved to (empty: none).
    std::array<bool, 4> printSheets{false, true, true, true};
    QString pdfPath;
    QString xlsxPath;
    // --benchmark-startup (not listed by --help): start as usual, report on
    // stdout once the window's first frame is painted and once the first
    // frame after start-up is, and exit. The start-up benchmark times the
    // program with it.
    bool reportFirstFrame = false;
};

// Exit status of a command line that cannot be followed.
constexpr int UsageExitStatus = 2;

// Reads the arguments as main() receives them, the program's name first.
// Needs no application object and no display, so help and version answer on
// a machine without a screen.
CommandLineRequest parseCommandLine(const QStringList &arguments);

// The text --help prints; `programName` stands in its usage line.
QString commandLineUsage(const QString &programName);

// The line --version prints.
QString programVersionLine();

// Whether the environment names a display (or a platform) for Qt.
bool displayAvailable();

// Answers a request that needs no window (help, version, a refused command
// line) on stdout or stderr and returns the program's exit status.
int answerWithoutWindow(const CommandLineRequest &request, const QString &programName);
