#include "fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>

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
    // The spreadsheet engine's own face.
    QFont::insertSubstitutions("Calibri", {"Carlito", "Liberation Sans", "DejaVu Sans"});
}

namespace {

QString firstInstalled(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString &substitute : substitutes) {
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    }
    return family;
}

} // namespace

QString installedFamily(const QString &family)
{
    // Asking the font database lists every family, so each answer is kept
    // (the program adds no faces while it runs); pages are painted on more
    // than one thread.
    static QMutex mutex;
    static QHash<QString, QString> installed;
    const QMutexLocker lock(&mutex);
    auto known = installed.constFind(family);
    if (known == installed.cend())
        known = installed.insert(family, firstInstalled(family));
    return *known;
}
