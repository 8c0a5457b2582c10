#include "programidentity.h"

#include "app/programversion.h"
#include "gui/mainwindow/programicon.h"

#include <QApplication>

void applyProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Tabro WorkSheet"));
    QApplication::setApplicationVersion(QStringLiteral(TABRO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tabro"));
    QApplication::setWindowIcon(programIcon());
}
