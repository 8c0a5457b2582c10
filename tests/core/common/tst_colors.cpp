#include "core/common/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

// 0x00BBGGRR values and their QColors.
class tst_Colors : public QObject {
    Q_OBJECT

private slots:
    void fromBgr_data();
    void fromBgr();
    void systemReferenceIsTheButtonFace();
};

void tst_Colors::fromBgr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("white") << int(White) << QColor(255, 255, 255);
    QTest::newRow("red is the low byte") << 0x000000FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0x0000FF00 << QColor(0, 255, 0);
    QTest::newRow("blue is the third byte") << 0x00FF0000 << QColor(0, 0, 255);
    QTest::newRow("mixed") << 0x00C08040 << QColor(0x40, 0x80, 0xC0);
    QTest::newRow("high byte ignored") << 0x7F102030 << QColor(0x30, 0x20, 0x10);
}

void tst_Colors::fromBgr()
{
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(colorFromBgr(value), color);
    if ((value & 0xFF000000) == 0)
        QCOMPARE(bgrFromColor(color), value);
    QCOMPARE(bgr(color.red(), color.green(), color.blue()), value & 0x00FFFFFF);
}

void tst_Colors::systemReferenceIsTheButtonFace()
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(12, 34, 56));
    QGuiApplication::setPalette(palette);
    QCOMPARE(colorFromBgr(ButtonFaceColorRef), QColor(12, 34, 56));
}

QTEST_MAIN(tst_Colors)
#include "tst_colors.moc"
