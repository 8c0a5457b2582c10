#include "commandline.h"
#include "commandlinedocument.h"
#include "core/common/fontsubstitutes.h"
#include "core/common/printabletext.h"
#include "fontwarmup.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/mainwindow/windowplace.h"
#include "headlessprint.h"
#include "programidentity.h"
#include "programtranslations.h"
#include "startupframereport.h"
#include "waituntilonscreen.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A write beyond the file size limit (ulimit -f) then fails with "File
    // too large", which the save reports, instead of ending the program with
    // the unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    // A program started with an empty argument list still has a name.
    char fallbackName[] = "tabro";
    char *programName = argc > 0 && argv[0] ? argv[0] : fallbackName;
    QStringList arguments = {QString::fromLocal8Bit(programName)};
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request = parseCommandLine(arguments);
    if (request.action == CommandLineRequest::Action::Print)
        return runHeadlessPrint(request, programName);
    if (request.action != CommandLineRequest::Action::Start)
        return answerWithoutWindow(request, arguments.first());

    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "tabro: no display found (DISPLAY is not set); "
                     "run it under Xvfb: xvfb-run -a %s\n",
                     qPrintable(printableText(arguments.first())));
        return 1;
    }
    FontWarmUp fonts;
    // The command line is read above; Qt gets only the program's name, so it
    // never takes a document's name for one of its own options.
    int applicationArgc = 1;
    char *applicationArgv[] = {programName, nullptr};
    QApplication app(applicationArgc, applicationArgv);
    applyProgramIdentity();
    installProgramTranslations(QLocale::system());
    substituteFonts();
    fonts.fillFontDatabase();

    Globals globals;
    frmCMain window(globals);
    if (request.reportFirstFrame)
        reportFirstFrame(window);
    showAsLastClosed(window);
    waitUntilOnScreen(window);
    fonts.finish(); // the window has painted its text
    window.Startup();

    // With a document, the window is ready once the document is open.
    const bool reportReady = request.reportFirstFrame;
    if (!request.document.isEmpty()) {
        const QString path = request.document;
        QTimer::singleShot(0, &window, [&window, path, reportReady] {
            openCommandLineDocument(window, path);
            if (reportReady)
                reportReadyFrame();
        });
    } else if (reportReady) {
        reportReadyFrame();
    }
    return app.exec();
}
