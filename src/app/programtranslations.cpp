/*
 * Loads two catalogues for one locale and installs those that are found.
 */
#include "programtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    // Installing does not pass ownership, so the application is the parent and keeps the
    // translator alive.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installProgramTranslations(const QLocale &locale)
{
    // Qt searches the translator installed last first, so the program's catalogue goes second and
    // takes precedence.
    installCatalogue(locale, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The program's catalogues are resources of the program (see CMakeLists.txt).
    installCatalogue(locale, QStringLiteral("tabro"), QStringLiteral(":/i18n"));
}
