/*
 * Paints cell texts through CellTextLayout and through QPainter::drawText() on equal white images
 * and compares the ink. A layout is used in a fixed order: prepare() takes a key of text, font,
 * alignment and area size, shownText() then gives the part that was kept, and paint() draws it
 * into a rectangle. holds() tells whether a prepared layout still serves a key; a new text, width
 * or font needs another prepare(), a new height does not.
 */
#include "core/sheet/celltextlayout.h"
#include "imagecompare.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// A cell's text laid out once and cut to what its area shows paints what the
// whole text drawn into the area and clipped to it paints.
class tst_CellTextLayout : public QObject {
    Q_OBJECT

private slots:
    void paintsLikeTheWholeText_data();
    void paintsLikeTheWholeText();
    void keyChangesLayOutAgain();
    void heightOnlyPlacesTheLine_data();
    void heightOnlyPlacesTheLine();
};

namespace {

const QString LongText = QStringLiteral(
    "Quarterly totals of the WAVE AVIATION office 12345.67 and more words that run far past "
    "the edge of any cell of the sheet, repeated: quarterly totals of the wave aviation office "
    "12345.67 and more words that run far past the edge of any cell of the sheet, the end.");

// Lies inside the 120 x 40 image with a margin on all four sides (it covers x 7 to 96 and y 5 to
// 28), so that ink spilling over an edge still lands on the image and is found by inkBox().
const QRect Area(7, 5, 90, 24);

QImage blank()
{
    QImage image(120, 40, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, and inkBox() would take whatever is not white for
    // ink.
    image.fill(Qt::white);
    return image;
}

CellTextLayout::Key keyFor(const QString &text, int alignment, const QFont &font)
{
    // Only the size of the area goes into the key, not its position, which paint() is given
    // separately.
    return {text, font, alignment, Area.size()};
}

// Bounding box of the pixels that are not white.
QRect inkBox(const QImage &image)
{
    // Starts as a null rectangle, which takes the first pixel's box as its own when united with
    // it. An image without ink returns it unchanged, and the tests detect that with isEmpty().
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

void tst_CellTextLayout::paintsLikeTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    // True where shownText() must be shorter than the text, false where the text fits and must be
    // kept whole.
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");

    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const QString arial = QStringLiteral("Arial");
    QTest::newRow("short, left") << "Total" << left << false << arial << 12.0;
    QTest::newRow("short, centre") << "Total" << centre << false << arial << 12.0;
    // Combined alignment flags are a QFlags value, while the column holds int, and a table row
    // accepts only the column's own type; hence the cast.
    QTest::newRow("short, right bottom")
        << "12.5" << int(Qt::AlignRight | Qt::AlignBottom) << false << arial << 12.0;
    QTest::newRow("long, left top")
        << LongText << int(Qt::AlignLeft | Qt::AlignTop) << true << arial << 12.0;
    QTest::newRow("long, left") << LongText << left << true << arial << 12.0;
    QTest::newRow("long, centre") << LongText << centre << true << arial << 12.0;
    QTest::newRow("long, right") << LongText << right << true << arial << 12.0;
    // Qt::TextSingleLine draws tabs and line breaks as spaces, so the layout has to treat them
    // alike to end up in the same place. The copy is needed because replace() changes the string
    // it is called on.
    QTest::newRow("long with tabs and breaks, left")
        << QString(LongText).replace(u' ', u'\t').replace(u'.', u'\n') << left << true << arial
        << 12.0;
    QTest::newRow("long, centre, large kerned face")
        << LongText << centre << true << QStringLiteral("Verdana") << 36.0;
    // Kerning pulls every pair together, so the line is far narrower than
    // its characters measured one by one.
    QTest::newRow("kerned pairs, centre") << QStringLiteral("AVAWAVAT").repeated(40) << centre
                                          << true << QStringLiteral("Verdana") << 24.0;
    QTest::newRow("long, right, small face")
        << LongText << right << true << QStringLiteral("Courier New") << 6.0;
}

void tst_CellTextLayout::paintsLikeTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, cut);
    QFETCH(QString, family);
    QFETCH(double, points);

    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    // The underline also inks the gaps between words, so the ends of the bounding box follow the
    // line and not just its glyphs.
    font.setUnderline(true);
    CellTextLayout layout;
    const CellTextLayout::Key key = keyFor(text, alignment, font);
    layout.prepare(key);
    QVERIFY(layout.holds(key));
    QCOMPARE(layout.shownText().size() < text.size(), cut);

    QImage expected = blank();
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Qt::TextDontClip is not given, so drawText() itself cuts a text that is too long at the
        // edges of Area.
        painter.drawText(Area, alignment | Qt::TextSingleLine, text);
    }
    QImage painted = blank();
    {
        QPainter painter(&painted);
        // The painter gets a pen but no font: the font reaches the layout through the key alone.
        painter.setPen(Qt::black);
        layout.paint(painter, Area);
    }
    const QRect expectedInk = inkBox(expected);
    const QRect paintedInk = inkBox(painted);
    QVERIFY(!paintedInk.isEmpty());
    QVERIFY2(Area.contains(paintedInk), "nothing is painted outside the area");
    // The cut text stands where the whole text stands, to the pixel.
    QVERIFY2(std::abs(paintedInk.left() - expectedInk.left()) <= 1 &&
                 std::abs(paintedInk.right() - expectedInk.right()) <= 1 &&
                 std::abs(paintedInk.top() - expectedInk.top()) <= 1 &&
                 std::abs(paintedInk.bottom() - expectedInk.bottom()) <= 1,
             qPrintable(QStringLiteral("painted %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(paintedInk.x())
                            .arg(paintedInk.y())
                            .arg(paintedInk.width())
                            .arg(paintedInk.height())
                            .arg(expectedInk.x())
                            .arg(expectedInk.y())
                            .arg(expectedInk.width())
                            .arg(expectedInk.height())));
    // A centred part stands where its measured place in the whole line puts
    // it, which the boxes cannot show when the text fills the area: every
    // glyph must be where the whole text has it.
    if (alignment & Qt::AlignHCenter)
        QVERIFY(largestDifference(painted, expected) <= 64);
}

void tst_CellTextLayout::keyChangesLayOutAgain()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    CellTextLayout layout;
    const CellTextLayout::Key key = keyFor(LongText, left, font);
    // A layout that was never prepared must not claim to hold a key.
    QVERIFY(!layout.holds(key));
    layout.prepare(key);
    QVERIFY(layout.holds(key));
    const QString narrow = layout.shownText();

    CellTextLayout::Key other = key;
    other.text = QStringLiteral("changed");
    QVERIFY(!layout.holds(other));
    // Back to the prepared key, so that the width is the only difference in the next check.
    other = key;
    other.area = QSize(400, 24); // a wider column shows more of the text
    QVERIFY(!layout.holds(other));
    layout.prepare(other);
    QVERIFY(layout.shownText().size() > narrow.size());
    // With left alignment both cuts begin at the first character, so the narrow one must be a
    // prefix of the wide one.
    QVERIFY(layout.shownText().startsWith(narrow));
    // This key was prepared just above, so the changed font alone makes the layout stale.
    other.font.setBold(true);
    QVERIFY(!layout.holds(other));
}

void tst_CellTextLayout::heightOnlyPlacesTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("height");

    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("short, centred in a taller area") << "Total" << left << 36;
    QTest::newRow("short, at the bottom of a taller area")
        << "12.5" << int(Qt::AlignRight | Qt::AlignBottom) << 36;
    // Ten pixels are less than the height of a 12 point line, so the centred line is cut at its
    // top and bottom.
    QTest::newRow("long, centred in a lower area, cut") << LongText << left << 10;
    QTest::newRow("long, at the top of a taller area")
        << LongText << int(Qt::AlignLeft | Qt::AlignTop) << 36;
}

// One layout serves cells of rows of any height: the area it is painted into
// places the line, as text drawn into that area is placed.
void tst_CellTextLayout::heightOnlyPlacesTheLine()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, height);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    // Prepared with Area's height of 24, then painted below at another height without a second
    // prepare().
    const CellTextLayout::Key key = keyFor(text, alignment, font);
    CellTextLayout layout;
    layout.prepare(key);
    // Starting at y = 2, even the area of 36 ends at 38, inside the 40 pixels of the image.
    const QRect area(Area.x(), 2, Area.width(), height);
    CellTextLayout::Key other = key;
    other.area.setHeight(height);
    QVERIFY(layout.holds(other));

    QImage expected = blank();
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Limits the reference to the pixels the layout may touch, also where the line is taller
        // than the area.
        painter.setClipRect(area);
        painter.drawText(area, alignment | Qt::TextSingleLine, text);
    }
    QImage painted = blank();
    {
        QPainter painter(&painted);
        painter.setPen(Qt::black);
        layout.paint(painter, area);
    }
    const QRect expectedInk = inkBox(expected);
    const QRect paintedInk = inkBox(painted);
    QVERIFY(!paintedInk.isEmpty());
    QVERIFY2(area.contains(paintedInk), "nothing is painted outside the area");
    // Top and bottom are what this test is about: a line centred by the key's height of 24 instead
    // of the painted 36 would stand (36 - 24) / 2 = 6 pixels too high, and a bottom-aligned one
    // 12.
    QVERIFY(std::abs(paintedInk.top() - expectedInk.top()) <= 1);
    QVERIFY(std::abs(paintedInk.bottom() - expectedInk.bottom()) <= 1);
    QVERIFY(std::abs(paintedInk.left() - expectedInk.left()) <= 1);
    QVERIFY(std::abs(paintedInk.right() - expectedInk.right()) <= 1);
}

QTEST_MAIN(tst_CellTextLayout)
#include "tst_celltextlayout.moc"
