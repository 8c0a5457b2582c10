/*
 * Tests the reading of amounts and percentages in the form a locale shows them, and that it undoes
 * the writing. shown() passes fixed texts to shownNumber(), while formsReadBack() first makes the
 * texts with currencyText() and percentText(). Both set the default locale of the process, which
 * cleanup() puts back after each run. A percentage is read as the number that stands before the
 * sign, but percentText() takes the fraction, so the two differ by a factor of 100.
 */
#include "core/common/localenumber.h"
#include "core/sheet/numberformats.h"

#include <QLocale>
#include <QTest>

// The numbers that the currency and percent forms of the user's locale show.
class tst_LocaleNumber : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void shown_data();
    void shown();
    void formsReadBack_data();
    void formsReadBack();
};

// Qt Test calls this after every data row, also after a failed one, so a locale set by one row
// does not reach the next.
void tst_LocaleNumber::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void tst_LocaleNumber::shown_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::newRow("C amount") << "C"
                              << "$1,100.00" << true << 1100.0;
    QTest::newRow("C small amount") << "C"
                                    << "$850.00" << true << 850.0;
    QTest::newRow("C blanks around") << "C"
                                     << "  $600.00 " << true << 600.0;
    // In the C locale a negative amount may stand in parentheses or, as in the next row, carry a
    // minus sign before the symbol.
    QTest::newRow("C negative amount") << "C"
                                       << "($1,430.25)" << true << -1430.25;
    QTest::newRow("C minus amount") << "C"
                                    << "-$5.00" << true << -5.0;
    // The result is 12.5 and not 0.125: the sign marks the form and does not scale the number.
    QTest::newRow("C percent") << "C"
                               << "12.50%" << true << 12.5;
    QTest::newRow("C negative percent") << "C"
                                        << "-0.75%" << true << -0.75;
    QTest::newRow("C large percent") << "C"
                                     << "1250.00%" << true << 1250.0;
    // A number without a currency symbol or percent sign is refused, even though it is a valid
    // number, grouped or not.
    QTest::newRow("C plain grouped") << "C"
                                     << "1,100" << false << 0.0;
    QTest::newRow("C plain") << "C"
                             << "850" << false << 0.0;
    QTest::newRow("C word") << "C"
                            << "North" << false << 0.0;
    QTest::newRow("C empty") << "C"
                             << "" << false << 0.0;
    QTest::newRow("C symbol alone") << "C"
                                    << "$" << false << 0.0;
    QTest::newRow("C percent sign alone") << "C"
                                          << "%" << false << 0.0;
    // One text may not mix the two forms, nor repeat the percent sign as in the next row.
    QTest::newRow("C amount with percent") << "C"
                                           << "$5.00%" << false << 0.0;
    QTest::newRow("C two percent signs") << "C"
                                         << "5%%" << false << 0.0;
    QTest::newRow("C number after symbol text") << "C"
                                                << "$abc" << false << 0.0;
    // Parentheses mean a negative amount of money, not a negative percentage.
    QTest::newRow("C parenthesised percent") << "C"
                                             << "(5.00%)" << false << 0.0;
    // The minus sign and the parentheses both negate, so together they are refused.
    QTest::newRow("C double sign") << "C"
                                   << "-($5.00)" << false << 0.0;
    QTest::newRow("US amount") << "en_US"
                               << "$1,234.50" << true << 1234.5;
    QTest::newRow("US plain grouped") << "en_US"
                                      << "1,234.50" << false << 0.0;
    // Here "." groups, "," is the decimal point and the symbol follows the number.
    QTest::newRow("DE amount") << "de_DE"
                               << "1.234,50 €" << true << 1234.5;
    QTest::newRow("DE negative amount") << "de_DE"
                                        << "-1.234,50 €" << true << -1234.5;
    QTest::newRow("DE percent") << "de_DE"
                                << "12,50%" << true << 12.5;
    QTest::newRow("DE negative percent") << "de_DE"
                                         << "-3,25%" << true << -3.25;
    QTest::newRow("DE plain grouped") << "de_DE"
                                      << "1.234,50" << false << 0.0;
    // The symbol has to be that of the locale given; the same text is read as 1100 in the C
    // locale.
    QTest::newRow("DE reads no dollars") << "de_DE"
                                         << "$1,100.00" << false << 0.0;
    QTest::newRow("DE word") << "de_DE"
                             << "Nord" << false << 0.0;
}

void tst_LocaleNumber::shown()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    // The default is set first because QLocale() below is a copy of it.
    QLocale::setDefault(QLocale(locale));
    const std::optional<double> read = shownNumber(text, QLocale());
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, number);
}

void tst_LocaleNumber::formsReadBack_data()
{
    QTest::addColumn<QString>("locale");
    // These locales differ in currency symbol, in its place and in their separators, so the writer
    // and the reader have to agree on more than the C form.
    for (const char *name : {"C", "en_US", "en_GB", "de_DE", "de_CH", "fr_FR", "ja_JP", "nl_NL"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// What Currency and Percent write reads back as the number it shows.
void tst_LocaleNumber::formsReadBack()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const QLocale user;
    // None of these has more than two decimals, so a text with two decimals loses nothing. For
    // -1234.56 to come back, the amount needs both of them in ja_JP as well.
    for (const double value : {0.0, 7.0, 850.0, -850.0, 1234.5, -1234.56, 0.25, 2500000.0}) {
        const QString amount = currencyText(value, user);
        const std::optional<double> readAmount = shownNumber(amount, user);
        // Ends the run with the text in the message before an empty result could be dereferenced.
        QVERIFY2(readAmount, qPrintable(amount));
        QCOMPARE(*readAmount, value);
        const QString percent = percentText(value, user);
        const std::optional<double> readPercent = shownNumber(percent, user);
        QVERIFY2(readPercent, qPrintable(percent));
        // percentText() shows the fraction 0.25 as 25 percent, and shownNumber() returns that 25.
        QCOMPARE(*readPercent, value * 100.0);
    }
}

QTEST_GUILESS_MAIN(tst_LocaleNumber)
#include "tst_localenumber.moc"
