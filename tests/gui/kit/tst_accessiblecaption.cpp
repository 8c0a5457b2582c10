#include "gui/kit/accessiblecaption.h"

#include <QtTest>

// Captions as assistive technology reads them: the words of the caption only.
class tst_AccessibleCaption : public QObject {
    Q_OBJECT

private slots:
    void caption_data();
    void caption();
};

void tst_AccessibleCaption::caption_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    QTest::newRow("mnemonic") << "&Save"
                              << "Save";
    QTest::newRow("mnemonic inside") << "Save &As......."
                                     << "Save As";
    QTest::newRow("dots and blanks") << "&Open......." + QString(20, u' ') << "Open";
    QTest::newRow("blanks") << "&Cut" + QString(29, u' ') << "Cut";
    QTest::newRow("submenu padding") << "&Rows....." + QString(23, u' ') << "Rows";
    QTest::newRow("arrow after") << "&Next-->"
                                 << "Next";
    QTest::newRow("arrow before") << "<--Back"
                                  << "Back";
    QTest::newRow("label colon") << "Fill Style:"
                                 << "Fill Style";
    QTest::newRow("ellipsis") << "Backgroun&d Colour..."
                              << "Background Colour";
    QTest::newRow("shown ampersand") << "Black && White"
                                     << "Black & White";
    QTest::newRow("dot inside stays") << "Version 1.2 notes"
                                      << "Version 1.2 notes";
}

void tst_AccessibleCaption::caption()
{
    QFETCH(QString, shown);
    QFETCH(QString, read);
    QCOMPARE(accessibleCaption(shown), read);
}

QTEST_GUILESS_MAIN(tst_AccessibleCaption)
#include "tst_accessiblecaption.moc"
