/*
 * Sets application-wide Qt properties, so that a default-constructed QSettings and windows made
 * later pick them up.
 */
#include "programidentity.h"

#include "app/programversion.h"
#include "gui/mainwindow/programicon.h"

#include <QApplication>

void applyProgramIdentity()
{
    // The settings are kept in ~/.config/Tabro/Tabro WorkSheet.conf.
    QApplication::setOrganizationName(QStringLiteral("Tabro"));
    QApplication::setApplicationName(QStringLiteral("Tabro WorkSheet"));
    QApplication::setApplicationVersion(QStringLiteral(TABRO_VERSION));
    // The base name of the desktop entry, without its .desktop ending.
    QGuiApplication::setDesktopFileName(QStringLiteral("tabro"));
    QApplication::setWindowIcon(programIcon());
}
