#include "fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QSet>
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

QString installedFamily(const QString &family)
{
    // The installed families are listed once (the program adds no faces
    // while it runs), and each answer is kept; pages are painted on more
    // than one thread.
    static QMutex mutex;
    static QSet<QString> families; // in lower case, as families are matched
    static QHash<QString, QString> answers;
    const QMutexLocker lock(&mutex);
    if (families.isEmpty()) {
        const QStringList all = QFontDatabase::families();
        for (const QString &name : all)
            families.insert(name.toLower());
    }
    auto known = answers.constFind(family);
    if (known == answers.cend()) {
        QString answer = family;
        if (!families.contains(family.toLower())) {
            const QStringList substitutes = QFont::substitutes(family);
            for (const QString &substitute : substitutes) {
                if (families.contains(substitute.toLower())) {
                    answer = substitute;
                    break;
                }
            }
        }
        known = answers.insert(family, answer);
    }
    return *known;
}
