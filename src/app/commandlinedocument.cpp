#include "commandlinedocument.h"

#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/frmcmain.h"

#include <QMessageBox>

#include <cstdio>

void openCommandLineDocument(frmCMain &window, const QString &path)
{
    QString error;
    if (window.documents().openDocument(path, &error))
        return;
    std::fprintf(stderr, "tabro: %s\n", qPrintable(error));
    QMessageBox::warning(&window, QStringLiteral("Tabro WorkSheet"), error);
}
