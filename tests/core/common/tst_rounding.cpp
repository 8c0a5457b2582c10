/*
 * Tests roundHalfEven(), which returns a double, and toInt32(), which returns a 32-bit number or
 * nothing. toInt32() judges the range by the rounded value, not by the one passed in. The rows
 * close to the two limits show the difference, and they come out differently at the two ends
 * because one limit is odd and the other even.
 */
#include "core/common/rounding.h"

#include <QTest>

// Every chart coordinate goes through these: halves go to the even neighbour,
// and a value that does not fit in 32 bits is refused rather than wrapped.
class tst_Rounding : public QObject {
    Q_OBJECT

private slots:
    void halfEven_data();
    void halfEven();
    void int32Bounds_data();
    void int32Bounds();
};

void tst_Rounding::halfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // 5057.5 lies between 5057 and 5058 and goes to the even 5058; 5058.5 in the next row goes
    // down to the same number.
    QTest::newRow("5057.5 up to even") << 5057.5 << 5058.0;
    QTest::newRow("5058.5 down to even") << 5058.5 << 5058.0;
    QTest::newRow("2.5 down to even") << 2.5 << 2.0;
    QTest::newRow("3.5 up to even") << 3.5 << 4.0;
    QTest::newRow("0.5 to zero") << 0.5 << 0.0;
    QTest::newRow("-2.5 to even") << -2.5 << -2.0;
    QTest::newRow("-3.5 to even") << -3.5 << -4.0;
    QTest::newRow("below half") << 2.4999 << 2.0;
    QTest::newRow("above half") << 2.5001 << 3.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void tst_Rounding::halfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void tst_Rounding::int32Bounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("result");
    // A double holds these limits and the halves next to them exactly, so the rows below test the
    // very edge.
    const double max = 2147483647.0;
    const double min = -2147483648.0;
    QTest::newRow("largest") << max << true << 2147483647;
    QTest::newRow("largest, rounded down") << max + 0.4 << true << 2147483647;
    QTest::newRow("one past the largest") << max + 1.0 << false << 0;
    // The tie is between the odd 2147483647 and the even 2147483648; it goes to the latter, which
    // no longer fits.
    QTest::newRow("half past the largest, to even") << max + 0.5 << false << 0;
    // Written as a subtraction because 2147483648 without its sign does not fit in an int.
    QTest::newRow("smallest") << min << true << int(-2147483647 - 1);
    // The limit itself is even, so the tie goes back to it and the value fits.
    QTest::newRow("half below the smallest, to even") << min - 0.5 << true << int(-2147483647 - 1);
    QTest::newRow("one below the smallest") << min - 1.0 << false << 0;
    QTest::newRow("half even on the way") << 5057.5 << true << 5058;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void tst_Rounding::int32Bounds()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, result);
    const std::optional<std::int32_t> converted = toInt32(value);
    QCOMPARE(converted.has_value(), fits);
    if (fits)
        QCOMPARE(*converted, result);
}

QTEST_GUILESS_MAIN(tst_Rounding)
#include "tst_rounding.moc"
