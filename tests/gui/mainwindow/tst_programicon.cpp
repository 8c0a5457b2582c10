#include "app/programidentity.h"
#include "app/programversion.h"
#include "gui/mainwindow/programicon.h"

#include <QWidget>

#include <QtTest>

class tst_ProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsDrawn();
    void drawnFromThePicture_data();
    void drawnFromThePicture();
    void largeSizesAreHeldForOneTurn_data();
    void largeSizesAreHeldForOneTurn();
    void missingPictureGivesNull();
    void everyWindowShowsTheIcon();

private:
    // One icon for every row of drawnFromThePicture: a window system asks
    // one icon for all its sizes.
    QIcon m_icon = programIcon();
};

void tst_ProgramIcon::everySizeIsDrawn()
{
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    QList<QSize> expected;
    for (const int pixels : programIconSizes())
        expected << QSize(pixels, pixels);
    QCOMPARE(icon.availableSizes(), expected);
}

// The icon is the picture of the source tree, transparent in the corner
// right of the sheet tabs and solid over the sheet.
void tst_ProgramIcon::drawnFromThePicture_data()
{
    QTest::addColumn<int>("pixels");
    for (const int pixels : programIconSizes())
        QTest::addRow("%dx%d", pixels, pixels) << pixels;
}

void tst_ProgramIcon::drawnFromThePicture()
{
    QFETCH(int, pixels);
    const QImage fromSource = renderIconPicture(TABRO_SOURCE_DIR "/data/icons/tabro.svg", pixels);
    QCOMPARE(fromSource.size(), QSize(pixels, pixels));
    // One icon for all rows: a window system asks one icon for every size.
    static const QIcon icon = programIcon();
    const QImage shown = icon.pixmap(pixels, pixels).toImage().convertToFormat(fromSource.format());
    QCOMPARE(shown, fromSource);
    QCOMPARE(qAlpha(shown.pixel(pixels - 1, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(pixels / 2, pixels / 2)), 255);
}

// A window system asks for every size, several times, as a window is made:
// one drawing serves them all, and only the small sizes stay held after
// the event loop has run.
void tst_ProgramIcon::largeSizesAreHeldForOneTurn_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("heldAfterTheTurn");
    QTest::newRow("16") << 16 << true;
    QTest::newRow("48") << 48 << true;
    QTest::newRow("64") << 64 << false;
    QTest::newRow("256") << 256 << false;
}

void tst_ProgramIcon::largeSizesAreHeldForOneTurn()
{
    QFETCH(int, pixels);
    QFETCH(bool, heldAfterTheTurn);
    const QIcon icon = programIcon();
    const qint64 first = icon.pixmap(pixels, pixels).cacheKey();
    QCOMPARE(icon.pixmap(pixels, pixels).cacheKey(), first);
    QCoreApplication::processEvents();
    QCOMPARE(icon.pixmap(pixels, pixels).cacheKey() == first, heldAfterTheTurn);
}

void tst_ProgramIcon::missingPictureGivesNull()
{
    QVERIFY(renderIconPicture(":/no/such/picture.svg", 32).isNull());
    QVERIFY(renderIconPicture(TABRO_SOURCE_DIR "/data/tabro.desktop", 32).isNull());
}

void tst_ProgramIcon::everyWindowShowsTheIcon()
{
    applyProgramIdentity();
    QWidget window;
    const QImage shown = window.windowIcon().pixmap(48, 48).toImage();
    QCOMPARE(shown, programIcon().pixmap(48, 48).toImage());
    QCOMPARE(QGuiApplication::desktopFileName(), QString("tabro"));
    QCOMPARE(QCoreApplication::applicationName(), QString("Tabro WorkSheet"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString(TABRO_VERSION));
}

QTEST_MAIN(tst_ProgramIcon)
#include "tst_programicon.moc"
