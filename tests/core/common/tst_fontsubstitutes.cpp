/*
 * Checks that installedFamily() turns a family name into one that is installed and that draws with
 * the same face Qt picks for the name itself. substituteFonts() runs once before the tests, so
 * both sides of the comparison see its effect. The data rows ask for each family in a regular and
 * in a bold italic style. A name that nothing matches has to come back unchanged.
 */
#include "core/common/fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

class tst_FontSubstitutes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { substituteFonts(); }
    void installedFamilyDrawsTheSameFace_data();
    void installedFamilyDrawsTheSameFace();
    void unknownFamilyStaysAsItIs();
};

void tst_FontSubstitutes::installedFamilyDrawsTheSameFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("boldItalic");
    const QStringList families{"MS Sans Serif", "MS Serif",    "Arial",          "Times New Roman",
                               "Courier New",   "Courier",     "Tahoma",         "Verdana",
                               "Calibri",       "DejaVu Sans", "Liberation Sans"};
    for (const QString &family : families) {
        QTest::newRow(qPrintable(family)) << family << false;
        QTest::newRow(qPrintable(family + " bold italic")) << family << true;
    }
}

void tst_FontSubstitutes::installedFamilyDrawsTheSameFace()
{
    QFETCH(QString, family);
    QFETCH(bool, boldItalic);
    // Both fonts get the same size and style, so the family name is the one thing that differs
    // between them.
    const auto fontOf = [boldItalic](const QString &name) {
        QFont font(name);
        font.setPointSize(10);
        font.setBold(boldItalic);
        font.setItalic(boldItalic);
        return font;
    };
    const QString installed = installedFamily(family);
    // This comes first because Qt falls back to some other font for a missing family, and two
    // fallbacks could compare as equal.
    QVERIFY(QFontDatabase::hasFamily(installed));
    // QFontInfo tells which font was really matched, where QFont would just repeat the request.
    const QFontInfo asked(fontOf(family));
    const QFontInfo resolved(fontOf(installed));
    QCOMPARE(resolved.family(), asked.family());
    QCOMPARE(resolved.style(), asked.style());
    QCOMPARE(resolved.bold(), asked.bold());
}

void tst_FontSubstitutes::unknownFamilyStaysAsItIs()
{
    QCOMPARE(installedFamily("No Such Face 1234"), QString("No Such Face 1234"));
}

QTEST_MAIN(tst_FontSubstitutes)
#include "tst_fontsubstitutes.moc"
