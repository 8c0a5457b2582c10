// Cell texts read as a spreadsheet's data entry reads them, with the number
// format that shows them the same way.

#include "core/common/enterednumber.h"

#include <QtTest>

// Each row of forms_data() is one run of forms(), which gives the row's text and locale to
// enteredNumber() and compares the number and the format code it returns.
class tst_EnteredNumber : public QObject {
    Q_OBJECT

private slots:
    void forms_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("formatCode");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale c = QLocale::c();
        QTest::newRow("whole") << us << "12" << true << 12.0 << "";
        // Blanks around the number are ignored. The decimal needs no format code, as no trailing
        // zero has to be kept.
        QTest::newRow("negative decimal") << us << " -3.5 " << true << -3.5 << "";
        // The two typed decimals become two zeros after the point, so 3.5 still shows as 3.50.
        QTest::newRow("trailing zero kept") << us << "3.50" << true << 3.5 << "0.00";
        QTest::newRow("leading zeros kept") << us << "007" << true << 7.0 << "000";
        QTest::newRow("exponent") << us << "1e3" << true << 1000.0 << "";
        QTest::newRow("grouped") << us << "1,234.50" << true << 1234.5 << "#,##0.00";
        // The text follows the German separators, but the code is expected with "," for groups and
        // "." for decimals, as in the US row above.
        QTest::newRow("grouped, German") << german << "1.234,5" << true << 1234.5 << "#,##0.0";
        // The number is the typed one divided by 100; the decimals are still counted as typed, two
        // here.
        QTest::newRow("percent") << us << "12.50%" << true << 0.125 << "0.00%";
        QTest::newRow("currency") << us << "$1,100.00" << true << 1100.0
                                  << "\"$\"#,##0.00;(\"$\"#,##0.00)";
        // Parentheses make the amount negative, and the code is the same as for a positive amount.
        QTest::newRow("currency, fixed form negative")
            << c << "($5.00)" << true << -5.0 << "\"$\"#,##0.00;(\"$\"#,##0.00)";
        QTest::newRow("currency after the amount")
            << german << "1.100,00 €" << true << 1100.0 << "#,##0.00\"€\";-#,##0.00\"€\"";
        // In this row and those below, value and formatCode are fillers: forms() returns before it
        // compares them.
        QTest::newRow("word") << us << "Sales" << false << 0.0 << "";
        QTest::newRow("formula") << us << "=1+2" << false << 0.0 << "";
        QTest::newRow("number and word") << us << "12abc" << false << 0.0 << "";
        QTest::newRow("empty") << us << "" << false << 0.0 << "";
    }

    void forms()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        QFETCH(QString, formatCode);
        const std::optional<EnteredNumber> entered = enteredNumber(text, locale);
        // A wrong refusal must fail here, because the early return below would otherwise let it
        // pass.
        QCOMPARE(entered.has_value(), isNumber);
        if (!entered)
            return;
        QCOMPARE(entered->value, value);
        QCOMPARE(entered->formatCode, formatCode);
    }
};

QTEST_MAIN(tst_EnteredNumber)
#include "tst_enterednumber.moc"
