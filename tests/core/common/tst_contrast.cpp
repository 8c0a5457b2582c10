#include "core/common/contrast.h"

#include <QtTest>

// Contrast ratios of colour pairs with known values, and the text colour
// chosen for a background.
class tst_Contrast : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void readableText_data();
    void readableText();
};

void tst_Contrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("the same") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("grey 119 on white") << QColor(119, 119, 119) << QColor(255, 255, 255) << 4.478;
    QTest::newRow("either order") << QColor(255, 255, 255) << QColor(119, 119, 119) << 4.478;
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 3.998;
    QTest::newRow("black on dark grey") << QColor(0, 0, 0) << QColor(53, 53, 53) << 1.715;
}

void tst_Contrast::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.005,
             qPrintable(QString::number(contrastRatio(a, b), 'f', 4)));
}

void tst_Contrast::readableText_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("chosen");
    QTest::newRow("readable kept") << QColor(239, 239, 239) << QColor(0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("white on dark kept")
        << QColor(53, 53, 53) << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("black on dark is white")
        << QColor(53, 53, 53) << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("grey on light is black")
        << QColor(240, 240, 240) << QColor(160, 160, 160) << QColor(0, 0, 0);
}

void tst_Contrast::readableText()
{
    QFETCH(QColor, background);
    QFETCH(QColor, preferred);
    QFETCH(QColor, chosen);
    QCOMPARE(readableTextColor(background, preferred), chosen);
}

QTEST_GUILESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
