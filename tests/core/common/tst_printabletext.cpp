#include "core/common/printabletext.h"

#include <QTest>

// Input quoted in messages: printable characters as they are, everything
// else as an escape that shows what was there.
class tst_PrintableText : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void bytes_data();
    void bytes();
};

namespace {

// Builds a text from numbers, for characters that are invisible or could not stand in a literal.
// 0x1F600 is added as the pair D83D DE00, whereas 0xD83D alone stays one unit without a partner.
QString codePoints(std::initializer_list<char32_t> values)
{
    QString text;
    for (const char32_t value : values) {
        if (QChar::requiresSurrogates(value))
            text += QString::fromUcs4(&value, 1);
        else
            text += QChar(char16_t(value)); // keeps unpaired surrogates unpaired
    }
    return text;
}

} // namespace

void tst_PrintableText::text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ASCII") << "Sheet1 (1, 2): 8.25 #TRUE#"
                           << "Sheet1 (1, 2): 8.25 #TRUE#";
    QTest::newRow("accented letters") << "Café, Ñandú, Größe"
                                      << "Café, Ñandú, Größe";
    QTest::newRow("CJK") << "表計算 시트"
                         << "表計算 시트";
    QTest::newRow("emoji outside the BMP") << codePoints({0x1F600}) << codePoints({0x1F600});
    // The joiner U+200D is invisible but stays, since escaping it would break the joined emoji
    // apart.
    QTest::newRow("emoji joined by ZWJ")
        << codePoints({0x1F468, 0x200D, 0x1F469}) << codePoints({0x1F468, 0x200D, 0x1F469});
    QTest::newRow("no-break space") << codePoints({'a', 0xA0, 'b'}) << codePoints({'a', 0xA0, 'b'});
    // Backslashes are not doubled, so a path reads as it was typed.
    QTest::newRow("backslashes of a Windows path") << "C:\\Users\\book1.bmp"
                                                   << "C:\\Users\\book1.bmp";
    // Just the control characters are escaped; the rest of each terminal sequence is plain text
    // and remains.
    QTest::newRow("terminal title and clear") << "\x1b]0;title\x07\x1b[2J"
                                              << "\\x1b]0;title\\x07\\x1b[2J";
    // Made from numbers because a text taken from a plain literal would end at the NUL.
    QTest::newRow("NUL") << codePoints({'a', 0, 'b'}) << "a\\x00b";
    QTest::newRow("tab and line break") << "a\tb\r\nc"
                                        << "a\\x09b\\x0d\\x0ac";
    QTest::newRow("DEL") << "a\x7f"
                         << "a\\x7f";
    QTest::newRow("C1 controls") << codePoints({0x85, 0x9B, 'x'}) << "\\x85\\x9bx";
    // The soft hyphen is above ASCII but still below 0x100, hence the short form.
    QTest::newRow("soft hyphen") << codePoints({'a', 0xAD, 'b'}) << "a\\xadb";
    QTest::newRow("replacement character") << codePoints({'a', 0xFFFD}) << "a\\u{fffd}";
    // The "a" that follows is no low surrogate, so the first unit is escaped alone and the "a"
    // stays.
    QTest::newRow("unpaired high surrogate") << codePoints({0xD83D, 'a'}) << "\\u{d83d}a";
    QTest::newRow("unpaired low surrogate at the end") << codePoints({'a', 0xDE00}) << "a\\u{de00}";
    // The same two units in the right order are the emoji shown unchanged above.
    QTest::newRow("surrogates in the wrong order")
        << codePoints({0xDE00, 0xD83D}) << "\\u{de00}\\u{d83d}";
    QTest::newRow("right-to-left override") << codePoints({0x202E, 'x'}) << "\\u{202e}x";
    QTest::newRow("line and paragraph separators")
        << codePoints({'a', 0x2028, 'b', 0x2029}) << "a\\u{2028}b\\u{2029}";
    QTest::newRow("byte order mark") << codePoints({0xFEFF, 'a'}) << "\\u{feff}a";
    QTest::newRow("private use") << codePoints({0xE000}) << "\\u{e000}";
    // The escape names the whole code point, not its two surrogates.
    QTest::newRow("noncharacter outside the BMP") << codePoints({0x10FFFF}) << "\\u{10ffff}";
    QTest::newRow("empty") << QString() << QString();
}

void tst_PrintableText::text()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(printableText(text), shown);
}

void tst_PrintableText::bytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // The blank and the tilde are the first and the last printable ASCII character.
    QTest::newRow("printable ASCII") << QByteArray(" Az~\"\\") << " Az~\"\\";
    QTest::newRow("PNG signature")
        << QByteArray("\x89PNG\r\n\x1a\n") << "\\x89PNG\\x0d\\x0a\\x1a\\x0a";
    QTest::newRow("Windows-1252 letter") << QByteArray("Caf\xe9") << "Caf\\xe9";
    // The two bytes of one letter are escaped separately, since bytes are not decoded.
    QTest::newRow("UTF-8 letter") << QByteArray("\xc3\xa9") << "\\xc3\\xa9";
    // The length is given because the constructor would otherwise stop at the NUL.
    QTest::newRow("NUL and DEL") << QByteArray("a\0\x7f", 3) << "a\\x00\\x7f";
    QTest::newRow("terminal title") << QByteArray("\x1b]0;t\x07") << "\\x1b]0;t\\x07";
    QTest::newRow("top byte") << QByteArray("\xff") << "\\xff";
}

void tst_PrintableText::bytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(printableBytes(bytes), shown);
}

QTEST_APPLESS_MAIN(tst_PrintableText)
#include "tst_printabletext.moc"
