#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "gui/kit/picturebox.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr std::int32_t Green = 0x0000FF00;
constexpr std::int32_t Blue = 0x00FF0000;

double tw(int pixels)
{
    return pixels * 15.0;
}

// A box drawn over a hatched interior, with a text.
void drawSample(Surface &surface, FillStyle hatch)
{
    surface.setFillStyle(hatch);
    surface.setFillColor(Green);
    surface.LineBox(tw(10), tw(10), tw(100), tw(70), Blue);
    surface.Print(QStringLiteral("Sample"));
}

// What the box shows, as an image of the surface's kind and resolution.
QImage shownImage(PictureBox &box, const QImage &like)
{
    QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDotsPerMeterX(like.dotsPerMeterX());
    shown.setDotsPerMeterY(like.dotsPerMeterY());
    return shown;
}

std::int32_t shownAt(PictureBox &box, int x, int y)
{
    return bgrFromColor(QColor(box.grab().toImage().pixel(x, y)));
}

// Counts its paints, to see repaints coalesce.
class CountingPictureBox : public PictureBox {
public:
    using PictureBox::PictureBox;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        PictureBox::paintEvent(event);
    }
};

} // namespace

class tst_PictureBox : public QObject {
    Q_OBJECT

private slots:
    void showsSurfaceOneToOne();
    void showsACompactPictureAsItIs();
    void drawingRepaintsOnce();
    void followsSurfaceSize();
    void frameGoneAfterRefresh();
    void clickedOnRelease_data();
    void clickedOnRelease();
    void surfaceDeletedFirst();
};

void tst_PictureBox::showsSurfaceOneToOne()
{
    Surface surface(tw(120), tw(80));
    drawSample(surface, FillStyle::HorizontalLine);

    PictureBox box(&surface);
    QCOMPARE(box.surface(), &surface);
    QCOMPARE(box.size(), QSize(120, 80));
    QCOMPARE(box.sizeHint(), QSize(120, 80));
    QCOMPARE(shownImage(box, surface.Image()), surface.Image());
}

// A picture held compact is shown with the same pixels, whole or in parts,
// and showing it does not make it whole.
void tst_PictureBox::showsACompactPictureAsItIs()
{
    Surface drawn(tw(120), tw(80));
    drawSample(drawn, FillStyle::DiagonalCross);
    const QImage picture = drawn.Image();

    Surface surface(tw(120), tw(80));
    surface.Image();
    surface.setPicture(picture);
    QVERIFY(surface.isCompact());
    PictureBox box(&surface);
    QCOMPARE(shownImage(box, picture), picture);
    const QRect part(7, 9, 50, 31);
    QCOMPARE(box.grab(part).toImage().convertToFormat(QImage::Format_RGB32),
             picture.copy(part).convertToFormat(QImage::Format_RGB32));
    QVERIFY(surface.isCompact());
}

void tst_PictureBox::drawingRepaintsOnce()
{
    Surface surface(tw(100), tw(100));
    CountingPictureBox box(&surface);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    box.paints = 0;

    // A hundred drawing operations ask for one repaint, done by the event loop.
    for (int i = 0; i < 100; ++i)
        surface.Line(0, tw(i), tw(99), tw(i), i);
    QCOMPARE(box.paints, 0);
    QCoreApplication::processEvents();
    QCOMPARE(box.paints, 1);
}

void tst_PictureBox::followsSurfaceSize()
{
    Surface surface(tw(50), tw(40));
    PictureBox box(&surface);
    surface.setBackColor(Green);
    surface.resize(tw(90), tw(60));
    QCOMPARE(box.size(), QSize(90, 60));
    QCOMPARE(box.sizeHint(), QSize(90, 60));

    // Laid out larger than the surface, the rest shows the back colour.
    box.resize(120, 80);
    QCOMPARE(shownAt(box, 110, 70), Green);
    QCOMPARE(shownAt(box, 45, 30), Green);
}

// The palette editor draws its selection frame on a surface without
// persistent drawing and removes it by repainting the picture.
void tst_PictureBox::frameGoneAfterRefresh()
{
    Surface surface(tw(60), tw(60), false);
    PictureBox box(&surface);
    surface.setDrawWidth(3);
    surface.LineBox(68, 68, 520, 520);
    QCOMPARE(shownAt(box, 5, 20), 0);  // left edge of the frame, 68 twips
    QCOMPARE(shownAt(box, 35, 20), 0); // right edge, 520 twips
    QCOMPARE(shownAt(box, 20, 20), White);

    surface.Refresh();
    const QImage shown = box.grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(bgrFromColor(QColor(shown.pixel(x, y))), White);
}

void tst_PictureBox::clickedOnRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left button inside") << Qt::LeftButton << QPoint(20, 20) << 1;
    QTest::newRow("left button, released outside") << Qt::LeftButton << QPoint(200, 20) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(20, 20) << 0;
}

void tst_PictureBox::clickedOnRelease()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    Surface surface(tw(40), tw(40));
    PictureBox box(&surface);
    QSignalSpy spy(&box, &PictureBox::clicked);
    QTest::mousePress(&box, button, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(spy.count(), 0); // not on the press
    QTest::mouseRelease(&box, button, Qt::NoModifier, releaseAt);
    QCOMPARE(spy.count(), clicks);
}

void tst_PictureBox::surfaceDeletedFirst()
{
    auto *surface = new Surface(tw(30), tw(30));
    PictureBox box(surface);
    delete surface;
    QCOMPARE(box.surface(), nullptr);
    QVERIFY(!box.grab().isNull()); // paints without a surface
}

QTEST_MAIN(tst_PictureBox)
#include "tst_picturebox.moc"
