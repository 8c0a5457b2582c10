/*
 * Tests two ways of reading a number from a text, both with "." as the decimal point.
 * leadingNumber() takes the number a text starts with and gives 0 if there is none; wholeNumber()
 * accepts a text only if nothing but blanks surrounds the number. The default locale is German for
 * the whole run, so a reader that followed it would fail.
 */
#include "core/common/numbertext.h"

#include <QLocale>
#include <QTest>

// Numbers read from texts, whatever the user's locale.
class tst_NumberText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void leading_data();
    void leading();
    void whole_data();
    void whole();
};

void tst_NumberText::initTestCase()
{
    // A locale with "," as its decimal point must not change what is read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_NumberText::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void tst_NumberText::leading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("12abc") << "12abc" << 12.0;
    QTest::newRow("blank 7x") << " 7x" << 7.0;
    // No number gives 0, the same as a text "0"; a caller who must tell them apart needs
    // wholeNumber().
    QTest::newRow("abc") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("tab before") << "\t3" << 3.0;
    QTest::newRow("decimal point") << "2.75 units" << 2.75;
    // Reading stops at the comma and gives 2, where the German default locale would make it 2.75.
    QTest::newRow("comma is no decimal point") << "2,75" << 2.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    // An "e" without digits after it is not an exponent, so the number ends before it.
    QTest::newRow("sign") << "-4.5e" << -4.5;
    QTest::newRow("plus sign") << "+8" << 8.0;
    QTest::newRow("exponent") << "1e3x" << 1000.0;
    QTest::newRow("exponent without digits") << "2e+" << 2.0;
    QTest::newRow("sign alone") << "-x" << 0.0;
    QTest::newRow("point alone") << ".x" << 0.0;
}

void tst_NumberText::leading()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(leadingNumber(text), number);
}

void tst_NumberText::whole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::newRow("12") << "12" << true << 12.0;
    QTest::newRow("blanks around") << "  -1.5  " << true << -1.5;
    QTest::newRow("12a") << "12a" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    // Blanks are allowed around the number but not inside it.
    QTest::newRow("two numbers") << "1 2" << false << 0.0;
}

void tst_NumberText::whole()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    const std::optional<double> read = wholeNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    // The optional may be dereferenced here because the comparison above has shown that it holds a
    // number.
    if (isNumber)
        QCOMPARE(*read, number);
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
