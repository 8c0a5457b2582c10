#include "commandline.h"
#include "frmcmain.h"
#include "programidentity.h"
#include "state/globals.h"
#include "workbook/workbook.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it finds no display; say so plainly instead.
bool displayAvailable()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The sheets name their font "MS Sans Serif" and offer the faces of the
// classic desktop; map those that are not installed to faces that are.
void substituteFonts()
{
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "Times New Roman", "DejaVu Serif"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Courier", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
}

} // namespace

int main(int argc, char *argv[])
{
    // A program started with an empty argument list still has a name.
    char fallbackName[] = "tabro";
    char *programName = argc > 0 && argv[0] ? argv[0] : fallbackName;
    QStringList arguments = {QString::fromLocal8Bit(programName)};
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request = parseCommandLine(arguments);
    if (request.action != CommandLineRequest::Action::Start)
        return answerWithoutWindow(request, arguments.first());

    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "tabro: no display found (DISPLAY is not set); "
                     "run it under Xvfb: xvfb-run -a %s\n",
                     programName);
        return 1;
    }
    // The command line is read above; Qt gets only the program's name, so it
    // never takes a document's name for one of its own options.
    int applicationArgc = 1;
    char *applicationArgv[] = {programName, nullptr};
    QApplication app(applicationArgc, applicationArgv);
    applyProgramIdentity();
    substituteFonts();

    Globals globals;
    frmCMain window(globals);
    window.showMaximized();
    window.Startup();

    if (!request.document.isEmpty()) {
        const QString path = request.document;
        QTimer::singleShot(0, &window, [&window, path] {
            QString error;
            if (!window.workbook().openDocument(path, &error)) {
                std::fprintf(stderr, "tabro: %s\n", qPrintable(error));
                QMessageBox::warning(&window, "Tabro WorkSheet", error);
            }
        });
    }
    return app.exec();
}
