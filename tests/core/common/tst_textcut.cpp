/*
 * Checks that cutToWidth() gives the same result however many fonts were measured before. Each cut
 * made on the test's own thread is compared with one made on a new thread, which has nothing
 * remembered yet. This runs twice over 144 combinations of font, size, style and resolution, for
 * three alignments and three widths. Along the way isWiderThan() is checked against a direct
 * measurement with QFontMetricsF.
 */
#include "core/common/textcut.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QThread>
#include <QtTest>

#include <optional>

namespace {

// A device of a given resolution for measuring on.
QImage deviceOf(int dpi)
{
    // QImage keeps its resolution in dots per metre and an inch is 0.0254 m, so 300 dpi becomes
    // 11811. The image's own size does not matter, as nothing is painted on it.
    QImage image(8, 8, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

QFont fontOf(const QString &family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The cut as a thread that has measured no font before makes it.
TextCut cutOnFreshThread(const QString &text, const QFont &font, int dpi, double width,
                         Qt::Alignment alignment)
{
    // The thread fills this through a reference, so it may be read only after wait() has returned.
    std::optional<TextCut> cut;
    QThread *thread = QThread::create([&] {
        const QImage device = deviceOf(dpi);
        // A dpi of 0 passes no device at all, which stands for the screen.
        cut = cutToWidth(text, font, dpi ? &device : nullptr, width, alignment);
    });
    thread->start();
    thread->wait();
    // A QThread must have finished before it is deleted, which is why wait() comes first.
    delete thread;
    return *cut;
}

// Many fonts move pairs such as AV closer together, so the width of a part need not be the sum of
// its characters' widths.
const QString LongText = QStringLiteral("Quarterly totals WAVE of 12345.67 AVIATION mixed text, "
                                        "\u00e4\u00f6\u00fc\u00df and more text than any cell "
                                        "shows, repeated: quarterly totals WAVE AVIATION");

} // namespace

class tst_TextCut : public QObject {
    Q_OBJECT

private slots:
    void cutsAsAFreshMeasurementDoes_data();
    void cutsAsAFreshMeasurementDoes();
};

void tst_TextCut::cutsAsAFreshMeasurementDoes_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("width");
    for (const auto &[name, alignment] :
         {std::pair{"left", int(Qt::AlignLeft)}, std::pair{"centre", int(Qt::AlignHCenter)},
          std::pair{"right", int(Qt::AlignRight)}}) {
        QTest::addRow("%s, narrow", name) << alignment << 40.0;
        QTest::addRow("%s, wide", name) << alignment << 300.0;
        // 5000 is meant to exceed the text, so that the case in which nothing has to be cut is
        // covered too.
        QTest::addRow("%s, wider than the text", name) << alignment << 5000.0;
    }
}

// Cutting remembers what it measured of each font; cuts made after many
// other fonts, sizes, styles and resolutions, more than it remembers, are
// those of a thread that measures the font for the first time.
void tst_TextCut::cutsAsAFreshMeasurementDoes()
{
    QFETCH(int, alignment);
    QFETCH(double, width);
    struct Case {
        QFont font;
        int dpi; // 0: the screen
    };
    std::vector<Case> cases;
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                  QStringLiteral("Courier New")})
        for (const double points : {6.0, 8.25, 12.0, 24.0})
            for (const bool bold : {false, true})
                for (const bool italic : {false, true})
                    for (const int dpi : {0, 72, 300})
                        cases.push_back({fontOf(family, points, bold, italic), dpi});
    // Three families, four sizes, bold or not, italic or not and three resolutions make 144 cases.
    QVERIFY(cases.size() > 64); // more than are remembered, so the start again is reached
    // The second round comes back to each font after all the others have been measured.
    for (int round = 0; round < 2; ++round) {
        for (const Case &c : cases) {
            const QImage device = deviceOf(c.dpi);
            const TextCut cut = cutToWidth(LongText, c.font, c.dpi ? &device : nullptr, width,
                                           Qt::Alignment(alignment));
            const TextCut fresh =
                cutOnFreshThread(LongText, c.font, c.dpi, width, Qt::Alignment(alignment));
            // Kept in a variable because QVERIFY2 takes a plain pointer, which has to stay valid
            // while the message is used.
            const QByteArray what = QStringLiteral("%1 at %2 dpi, round %3")
                                        .arg(c.font.toString())
                                        .arg(c.dpi)
                                        .arg(round)
                                        .toUtf8();
            QVERIFY2(cut.first == fresh.first && cut.last == fresh.last &&
                         cut.centredLine == fresh.centredLine &&
                         cut.centredPart == fresh.centredPart,
                     what.constData());
            // Both measurements need the same device, since the width of a text depends on the
            // resolution.
            const QPaintDevice *on = c.dpi ? &device : nullptr;
            QCOMPARE(isWiderThan(LongText, c.font, on, width),
                     QFontMetricsF(c.font, on).horizontalAdvance(LongText) > width);
        }
    }
}

// Fonts need a GUI application, so the guiless main of other tests would not do.
QTEST_MAIN(tst_TextCut)
#include "tst_textcut.moc"
