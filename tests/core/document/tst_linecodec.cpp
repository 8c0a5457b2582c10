/*
 * Checks the line format of documents from both sides: LineWriter must produce exact bytes, and
 * LineReader must return the value or refuse the line with a message that names its number. Two
 * tables driven by Form cover single lines, the writing one with its own switch and the reading
 * one through describe(). The round trips hand the writer's bytes to a reader, with
 * encodeDocument() in between for the long texts. Other tests take one reader through several
 * lines, because it carries its position, line count and last error from call to call, and so
 * values must be read in the order they were written.
 */
#include "core/document/linereader.h"
#include "core/document/linewriter.h"
#include "core/document/textencoding.h"

#include <QRandomGenerator>
#include <QTest>

#include <charconv>
#include <limits>

namespace {

// Names the call that a table row exercises. Int16 and Int32 occur only in the reading table and
// OptionalUnset only in the writing one.
enum class Form { Text, OptionalUnset, WholeNumber, Int16, Int32, Single, Boolean };

// The value a form reads as, written out for comparison.
QString describe(Form form, LineReader &reader, bool &ok)
{
    // The reader's success goes into ok. After a failure the returned string means nothing, and
    // readsForms() then looks at the error message instead.
    switch (form) {
    case Form::Text:
    case Form::OptionalUnset: {
        QString text;
        ok = reader.readText(text);
        return text;
    }
    case Form::WholeNumber: {
        std::int64_t value = 0;
        // These bounds are the ones the table's rows rely on: 100 is accepted, 101 is refused.
        ok = reader.readWholeNumber(value, -100, 100, u"the value");
        return QString::number(value);
    }
    case Form::Int16: {
        std::int16_t value = 0;
        ok = reader.readInt16(value);
        return QString::number(value);
    }
    case Form::Int32: {
        std::int32_t value = 0;
        ok = reader.readInt32(value);
        return QString::number(value);
    }
    case Form::Single: {
        float value = 0;
        ok = reader.readSingle(value);
        // Nine significant digits are enough to tell any two different floats apart, while 8.25
        // still prints as "8.25".
        return QString::number(double(value), 'g', 9);
    }
    case Form::Boolean: {
        bool value = false;
        ok = reader.readBoolean(value);
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    }
    return QString();
}

} // namespace

// Lets Form be a column type for addColumn() and QFETCH. The macro specialises a template of Qt's,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Form)

class tst_LineCodec : public QObject {
    Q_OBJECT

private slots:
    void writesForms_data();
    void writesForms();
    void textRoundTrip_data();
    void textRoundTrip();
    void singleRoundTrip();
    void readsForms_data();
    void readsForms();
    void countsLinesOverMixedEndings();
    void skipsByteOrderMark();
    void endOfDocument();
    void longTextRoundTrip_data();
    void longTextRoundTrip();
    void decidesEncodingOverWholeDocument_data();
    void decidesEncodingOverWholeDocument();
    void readsDecimalsAsNearestFloat();
    void sharesRepeatedTexts();
};

void tst_LineCodec::writesForms_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty text") << Form::Text << QVariant(QString()) << QByteArray("\"\"\r\n");
    QTest::newRow("plain text") << Form::Text << QVariant(QStringLiteral("Sheet1 total"))
                                << QByteArray("\"Sheet1 total\"\r\n");
    QTest::newRow("quotes doubled") << Form::Text << QVariant(QStringLiteral("say \"hi\""))
                                    << QByteArray("\"say \"\"hi\"\"\"\r\n");
    // One quote is doubled to two, and the pair around the text makes four.
    QTest::newRow("only a quote") << Form::Text << QVariant(QStringLiteral("\""))
                                  << QByteArray("\"\"\"\"\r\n");
    // Each break character becomes one space, so CR LF leaves two: a text must stay on one line,
    // as a line end would end the value.
    QTest::newRow("line breaks become spaces")
        << Form::Text << QVariant(QStringLiteral("a\r\nb\nc\rd")) << QByteArray("\"a  b c d\"\r\n");
    // The expected literal is split before the "e", which would otherwise be taken as a further
    // hex digit of \x9f.
    QTest::newRow("UTF-8") << Form::Text << QVariant(QStringLiteral("Gr\u00f6\u00dfe \u20ac"))
                           << QByteArray("\"Gr\xc3\xb6\xc3\x9f"
                                         "e \xe2\x82\xac\"\r\n");
    QTest::newRow("tab kept") << Form::Text << QVariant(QStringLiteral("a\tb"))
                              << QByteArray("\"a\tb\"\r\n");
    // An unset text is a bare line end, which keeps it apart from an empty text, written as two
    // quotes.
    QTest::newRow("unset text") << Form::OptionalUnset << QVariant() << QByteArray("\r\n");
    QTest::newRow("zero") << Form::WholeNumber << QVariant(qint64(0)) << QByteArray("0\r\n");
    QTest::newRow("height") << Form::WholeNumber << QVariant(qint64(300)) << QByteArray("300\r\n");
    // The cast to 32 bits makes the value signed: 0x8000000F is 2147483663, less 4294967296 gives
    // -2147483633.
    QTest::newRow("button face colour")
        << Form::WholeNumber << QVariant(qint64(std::int32_t(0x8000000F)))
        << QByteArray("-2147483633\r\n");
    QTest::newRow("white") << Form::WholeNumber << QVariant(qint64(0x00FFFFFF))
                           << QByteArray("16777215\r\n");
    QTest::newRow("single 8.25") << Form::Single << QVariant(8.25) << QByteArray("8.25\r\n");
    QTest::newRow("single 10") << Form::Single << QVariant(10.0) << QByteArray("10\r\n");
    QTest::newRow("single 12.5") << Form::Single << QVariant(12.5) << QByteArray("12.5\r\n");
    // As a double, 0.1f is about 0.10000000149; the writer must put out the shortest digits that
    // stand for the float, not those of the double.
    QTest::newRow("single 0.1 shortest")
        << Form::Single << QVariant(double(0.1f)) << QByteArray("0.1\r\n");
    QTest::newRow("single 9.75") << Form::Single << QVariant(9.75) << QByteArray("9.75\r\n");
    QTest::newRow("true") << Form::Boolean << QVariant(true) << QByteArray("#TRUE#\r\n");
    QTest::newRow("false") << Form::Boolean << QVariant(false) << QByteArray("#FALSE#\r\n");
}

void tst_LineCodec::writesForms()
{
    QFETCH(Form, form);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    // Bytes already in the array show whether the writer appends to it or overwrites it.
    QByteArray out("prefix|");
    LineWriter writer(out);
    switch (form) {
    case Form::Text:
        writer.writeText(value.toString());
        break;
    case Form::OptionalUnset:
        writer.writeOptionalText(std::nullopt);
        break;
    case Form::WholeNumber:
        writer.writeWholeNumber(value.toLongLong());
        break;
    case Form::Single:
        // QVariant holds the number as a double, which represents a float exactly, so the cast
        // brings back the intended value.
        writer.writeSingle(float(value.toDouble()));
        break;
    case Form::Boolean:
        writer.writeBoolean(value.toBool());
        break;
    // Int16 and Int32 have no writer call here, so a row using them fails instead of passing
    // unchecked.
    default:
        QFAIL("form not written by this test");
    }
    QCOMPARE(out, "prefix|" + expected); // appends, never replaces
    QCOMPARE(writer.lineCount(), 1);
}

void tst_LineCodec::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("Series 1");
    // Written as three quotes, the word and a closing quote: the reader has to tell the opening
    // quote from the doubled one that follows it.
    QTest::newRow("leading quote") << QStringLiteral("\"quoted");
    QTest::newRow("trailing quote") << QStringLiteral("inch\"");
    QTest::newRow("two quotes") << QStringLiteral("\"\"");
    QTest::newRow("quoted word inside") << QStringLiteral("a \"b\" c");
    // The quotes around it are what keep this text from being a boolean, just as they keep "-12.5"
    // below from being a number.
    QTest::newRow("hash booleans as text") << QStringLiteral("#TRUE#");
    QTest::newRow("unicode") << QStringLiteral("\u65e5\u672c \u00e9");
    QTest::newRow("number as text") << QStringLiteral("-12.5");
}

void tst_LineCodec::textRoundTrip()
{
    QFETCH(QString, text);
    QByteArray bytes;
    LineWriter writer(bytes);
    writer.writeText(text);
    writer.writeOptionalText(text); // a set text is quoted even when empty
    // Two values give exactly two line ends, so no text of the table may spill onto a further
    // line.
    QCOMPARE(bytes.count("\r\n"), 2);

    LineReader reader(bytes);
    QString first;
    QString second;
    QVERIFY2(reader.readText(first), qPrintable(reader.errorString()));
    QVERIFY2(reader.readText(second), qPrintable(reader.errorString()));
    QCOMPARE(first, text);
    QCOMPARE(second, text);
    QVERIFY(reader.atEnd());
}

void tst_LineCodec::singleRoundTrip()
{
    // Every float the writer puts out reads back as the same float.
    const float samples[] = {8.25f, 10.0f,       0.1f,    1.0f / 3.0f, 2048.0f,
                             1e-7f, 123456.789f, 3.4e38f, -7.5f};
    QByteArray bytes;
    LineWriter writer(bytes);
    for (float value : samples)
        writer.writeSingle(value);
    // The reader is used only after the last write, when the array it looks at no longer grows.
    LineReader reader(bytes);
    for (float value : samples) {
        float read = 0;
        QVERIFY2(reader.readSingle(read), qPrintable(reader.errorString()));
        QCOMPARE(read, value);
    }
}

void tst_LineCodec::readsForms_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("expected");
    // An empty error means that the row must be read successfully. Otherwise it holds the
    // beginning of the message, and the expected value is not looked at.
    QTest::addColumn<QString>("error");

    QTest::newRow("text CR LF") << QByteArray("\"abc\"\r\n") << Form::Text << "abc" << QString();
    QTest::newRow("text bare LF") << QByteArray("\"abc\"\n") << Form::Text << "abc" << QString();
    QTest::newRow("text at end without line end")
        << QByteArray("\"abc\"") << Form::Text << "abc" << QString();
    QTest::newRow("doubled quotes")
        << QByteArray("\"say \"\"hi\"\"\"\r\n") << Form::Text << "say \"hi\"" << QString();
    QTest::newRow("stray CR reads as a space")
        << QByteArray("\"a\rb\"\r\n") << Form::Text << "a b" << QString();
    QTest::newRow("empty line is an empty text")
        << QByteArray("\r\n") << Form::Text << "" << QString();
    // Bytes that are valid UTF-8 are UTF-8; any other text is Windows-1252.
    QTest::newRow("UTF-8 text") << QByteArray("\"Caf\xc3\xa9 \xe2\x82\xac"
                                              "5\"\r\n")
                                << Form::Text << QStringLiteral("Caf\u00e9 \u20ac5") << QString();
    // The byte E9 followed by a space is not valid UTF-8, so the fallback applies, where 80 is the
    // euro sign. The literal is split wherever the next character would count as a hex digit.
    QTest::newRow("Windows-1252 text")
        << QByteArray("\"Caf\xe9 \x80"
                      "5 \xa3 \x93"
                      "x\x94 \x85\"\r\n")
        << Form::Text << QStringLiteral("Caf\u00e9 \u20ac5 \u00a3 \u201cx\u201d \u2026")
        << QString();
    // Windows-1252 assigns no character to these five bytes; they read as the control characters
    // of the same number instead of failing.
    QTest::newRow("Windows-1252 undefined bytes")
        << QByteArray("\"\x81\x8d\x8f\x90\x9d\"\r\n") << Form::Text
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QString();
    // C0 AF would be a two-byte form of "/", which UTF-8 forbids, so the bytes are read one by
    // one.
    QTest::newRow("overlong UTF-8 is Windows-1252") << QByteArray("\"\xc0\xaf\"\r\n") << Form::Text
                                                    << QStringLiteral("\u00c0\u00af") << QString();
    // ED A0 80 would encode the surrogate U+D800, which is not valid in UTF-8 either.
    QTest::newRow("UTF-8 surrogate is Windows-1252")
        << QByteArray("\"\xed\xa0\x80\"\r\n") << Form::Text << QStringLiteral("\u00ed\u00a0\u20ac")
        << QString();
    QTest::newRow("Windows-1252 quotes doubled")
        << QByteArray("\"\xab\"\"x\"\"\xbb\"\r\n") << Form::Text
        << QStringLiteral("\u00ab\"x\"\u00bb") << QString();
    // The text quoted in a message goes through the same decoding as a value.
    QTest::newRow("Windows-1252 in a message")
        << QByteArray("Gr\xf6\xdf"
                      "e\r\n")
        << Form::Text << QString()
        << QStringLiteral(
               "Line 1: expected a text between double quotes, found \"Gr\u00f6\u00dfe\"");
    QTest::newRow("text not quoted")
        << QByteArray("abc\r\n") << Form::Text << QString()
        << "Line 1: expected a text between double quotes, found \"abc\"";
    // The message puts its own quotes around the line as found, so the line's opening quote
    // appears as a second one.
    QTest::newRow("unclosed text")
        << QByteArray("\"abc\r\n") << Form::Text << QString()
        << "Line 1: unpaired double quote: the text \"\"abc\" is not closed";
    // A single quote cannot serve as both the opening and the closing one.
    QTest::newRow("lone quote") << QByteArray("\"\r\n") << Form::Text << QString()
                                << "Line 1: unpaired double quote";
    QTest::newRow("undoubled quote inside")
        << QByteArray("\"a\"b\"\r\n") << Form::Text << QString()
        << "Line 1: unpaired double quote in the text \"\"a\"b\"\"";
    // A CR without LF does not end the line, so the quote before it lies inside the text and would
    // have to be doubled.
    QTest::newRow("quote before a stray CR")
        << QByteArray("\"ab\"\rc\"\r\n") << Form::Text << QString()
        << "Line 1: unpaired double quote in the text";
    // Only the last CR belongs to the line end. The first stays in the line behind the quote, so
    // the line does not end with a closing quote.
    QTest::newRow("closing quote before a stray CR")
        << QByteArray("\"ab\"\r\r\n") << Form::Text << QString()
        << "Line 1: unpaired double quote: the text";
    // The line end wins over an open quote: a text never continues on the next line.
    QTest::newRow("line break inside a text")
        << QByteArray("\"ab\r\ncd\"\r\n") << Form::Text << QString()
        << "Line 1: unpaired double quote: the text \"\"ab\" is not closed";
    QTest::newRow("document ends inside a text")
        << QByteArray("\"abcdefghijklmnopqrstuvwxyz") << Form::Text << QString()
        << "Line 1: unpaired double quote: the text";
    // At the end of the document a single CR is dropped as part of the line end, although no LF
    // follows.
    QTest::newRow("text closed at the document's end after CR")
        << QByteArray("\"ab\"\r") << Form::Text << "ab" << QString();
    // Of the six quotes the outer two delimit the text, and the inner four stand for two.
    QTest::newRow("text of quotes only")
        << QByteArray("\"\"\"\"\"\"\r\n") << Form::Text << "\"\"" << QString();
    QTest::newRow("text of more than 32767 characters")
        << "\"" + QByteArray(32768, 'x') + "\"\r\n"
        << Form::Text << QString() << "Line 1: the text has 32768 characters, more than 32767";
    // With its two quotes the line has 98304 bytes. The longest possible text needs 32767 times 3
    // bytes in UTF-8 plus 2, which is 98303, so this is the first length that can be refused
    // before decoding.
    QTest::newRow("line longer than any text")
        << "\"" + QByteArray(98302, 'x') + "\"\r\n"
        << Form::Text << QString()
        << "Line 1: the line has 98304 bytes, more than any text of up to 32767 characters";
    // Any number of 18 digits fits in 64 bits, but one of 19 may not, so this row and the next lie
    // on both sides of that edge. Leading zeros count as digits.
    QTest::newRow("number of 18 digits")
        << QByteArray("-000000000000000042\r\n") << Form::WholeNumber << "-42" << QString();
    QTest::newRow("number of 19 digits")
        << QByteArray("0000000000000000042\n") << Form::WholeNumber << "42" << QString();
    QTest::newRow("number followed by a letter")
        << QByteArray("42x\r\n") << Form::WholeNumber << QString()
        << "Line 1: expected a whole number, found \"42x\"";
    QTest::newRow("number at the end without line end")
        << QByteArray("42") << Form::Int32 << "42" << QString();
    QTest::newRow("minus alone") << QByteArray("-\r\n") << Form::WholeNumber << QString()
                                 << "Line 1: expected a whole number, found \"-\"";
    QTest::newRow("true followed by more")
        << QByteArray("#TRUE#x\r\n") << Form::Boolean << QString()
        << "Line 1: expected #TRUE# or #FALSE#, found \"#TRUE#x\"";
    // Floats near 8.25 are about 0.00000095 apart, so the extra 0.000000001 rounds away.
    QTest::newRow("single with many digits")
        << QByteArray("8.250000001\r\n") << Form::Single << "8.25" << QString();
    QTest::newRow("single ending in a point")
        << QByteArray("8.\r\n") << Form::Single << "8" << QString();
    QTest::newRow("single negative") << QByteArray("-7.5\n") << Form::Single << "-7.5" << QString();
    // The last quote closes the text, which leaves a single quote inside; the error is therefore
    // an unpaired quote within the text, not an unclosed one.
    QTest::newRow("undoubled quote at the end")
        << QByteArray("\"ab\"\"\r\n") << Form::Text << QString()
        << "Line 1: unpaired double quote in the text";
    QTest::newRow("true") << QByteArray("#TRUE#\r\n") << Form::Boolean << "true" << QString();
    QTest::newRow("false bare LF")
        << QByteArray("#FALSE#\n") << Form::Boolean << "false" << QString();
    QTest::newRow("boolean yes") << QByteArray("yes\r\n") << Form::Boolean << QString()
                                 << "Line 1: expected #TRUE# or #FALSE#, found \"yes\"";
    QTest::newRow("boolean lower case") << QByteArray("#true#\r\n") << Form::Boolean << QString()
                                        << "Line 1: expected #TRUE# or #FALSE#, found \"#true#\"";
    QTest::newRow("boolean empty line") << QByteArray("\r\n") << Form::Boolean << QString()
                                        << "Line 1: expected #TRUE# or #FALSE#, found \"\"";
    QTest::newRow("number") << QByteArray("-42\r\n") << Form::WholeNumber << "-42" << QString();
    QTest::newRow("number in range bound")
        << QByteArray("100\r\n") << Form::WholeNumber << "100" << QString();
    QTest::newRow("number above range") << QByteArray("101\r\n") << Form::WholeNumber << QString()
                                        << "Line 1: the value 101 is out of range -100..100";
    QTest::newRow("number with plus") << QByteArray("+5\r\n") << Form::WholeNumber << QString()
                                      << "Line 1: expected a whole number, found \"+5\"";
    QTest::newRow("number with blank") << QByteArray(" 5\r\n") << Form::WholeNumber << QString()
                                       << "Line 1: expected a whole number, found \" 5\"";
    QTest::newRow("number with decimals") << QByteArray("5.5\r\n") << Form::WholeNumber << QString()
                                          << "Line 1: expected a whole number, found \"5.5\"";
    // An empty line is an empty text but not a number, unless the caller asks for
    // EmptyLine::ReadsZero.
    QTest::newRow("number empty refused") << QByteArray("\r\n") << Form::WholeNumber << QString()
                                          << "Line 1: expected a whole number, found an empty line";
    // The digits form a proper whole number, so the message speaks of the range and not of the
    // form.
    QTest::newRow("number past 64 bits")
        << QByteArray("99999999999999999999999\r\n") << Form::WholeNumber << QString()
        << "Line 1: the value 99999999999999999999999 is out of range";
    QTest::newRow("16-bit max") << QByteArray("32767\r\n") << Form::Int16 << "32767" << QString();
    QTest::newRow("16-bit over") << QByteArray("32768\r\n") << Form::Int16 << QString()
                                 << "Line 1: the 16-bit number 32768 is out of range -32768..32767";
    QTest::newRow("16-bit under") << QByteArray("-32769\r\n") << Form::Int16 << QString()
                                  << "Line 1: the 16-bit number -32769 is out of range";
    QTest::newRow("32-bit colour reference")
        << QByteArray("-2147483633\r\n") << Form::Int32 << "-2147483633" << QString();
    // This is the unsigned value of 0x8000000F. Only its signed form, -2147483633 in the row
    // above, is accepted.
    QTest::newRow("32-bit unsigned form refused")
        << QByteArray("2147483663\r\n") << Form::Int32 << QString()
        << "Line 1: the 32-bit number 2147483663 is out of range";
    QTest::newRow("single 8.25") << QByteArray("8.25\r\n") << Form::Single << "8.25" << QString();
    QTest::newRow("single 10") << QByteArray("10\n") << Form::Single << "10" << QString();
    QTest::newRow("single exponent") << QByteArray("1e1\r\n") << Form::Single << "10" << QString();
    QTest::newRow("single comma refused") << QByteArray("8,25\r\n") << Form::Single << QString()
                                          << "Line 1: expected a number, found \"8,25\"";
    // std::from_chars would accept "nan" as a number, so a reader of this format has to rule it
    // out itself.
    QTest::newRow("single nan refused") << QByteArray("nan\r\n") << Form::Single << QString()
                                        << "Line 1: expected a number, found \"nan\"";
    QTest::newRow("single empty refused") << QByteArray("\r\n") << Form::Single << QString()
                                          << "Line 1: expected a number, found \"\"";
    QTest::newRow("single quoted refused") << QByteArray("\"8\"\r\n") << Form::Single << QString()
                                           << "Line 1: expected a number, found";
    QTest::newRow("missing line") << QByteArray() << Form::Boolean << QString()
                                  << "Line 1: the document ends here; a value was expected";
    // The message shows the first 40 characters and three dots, so a damaged document cannot make
    // it arbitrarily long.
    QTest::newRow("long line cut in message")
        << QByteArray(300, 'x') + "\r\n"
        << Form::Boolean << QString()
        << "Line 1: expected #TRUE# or #FALSE#, found \"" + QString(40, u'x') + "...\"";
    // Emoji are two UTF-16 units each: the cut after 40 units falls inside
    // the twentieth and keeps it whole.
    QString emoji;
    for (int i = 0; i < 30; ++i)
        emoji += QString::fromUtf8("\xf0\x9f\x98\x80");
    // The "x" is unit 1, nineteen emoji fill units 2 to 39 and the twentieth takes 40 and 41.
    // Keeping it whole gives 41 units: the "x" and emoji.left(40).
    QTest::newRow("long line cut between characters")
        << "x" + emoji.toUtf8() + "\r\n"
        << Form::Boolean << QString()
        << "Line 1: expected #TRUE# or #FALSE#, found \"x" + emoji.left(40) + "...\"";
}

void tst_LineCodec::readsForms()
{
    QFETCH(QByteArray, input);
    QFETCH(Form, form);
    QFETCH(QString, expected);
    QFETCH(QString, error);

    LineReader reader(input);
    bool ok = false;
    const QString value = describe(form, reader, ok);
    if (error.isEmpty()) {
        QVERIFY2(ok, qPrintable(reader.errorString()));
        QCOMPARE(value, expected);
        // The number is that of the line last read, so it is 1 after the first value and not 2.
        QCOMPARE(reader.lineNumber(), 1);
        QVERIFY(reader.atEnd());
    } else {
        QVERIFY(!ok);
        // Only the beginning is compared, which lets rows leave out the tail of a long message.
        QVERIFY2(reader.errorString().startsWith(error), qPrintable(reader.errorString()));
    }
}

void tst_LineCodec::countsLinesOverMixedEndings()
{
    // Six lines: #TRUE#, "a", 12, an empty one, #FALSE# and bad. Bare LF and CR LF must each count
    // as one line end.
    const QByteArray input("#TRUE#\n\"a\"\r\n12\r\n\n#FALSE#\nbad\r\n");
    LineReader reader(input);
    bool flag = false;
    QString text;
    std::int32_t number = 0;
    QVERIFY(reader.readBoolean(flag));
    QVERIFY(flag);
    QVERIFY(reader.readText(text));
    QCOMPARE(text, QStringLiteral("a"));
    QVERIFY(reader.readInt32(number));
    QCOMPARE(number, 12);
    // The empty fourth line reads as 0 only because this call asks for it; it still counts as a
    // line.
    QVERIFY(reader.readInt32(number, LineReader::EmptyLine::ReadsZero));
    QCOMPARE(number, 0);
    QVERIFY(reader.readBoolean(flag));
    QVERIFY(!flag);
    QCOMPARE(reader.lineNumber(), 5);
    QVERIFY(!reader.readBoolean(flag));
    QCOMPARE(reader.errorString(),
             QStringLiteral("Line 6: expected #TRUE# or #FALSE#, found \"bad\""));
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.readBoolean(flag));
    QCOMPARE(reader.errorString(),
             QStringLiteral("Line 7: the document ends here; a value was expected"));
}

void tst_LineCodec::skipsByteOrderMark()
{
    // The three bytes EF BB BF are the UTF-8 mark. Left in place, they would become part of the
    // first line, which would then not match #TRUE#.
    LineReader reader(QByteArrayView("\xEF\xBB\xBF#TRUE#\r\n"));
    bool flag = false;
    QVERIFY2(reader.readBoolean(flag), qPrintable(reader.errorString()));
    QVERIFY(flag);
}

void tst_LineCodec::endOfDocument()
{
    {
        LineReader reader(QByteArrayView("1\r\n\r\n\n"));
        std::int32_t number = 0;
        QVERIFY(reader.readInt32(number));
        QVERIFY2(reader.expectEnd(),
                 qPrintable(reader.errorString())); // trailing empty lines are fine
    }
    {
        LineReader reader(QByteArrayView("1\r\n\r\nextra\r\n"));
        std::int32_t number = 0;
        QVERIFY(reader.readInt32(number));
        QVERIFY(!reader.expectEnd());
        QCOMPARE(
            reader.errorString(),
            QStringLiteral("Line 3: the document should end before this line, found \"extra\""));
    }
}

void tst_LineCodec::longTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("windows1252");

    // The reader decodes a text in chunks of 1024 bytes: characters beyond
    // ASCII, doubled quotes and stray CRs are put across the chunks' edges.
    const auto around = [](qsizetype at, const QString &mark) {
        // With the opening quote as byte 0, the mark starts at byte at - 1 of the line. For at =
        // 1024 the 1022 letters fill bytes 1 to 1022, and a two-byte character then lies on 1023
        // and 1024, across the edge.
        return QString(at - 2, u'a') + mark + QString(60, u'b');
    };
    for (const bool windows1252 : {false, true}) {
        const QString encoding = windows1252 ? QStringLiteral("Windows-1252 ") : QString();
        for (const qsizetype at : {15, 16, 17, 1022, 1023, 1024, 1025, 2047, 2048}) {
            // A character outside Windows-1252 keeps a document UTF-8.
            const QString letters = windows1252 ? QStringLiteral("\u00e9\u20ac\u00e9")
                                                : QStringLiteral("\u00e9\u65e5\u20ac");
            // The mark of two quotes is written as four, so an edge can fall between the two
            // quotes of a doubled pair. The leading letter of the Windows-1252 rows takes one
            // byte, and at - 1 makes up for it, so marks start at the same byte in both encodings.
            for (const QString &mark : {letters, QStringLiteral("\"\""), QStringLiteral("x\ry")}) {
                // A letter beyond ASCII makes the document Windows-1252.
                QTest::addRow("%s%s at %lld", qPrintable(encoding),
                              qPrintable(QString(mark).replace(u'\r', u'r')), qlonglong(at))
                    << (windows1252 ? u'\u00fc' + around(at - 1, mark) : around(at, mark))
                    << windows1252;
            }
        }
        QString mixed;
        // Every seventh character lies beyond ASCII, and of the others every eleventh is a quote,
        // so bytes that need special handling fall at many distances from the edges.
        for (int i = 0; i < 3000; ++i)
            mixed += QChar(char16_t(i % 7 == 0    ? (windows1252 ? 0xe9 : 0x65e5)
                                    : i % 11 == 0 ? u'"'
                                                  : u'a' + i % 26));
        QTest::addRow("%s3000 mixed characters", qPrintable(encoding)) << mixed << windows1252;
    }
    QString emoji;
    // An emoji takes four bytes and the letter one. Since 1024 is not a multiple of 5, the edges
    // at 1024, 2048 and 3072 meet the pattern at different places.
    for (int i = 0; i < 700; ++i)
        emoji += QStringLiteral("\U0001F600") + QChar(char16_t(u'a' + i % 3));
    QTest::newRow("emoji over chunk edges") << emoji << false;
}

void tst_LineCodec::longTextRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, windows1252);
    QByteArray utf8;
    LineWriter writer(utf8);
    writer.writeText(text);
    // A value behind the long text shows that the reader stopped exactly at the line's end.
    writer.writeWholeNumber(7);
    const QByteArray bytes = encodeDocument(utf8);
    // encodeDocument() returns other bytes only for the rows marked Windows-1252; this makes sure
    // that those rows really test that encoding and the others UTF-8.
    QCOMPARE(bytes != utf8, windows1252);

    LineReader reader(bytes);
    QString read;
    std::int32_t number = 0;
    QVERIFY2(reader.readText(read), qPrintable(reader.errorString()));
    QVERIFY2(reader.readInt32(number), qPrintable(reader.errorString()));
    // The writer turned the stray CR into a space, so the original text is compared with the same
    // replacement made.
    QCOMPARE(read, QString(text).replace(u'\r', u' '));
    QCOMPARE(number, 7);
    QVERIFY(reader.atEnd());
}

void tst_LineCodec::decidesEncodingOverWholeDocument_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("texts");

    // The first text is ASCII and fits both encodings; only the second one decides.
    QTest::newRow("ASCII, then Windows-1252")
        << QByteArray("\"abc\"\r\n\"Caf\xe9\"\r\n")
        << QStringList{QStringLiteral("abc"), QStringLiteral("Caf\u00e9")};
    QTest::newRow("ASCII, then UTF-8")
        << QByteArray("\"abc\"\r\n\"Caf\xc3\xa9\"\r\n")
        << QStringList{QStringLiteral("abc"), QStringLiteral("Caf\u00e9")};
    // The first text is valid UTF-8, but the document is not: both read as
    // Windows-1252.
    QTest::newRow("UTF-8 bytes, then a byte that is not")
        << QByteArray("\"Caf\xc3\xa9\"\r\n\"x\xe9\"\r\n")
        << QStringList{QStringLiteral("Caf\u00c3\u00a9"), QStringLiteral("x\u00e9")};
    // The only bytes beyond ASCII come after more than 1024 others, so a decision taken from the
    // first chunk alone would not have seen them.
    QTest::newRow("UTF-8 after a long ASCII text")
        << "\"" + QByteArray(2000, 'a') + "\"\r\n\"\xe2\x82\xac\"\r\n"
        << QStringList{QString(2000, u'a'), QStringLiteral("\u20ac")};
}

void tst_LineCodec::decidesEncodingOverWholeDocument()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, texts);
    LineReader reader(input);
    for (const QString &expected : texts) {
        QString text;
        QVERIFY2(reader.readText(text), qPrintable(reader.errorString()));
        QCOMPARE(text, expected);
    }
    QVERIFY(reader.atEnd());
}

void tst_LineCodec::readsDecimalsAsNearestFloat()
{
    // Every decimal of up to five digits with its point anywhere, and
    // random ones of six to nine digits, read as the float nearest to
    // them: as std::from_chars reads them.
    QByteArrayList lines;
    for (int number = 0; number < 100000; ++number) {
        const QByteArray digits = QByteArray::number(number);
        lines.append(digits);
        // The point moves through the inside of the number: 123 gives 123, 1.23 and 12.3. It never
        // comes first or last.
        for (qsizetype point = 1; point < digits.size(); ++point)
            lines.append(digits.left(point) + '.' + digits.mid(point));
    }
    // A fixed seed produces the same numbers in each run, so a failure can be repeated.
    QRandomGenerator random(25);
    for (int i = 0; i < 100000; ++i) {
        // The upper bound is exclusive, so the numbers run from 100000 to 999999999, which is six
        // to nine digits.
        const QByteArray digits = QByteArray::number(random.bounded(100000, 1000000000));
        const qsizetype point = random.bounded(1, int(digits.size()));
        lines.append(digits.left(point) + '.' + digits.mid(point));
    }
    // No line end follows the last number; the end of the document closes it.
    const QByteArray document = lines.join("\r\n");
    LineReader reader(document);
    for (const QByteArray &line : lines) {
        float expected = 0;
        std::from_chars(line.constData(), line.constData() + line.size(), expected);
        // None of the lines is negative, so a value that the reader left unset would show up as a
        // mismatch.
        float read = -1;
        QVERIFY2(reader.readSingle(read), qPrintable(reader.errorString()));
        // Compared with != because QCOMPARE allows floats a small tolerance, which would hide a
        // result that is one step off.
        if (read != expected)
            QFAIL(qPrintable(QStringLiteral("%1 read as %2, not %3")
                                 .arg(QString::fromLatin1(line))
                                 .arg(double(read), 0, 'g', 9)
                                 .arg(double(expected), 0, 'g', 9)));
    }
    QVERIFY(reader.atEnd());
}

void tst_LineCodec::sharesRepeatedTexts()
{
    QByteArray bytes;
    LineWriter writer(bytes);
    // The repeats are not adjacent: Arial is at 0 and 2, Tahoma at 1 and 4, so remembering only
    // the previous text would not be enough.
    const QStringList names{QStringLiteral("Arial"), QStringLiteral("Tahoma"),
                            QStringLiteral("Arial"), QStringLiteral("Verdana"),
                            QStringLiteral("Tahoma")};
    for (const QString &name : names)
        writer.writeText(name);
    LineReader reader(bytes);
    std::array<QString, 5> read;
    for (QString &text : read)
        QVERIFY2(reader.readSharedText(text, LineReader::TextName, 255),
                 qPrintable(reader.errorString()));
    for (std::size_t i = 0; i < read.size(); ++i)
        QCOMPARE(read[i], names[qsizetype(i)]);
    // Equal data pointers prove that the strings share one buffer, which comparing their contents
    // could not show. constData() does not detach, so looking at the pointer leaves the sharing
    // intact.
    QCOMPARE(read[2].constData(), read[0].constData());
    QCOMPARE(read[4].constData(), read[1].constData());
    // A different name must have a buffer of its own.
    QVERIFY(read[3].constData() != read[0].constData());
}

// These tests work on bytes in memory and need no application object, so none is created.
QTEST_APPLESS_MAIN(tst_LineCodec)
#include "tst_linecodec.moc"
