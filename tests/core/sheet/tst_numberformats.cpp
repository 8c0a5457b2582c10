/*
 * Checks the rewriting of cell texts as currency or percent under the rules of a locale. One table
 * of texts with both expected results serves two tests: the first formats the raw text, the second
 * feeds the results back in and expects them unchanged. Texts that cannot be read whole as a
 * number or an amount must come back exactly, blanks included, so formatting a mixed range does
 * not damage its words. The locale decides separators, symbol and the form of negative amounts.
 */
#include "core/sheet/numberformats.h"

#include <QTest>

using namespace Qt::StringLiterals;

// German amounts put a no-break space between the number and the symbol.
static QString euro(const QString &amount)
{
    return amount + QChar(0x00A0) + u"€"_s;
}

class tst_NumberFormats : public QObject {
    Q_OBJECT

private slots:
    void rewrite_data();
    void rewrite();
    void applyingTwice_data();
    void applyingTwice();
    void formatNames();
};

// Each row: the locale, a cell text, and the text after Currency and after
// Percent. A text that does not read as a number comes back as it was.
void tst_NumberFormats::rewrite_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("percent");

    const QString en = u"en_US"_s;
    // Percent multiplies by 100 and keeps two decimals. It writes no group separators, while
    // currency does.
    QTest::newRow("en_US positive") << en << u"1234.5"_s << u"$1,234.50"_s << u"123450.00%"_s;
    // Negative amounts get brackets in currency but a minus sign in percent.
    QTest::newRow("en_US negative") << en << u"-1234.5"_s << u"($1,234.50)"_s << u"-123450.00%"_s;
    QTest::newRow("en_US thousands")
        << en << u"1,234,567.891"_s << u"$1,234,567.89"_s << u"123456789.10%"_s;
    QTest::newRow("en_US half") << en << u"0.5"_s << u"$0.50"_s << u"50.00%"_s;
    QTest::newRow("en_US twelve and a half") << en << u"12.5"_s << u"$12.50"_s << u"1250.00%"_s;
    // 0.125 is exact in binary and so a true tie: the half is rounded up to 0.13, where rounding
    // to even would give 0.12.
    QTest::newRow("en_US eighth") << en << u"0.125"_s << u"$0.13"_s << u"12.50%"_s;
    QTest::newRow("en_US blanks") << en << u"  42  "_s << u"$42.00"_s << u"4200.00%"_s;
    // Symbol and separators are read away first, so percent starts from 1234.5 here too.
    QTest::newRow("en_US currency text")
        << en << u"$1,234.50"_s << u"$1,234.50"_s << u"123450.00%"_s;
    QTest::newRow("en_US minus currency")
        << en << u"-$1,234.50"_s << u"($1,234.50)"_s << u"-123450.00%"_s;
    // Brackets read as a minus sign, as the percent column shows.
    QTest::newRow("en_US bracketed currency")
        << en << u"($1,234.50)"_s << u"($1,234.50)"_s << u"-123450.00%"_s;
    // Blanks are allowed on both sides of the brackets and of the symbol; what is read is -7.
    QTest::newRow("en_US blanks in currency")
        << en << u" ( $ 7 ) "_s << u"($7.00)"_s << u"-700.00%"_s;
    // The amount rounds to zero and then loses its sign, so no "($0.00)" appears. As a percentage
    // it is still -0.10 and keeps it.
    QTest::newRow("en_US tiny negative") << en << u"-0.001"_s << u"$0.00"_s << u"-0.10%"_s;
    QTest::newRow("en_US word") << en << u"hello"_s << u"hello"_s << u"hello"_s;
    QTest::newRow("en_US empty") << en << QString() << QString() << QString();
    // The blanks come back as they were, not shortened to an empty text.
    QTest::newRow("en_US only blanks") << en << u"   "_s << u"   "_s << u"   "_s;
    QTest::newRow("en_US percent text") << en << u"12.50%"_s << u"12.50%"_s << u"12.50%"_s;
    // A number at the start is not enough; the whole text has to read as one.
    QTest::newRow("en_US number then word")
        << en << u"12 apples"_s << u"12 apples"_s << u"12 apples"_s;
    // A group needs three digits after its separator, so this is neither 15 nor 1.5.
    QTest::newRow("en_US misplaced group") << en << u"1,5"_s << u"1,5"_s << u"1,5"_s;
    QTest::newRow("en_US German number") << en << u"1.234,50"_s << u"1.234,50"_s << u"1.234,50"_s;
    QTest::newRow("en_US two signs") << en << u"--5"_s << u"--5"_s << u"--5"_s;
    // Brackets and minus sign each mark a negative amount, and the two together are refused.
    QTest::newRow("en_US sign and brackets") << en << u"(-$5)"_s << u"(-$5)"_s << u"(-$5)"_s;
    QTest::newRow("en_US symbol alone") << en << u"$"_s << u"$"_s << u"$"_s;
    // Only the locale's own symbol is read; another currency's amount must not turn into dollars.
    QTest::newRow("en_US foreign symbol") << en << euro(u"5"_s) << euro(u"5"_s) << euro(u"5"_s);
    // Many number parsers accept this word as a value, but here it stays a text.
    QTest::newRow("en_US infinity") << en << u"inf"_s << u"inf"_s << u"inf"_s;

    // The C locale has no currency of its own: one fixed form reads and writes.
    const QString c = u"C"_s;
    QTest::newRow("C positive") << c << u"1234.5"_s << u"$1,234.50"_s << u"123450.00%"_s;
    QTest::newRow("C negative") << c << u"-1234.5"_s << u"($1,234.50)"_s << u"-123450.00%"_s;
    QTest::newRow("C thousands") << c << u"1,234,567.891"_s << u"$1,234,567.89"_s
                                 << u"123456789.10%"_s;
    QTest::newRow("C half") << c << u"0.5"_s << u"$0.50"_s << u"50.00%"_s;
    QTest::newRow("C blanks") << c << u" 3 "_s << u"$3.00"_s << u"300.00%"_s;
    QTest::newRow("C currency text") << c << u"$1,234.50"_s << u"$1,234.50"_s << u"123450.00%"_s;
    QTest::newRow("C bracketed currency")
        << c << u"($1,234.50)"_s << u"($1,234.50)"_s << u"-123450.00%"_s;
    QTest::newRow("C minus currency")
        << c << u"-$1,234.50"_s << u"($1,234.50)"_s << u"-123450.00%"_s;
    QTest::newRow("C tiny negative") << c << u"-0.001"_s << u"$0.00"_s << u"-0.10%"_s;
    QTest::newRow("C word") << c << u"total"_s << u"total"_s << u"total"_s;
    QTest::newRow("C empty") << c << QString() << QString() << QString();
    QTest::newRow("C percent text") << c << u"50.00%"_s << u"50.00%"_s << u"50.00%"_s;

    // German: "," is the decimal point, "." groups, the symbol follows, and
    // negative amounts carry a minus sign, not brackets.
    const QString de = u"de_DE"_s;
    QTest::newRow("de_DE positive") << de << u"1234,5"_s << euro(u"1.234,50"_s) << u"123450,00%"_s;
    QTest::newRow("de_DE negative")
        << de << u"-1234,5"_s << euro(u"-1.234,50"_s) << u"-123450,00%"_s;
    QTest::newRow("de_DE currency text")
        << de << euro(u"1.234,50"_s) << euro(u"1.234,50"_s) << u"123450,00%"_s;
    // A plain space is accepted when reading, and the result gets the no-break space.
    QTest::newRow("de_DE plain space before symbol")
        << de << u"7 €"_s << euro(u"7,00"_s) << u"700,00%"_s;
    QTest::newRow("de_DE twelve and a half")
        << de << u"12,5"_s << euro(u"12,50"_s) << u"1250,00%"_s;
    QTest::newRow("de_DE half") << de << u"0,5"_s << euro(u"0,50"_s) << u"50,00%"_s;
    // The point groups digits in German, and a single digit after it makes no group, so the text
    // is not taken for 12345.
    QTest::newRow("de_DE English decimal point") << de << u"1234.5"_s << u"1234.5"_s << u"1234.5"_s;
    // Brackets mean a negative amount only where the locale writes them that way; for en_US they
    // do.
    QTest::newRow("de_DE brackets") << de << u"(5)"_s << u"(5)"_s << u"(5)"_s;
    QTest::newRow("de_DE dollar") << de << u"$5"_s << u"$5"_s << u"$5"_s;
    QTest::newRow("de_DE percent text") << de << u"50,00%"_s << u"50,00%"_s << u"50,00%"_s;
}

void tst_NumberFormats::rewrite()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(QString, currency);
    QFETCH(QString, percent);

    const QLocale locale(localeName);
    // QLocale falls back to another locale when it does not know a name. Without this check the
    // comparisons below could fail for a reason that has nothing to do with the formats.
    QCOMPARE(locale.name(), localeName);
    QCOMPARE(applyNumberFormat(text, NumberFormat::Currency, locale), currency);
    QCOMPARE(applyNumberFormat(text, NumberFormat::Percent, locale), percent);
}

// The same rows are used again, so a text added to the table is also tested for a second
// application.
void tst_NumberFormats::applyingTwice_data()
{
    rewrite_data();
}

// A currency text reads back as the same amount, and a percent text carries a
// percent sign, so a second application of either format changes nothing.
void tst_NumberFormats::applyingTwice()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(QString, currency);
    QFETCH(QString, percent);

    const QLocale locale(localeName);
    QCOMPARE(applyNumberFormat(currency, NumberFormat::Currency, locale), currency);
    QCOMPARE(applyNumberFormat(percent, NumberFormat::Percent, locale), percent);
    // Currency must leave a percent text alone as well: 1234.5 becomes "123450.00%" and is not
    // then turned into an amount in dollars.
    QCOMPARE(applyNumberFormat(percent, NumberFormat::Currency, locale), percent);
}

// Names have to match exactly, letter case included; anything else gives an empty optional and no
// default format.
void tst_NumberFormats::formatNames()
{
    QCOMPARE(numberFormatNamed(u"Currency"_s), std::optional(NumberFormat::Currency));
    QCOMPARE(numberFormatNamed(u"Percent"_s), std::optional(NumberFormat::Percent));
    QVERIFY(!numberFormatNamed(u"currency"_s));
    QVERIFY(!numberFormatNamed(u"Currentcy"_s));
}

QTEST_APPLESS_MAIN(tst_NumberFormats)
#include "tst_numberformats.moc"
