/*
 * Packs texts into one store and reads them back in the order they were added, to check that
 * nothing is lost and that they take the expected number of bytes. Texts go in through append,
 * squeeze may follow, and a Reader then hands them out one call of next at a time. One table is
 * mostly about unusual content, the other about size, where the choice between UTF-8 and UTF-16
 * shows in the byte count.
 */
#include "core/workbook/packedtexts.h"

#include <QTest>

// The texts an undo step holds: every text comes back exactly, and a text
// takes no more bytes than its UTF-8 or its UTF-16, whichever is shorter,
// and a header of one byte, or two from 32 characters on.
class tst_PackedTexts : public QObject {
    Q_OBJECT

private slots:
    void eachTextComesBackExactly_data();
    void eachTextComesBackExactly();
    void textsTakeTheirShorterForm_data();
    void textsTakeTheirShorterForm();
};

namespace {

// Builds the text from raw UTF-16 units, with no conversion that could replace a lone surrogate.
// The length is passed along, so a zero unit does not end the text.
QString fromUnits(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar *>(std::data(units)), qsizetype(units.size()));
}

} // namespace

void tst_PackedTexts::eachTextComesBackExactly_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("number") << QStringLiteral("12345.67");
    QTest::newRow("255 characters") << QString(255, u'w');
    QTest::newRow("accents") << QStringLiteral("Çà et là, déjà-vu über Ørsted");
    QTest::newRow("euro amount") << QStringLiteral("1.234,50 €");
    QTest::newRow("greek") << QStringLiteral("Σύνολο πωλήσεων");
    QTest::newRow("chinese") << QStringLiteral("季度销售总额");
    QTest::newRow("emoji") << QStringLiteral("up 📈 and 🚀");
    QTest::newRow("tab, line break, nul") << fromUnits({u'a', u'\t', u'b', u'\r', u'\n', 0, u'c'});
    QTest::newRow("byte order mark first") << fromUnits({0xFEFF, u'x', u'y'});
    QTest::newRow("noncharacters") << fromUnits({0xFFFE, u'a', 0xFFFF});
    // A lone surrogate has no valid UTF-8 form, so this text and the three after it come back
    // exactly only if their UTF-16 units are kept.
    QTest::newRow("lone high surrogate") << fromUnits({u'a', 0xD83D, u'b'});
    QTest::newRow("lone high surrogate at the end") << fromUnits({u'a', u'b', 0xD83D});
    QTest::newRow("lone low surrogate at the end") << fromUnits({u'a', u'b', 0xDCA9});
    QTest::newRow("surrogates swapped") << fromUnits({0xDCA9, 0xD83D});
}

void tst_PackedTexts::eachTextComesBackExactly()
{
    QFETCH(QString, text);
    // Between texts of either form, in both orders, and after an odd
    // number of bytes.
    const QStringList texts{QStringLiteral("abc"), text, QStringLiteral("λ"), text,
                            QStringLiteral("z")};
    PackedTexts packed;
    for (const QString &each : texts)
        packed.append(each);
    // Here the texts are read after squeeze, in the size test without it, so the Reader has to
    // work in both states.
    packed.squeeze();
    PackedTexts::Reader reader(packed);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString back = reader.next();
        QCOMPARE(back.size(), texts[i].size());
        QVERIFY2(back == texts[i], qPrintable(QString::number(i)));
    }
}

void tst_PackedTexts::textsTakeTheirShorterForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("bytes");

    const QString latin = QString(254, u'x');
    QTest::newRow("empty") << QString() << qsizetype(1);
    QTest::newRow("short ASCII: one byte a character") << QString(31, u'x') << qsizetype(1 + 31);
    QTest::newRow("ASCII: one byte a character") << latin + u'y' << qsizetype(2 + 255);
    // 254 letters take 254 bytes and the euro sign three, 257 in all, against 510 as UTF-16.
    QTest::newRow("one euro sign: three bytes for it") << latin + u'€' << qsizetype(2 + 257);
    // This character takes three bytes in UTF-8, which would make 765, so UTF-16 is shorter with
    // 510.
    QTest::newRow("chinese: UTF-16") << QString(255, QChar(0x5B63)) << qsizetype(2 + 510);
    QTest::newRow("greek: as long either way, UTF-16")
        << QString(255, QChar(0x03A3)) << qsizetype(2 + 510);
    QTest::newRow("lone surrogate: UTF-16") << latin + QChar(0xD83D) << qsizetype(2 + 510);
    QTest::newRow("9000 characters: a header of three bytes")
        << QString(9000, u'z') << qsizetype(3 + 9000);
}

void tst_PackedTexts::textsTakeTheirShorterForm()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, bytes);
    PackedTexts packed;
    packed.append(text);
    QCOMPARE(packed.byteCount(), bytes);
    QCOMPARE(PackedTexts::Reader(packed).next(), text);
}

QTEST_GUILESS_MAIN(tst_PackedTexts)
#include "tst_packedtexts.moc"
