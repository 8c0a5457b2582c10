#include "headlessprint.h"

#include "commandline.h"
#include "core/common/errorsink.h"
#include "core/common/fontsubstitutes.h"
#include "core/common/printabletext.h"
#include "core/document/griddocument.h"
#include "core/engine/createobject.h"
#include "core/engine/spreadsheetengine.h"
#include "core/engine/xlsxexport.h"
#include "core/print/pdfpageoutput.h"
#include "core/print/printoutputs.h"
#include "core/print/printrun.h"
#include "fontwarmup.h"
#include "gui/print/printdestination.h"
#include "programidentity.h"

#include <QApplication>
#include <cstdio>

namespace {

// The print run of the command, in a running application; what failed goes
// to `failure`, and the exit status says how it ended.
int printDocument(const CommandLineRequest &request, const ErrorSink &failure)
{
    const auto fail = [&failure](const QString &message, int status = 1) {
        failure.report(message);
        return status;
    };
    const bool toPdf = !request.pdfPath.isEmpty();
    PrintDestination destination(toPdf ? request.pdfPath : pdfPathBeside(request.document), toPdf,
                                 request.document, request.xlsxPath);
    if (!destination.refusal().isEmpty())
        return fail(destination.refusal(), UsageExitStatus);
    if (!request.xlsxPath.isEmpty()) {
        const QString refusal =
            printOutputRefusal(request.xlsxPath, request.document,
                               destination.toPdf() ? destination.pdfPath() : QString());
        if (!refusal.isEmpty())
            return fail(refusal, UsageExitStatus);
    }

    std::array<ChartDefinition, 4> startupCharts;
    startupCharts.fill(ChartDefinition::startupState());
    QString error;
    // Charts are printed from their definitions; the bitmaps beside the
    // document are not read.
    const std::optional<WorkbookContent> book =
        openDocument(request.document, startupCharts, {}, &error);
    if (!book)
        return fail(error);

    // The engine of this command, kept at hand for saving its workbook.
    const auto engine = std::make_shared<SpreadsheetEngine>();
    setAutomationFactory([engine](const QString &) { return engine->application(); });

    bool excelStarted = false;
    PrintRun run(excelStarted);
    PrintRunObserver observer;
    if (!run.StartExcel(&error) || !run.printSheets(*book, request.printSheets, observer, &error))
        return fail(error);
    // The .xlsx is written while the PDF's pages are painted and the PDF is
    // ended on a thread of its own.
    destination.endPages();
    QString xlsxError;
    const bool xlsxWritten =
        request.xlsxPath.isEmpty() ||
        saveWorkbookXlsx(*engine->model().activeWorkbook, request.xlsxPath, &xlsxError);
    if (!destination.finish(&error))
        return fail(error);
    if (!xlsxWritten)
        return fail(xlsxError);
    if (destination.toPdf() && !toPdf && destination.pdfPages() > 0) {
        std::printf("No printer is set up; the printed pages are in %s\n",
                    printableText(destination.pdfPath()).toLocal8Bit().constData());
    }
    return 0;
}

} // namespace

int runHeadlessPrint(const CommandLineRequest &request, char *programName)
{
    FontWarmUp fonts;
    // The command never shows a window, so it never needs a display: it runs
    // offscreen whatever the environment names (a display that does not
    // answer, or another platform).
    int argc = 3;
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char *argv[] = {programName, platformOption, offscreen, nullptr};
    QApplication application(argc, argv);
    applyProgramIdentity();
    substituteFonts();
    // The fonts are read on a thread of their own while the document is.
    fonts.fillFontDatabase();
    // The command's failures go to stderr, for the terminal or script that
    // started it.
    const ErrorSink standardError([](const QString &message) {
        std::fprintf(stderr, "tabro: %s\n", message.toLocal8Bit().constData());
    });
    const int status = printDocument(request, standardError);
    fonts.finish(); // while the application still exists
    return status;
}
