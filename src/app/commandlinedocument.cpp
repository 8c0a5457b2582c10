/*
 * Opens a document through the window's own document commands and doubles each reported failure:
 * to stderr, then to the window's message box.
 */
#include "commandlinedocument.h"

#include "gui/kit/errorbox.h"
#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/frmcmain.h"

#include <cstdio>

void openCommandLineDocument(frmCMain &window, const QString &path)
{
    // Captured by reference below, so it must outlive the sink wrapping it.
    const ErrorSink messageBox = errorBox(&window);
    window.documents().openDocument(path, ErrorSink([&messageBox](const QString &message) {
                                        std::fprintf(stderr, "tabro: %s\n", qPrintable(message));
                                        messageBox.report(message);
                                    }));
}
