/*
 * Tests the conversion at 15 twips a pixel, for single lengths, sizes and rectangles, and once
 * back from pixels to twips. Halves of a pixel go to the even neighbour.
 */
#include "core/common/twips.h"

#include <QTest>

// The one conversion between the model's twips and the screen's pixels.
class tst_Twips : public QObject {
    Q_OBJECT

private slots:
    void toPixels_data();
    void toPixels();
    void rectangles();
};

void tst_Twips::toPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("15 twips a pixel") << 15.0 << 1;
    QTest::newRow("1440 twips an inch") << 1440.0 << 96;
    QTest::newRow("half a pixel, to even 0") << 7.5 << 0;
    // 22.5 / 15 is 1.5 and goes up to 2, while 37.5 / 15 is 2.5 and goes down to 2.
    QTest::newRow("one and a half, to even 2") << 22.5 << 2;
    QTest::newRow("two and a half, to even 2") << 37.5 << 2;
    QTest::newRow("negative") << -30.0 << -2;
}

void tst_Twips::toPixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

void tst_Twips::rectangles()
{
    // Position and size are both divided by 15: 60 gives 4 and 3000 gives 200.
    QCOMPARE(twipsRectToPixels(QRect(60, 120, 3000, 1500)), QRect(4, 8, 200, 100));
    QCOMPARE(twipsRectToPixels(60, 120, 3000, 1500), QRect(4, 8, 200, 100));
    QCOMPARE(twipsSizeToPixels(4530, 1065), QSize(302, 71));
    QCOMPARE(pixelsToTwips(302), 4530);
}

QTEST_GUILESS_MAIN(tst_Twips)
#include "tst_twips.moc"
