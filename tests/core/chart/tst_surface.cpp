/*
 * Draws on Surface objects and checks the pixels, the drawing position, the change signal, the
 * saved bitmaps and the recorded operations. Coordinates go in as twips through tw() and results
 * come back as pixels through pixelAt(), inkBox() and allPixels(). Those probes read Image(),
 * which allocates the picture and turns a compactly held one into a whole one, so tests of the
 * stored form must ask about it before they probe. Several tests draw the same thing a second way,
 * with QPainter or another Surface, and require equal images.
 */
#include "core/chart/drawrecorder.h"
#include "core/chart/surface.h"
#include "core/common/colors.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

// The tests draw at whole pixels (multiples of 15 twips) and probe the image.
namespace {

// Colours are 0x00BBGGRR, with red in the low byte, the reverse of Qt's qRgb order. colorFromBgr
// and bgrFromColor convert between the two.
constexpr std::int32_t Red = 0x000000FF;
constexpr std::int32_t Green = 0x0000FF00;
constexpr std::int32_t Blue = 0x00FF0000;

// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 1440 / 96 = 15 twips; tw(20) is 300.
double tw(int pixels)
{
    return pixels * 15.0;
}

// Reads one pixel as a 0x00BBGGRR value, comparable with the constants above. The position must
// lie inside the image. The call goes through Image(), so it makes the surface's image exist and
// be whole.
std::int32_t pixelAt(const Surface &surface, int x, int y)
{
    return bgrFromColor(QColor(surface.Image().pixel(x, y)));
}

// The bounding box of the pixels that are not the given colour.
QRect inkBox(const QImage &image, std::int32_t background)
{
    // Starts as a null rectangle, which |= replaces by the first pixel found. An image without ink
    // therefore gives QRect(), which a test can compare with directly.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bgrFromColor(QColor(image.pixel(x, y))) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The rectangle's right and bottom are inclusive, as in QRect(QPoint, QPoint), and must lie inside
// the image. An empty rectangle passes without a look at any pixel.
bool allPixels(const Surface &surface, const QRect &rect, std::int32_t color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (pixelAt(surface, x, y) != color)
                return false;
    return true;
}

// A picture of the given number of colours: a band of pixels of each, the
// colour spread over the red, green and blue bytes, the rest the first.
QImage colouredPicture(const QSize &size, int colours)
{
    // 3780 dots per metre is 96 dots per inch. A bitmap file stores the resolution, so it has to
    // match the surface's when saved files are compared byte for byte.
    QImage picture(size, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(QColor(10, 20, 30));
    // Pixel 0 keeps the ground colour, and pixels 1 to colours - 1 get one new colour each. Red
    // counts within a block of 256 and blue steps by 40 from block to block: 255 gives (255, 249,
    // 1) and 256 gives (0, 0, 41). Blue is never the ground's 30 here, so no colour repeats. The
    // picture needs at least as many pixels as colours.
    for (int i = 1; i < colours; ++i)
        picture.setPixel(i % size.width(), i / size.width(),
                         qRgb(i & 0xFF, (i * 7) & 0xFF, (i >> 8) * 40 + 1));
    return picture;
}

} // namespace

// Slots with a _data partner run once per table row. QFETCH and the values streamed into a row
// must have exactly the column's type, which is why lambdas are wrapped in std::function before
// they are added.
class tst_Surface : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void fillStyles_data();
    void fillStyles();
    void filledBox_data();
    void filledBox();
    void boxOutlineWidth_data();
    void boxOutlineWidth();
    void circle();
    void segment_data();
    void segment();
    void printPlacesTextAndAdvances();
    void printLeavesBackground();
    void numberText_data();
    void numberText();
    void printNumberPrintsNumberText();
    void clsAndBackColor();
    void pictureStaysUnderCls();
    void refresh_data();
    void refresh();
    void everyDrawingReportsChange();
    void resizeErases();
    void imageMadeOnFirstUse_data();
    void imageMadeOnFirstUse();
    void fewColouredPicturesAreHeldCompact_data();
    void fewColouredPicturesAreHeldCompact();
    void aCompactPictureActsAsTheWholeOne_data();
    void aCompactPictureActsAsTheWholeOne();
    void bitmapRoundTrip();
    void hatchMatchesThePaintEngine_data();
    void hatchMatchesThePaintEngine();
    void circlesMatchThePaintEngine_data();
    void circlesMatchThePaintEngine();
    void recorderLogsOperationsWithTheirState();
    void recorderStopsWhenRemoved();
    void farCoordinatesAreClamped_data();
    void farCoordinatesAreClamped();
    void saveIntoMissingFolderFails();
    void loadFailures_data();
    void loadFailures();
};

void tst_Surface::defaults()
{
    Surface surface(3000, 1500);
    QCOMPARE(surface.Width(), 3000);
    QCOMPARE(surface.Height(), 1500);
    QVERIFY(surface.persistentDrawing());
    // 3000 by 1500 twips are 200 by 100 pixels at 15 twips each.
    QCOMPARE(surface.Image().size(), QSize(200, 100));
    QCOMPARE(surface.Image().format(), QImage::Format_RGB32);
    QCOMPARE(surface.Image().dotsPerMeterX(), 3780);
    QCOMPARE(surface.Image().dotsPerMeterY(), 3780);
    QCOMPARE(surface.BackColor(), White);
    QCOMPARE(surface.ForeColor(), 0);
    QCOMPARE(surface.FillColor(), 0);
    QCOMPARE(surface.FillStyle(), FillStyle::Transparent);
    QCOMPARE(surface.DrawWidth(), 1);
    QCOMPARE(surface.FontName(), QStringLiteral("Arial"));
    QCOMPARE(surface.FontSize(), 8.25);
    QVERIFY(!surface.FontBold() && !surface.FontItalic() && !surface.FontUnderline());
    QCOMPARE(surface.CurrentX(), 0.0);
    QCOMPARE(surface.CurrentY(), 0.0);
    QVERIFY(allPixels(surface, surface.Image().rect(), White));
}

// A green ground is drawn first, then a box in the fill style with a red
// fill and a blue outline. Inside the outline every pixel must be red (the
// hatch) or green (the ground showing through), and the red pixels must form
// exactly the expected families of full lines across the interior.
void tst_Surface::fillStyles_data()
{
    QTest::addColumn<FillStyle>("style");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("columns");
    QTest::addColumn<bool>("upward");   // "/" lines
    QTest::addColumn<bool>("downward"); // "\" lines
    QTest::addColumn<bool>("groundShows");

    // A solid fill counts as all four families, since every row, column and diagonal of it is red,
    // and it is the one style that lets no ground through. Transparent is the opposite: no family
    // and only ground.
    QTest::newRow("0 solid") << FillStyle::Solid << true << true << true << true << false;
    QTest::newRow("1 transparent")
        << FillStyle::Transparent << false << false << false << false << true;
    QTest::newRow("2 horizontal") << FillStyle::HorizontalLine << true << false << false << false
                                  << true;
    QTest::newRow("3 vertical") << FillStyle::VerticalLine << false << true << false << false
                                << true;
    QTest::newRow("4 upward diagonal")
        << FillStyle::UpwardDiagonal << false << false << true << false << true;
    QTest::newRow("5 downward diagonal")
        << FillStyle::DownwardDiagonal << false << false << false << true << true;
    QTest::newRow("6 cross") << FillStyle::Cross << true << true << false << false << true;
    QTest::newRow("7 diagonal cross")
        << FillStyle::DiagonalCross << false << false << true << true << true;
}

void tst_Surface::fillStyles()
{
    QFETCH(FillStyle, style);
    QFETCH(bool, rows);
    QFETCH(bool, columns);
    QFETCH(bool, upward);
    QFETCH(bool, downward);
    QFETCH(bool, groundShows);

    // The green ground covers pixels 10 to 110 and the box 20 to 100, so a ring of ground stays
    // outside the box. It shows whether the fill or outline runs over.
    Surface surface(tw(120), tw(120));
    surface.LineFilledBox(tw(10), tw(10), tw(110), tw(110), Green);
    surface.setFillStyle(style);
    surface.setFillColor(Red);
    surface.setForeColor(Blue);
    // No colour is passed, so the outline takes ForeColor, while the inside takes FillColor in the
    // pattern of FillStyle.
    surface.LineBox(tw(20), tw(20), tw(100), tw(100));

    // The outline is ForeColor, the ground outside the box untouched.
    for (const QPoint &edge : {QPoint(20, 60), QPoint(100, 60), QPoint(60, 20), QPoint(60, 100)})
        QCOMPARE(pixelAt(surface, edge.x(), edge.y()), Blue);
    QCOMPARE(pixelAt(surface, 19, 60), Green);
    QCOMPARE(pixelAt(surface, 101, 60), Green);

    // The one-pixel outline occupies 20 and 100, which leaves 21 to 99, a square of 79 by 79
    // pixels. Coordinates from here on count from its top-left corner.
    const int first = 21;
    const int last = 99;
    const int size = last - first + 1;
    auto red = [&](int x, int y) { return pixelAt(surface, first + x, first + y) == Red; };

    // One flag per interior pixel, row by row: pixel (x, y) is at y * size + x. It records which
    // red pixels are accounted for by an expected line.
    std::vector<bool> onLine(size * size, false);
    bool foundRow = false, foundColumn = false, foundUpward = false, foundDownward = false;
    bool foundGround = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::int32_t p = pixelAt(surface, first + x, first + y);
            // A third colour would mean a blended or misplaced pixel. The message gives it in hex,
            // in 0x00BBGGRR order.
            QVERIFY2(p == Red || p == Green, qPrintable(QString::number(p, 16)));
            foundGround = foundGround || p == Green;
        }
    // A family of lines is found when one of its lines is red from border to
    // border (corner stubs shorter than the pattern prove nothing); the red
    // pixels on full lines of an expected family are marked.
    auto family = [&](bool expected, auto &&cells, int count, bool &found) {
        // cells(k) lists the pixels of line k, which counts as full when all of them are red. A
        // line needs 8 pixels to prove the family, but shorter full ones are still marked: a hatch
        // line cut to a stub in a corner is legitimate red and would otherwise be reported as
        // stray.
        for (int k = 0; k < count; ++k) {
            const std::vector<QPoint> line = cells(k);
            bool full = true;
            for (const QPoint &c : line)
                full = full && red(c.x(), c.y());
            if (!full)
                continue;
            found = found || line.size() >= 8;
            if (expected)
                for (const QPoint &c : line)
                    onLine[c.y() * size + c.x()] = true;
        }
    };
    family(
        rows,
        [&](int k) {
            std::vector<QPoint> l;
            for (int x = 0; x < size; ++x)
                l.emplace_back(x, k);
            return l;
        },
        size, foundRow);
    family(
        columns,
        [&](int k) {
            std::vector<QPoint> l;
            for (int y = 0; y < size; ++y)
                l.emplace_back(k, y);
            return l;
        },
        size, foundColumn);
    // Upward diagonals have a constant x + y. There are 2 * 79 - 1 = 157 of them: k = 0 is the
    // single top-left pixel, k = 78 the full diagonal and k = 156 the single bottom-right pixel.
    // The test in the loop drops positions outside the square.
    family(
        upward, // x + y = k
        [&](int k) {
            std::vector<QPoint> l;
            for (int x = 0; x < size; ++x)
                if (k - x >= 0 && k - x < size)
                    l.emplace_back(x, k - x);
            return l;
        },
        2 * size - 1, foundUpward);
    // Downward diagonals have a constant x - y, shifted so that k starts at 0. For k = 0, y = x +
    // 78, which leaves only the bottom-left pixel; k = 78 is the full diagonal y = x.
    family(
        downward, // x - y = k - size + 1
        [&](int k) {
            std::vector<QPoint> l;
            for (int x = 0; x < size; ++x) {
                const int y = x - (k - size + 1);
                if (y >= 0 && y < size)
                    l.emplace_back(x, y);
            }
            return l;
        },
        2 * size - 1, foundDownward);

    QCOMPARE(foundRow, rows);
    QCOMPARE(foundColumn, columns);
    QCOMPARE(foundUpward, upward);
    QCOMPARE(foundDownward, downward);
    QCOMPARE(foundGround, groundShows);
    // No stray fill: every red pixel lies on a line of an expected family.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (red(x, y))
                QVERIFY2(
                    onLine[y * size + x],
                    qPrintable(QStringLiteral("stray red at %1,%2").arg(first + x).arg(first + y)));
}

void tst_Surface::filledBox_data()
{
    QTest::addColumn<QPoint>("from"); // pixels
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("explicitColor");

    // The rows name the same box by different pairs of opposite corners. The painted area must not
    // depend on the order, but the final drawing position must.
    QTest::newRow("top-left first, explicit colour") << QPoint(20, 30) << QPoint(80, 70) << true;
    QTest::newRow("bottom-right first, explicit colour")
        << QPoint(80, 70) << QPoint(20, 30) << true;
    QTest::newRow("bottom-left first, ForeColor") << QPoint(20, 70) << QPoint(80, 30) << false;
}

void tst_Surface::filledBox()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, explicitColor);

    Surface surface(tw(100), tw(100));
    // FillStyle and FillColor play no part in a filled box.
    surface.setFillStyle(FillStyle::DiagonalCross);
    // Green is a decoy: it is the fill colour, and also ForeColor when a colour is passed, so any
    // green pixel shows that the wrong colour was used.
    surface.setFillColor(Green);
    surface.setForeColor(explicitColor ? Green : Blue);
    if (explicitColor)
        surface.LineFilledBox(tw(from.x()), tw(from.y()), tw(to.x()), tw(to.y()), Blue);
    else
        surface.LineFilledBox(tw(from.x()), tw(from.y()), tw(to.x()), tw(to.y()));

    // Both corners belong to the box, so it is 61 by 41 pixels. The first check demands that it is
    // full, the second that nothing lies outside it.
    QVERIFY(allPixels(surface, QRect(QPoint(20, 30), QPoint(80, 70)), Blue));
    QCOMPARE(inkBox(surface.Image(), White), QRect(QPoint(20, 30), QPoint(80, 70)));
    // The position ends at the second corner as given, even when that is the top-left one.
    QCOMPARE(surface.CurrentX(), tw(to.x()));
    QCOMPARE(surface.CurrentY(), tw(to.y()));
}

void tst_Surface::boxOutlineWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1 pixel") << 1;
    QTest::newRow("2 pixels") << 2;
    QTest::newRow("3 pixels") << 3;
    QTest::newRow("5 pixels") << 5;
}

void tst_Surface::boxOutlineWidth()
{
    QFETCH(int, width);

    Surface surface(tw(120), tw(120));
    surface.setDrawWidth(width);
    surface.setForeColor(Blue);
    surface.LineBox(tw(20), tw(30), tw(100), tw(90));

    // Across each edge, in the middle of it: exactly `width` coloured pixels,
    // covering the edge's own pixel; odd widths lie centred on it.
    struct Edge {
        const char *name;
        int at;          // pixel coordinate of the edge
        bool horizontal; // the edge runs along x
    };
    // The probes cross at pixel 60, the middle of the box in both directions (20 to 100 and 30 to
    // 90), far from the corners where two edges meet.
    for (const Edge &edge : {Edge{"left", 20, false}, Edge{"right", 100, false},
                             Edge{"top", 30, true}, Edge{"bottom", 90, true}}) {
        std::vector<int> covered;
        // 17 pixels across the edge leave a white margin on both sides even of the widest outline,
        // 5 pixels, so an outline that is too wide is noticed.
        for (int d = -8; d <= 8; ++d) {
            const int p = edge.at + d;
            const std::int32_t c =
                edge.horizontal ? pixelAt(surface, 60, p) : pixelAt(surface, p, 60);
            if (c == Blue)
                covered.push_back(p);
            else
                QCOMPARE(c, White);
        }
        // The count comes first because front() and back() must not be called on an empty list.
        QVERIFY2(int(covered.size()) == width, edge.name);
        QVERIFY2(covered.back() - covered.front() == width - 1, edge.name); // one run
        QVERIFY2(covered.front() <= edge.at && edge.at <= covered.back(), edge.name);
        // For width 3 at edge 20 the pixels are 19 to 21, and 19 + 21 = 2 * 20. An even width
        // cannot be centred on a pixel; the comparison with a line below settles which side gets
        // the extra one.
        if (width % 2 == 1)
            QVERIFY2(covered.front() + covered.back() == 2 * edge.at, edge.name);
    }
    // An edge covers what a line drawn along it covers.
    Surface line(tw(120), tw(120));
    line.setDrawWidth(width);
    line.Line(tw(20), tw(30), tw(20), tw(90), Blue);
    for (int x = 10; x <= 30; ++x)
        QCOMPARE(pixelAt(surface, x, 60), pixelAt(line, x, 60));

    // The interior of a transparent box is untouched.
    QVERIFY(allPixels(surface, QRect(QPoint(24, 34), QPoint(96, 86)), White));
}

void tst_Surface::circle()
{
    Surface surface(tw(200), tw(200));
    surface.setFillStyle(FillStyle::Transparent);
    surface.Circle(tw(100), tw(100), tw(40), Blue);

    // A circle leaves the drawing position at its centre, not on the ring.
    QCOMPARE(surface.CurrentX(), tw(100));
    QCOMPARE(surface.CurrentY(), tw(100));
    QCOMPARE(pixelAt(surface, 100, 100), White);
    // Along each axis the test looks on the ring (40), inside it (40 * 3 / 4 = 30) and outside it
    // (40 * 9 / 8 = 45). Multiplying before dividing keeps the integer results exact.
    for (const QPoint &d : {QPoint(40, 0), QPoint(-40, 0), QPoint(0, 40), QPoint(0, -40)}) {
        QCOMPARE(pixelAt(surface, 100 + d.x(), 100 + d.y()), Blue);
        QCOMPARE(pixelAt(surface, 100 + d.x() * 3 / 4, 100 + d.y() * 3 / 4), White);
        QCOMPARE(pixelAt(surface, 100 + d.x() * 9 / 8, 100 + d.y() * 9 / 8), White);
    }
    // Every coloured pixel lies on the ring (radius 40, give or take a pixel).
    const QImage &image = surface.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixelAt(surface, x, y) != White) {
                const double r = std::hypot(x - 100, y - 100);
                QVERIFY2(r > 38.5 && r < 41.5, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }

    // A disc: the ring in the colour around a solid FillColor inside.
    surface.Cls();
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColor(Red);
    surface.Circle(tw(100), tw(100), tw(40), Blue);
    // The offset 21,21 is 29.7 pixels from the centre and so inside the disc. The offset 35,35 is
    // 49.5 away and outside it, though inside the square around it, so a square fill would fail
    // there.
    QCOMPARE(pixelAt(surface, 100, 100), Red);
    QCOMPARE(pixelAt(surface, 130, 100), Red);
    QCOMPARE(pixelAt(surface, 100, 72), Red);
    QCOMPARE(pixelAt(surface, 121, 121), Red);
    QCOMPARE(pixelAt(surface, 140, 100), Blue);
    QCOMPARE(pixelAt(surface, 60, 100), Blue);
    QCOMPARE(pixelAt(surface, 145, 100), White);
    QCOMPARE(pixelAt(surface, 135, 135), White);
}

void tst_Surface::segment_data()
{
    QTest::addColumn<QPoint>("from"); // pixels
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("covered"); // the pixels the segment must colour

    // Both end points are coloured: 20 to 100 is 81 pixels, in either direction.
    QTest::newRow("horizontal") << QPoint(20, 30) << QPoint(100, 30) << 1
                                << QRect(QPoint(20, 30), QPoint(100, 30));
    QTest::newRow("horizontal, reversed")
        << QPoint(100, 30) << QPoint(20, 30) << 1 << QRect(QPoint(20, 30), QPoint(100, 30));
    QTest::newRow("vertical") << QPoint(50, 10) << QPoint(50, 90) << 1
                              << QRect(QPoint(50, 10), QPoint(50, 90));
    // Wider pens have square ends that reach past the end points. Width 3 adds one pixel on every
    // side, so 20 to 100 becomes 19 to 101 and row 30 becomes 29 to 31.
    QTest::newRow("horizontal, 3 wide")
        << QPoint(20, 30) << QPoint(100, 30) << 3 << QRect(QPoint(19, 29), QPoint(101, 31));
    // An even width puts its extra pixel to the right and below: column 50 becomes 49 to 52, and
    // rows 10 to 90 become 9 to 92.
    QTest::newRow("vertical, 4 wide")
        << QPoint(50, 10) << QPoint(50, 90) << 4 << QRect(QPoint(49, 9), QPoint(52, 92));
}

void tst_Surface::segment()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QRect, covered);

    Surface surface(tw(120), tw(120));
    surface.setDrawWidth(width);
    surface.setForeColor(Blue);
    surface.Line(tw(from.x()), tw(from.y()), tw(to.x()), tw(to.y()));
    // Full coverage and an equal bounding box together fix the exact set of pixels, since neither
    // gaps nor overshoot can pass.
    QVERIFY(allPixels(surface, covered, Blue));
    QCOMPARE(inkBox(surface.Image(), White), covered);
    QCOMPARE(surface.CurrentX(), tw(to.x()));
    QCOMPARE(surface.CurrentY(), tw(to.y()));

    // An explicit colour overrides ForeColor.
    surface.Cls();
    // ForeColor is still blue, so red pixels can only come from the colour argument.
    surface.Line(tw(from.x()), tw(from.y()), tw(to.x()), tw(to.y()), Red);
    QVERIFY(allPixels(surface, covered, Red));
}

void tst_Surface::printPlacesTextAndAdvances()
{
    Surface origin(tw(300), tw(100));
    origin.setForeColor(Red);
    origin.Print(QStringLiteral("Hedge"));
    // The ink of this first print is the reference for the rest of the test. Later prints are
    // compared with it shifted, so the test does not depend on the exact glyph shapes of the
    // installed font.
    const QRect atOrigin = inkBox(origin.Image(), White);
    QVERIFY(!atOrigin.isEmpty());
    QVERIFY(atOrigin.left() >= 0 && atOrigin.left() <= 2); // the "H" starts at the left edge
    QVERIFY(atOrigin.top() >= 0);
    // Print ends its line: CurrentX returns to 0 and CurrentY moves down by one line height.
    QCOMPARE(origin.CurrentX(), 0.0);
    const double lineHeight = origin.CurrentY();
    // One line lower: a whole number of pixels, at least the text's height and
    // at most twice the font's 11 pixels (8.25 points at 96 dots per inch).
    QCOMPARE(std::fmod(lineHeight, 15.0), 0.0);
    QVERIFY(lineHeight >= tw(atOrigin.bottom() + 1));
    QVERIFY(lineHeight <= tw(22));
    // The text, descender included, lies within its line.
    QVERIFY(atOrigin.bottom() < int(lineHeight / 15));
    // Text pixels are exactly ForeColor.
    for (int y = atOrigin.top(); y <= atOrigin.bottom(); ++y)
        for (int x = atOrigin.left(); x <= atOrigin.right(); ++x)
            QVERIFY(pixelAt(origin, x, y) == Red || pixelAt(origin, x, y) == White);

    // The text's top-left follows CurrentX/CurrentY, in whole pixels.
    Surface placed(tw(300), tw(100));
    placed.setForeColor(Red);
    placed.setCurrentX(tw(37));
    placed.setCurrentY(tw(21));
    placed.Print(QStringLiteral("Hedge"));
    QCOMPARE(inkBox(placed.Image(), White), atOrigin.translated(37, 21));
    // CurrentX goes back to 0, not to the 37 pixels where this text began.
    QCOMPARE(placed.CurrentX(), 0.0);
    QCOMPARE(placed.CurrentY(), tw(21) + lineHeight);

    // The next Print starts at the left edge, one line lower.
    placed.Cls();
    placed.Print(QStringLiteral("Hedge"));
    placed.Print(QStringLiteral("Hedge"));
    QRect twoLines = atOrigin;
    twoLines |= atOrigin.translated(0, int(lineHeight / 15));
    QCOMPARE(inkBox(placed.Image(), White), twoLines);
    QCOMPARE(placed.CurrentY(), 2 * lineHeight);

    // A larger font takes more room.
    Surface large(tw(300), tw(100));
    large.setFontSize(16);
    large.setFontBold(true);
    large.Print(QStringLiteral("Hedge"));
    QVERIFY(large.CurrentY() > lineHeight);
    const QRect largeInk = inkBox(large.Image(), White);
    QVERIFY(largeInk.height() > atOrigin.height());
    QVERIFY(largeInk.top() >= 0);
    QVERIFY(largeInk.bottom() < int(large.CurrentY() / 15));
}

void tst_Surface::printLeavesBackground()
{
    Surface surface(tw(200), tw(60));
    // The box covers all 200 by 60 pixels, so anything that is neither text nor untouched ground
    // shows up in the scan below.
    surface.LineFilledBox(0, 0, tw(199), tw(59), Green);
    surface.setForeColor(Red);
    surface.setCurrentX(tw(10));
    surface.setCurrentY(tw(10));
    surface.Print(QStringLiteral("Wage"));
    int textPixels = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::int32_t p = pixelAt(surface, x, y);
            QVERIFY(p == Red || p == Green);
            // Counts the text pixels, because the colour check alone would also pass if nothing
            // had been printed.
            textPixels += p == Red;
        }
    QVERIFY(textPixels > 20);
}

void tst_Surface::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // A number is followed by a blank, and one that is not negative has a blank in the place of
    // the sign. Negative zero counts as zero and gets no minus. Large values are written out in
    // full, never with an exponent.
    QTest::newRow("40") << 40.0 << QStringLiteral(" 40 ");
    QTest::newRow("-40") << -40.0 << QStringLiteral("-40 ");
    QTest::newRow("0") << 0.0 << QStringLiteral(" 0 ");
    QTest::newRow("-0") << -0.0 << QStringLiteral(" 0 ");
    QTest::newRow("2.5") << 2.5 << QStringLiteral(" 2.5 ");
    QTest::newRow("1200") << 1200.0 << QStringLiteral(" 1200 ");
    QTest::newRow("-0.25") << -0.25 << QStringLiteral("-0.25 ");
    QTest::newRow("6000000") << 6000000.0 << QStringLiteral(" 6000000 ");
    QTest::newRow("21000000") << 21000000.0 << QStringLiteral(" 21000000 ");
}

void tst_Surface::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Surface::numberText(value), text);
}

void tst_Surface::printNumberPrintsNumberText()
{
    Surface byNumber(tw(200), tw(40));
    Surface byText(tw(200), tw(40));
    byNumber.setCurrentX(tw(5));
    byText.setCurrentX(tw(5));
    byNumber.PrintNumber(-480);
    byText.Print(QStringLiteral("-480 "));
    // Two blank images would be equal as well, so the test first makes sure that something was
    // printed.
    QVERIFY(!inkBox(byNumber.Image(), White).isEmpty());
    QCOMPARE(byNumber.Image(), byText.Image());
    QCOMPARE(byNumber.CurrentY(), byText.CurrentY());
}

void tst_Surface::clsAndBackColor()
{
    Surface surface(tw(80), tw(60));
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColor(Red);
    surface.LineBox(tw(10), tw(10), tw(50), tw(50));
    surface.setCurrentX(300);
    surface.setCurrentY(400);
    surface.Cls();
    QVERIFY(allPixels(surface, surface.Image().rect(), White));
    QCOMPARE(surface.CurrentX(), 0.0);
    QCOMPARE(surface.CurrentY(), 0.0);

    // Draws the box again so that setBackColor has something to erase. The fill style and colour
    // are still in force, as Cls cleared only the image and the position.
    surface.LineBox(tw(10), tw(10), tw(50), tw(50));
    surface.setBackColor(Green);
    QCOMPARE(surface.BackColor(), Green);
    QVERIFY(allPixels(surface, surface.Image().rect(), Green)); // drawing erased

    // The back colour must outlast the erasing, so this Cls has to return to green and not to the
    // initial white.
    surface.Line(0, 0, tw(79), tw(59), Blue);
    surface.Cls();
    QVERIFY(allPixels(surface, surface.Image().rect(), Green)); // Cls erases to BackColor
}

void tst_Surface::pictureStaysUnderCls()
{
    // The picture is 20 by 10 pixels on an 80 by 60 surface. Row 5 crosses both the picture and
    // the bare ground to its right, so one line tests both.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(colorFromBgr(Red));

    Surface surface(tw(80), tw(60));
    surface.Line(0, tw(5), tw(79), tw(5), Blue);
    surface.setPicture(picture);
    // The picture replaces the drawing and sits at the top-left corner.
    QVERIFY(allPixels(surface, QRect(0, 0, 20, 10), Red));
    QCOMPARE(pixelAt(surface, 40, 5), White);

    surface.Line(0, tw(5), tw(79), tw(5), Blue);
    surface.Cls();
    // Cls restores the picture beneath the line, not just the ground. Pixel 20 is the first one
    // right of the picture.
    QVERIFY(allPixels(surface, QRect(0, 0, 20, 10), Red));
    QCOMPARE(pixelAt(surface, 40, 5), White);
    QCOMPARE(pixelAt(surface, 20, 5), White);

    surface.setBackColor(Green);
    QVERIFY(allPixels(surface, QRect(0, 0, 20, 10), Red));
    QCOMPARE(pixelAt(surface, 40, 40), Green);

    // A null image takes the picture away, which leaves the plain back colour.
    surface.setPicture(QImage());
    QVERIFY(allPixels(surface, surface.Image().rect(), Green));
}

void tst_Surface::refresh_data()
{
    QTest::addColumn<bool>("persistent");
    QTest::newRow("persistent drawing kept") << true;
    QTest::newRow("drawing not persistent, erased") << false;
}

void tst_Surface::refresh()
{
    QFETCH(bool, persistent);

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(colorFromBgr(Red));
    // The third argument makes the drawing persistent or not; defaults() shows that leaving it out
    // means persistent.
    Surface surface(tw(80), tw(60), persistent);
    QCOMPARE(surface.persistentDrawing(), persistent);
    surface.setPicture(picture);
    surface.setBackColor(Green);
    surface.setDrawWidth(3);
    // The outline runs through the picture, which covers pixels 0 to 9, so a refresh that erases
    // must bring the picture back as well as the ground.
    surface.LineBox(tw(4), tw(4), tw(70), tw(50), Blue);
    surface.setCurrentX(tw(3));
    // Qt's implicit sharing makes this a snapshot: later drawing on the surface does not alter it.
    const QImage drawn = surface.Image();

    QSignalSpy spy(&surface, &Surface::changed);
    surface.Refresh();
    QCOMPARE(spy.count(), 1);
    if (persistent) {
        QCOMPARE(surface.Image(), drawn);
    } else {
        // Back to the back colour with the picture on it.
        QVERIFY(allPixels(surface, QRect(0, 0, 10, 10), Red));
        QVERIFY(allPixels(surface, QRect(QPoint(10, 0), QPoint(79, 59)), Green));
        QVERIFY(allPixels(surface, QRect(QPoint(0, 10), QPoint(9, 59)), Green));
    }
    QCOMPARE(surface.CurrentX(), tw(3)); // Refresh is no Cls
}

void tst_Surface::everyDrawingReportsChange()
{
    // Only the signal counts here, so the pixels of the new 4 by 4 picture need no values. The
    // names serve as failure messages, since this loop has no table rows.
    const std::vector<std::pair<const char *, std::function<void(Surface &)>>> operations = {
        {"Cls", [](Surface &s) { s.Cls(); }},
        {"BackColor", [](Surface &s) { s.setBackColor(Green); }},
        {"Line", [](Surface &s) { s.Line(0, 0, 300, 300); }},
        {"LineBox", [](Surface &s) { s.LineBox(0, 0, 300, 300); }},
        {"LineFilledBox", [](Surface &s) { s.LineFilledBox(0, 0, 300, 300); }},
        {"Circle", [](Surface &s) { s.Circle(300, 300, 150); }},
        {"Print", [](Surface &s) { s.Print(QStringLiteral("x")); }},
        {"PrintNumber", [](Surface &s) { s.PrintNumber(7); }},
        {"Refresh", [](Surface &s) { s.Refresh(); }},
        {"setPicture", [](Surface &s) { s.setPicture(QImage(4, 4, QImage::Format_RGB32)); }},
        {"resize", [](Surface &s) { s.resize(900, 900); }},
    };
    // A fresh surface for each operation keeps one operation's state and signals from being
    // credited to the next. One signal is enough, more are accepted.
    for (const auto &[name, operation] : operations) {
        Surface surface(600, 600);
        QSignalSpy spy(&surface, &Surface::changed);
        operation(surface);
        QVERIFY2(spy.count() >= 1, name);
    }
}

void tst_Surface::resizeErases()
{
    Surface surface(tw(40), tw(30));
    surface.setBackColor(Green);
    // Covers the whole 40 by 30 pixels, so any part of the old drawing carried over to the larger
    // image would show as blue.
    surface.LineFilledBox(0, 0, tw(39), tw(29), Blue);
    surface.resize(tw(100), tw(50));
    QCOMPARE(surface.Width(), tw(100));
    QCOMPARE(surface.Height(), tw(50));
    QCOMPARE(surface.Image().size(), QSize(100, 50));
    QCOMPARE(surface.Image().dotsPerMeterX(), 3780);
    // Resizing keeps the back colour and drops the drawing, in the old area as well as in the new.
    QVERIFY(allPixels(surface, surface.Image().rect(), Green));
}

// The image is made when it is first drawn on or asked for, as the surface's
// state (back colour, picture, size) then is.
void tst_Surface::imageMadeOnFirstUse_data()
{
    QTest::addColumn<std::function<void(Surface &)>>("before");
    QTest::addColumn<std::function<void(Surface &)>>("firstUse");
    QTest::addColumn<std::int32_t>("corner"); // pixel (0, 0) afterwards
    QTest::addColumn<std::int32_t>("middle"); // pixel (20, 15) afterwards

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(colorFromBgr(Red));
    auto nothing = [](Surface &) {};
    auto look = [](Surface &surface) { surface.Image(); };
    auto draw = [](Surface &surface) {
        // Covers pixels 18 to 22 by 13 to 17, so the probe at (20, 15) falls in it and the corner
        // does not.
        surface.LineFilledBox(tw(18), tw(13), tw(22), tw(17), Blue);
    };
    QTest::newRow("asked for, white") << std::function<void(Surface &)>(nothing)
                                      << std::function<void(Surface &)>(look) << White << White;
    QTest::newRow("back colour set first")
        << std::function<void(Surface &)>([](Surface &surface) { surface.setBackColor(Green); })
        << std::function<void(Surface &)>(look) << Green << Green;
    // The picture is captured by value because the row is used after this function has returned
    // and its local variables are gone.
    QTest::newRow("picture loaded first")
        << std::function<void(Surface &)>([picture](Surface &surface) {
               surface.setBackColor(Green);
               surface.setPicture(picture);
               surface.Cls();
           })
        << std::function<void(Surface &)>(look) << Red << Green;
    QTest::newRow("drawn on") << std::function<void(Surface &)>(nothing)
                              << std::function<void(Surface &)>(draw) << White << Blue;
    QTest::newRow("resized first") << std::function<void(Surface &)>([](Surface &surface) {
        surface.setBackColor(Green);
        surface.resize(tw(50), tw(40));
    }) << std::function<void(Surface &)>(draw)
                                   << Green << Blue;
}

void tst_Surface::imageMadeOnFirstUse()
{
    QFETCH(std::function<void(Surface &)>, before);
    QFETCH(std::function<void(Surface &)>, firstUse);
    QFETCH(std::int32_t, corner);
    QFETCH(std::int32_t, middle);

    Surface surface(tw(40), tw(30));
    before(surface);
    // Setting the back colour, loading a picture, Cls and resize only change state and must not
    // create the image. This has to be asked before anything calls Image() or pixelAt().
    QVERIFY(!surface.isImageAllocated());
    // pixelSize() gives the size without creating the image, which Image().size() would do.
    const QSize size = surface.pixelSize();
    firstUse(surface);
    QVERIFY(surface.isImageAllocated());
    QCOMPARE(surface.Image().size(), size);
    QCOMPARE(surface.Image().dotsPerMeterX(), 3780);
    QCOMPARE(pixelAt(surface, 0, 0), corner);
    QCOMPARE(pixelAt(surface, 20, 15), middle);
}

void tst_Surface::fewColouredPicturesAreHeldCompact_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("compact");

    const QSize size(80, 60);
    QTest::newRow("one colour") << colouredPicture(size, 1) << true;
    QTest::newRow("a chart's few dozen") << colouredPicture(size, 27) << true;
    // 256 colours is the most that an index of one byte per pixel can tell apart, so 257 is the
    // first number that has to be held whole. The 4800 pixels of the picture leave room for
    // either.
    QTest::newRow("256 colours") << colouredPicture(size, 256) << true;
    QTest::newRow("257 colours") << colouredPicture(size, 257) << false;
    // Few colours are not enough: a picture that does not match the surface's size is held whole.
    QTest::newRow("smaller than the surface") << colouredPicture(QSize(40, 60), 3) << false;
    QImage translucent = colouredPicture(size, 3).convertToFormat(QImage::Format_ARGB32);
    // One half-transparent pixel checks that its transparency is dropped, as the expected image is
    // built by conversion to the opaque RGB32 format.
    translucent.setPixel(5, 5, qRgba(200, 0, 0, 90));
    QTest::newRow("translucent, becomes opaque") << translucent << true;
    QTest::newRow("given paletted")
        << colouredPicture(size, 5).convertToFormat(QImage::Format_Indexed8) << true;
}

void tst_Surface::fewColouredPicturesAreHeldCompact()
{
    QFETCH(QImage, picture);
    QFETCH(bool, compact);

    Surface whole(tw(80), tw(60));
    whole.Image();
    // What a surface shows with the picture: the picture in full colour at
    // 96 dots per inch over the back colour.
    QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    if (picture.size() != whole.pixelSize()) {
        expected = QImage(whole.pixelSize(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        // The temporary painter is destroyed at the end of the statement, so the image is free for
        // the changes below.
        QPainter(&expected).drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
    }
    expected.setDotsPerMeterX(3780);
    expected.setDotsPerMeterY(3780);

    Surface surface(tw(80), tw(60));
    // Creates the image before the picture is set. Otherwise the surface would only remember the
    // picture, as imageMadeOnFirstUse shows, and there would be no held image to test.
    surface.Image();
    surface.setPicture(picture);
    QCOMPARE(surface.isCompact(), compact);
    QVERIFY(surface.isImageAllocated());
    // Looks at the image as stored, without the conversion that Image() makes.
    const QImage held = surface.heldImage();
    if (compact)
        QCOMPARE_LE(held.sizeInBytes(), expected.sizeInBytes() / 4 + 4 * 256);
    // The order of these checks matters: wholeImage() makes a separate full-colour copy and leaves
    // the stored form alone, while Image() converts the stored form for good. Asking Image() first
    // would make the compact checks fail.
    QCOMPARE(surface.wholeImage(), expected);
    QCOMPARE(surface.wholeImage().format(), QImage::Format_RGB32);
    QCOMPARE(surface.isCompact(), compact); // a whole copy leaves it compact
    QCOMPARE(surface.Image(), expected);
    QCOMPARE(surface.Image().format(), QImage::Format_RGB32);
    QCOMPARE(surface.Image().dotsPerMeterX(), 3780);
    QVERIFY(!surface.isCompact()); // Image() makes it whole
}

void tst_Surface::aCompactPictureActsAsTheWholeOne_data()
{
    QTest::addColumn<std::function<void(Surface &)>>("use");

    // Each row does to the surface something that erases, draws over, replaces or resizes a
    // compact picture. The drawing rows stay above row 56, where the two test pictures begin to
    // differ.
    QTest::newRow("Cls") << std::function<void(Surface &)>([](Surface &s) { s.Cls(); });
    QTest::newRow("back colour") << std::function<void(Surface &)>(
        [](Surface &s) { s.setBackColor(Green); });
    QTest::newRow("a line over it") << std::function<void(Surface &)>(
        [](Surface &s) { s.Line(tw(2), tw(3), tw(70), tw(3), Red); });
    QTest::newRow("a text over it") << std::function<void(Surface &)>([](Surface &s) {
        s.setCurrentX(tw(4));
        s.setCurrentY(tw(20));
        s.Print(QStringLiteral("Sales"));
    });
    QTest::newRow("a line, then Cls") << std::function<void(Surface &)>([](Surface &s) {
        s.Circle(tw(40), tw(30), tw(10), Blue);
        s.Cls();
    });
    QTest::newRow("resized to its size")
        << std::function<void(Surface &)>([](Surface &s) { s.resize(tw(80), tw(60)); });
    QTest::newRow("resized larger")
        << std::function<void(Surface &)>([](Surface &s) { s.resize(tw(100), tw(70)); });
    QTest::newRow("another picture") << std::function<void(Surface &)>(
        [](Surface &s) { s.setPicture(colouredPicture(QSize(80, 60), 2)); });
    QTest::newRow("no picture") << std::function<void(Surface &)>(
        [](Surface &s) { s.setPicture(QImage()); });
    QTest::newRow("not persistent, refreshed")
        << std::function<void(Surface &)>([](Surface &s) { s.Refresh(); });
}

// Whatever is done to a compact picture gives what it gives to the same
// picture held whole, and a bitmap saved of it is the same file.
void tst_Surface::aCompactPictureActsAsTheWholeOne()
{
    QFETCH(std::function<void(Surface &)>, use);

    const QImage picture = colouredPicture(QSize(80, 60), 30);
    // Not persistent, so that the row with Refresh really erases the surface.
    Surface compact(tw(80), tw(60), false);
    compact.Image();
    compact.setPicture(picture);
    QVERIFY(compact.isCompact());
    // The same picture with 300 more colours in its last rows, held whole.
    constexpr int FirstChangedRow = 56;
    // The 300 colours differ in red and blue and fill 300 pixels from row 56 to row 59. That is
    // more than 256, so this picture cannot be held compactly, while rows 0 to 55 remain the same
    // as in the other one.
    QImage manyColoured = picture;
    for (int i = 0; i < 300; ++i)
        manyColoured.setPixel(i % 80, FirstChangedRow + i / 80, qRgb(i & 0xFF, 99, i >> 8));
    Surface whole(tw(80), tw(60), false);
    whole.Image();
    whole.setPicture(manyColoured);
    QVERIFY(!whole.isCompact());

    use(compact);
    use(whole);
    // Image() makes the compact picture whole, so the saving test below needs a new surface.
    QImage shown = compact.Image();
    QImage expected = whole.Image();
    // Only the last rows of the pictures differ.
    QCOMPARE(shown.size(), expected.size());
    // Overwrites the four rows that differ on purpose with what the other surface shows, so that
    // the comparison covers the rest, including the area added when the surface grows. The copies
    // detach from their surfaces when written to.
    for (int y = FirstChangedRow; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            expected.setPixel(x, y, shown.pixel(x, y));
    QCOMPARE(shown, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Surface saved(tw(80), tw(60));
    saved.Image();
    saved.setPicture(picture);
    QVERIFY(saved.isCompact());
    QString error;
    // Saving must write full colour, not the palette of the stored form, and must leave the
    // surface compact. The byte comparison also covers the header with its resolution.
    QVERIFY2(saved.saveImage(dir.filePath("compact.bmp"), &error), qPrintable(error));
    QVERIFY(saved.isCompact());
    QImage wholePicture = picture;
    QVERIFY(QImageWriter(dir.filePath("whole.bmp"), "bmp").write(wholePicture));
    QFile a(dir.filePath("compact.bmp"));
    QFile b(dir.filePath("whole.bmp"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

void tst_Surface::bitmapRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book1.bmp"));

    // The fill pattern, the circle, the text and the unusual back colour give the bitmap a mix of
    // content, so a loss in writing or reading shows.
    Surface chart(tw(160), tw(120));
    chart.setBackColor(0x00C0E0FF);
    chart.setFillStyle(FillStyle::DiagonalCross);
    chart.setFillColor(0x00123456);
    chart.LineBox(tw(10), tw(10), tw(150), tw(110), Blue);
    chart.Circle(tw(80), tw(60), tw(30), Red);
    chart.setCurrentX(tw(20));
    chart.setCurrentY(tw(20));
    chart.PrintNumber(480);

    QString error;
    QVERIFY2(chart.saveImage(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A bitmap file begins with these two letters. This shows the format that was written, which
    // reading it back would not, as Qt recognises several formats.
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();

    Surface loaded(tw(160), tw(120));
    QVERIFY2(loaded.loadPicture(path, &error), qPrintable(error));
    // The loaded surface still has a white back colour. The picture has the surface's full size
    // and hides it, so the images can be equal.
    QCOMPARE(loaded.Image().size(), chart.Image().size());
    QCOMPARE(loaded.Image().convertToFormat(QImage::Format_RGB32),
             chart.Image().convertToFormat(QImage::Format_RGB32));

    // The loaded bitmap is the background: it comes back after Cls.
    loaded.Line(0, 0, tw(159), tw(119), Green);
    loaded.Cls();
    QCOMPARE(loaded.Image(), chart.Image());
}

void tst_Surface::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing/chart1.bmp"));
    Surface surface(300, 300);
    QString error;
    QVERIFY(!surface.saveImage(path, &error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot write bitmap %1: ").arg(path)));
    // The message has to go on after the prefix, so that the reason for the failure is not left
    // out.
    QVERIFY(error.size() > QStringLiteral("Cannot write bitmap %1: ").arg(path).size());
    QVERIFY(!QFile::exists(path));
    // The error pointer may be left out; the failure is then reported by the return value alone.
    QVERIFY(!surface.saveImage(path)); // no error text wanted
}

void tst_Surface::loadFailures_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all

    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a bitmap") << QByteArray("this is plain text, not a picture\r\n");
    // The length is passed because the text contains zero bytes, at which the constructor would
    // otherwise stop.
    QTest::newRow("truncated bitmap") << QByteArray("BM\x36\x00\x00\x00", 6);
    // A whole bitmap's header over only its first 1000 bytes.
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    // The header promises 100 by 100 pixels, far more than 1000 bytes can hold, so reading fails
    // only after the header has been accepted.
    QTest::newRow("bitmap cut to 1000 bytes") << bitmap.first(1000);
}

void tst_Surface::loadFailures()
{
    QFETCH(QByteArray, contents);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("book2.bmp"));
    if (!contents.isEmpty()) {
        // The file object lives in this block, so it is closed and its contents written out before
        // loadPicture reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    Surface surface(tw(40), tw(40));
    surface.LineFilledBox(tw(5), tw(5), tw(20), tw(20), Blue);
    // Keeps the drawing as it was, so that a load that erases first and fails afterwards is
    // noticed.
    const QImage before = surface.Image();
    QString error;
    QVERIFY(!surface.loadPicture(path, &error));
    const QString prefix = QStringLiteral("Cannot read bitmap %1: ").arg(path);
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    QVERIFY2(error.size() > prefix.size(), qPrintable(error));
    QCOMPARE(surface.Image(), before); // a failed load leaves the drawing alone
}

void tst_Surface::hatchMatchesThePaintEngine_data()
{
    QTest::addColumn<FillStyle>("style");
    QTest::addColumn<Qt::BrushStyle>("brush");
    QTest::newRow("horizontal") << FillStyle::HorizontalLine << Qt::HorPattern;
    QTest::newRow("vertical") << FillStyle::VerticalLine << Qt::VerPattern;
    // Qt's BDiagPattern runs like "/" and FDiagPattern like "\", which fits the upward and
    // downward lines that fillStyles expects.
    QTest::newRow("upward diagonal") << FillStyle::UpwardDiagonal << Qt::BDiagPattern;
    QTest::newRow("downward diagonal") << FillStyle::DownwardDiagonal << Qt::FDiagPattern;
    QTest::newRow("cross") << FillStyle::Cross << Qt::CrossPattern;
    QTest::newRow("diagonal cross") << FillStyle::DiagonalCross << Qt::DiagCrossPattern;
}

void tst_Surface::hatchMatchesThePaintEngine()
{
    // A large box at an odd place, where the pattern's phase matters: its
    // interior is exactly what the paint engine's own pattern brush paints.
    QFETCH(FillStyle, style);
    QFETCH(Qt::BrushStyle, brush);
    Surface surface(tw(400), tw(300));
    surface.setFillStyle(style);
    surface.setFillColor(Red);
    surface.LineBox(tw(13), tw(7), tw(391), tw(290), Blue);

    QImage expected(surface.Image().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the painter before the image is copied and compared.
        QPainter painter(&expected);
        painter.setBackgroundMode(Qt::TransparentMode);
        // The pattern starts at the image's corner, not at the box's, so the hatching of
        // neighbouring boxes lines up. The box at 13,7 would reveal a pattern that starts at its
        // own corner.
        painter.setBrushOrigin(0, 0);
        painter.fillRect(QRect(QPoint(13, 7), QPoint(391, 290)), QBrush(colorFromBgr(Red), brush));
    }
    // Leaves out the one-pixel blue outline at 13, 391, 7 and 290, which the painter's plain
    // rectangle does not have.
    const QRect interior(QPoint(14, 8), QPoint(390, 289));
    QCOMPARE(surface.Image().copy(interior), expected.copy(interior));
}

void tst_Surface::circlesMatchThePaintEngine_data()
{
    QTest::addColumn<int>("radius"); // pixels
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("filled");
    QTest::newRow("marker outline") << 7 << 3 << false;
    QTest::newRow("marker disc") << 7 << 3 << true;
    QTest::newRow("thin") << 5 << 1 << false;
    QTest::newRow("even width") << 10 << 4 << true;
    QTest::newRow("largest copied") << 32 << 2 << true;
    QTest::newRow("drawn directly") << 40 << 3 << true;
}

void tst_Surface::circlesMatchThePaintEngine()
{
    // Circles at many places, some cut by the picture's edges, come out as
    // the paint engine draws them.
    QFETCH(int, radius);
    QFETCH(int, width);
    QFETCH(bool, filled);
    Surface surface(tw(200), tw(150));
    surface.setDrawWidth(width);
    surface.setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
    surface.setFillColor(Green);
    QImage expected(surface.Image().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setPen(QPen(colorFromBgr(Red), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(filled ? QBrush(colorFromBgr(Green)) : QBrush(Qt::NoBrush));
    // A pen wider than one pixel is drawn half a pixel to the right and down, which puts odd
    // widths centred on the pixel. Width 1 is drawn at the point itself.
    const double shift = width > 1 ? 0.5 : 0.0;
    // The circle at 3,5 crosses the left and top edges and the one at 197,148 the right and bottom
    // ones of the 200 by 150 image. The one at 100,-4 has its centre outside and shows only its
    // lower part. Larger circles overlap, so both images must be drawn in the same order.
    for (const QPoint &centre :
         {QPoint(50, 40), QPoint(123, 77), QPoint(3, 5), QPoint(197, 148), QPoint(100, -4)}) {
        surface.Circle(tw(centre.x()), tw(centre.y()), tw(radius), Red);
        painter.drawEllipse(QPointF(centre.x() + shift, centre.y() + shift), radius, radius);
    }
    // The painter must be finished before its image is compared.
    painter.end();
    QCOMPARE(surface.Image(), expected);
}

void tst_Surface::recorderLogsOperationsWithTheirState()
{
    Surface surface(1500, 1500);
    DrawRecorder recorder;
    // From here on, each drawing call is recorded together with the colour, width, fill or font in
    // force at that moment. Setting ForeColor, the width, the fill, the font or the position
    // records nothing by itself.
    surface.setRecorder(&recorder);
    surface.Cls();
    surface.setBackColor(Green);
    surface.setForeColor(Blue);
    surface.setDrawWidth(3);
    // The half twip must come out unchanged in the record, which holds the coordinates as given
    // and not rounded to pixels.
    surface.Line(15, 30, 450.5, 60);
    surface.setFillStyle(FillStyle::Cross);
    surface.setFillColor(Red);
    // The white passed here replaces the blue ForeColor for this box only; the filled box and
    // circle after it are blue again.
    surface.LineBox(0, 0, 300, 300, White);
    surface.LineFilledBox(10, 20, 30, 40);
    surface.Circle(600, 600, 100);
    surface.setFontName(QStringLiteral("Courier New"));
    surface.setFontSize(12);
    surface.setFontBold(true);
    surface.setFontUnderline(true);
    surface.setCurrentX(75);
    surface.setCurrentY(90.5);
    surface.Print(QStringLiteral("Jan"));
    surface.setFontItalic(true);
    surface.PrintNumber(40);
    // The second print starts at x = 0, one line below the first. How far down depends on the
    // font, so that y is taken from the record itself and only checked to be greater than 90.5
    // afterwards.
    QCOMPARE(recorder.lines(),
             (QStringList{
                 QStringLiteral("Cls 0x00FFFFFF"),
                 QStringLiteral("BackColor 0x0000FF00"),
                 QStringLiteral("Line 15,30 450.5,60 color 0x00FF0000 width 3"),
                 QStringLiteral("Box 0,0 300,300 color 0x00FFFFFF width 3 fill 6/0x000000FF"),
                 QStringLiteral("FilledBox 10,20 30,40 color 0x00FF0000 width 3"),
                 QStringLiteral("Circle 600,600 r 100 color 0x00FF0000 width 3 fill 6/0x000000FF"),
                 QStringLiteral("Print 75,90.5 \"Jan\" Courier New 12 bold underline color "
                                "0x00FF0000"),
                 QStringLiteral("Print 0,%1 \" 40 \" Courier New 12 bold italic underline color "
                                "0x00FF0000")
                     .arg(recorder.operations().back().y1),
             }));
    QVERIFY(recorder.operations().back().y1 > 90.5);
    QCOMPARE(recorder.lines(DrawOperation::Kind::Circle).size(), 1);
}

void tst_Surface::recorderStopsWhenRemoved()
{
    Surface surface(1500, 1500);
    DrawRecorder recorder;
    surface.setRecorder(&recorder);
    surface.Line(0, 0, 15, 15);
    surface.setRecorder(nullptr);
    surface.Line(0, 0, 30, 30);
    // The count stays at the one line drawn before the recorder was removed, and the entries can
    // still be read until clear().
    QCOMPARE(recorder.operations().size(), std::size_t(1));
    recorder.clear();
    QVERIFY(recorder.operations().empty());
}

void tst_Surface::farCoordinatesAreClamped_data()
{
    QTest::addColumn<std::function<void(Surface &)>>("draw");
    QTest::addColumn<QRect>("ink");
    // 8.5e11 twips are more than 5e10 pixels, beyond a 32-bit integer, and C++ leaves the
    // conversion of such a value undefined, so it has to be limited first. The visible part is
    // rows 10 to 99, which are 90 pixels.
    QTest::newRow("line down past the picture") << std::function<void(Surface &)>([](Surface &s) {
        s.Line(tw(10), tw(10), tw(10), 8.5e11);
    }) << QRect(10, 10, 1, 90);
    // The box starts far outside and shows from the image's corner to pixel 20,30 inclusive, hence
    // 21 by 31 pixels.
    QTest::newRow("box from far above and left") << std::function<void(Surface &)>([](Surface &s) {
        s.LineFilledBox(-1e300, -1e300, tw(20), tw(30), Red);
    }) << QRect(0, 0, 21, 31);
    // The ring lies far outside the image and the default fill is transparent, so no pixel changes
    // and the expected box is the null rectangle.
    QTest::newRow("huge circle") << std::function<void(Surface &)>([](Surface &s) {
        s.Circle(tw(50), tw(50), 1e200);
    }) << QRect();
}

void tst_Surface::farCoordinatesAreClamped()
{
    QFETCH(std::function<void(Surface &)>, draw);
    QFETCH(QRect, ink);
    Surface surface(tw(100), tw(100));
    draw(surface);
    QCOMPARE(inkBox(surface.Image(), White), ink);
}

// Creates the application object before the tests run, which Qt's fonts need for Print. The moc
// include below belongs here because the class is declared in this .cpp file.
QTEST_MAIN(tst_Surface)
#include "tst_surface.moc"
