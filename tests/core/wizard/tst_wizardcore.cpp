/*
 * Checks the wizard's logic through plain function calls: page moves are compared as returned
 * steps, legend colours as drawn numbers, layouts as lists of coordinates, and two drawing
 * functions by reading pixels back from a Surface. Table-driven slots get their rows from the slot
 * of the same name ending in _data, which Qt Test runs first, and fetch them by column name. The
 * slots keep no state between them, as each builds its own generator, table or surface.
 * Coordinates are in twips, fifteen to a pixel, and colours are numbers with red in the lowest
 * byte.
 */
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/wizard/colortable.h"
#include "core/wizard/legendcolorgenerator.h"
#include "core/wizard/wizardnavigation.h"
#include "core/wizard/wizardpreviews.h"

#include <QTest>

namespace {

// Twips are divided by 15 and the fraction is cut off, so (300, 500) reads pixel (20, 33). The
// colour goes through bgrFromColor so that it can be compared with constants such as 0x00FF0000
// for blue.
std::int32_t pixelAt(const Surface &surface, double xTwips, double yTwips)
{
    return bgrFromColor(QColor(surface.Image().pixel(int(xTwips / 15), int(yTwips / 15))));
}

} // namespace

// The parts of the chart wizard that need no window: page moves, the legend
// colours and the three small previews.
class tst_WizardCore : public QObject {
    Q_OBJECT

private slots:
    void next_data();
    void next();
    void back_data();
    void back();
    void legendColorsFromFixedSeed();
    void legendColorsUniform();
    void legendBands_data();
    void legendBands();
    void legendPreviewColours();
    void axisTitlePlacements_data();
    void axisTitlePlacements();
    void typeSample_data();
    void typeSample();
};

void tst_WizardCore::next_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("barTop");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("newPage");
    QTest::addColumn<int>("newBarTop");
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("framesHidden");
    QTest::addColumn<bool>("finishShown");
    const int title = WizardBarTop::TitlePage, pages = WizardBarTop::Pages,
              finish = WizardBarTop::FinishPage;
    QTest::newRow("2 to 3") << 2 << title << true << 3 << pages << int(WizardFrame::Data) << true
                            << false;
    // From page 3 the bar flag alone picks the frame: this row and the next differ only in it, and
    // expect Color with it and Line without.
    QTest::newRow("3 to 4 bar") << 3 << pages << true << 4 << pages << int(WizardFrame::Color)
                                << true << false;
    QTest::newRow("3 to 4 line") << 3 << pages << false << 4 << pages << int(WizardFrame::Line)
                                 << true << false;
    QTest::newRow("4 to 5") << 4 << pages << true << 5 << finish << int(WizardFrame::Finish) << true
                            << true;
    // Page 5 is the end: Next gives back the same page and bar position, and this is the one row
    // that expects framesHidden to be false.
    QTest::newRow("on 5 stays") << 5 << finish << false << 5 << finish << int(WizardFrame::Finish)
                                << false << true;
    QTest::newRow("1 to 2") << 1 << title << true << 2 << title << int(WizardFrame::Title) << true
                            << false;
}

void tst_WizardCore::next()
{
    QFETCH(int, page);
    QFETCH(int, barTop);
    QFETCH(bool, bar);
    // The page is narrowed to 16 bits for the call and widened to int again below, because QTEST
    // needs a value of the same type as the column.
    const WizardStep step = nextStep(std::int16_t(page), barTop, bar);
    QTEST(int(step.page), "newPage");
    QTEST(step.barTop, "newBarTop");
    QTEST(int(step.frame), "frame");
    QTEST(step.framesHidden, "framesHidden");
    QTEST(step.finishShown, "finishShown");
    QVERIFY(!step.finishHidden); // Next never hides Finish
}

void tst_WizardCore::back_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("newPage");
    QTest::addColumn<int>("newBarTop");
    QTest::addColumn<int>("frame");
    const int title = WizardBarTop::TitlePage, pages = WizardBarTop::Pages;
    QTest::newRow("5 to 4 bar") << 5 << true << 4 << pages << int(WizardFrame::Color);
    QTest::newRow("5 to 4 line") << 5 << false << 4 << pages << int(WizardFrame::Line);
    QTest::newRow("4 to 3") << 4 << true << 3 << pages << int(WizardFrame::Data);
    QTest::newRow("3 to 2") << 3 << true << 2 << title << int(WizardFrame::Title);
    QTest::newRow("2 to chooser") << 2 << true << 1 << title << int(WizardFrame::Chooser);
}

void tst_WizardCore::back()
{
    QFETCH(int, page);
    QFETCH(bool, bar);
    // The bar starts at FinishPage in every row, and no row expects it to stay there, so each one
    // shows that Back moves it.
    const WizardStep step = backStep(std::int16_t(page), WizardBarTop::FinishPage, bar);
    QTEST(int(step.page), "newPage");
    QTEST(step.barTop, "newBarTop");
    QTEST(int(step.frame), "frame");
    QVERIFY(step.framesHidden);
    QVERIFY(step.finishHidden);
    QVERIFY(!step.finishShown);
}

// The sequence is fixed: every program start shows the same colours.
void tst_WizardCore::legendColorsFromFixedSeed()
{
    LegendColorGenerator generator;
    QList<int> first;
    for (int i = 0; i < 8; ++i)
        first << generator.next();
    // Eight draws from a new generator must give exactly this list, so a changed seed or a changed
    // way of drawing shows here.
    QCOMPARE(first, (QList<int>{1, 2, 13, 18, 20, 4, 11, 8}));
    LegendColorIndexTable table{};
    // A second generator is needed because the first is already eight draws on, and the colours
    // below belong to the start of the sequence.
    LegendColorGenerator fresh;
    chooseLegendColors(table, 3, fresh);
    // Read byte by byte from the right, 0x008000FF is red 0xFF, green 0x00 and blue 0x80.
    QCOMPARE(ColorTable()[std::size_t(table[0])].bgr, 0x008000FF);
    QCOMPARE(ColorTable()[std::size_t(table[1])].bgr, 0x008080FF);
    QCOMPARE(ColorTable()[std::size_t(table[2])].bgr, 0x00FFFF00);
    QCOMPARE(table[3], 0); // never drawn
}

void tst_WizardCore::legendColorsUniform()
{
    LegendColorGenerator generator;
    // Draws must lie in 1 to 20; slots 0 and 21 are there to catch a draw one step outside either
    // end.
    std::array<int, 22> counts{};
    constexpr int Draws = 200000;
    for (int i = 0; i < Draws; ++i)
        ++counts[std::size_t(generator.next())];
    QCOMPARE(counts[0], 0);
    QCOMPARE(counts[21], 0);
    // An even spread gives 200000 / 20 = 10000 draws a colour, and the difference must stay below
    // 200000 / 200 = 1000, so counts from 9001 to 10999 pass.
    for (int n = 1; n <= 20; ++n)
        QVERIFY2(
            std::abs(counts[std::size_t(n)] - Draws / 20) < Draws / 200,
            qPrintable(QString("colour %1 drawn %2 times").arg(n).arg(counts[std::size_t(n)])));
}

void tst_WizardCore::legendBands_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("tops");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<double>>("textYs");
    QTest::newRow("1") << 1 << QList<double>{200} << 1400.0 << QList<double>{800};
    QTest::newRow("2") << 2 << QList<double>{200, 900} << 700.0 << QList<double>{450, 1150};
    // 1400 / 3 is 466.67 and the expected height is the whole number 467, so the bands start at
    // 200, 667 and 1134. textY is the band's middle less 100: 200 + 233.5 - 100 = 333.5.
    QTest::newRow("3") << 3 << QList<double>{200, 667, 1134} << 467.0
                       << QList<double>{333.5, 800.5, 1267.5};
    QTest::newRow("4") << 4 << QList<double>{200, 550, 900, 1250} << 350.0
                       << QList<double>{275, 625, 975, 1325};
    // 1400 / 25 gives a height of 56. Just the first three bands are listed, and the test compares
    // as many bands as the row lists.
    QTest::newRow("25") << 25 << QList<double>{200, 256, 312} << 56.0
                        << QList<double>{128, 184, 240};
    // With no bands the size check is all that counts; the loop does not run, so this height is
    // not compared.
    QTest::newRow("none") << 0 << QList<double>{} << 0.0 << QList<double>{};
}

void tst_WizardCore::legendBands()
{
    QFETCH(int, count);
    QFETCH(QList<double>, tops);
    QFETCH(double, height);
    QFETCH(QList<double>, textYs);
    // The leading :: is needed: inside this slot the plain name finds the slot itself, which takes
    // no argument.
    const std::vector<LegendBand> bands = ::legendBands(count);
    QCOMPARE(int(bands.size()), count);
    for (int i = 0; i < tops.size(); ++i) {
        QCOMPARE(bands[std::size_t(i)].top, tops[i]);
        QCOMPARE(bands[std::size_t(i)].height, height);
        QCOMPARE(bands[std::size_t(i)].textY, textYs[i]);
    }
}

void tst_WizardCore::legendPreviewColours()
{
    Surface surface(3495, 1815, false);
    LegendColorIndexTable colors{};
    colors[0] = 12; // Blue
    colors[1] = 9;  // Green
    drawLegendPreview(surface, {"North", "South"}, colors);
    QCOMPARE(pixelAt(surface, 300, 500), 0x00FF0000);  // inside band 1 (200..900)
    QCOMPARE(pixelAt(surface, 300, 1300), 0x0000FF00); // inside band 2 (900..1600)
    QCOMPARE(pixelAt(surface, 150, 500), 0x00000000);  // its black outline
    QCOMPARE(pixelAt(surface, 300, 1650), 0x00FFFFFF); // below the last band
}

void tst_WizardCore::axisTitlePlacements_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QList<PlacedText>>("placed");
    // The x title is placed whole. The y title is split into one text a character, all at x 400
    // and each 150 further down: 175, 325, 475, 625, 775.
    QTest::newRow("both") << "Month"
                          << "Units" << QList<PlacedText>{{750, 2600, "Month"}, {400, 175, "U"},
                                                          {400, 325, "n"},      {400, 475, "i"},
                                                          {400, 625, "t"},      {400, 775, "s"}};
    QTest::newRow("empty y") << "Month"
                             << "" << QList<PlacedText>{{750, 2600, "Month"}};
    // The second character is one code point but two UTF-16 units. It must stay whole at 325; a
    // split by QChar would give two broken halves and a third placement.
    QTest::newRow("outside the basic plane")
        << "" << QString::fromUtf8("a\xF0\x9F\x93\x88")
        << QList<PlacedText>{{400, 175, "a"}, {400, 325, QString::fromUtf8("\xF0\x9F\x93\x88")}};
}

void tst_WizardCore::axisTitlePlacements()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QList<PlacedText>, placed);
    const std::vector<PlacedText> actual = ::axisTitlePlacements(x, y);
    QCOMPARE(QList<PlacedText>(actual.begin(), actual.end()), placed);
}

void tst_WizardCore::typeSample_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("edge");   // the red edge of the marker
    QTest::addColumn<bool>("inside"); // the marker's inside red
    QTest::newRow("bar") << 1 << 1 << false << false;
    QTest::newRow("line") << 2 << -1 << false << false;
    QTest::newRow("none") << 0 << 1 << false << false;
    QTest::newRow("circle outlined") << 3 << 0 << true << false;
    QTest::newRow("circle solid") << 3 << 1 << true << true;
    // For the circle a fill of -1 expects the same result as 1, a solid marker; only 0 leaves the
    // inside white.
    QTest::newRow("circle never chosen") << 3 << -1 << true << true;
    QTest::newRow("square outlined") << 4 << 0 << true << false;
    QTest::newRow("square solid") << 4 << 1 << true << true;
}

void tst_WizardCore::typeSample()
{
    QFETCH(int, kind);
    QFETCH(int, fill);
    QFETCH(bool, edge);
    QFETCH(bool, inside);
    Surface surface(855, 735);
    // The surface starts out green, so a white pixel shows that drawTypeSample painted over what
    // was there. That holds for kind 0 too, which expects white at both points.
    surface.LineFilledBox(0, 0, 855, 735, 0x0000FF00); // an earlier sample
    drawTypeSample(surface, kind, fill);
    const std::int32_t red = 0x000000FF, white = 0x00FFFFFF;
    // The circle's edge is at x 50 on its centre line; the square's at x 75.
    const double edgeX = kind == 4 ? 75 : 50;
    // x 50 is pixel 3 and x 75 is pixel 5, both on pixel row 350 / 15 = 23.
    QCOMPARE(pixelAt(surface, edgeX, 350), edge ? red : white);
    QCOMPARE(pixelAt(surface, 350, 350), inside ? red : white);
}

// The .moc file included next holds the meta-object code for the class, which has to be compiled
// here because the class is defined in a .cpp file.
QTEST_MAIN(tst_WizardCore)
#include "tst_wizardcore.moc"
