#include "core/sheet/linesweep.h"

#include <QTest>

using Visits = QList<int>;

static Visits visitsOf(int anchor, int farCorner, const LinePasses &passes)
{
    Visits visited;
    sweepLine(anchor, farCorner, passes, [&visited](int i) { visited << i; });
    return visited;
}

class tst_LineSweep : public QObject {
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

// The exact order matters: the last index visited is the grid's current row
// or column after a size command.
void tst_LineSweep::order_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("farCorner");
    QTest::addColumn<Visits>("expected");

    // Rows: A up to F, A down to F, F down to A, A down to F.
    QTest::newRow("rows dragged down") << true << 3 << 5 << Visits{3, 4, 5, 5, 4, 3};
    QTest::newRow("rows dragged up") << true << 5 << 3 << Visits{5, 4, 3, 5, 4, 3};
    QTest::newRow("one row") << true << 4 << 4 << Visits{4, 4, 4, 4};
    // Columns: A up to F, A down to F, A down to F, F down to A.
    QTest::newRow("columns dragged right") << false << 2 << 4 << Visits{2, 3, 4, 4, 3, 2};
    QTest::newRow("columns dragged left") << false << 4 << 2 << Visits{4, 3, 2, 4, 3, 2};
    QTest::newRow("one column") << false << 7 << 7 << Visits{7, 7, 7, 7};
}

void tst_LineSweep::order()
{
    QFETCH(bool, rows);
    QFETCH(int, anchor);
    QFETCH(int, farCorner);
    QFETCH(Visits, expected);

    QCOMPARE(visitsOf(anchor, farCorner, rows ? RowSizePasses : ColumnSizePasses), expected);
}

QTEST_APPLESS_MAIN(tst_LineSweep)
#include "tst_linesweep.moc"
