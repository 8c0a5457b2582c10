/*
 * Checks the font that cellFont() builds from a cell's face, size and style flags, the defaults
 * and a screen resolution. An empty face or a zero size takes the default, and the size is scaled
 * by 96 / dpi so that the text keeps its height in pixels.
 */
#include "core/sheet/cellfont.h"

#include <QTest>

// The font of a cell, shared by the grid's painting and the cell editor.
class tst_CellFont : public QObject {
    Q_OBJECT

private slots:
    void font_data();
    void font();
};

void tst_CellFont::font_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<float>("size");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::newRow("own face at 96 dpi") << "Arial" << 12.0f << 96 << "Arial" << 12.0;
    QTest::newRow("default face") << "" << 10.0f << 96 << "MS Sans Serif" << 10.0;
    QTest::newRow("default size") << "Arial" << 0.0f << 96 << "Arial" << 8.25;
    // 12 points at 96 dpi are 16 pixels, and 16 pixels at 144 dpi are 16 * 72 / 144 = 8 points.
    QTest::newRow("144 dpi draws the 96 dpi pixels") << "Arial" << 12.0f << 144 << "Arial" << 8.0;
    QTest::newRow("72 dpi") << "Arial" << 9.0f << 72 << "Arial" << 12.0;
    QTest::newRow("unknown dpi taken as 96") << "Arial" << 9.0f << 0 << "Arial" << 9.0;
}

void tst_CellFont::font()
{
    QFETCH(QString, face);
    QFETCH(float, size);
    QFETCH(int, dpi);
    QFETCH(QString, family);
    QFETCH(double, points);
    GridCell cell;
    cell.fontName = face;
    cell.fontSize = size;
    // Italic keeps its default, so the checks below would show one flag being taken for another.
    cell.bold = true;
    cell.underline = true;
    const QFont font = cellFont(cell, DefaultCellFontName, DefaultCellFontSize, dpi);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), points);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
    QVERIFY(font.underline());
}

QTEST_MAIN(tst_CellFont)
#include "tst_cellfont.moc"
