/*
 * Checks the toolbar pictures by their pixels: each key gives a distinct, visible 16 by 16
 * picture, while an unknown key and the blank icon give a transparent one of the same size. The
 * tests reach a picture in two ways, as the icon from toolbarIcon() and as the image from
 * drawToolbarPicture(), and the last test holds the two to the same result. Keys drives both the
 * data rows and the loops, so a key added there is covered throughout.
 */
#include "gui/mainwindow/toolbaricons.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <thread>

namespace {

const QStringList Keys = {"New",     "Open",    "Save",  "Print",  "Cut",     "Copy",  "Paste",
                          "Bold",    "Italics", "Under", "Left",   "Center",  "Right", "Currency",
                          "Percent", "Back",    "Fore",  "Ascend", "Descend", "Graph", "Equals"};

// One fixed format lets images be compared and their alpha read whatever format the pixmap had.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts every pixel that is not fully transparent, so a faint edge pixel counts as much as a
// solid one.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
    return count;
}

} // namespace

class tst_ToolbarIcons : public QObject {
    Q_OBJECT

private slots:
    void everyKeyHasAPicture_data();
    void everyKeyHasAPicture();
    void picturesDiffer();
    void unknownKeyAndBlankAreEmpty();
    void eachPictureDrawnOnce();
    void drawnOnAnotherThreadAsHere_data();
    void drawnOnAnotherThreadAsHere();
};

void tst_ToolbarIcons::everyKeyHasAPicture_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : Keys)
        QTest::newRow(qPrintable(key)) << key;
}

void tst_ToolbarIcons::everyKeyHasAPicture()
{
    QFETCH(QString, key);
    const QImage image = picture(toolbarIcon(key));
    QCOMPARE(image.size(), QSize(16, 16));
    QVERIFY2(opaquePixels(image) >= 12, qPrintable(key));
}

void tst_ToolbarIcons::picturesDiffer()
{
    QList<QImage> images;
    for (const QString &key : Keys)
        images << picture(toolbarIcon(key));
    // Compares each pair once, 210 pairs for the 21 keys; images and Keys share their indexes.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images[i] != images[j], qPrintable(Keys[i] + " = " + Keys[j]));
}

void tst_ToolbarIcons::unknownKeyAndBlankAreEmpty()
{
    for (const QIcon &icon : {toolbarIcon("NoSuchButton"), blankIcon()}) {
        const QImage image = picture(icon);
        // A null icon would fail here, as its pixmap has no size.
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(opaquePixels(image), 0);
    }
}

// Every bar that shows a key's picture shows the one picture drawn for it.
void tst_ToolbarIcons::eachPictureDrawnOnce()
{
    for (const QString &key : Keys)
        QVERIFY2(toolbarIcon(key).cacheKey() == toolbarIcon(key).cacheKey(), qPrintable(key));
}

void tst_ToolbarIcons::drawnOnAnotherThreadAsHere_data()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : Keys)
        QTest::newRow(qPrintable(key)) << key;
}

// Any thread may draw the pictures; every picture must come out there as it
// does here.
void tst_ToolbarIcons::drawnOnAnotherThreadAsHere()
{
    QFETCH(QString, key);
    QImage there;
    std::thread other([&there, &key] { there = drawToolbarPicture(key); });
    // Joining first makes it safe to read the image the other thread wrote, and keeps the captured
    // references alive while it runs.
    other.join();
    const QImage here = drawToolbarPicture(key);
    QCOMPARE(there, here);
    QCOMPARE(picture(toolbarIcon(key)), here.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(tst_ToolbarIcons)
#include "tst_toolbaricons.moc"
