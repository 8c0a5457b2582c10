/*
 * Renders parts of the main window and counts the pixels that stand out from their own background.
 * Each test runs once per palette row: it sets style and palette, builds a window, grabs what a
 * widget paints and hands the interesting part to measure(). The commonest colour there is taken
 * as the background, and the pixels readable against it must reach LeastReadablePixels. Style and
 * palette are application-wide state, so each row sets both again before it builds its window.
 */
#include "core/common/contrast.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

// The toolbar pictures and the sheet headers stay readable in the light and
// the dark Fusion palettes: each shows, on screen, enough pixels with a
// contrast of at least 4.5:1 against the colour they stand on.
class tst_ThemeContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void toolbarPictures_data();
    void toolbarPictures();
    void headers_data();
    void headers();
};

namespace {

// Fewer readable pixels than this and a mark cannot be made out.
constexpr int LeastReadablePixels = 8;

// The dark palette desktops pair with the Fusion style.
QPalette darkFusionPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(255, 255, 255);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, text);
    // The two-argument setColor() fills every colour group, so these Disabled entries have to come
    // after it or white would overwrite the grey.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return dark;
}

void usePalette(bool dark)
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // The application takes ownership of the style and deletes it when the next one is set, so the
    // pointer stays valid for the palette below and must not be deleted here.
    QApplication::setStyle(fusion);
    QApplication::setPalette(dark ? darkFusionPalette() : fusion->standardPalette());
}

struct Measure {
    QColor background; // the colour most of the area shows
    int readable = 0;  // pixels at 4.5:1 or more against it
};

// Tallies the pixels by colour, then compares each distinct colour once and adds its whole tally.
// In a 16 by 16 area with 200 grey, 40 white and 16 blended pixels, grey is the background, and
// readable is 40 if only white reaches the minimum contrast. An empty image gives 0.
Measure measure(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb mostSeen = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(mostSeen))
            mostSeen = it.key();
    Measure m{QColor(mostSeen)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrastRatio(QColor(it.key()), m.background) >= MinimumTextContrast)
            m.readable += it.value();
    return m;
}

QString describe(const Measure &m)
{
    return QStringLiteral("%1 readable pixels on %2").arg(m.readable).arg(m.background.name());
}

void addPaletteRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light Fusion") << false;
    QTest::newRow("dark Fusion") << true;
}

} // namespace

void tst_ThemeContrast::initTestCase()
{
    // usePalette() calls through the created style without a null check. A failure here keeps the
    // tests from running at all.
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Fusion")));
}

void tst_ThemeContrast::toolbarPictures_data()
{
    addPaletteRows();
}

void tst_ThemeContrast::toolbarPictures()
{
    QFETCH(bool, dark);
    usePalette(dark);
    MainWindowFixture f;
    int measured = 0;
    for (ButtonBar *bar : {f.window->NewBar(), f.window->FontBar()}) {
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            // Separators and embedded boxes are not tool buttons, and an action without text is
            // passed over too.
            if (!button || action->text().isEmpty())
                continue;
            const QImage shown = button->grab().toImage();
            const QSize icon = bar->iconSize();
            // The icon is taken to sit in the middle of the button: 16 pixels in a width of 24
            // start at (24 - 16) / 2 = 4. Cutting to it keeps the button's frame out of the count.
            const QRect iconRect(
                QPoint((shown.width() - icon.width()) / 2, (shown.height() - icon.height()) / 2),
                icon);
            const Measure m = measure(shown.copy(iconRect));
            QVERIFY2(m.readable >= LeastReadablePixels,
                     qPrintable(action->text() + QStringLiteral(": ") + describe(m)));
            ++measured;
        }
    }
    // Guards against the loop passing because it skipped the buttons.
    QCOMPARE(measured, 20);

    // The equals sign before the reference box.
    QLabel *equals = f.window->findChild<QLabel *>(QStringLiteral("picEquals"));
    QVERIFY(equals);
    const QImage sign = equals->grab().toImage();
    const QSize size = equals->pixmap().size();
    const Measure m = measure(sign.copy(QRect(
        QPoint((sign.width() - size.width()) / 2, (sign.height() - size.height()) / 2), size)));
    QVERIFY2(m.readable >= LeastReadablePixels, qPrintable(describe(m)));
}

void tst_ThemeContrast::headers_data()
{
    addPaletteRows();
}

void tst_ThemeContrast::headers()
{
    QFETCH(bool, dark);
    usePalette(dark);
    MainWindowFixture f;
    FlexGrid &grid = f.sheet(1);
    grid.Refresh();
    // Two column headers from row 0 and two row headers from column 0.
    for (const auto &[row, col] :
         {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 0}}) {
        const QRect cell = grid.cellViewRect(row, col);
        QVERIFY(!cell.isEmpty());
        const Measure m = measure(grid.viewport()->grab(cell).toImage());
        QVERIFY2(m.readable >= LeastReadablePixels,
                 qPrintable(grid.TextMatrix(row, col) + QStringLiteral(": ") + describe(m)));
    }
}

QTEST_MAIN(tst_ThemeContrast)
#include "tst_themecontrast.moc"
