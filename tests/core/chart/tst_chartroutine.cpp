/*
 * Checks the plain data behind chart drawing: which routines each kind runs and in what order,
 * what the recording double remembers of them, and how the style grids number their columns.
 * Nothing is painted, so routine names and column numbers are compared directly.
 */
#include "core/chart/chartdrawingrecorder.h"
#include "core/chart/chartroutine.h"
#include "core/chart/stylelayout.h"

#include <QTest>

class tst_ChartRoutine : public QObject {
    Q_OBJECT

private slots:
    void sequencePerKind_data();
    void sequencePerKind();
    void recorderKeepsOrderAndInputs();
    void layoutsPlaceEachStyleOnce_data();
    void layoutsPlaceEachStyleOnce();
};

void tst_ChartRoutine::sequencePerKind_data()
{
    QTest::addColumn<ChartKindFlags>("kind");
    QTest::addColumn<QStringList>("names");
    const QStringList bar{"LoadArray", "PreviewGraph", "DataPrint", "DrawBar",
                          "Titles",    "Legend",       "YTitle"};
    const QStringList line{"LoadWidth", "PreviewGraph2", "DataPrint", "DrawLine",
                           "Titles1",   "Legend1",       "YTitle1"};
    QTest::newRow("bar") << ChartKindFlags{true, false, false, false} << bar;
    QTest::newRow("line") << ChartKindFlags{false, true, false, false} << line;
    QTest::newRow("circle line") << ChartKindFlags{false, false, true, false} << line;
    QTest::newRow("square line") << ChartKindFlags{false, false, false, true} << line;
    // Flags that are all false give an empty sequence instead of falling back to the line
    // routines.
    QTest::newRow("no kind") << ChartKindFlags{} << QStringList();
}

void tst_ChartRoutine::sequencePerKind()
{
    QFETCH(ChartKindFlags, kind);
    QFETCH(QStringList, names);
    QStringList actual;
    for (ChartRoutine routine : drawingSequence(kind))
        actual << chartRoutineName(routine);
    QCOMPARE(actual, names);
}

void tst_ChartRoutine::recorderKeepsOrderAndInputs()
{
    ChartDrawingRecorder recorder;
    ChartDrawInputs inputs;
    inputs.seriesNames = {"North"};
    recorder.run(ChartRoutine::DataPrint, inputs);
    // The inputs change between the two runs, so lastInputs must hold what the second run was
    // given, not the first.
    inputs.seriesNames = {"South"};
    recorder.run(ChartRoutine::DrawBar, inputs);
    QCOMPARE(recorder.routineNames(), QStringList({"DataPrint", "DrawBar"}));
    QCOMPARE(recorder.lastInputs().seriesNames, QStringList{"South"});
    recorder.clear();
    QVERIFY(recorder.routines().empty());
}

void tst_ChartRoutine::layoutsPlaceEachStyleOnce_data()
{
    QTest::addColumn<bool>("bar");
    QTest::newRow("ColorGrid") << true;
    QTest::newRow("GridLine") << false;
}

// Two styles in one column would make a pick overwrite another style.
void tst_ChartRoutine::layoutsPlaceEachStyleOnce()
{
    QFETCH(bool, bar);
    const StyleLayout &layout = bar ? StyleLayout::bar() : StyleLayout::line();
    QList<int> cols{layout.nameCol,   layout.colorCol,    layout.boldCol,     layout.underlineCol,
                    layout.italicCol, layout.fontNameCol, layout.fontSizeCol, layout.pictureCol};
    // A negative fillColorCol means the layout has no such column, and counting it would break the
    // comparison below.
    if (layout.fillColorCol >= 0)
        cols << layout.fillColorCol;
    // Column 0 belongs to no style, hence the minus one: nine style columns need a columnCount of
    // 10, eight need 9.
    QCOMPARE(cols.size(), layout.columnCount - 1);
    // Once sorted, the columns must read 1, 2, 3 and so on. A duplicate such as 1, 2, 2, 4 fails
    // at index 2, where 3 is expected; a gap or a use of column 0 fails in the same way.
    std::sort(cols.begin(), cols.end());
    for (int i = 0; i < cols.size(); ++i)
        QCOMPARE(cols[i], i + 1);
    QCOMPARE(layout.headers.size(), layout.columnCount);
}

// No fonts or images are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_ChartRoutine)
#include "tst_chartroutine.moc"
