/*
 * Checks that running a chart as a sequence of routines gives the same result as calling the
 * drawing functions by hand. Example charts from the fixture are drawn both ways, and the recorded
 * operations and the finished images are compared. Further cases step a ChartRenderer one routine
 * at a time, watching the scale it carries between calls, and confirm that a null target or a
 * chart without a kind records nothing.
 */
#include "chartfixture.h"
#include "core/chart/chartlegend.h"
#include "core/chart/chartrenderer.h"
#include "core/chart/chartseries.h"
#include "core/chart/charttitles.h"
#include "core/chart/plotframe.h"

#include <QTest>

// The drawer behind the wizard's drawing seam: it runs the routines in the
// order they are asked for and keeps the scale between them.
class tst_ChartRenderer : public QObject {
    Q_OBJECT

private slots:
    void sequenceDrawsTheRoutinesInOrder_data();
    void sequenceDrawsTheRoutinesInOrder();
    void scaleIsKeptFromRoutineToRoutine();
    void withoutTargetNothingIsDrawn();
    void noKindDrawsNothing();
};

void tst_ChartRenderer::sequenceDrawsTheRoutinesInOrder_data()
{
    QTest::addColumn<ChartKindFlags>("kind");
    QTest::newRow("bar") << BarKind;
    QTest::newRow("circle line") << CircleLineKind;
}

void tst_ChartRenderer::sequenceDrawsTheRoutinesInOrder()
{
    QFETCH(ChartKindFlags, kind);
    auto byHand = ChartFixture::exampleA(kind);
    const ChartDrawInputs &inputs = byHand->inputs;
    Surface &surface = byHand->surface;
    // The nested calls fix the order: the frame yields a scale, DataPrint refines it and the data
    // routine draws with the result. Titles, legend and Y title take no scale.
    if (kind.BarChart) {
        DrawBar(inputs, DataPrint(inputs, PreviewGraph(inputs, surface), surface), surface);
        Titles(inputs, surface);
        Legend(inputs, surface);
        YTitle(inputs, surface);
    } else {
        DrawLine(inputs, DataPrint(inputs, PreviewGraph2(inputs, surface), surface), surface);
        Titles1(inputs, surface);
        Legend1(inputs, surface);
        YTitle1(inputs, surface);
    }
    auto bySequence = ChartFixture::exampleA(kind);
    const PlotScale scale = drawChart(bySequence->inputs);
    QCOMPARE(bySequence->recorder.lines(), byHand->recorder.lines());
    QCOMPARE(bySequence->surface.Image(), byHand->surface.Image());
    QCOMPARE(scale.ScaleTop, 480);
    QCOMPARE(scale.CategoryStep, 3372);
    // Three categories share 10440 twips, so a line chart steps 10440 / 3 = 3480; a bar chart
    // leaves the field at 0.
    QCOMPARE(scale.LineStep, kind.BarChart ? 0 : 3480);
}

void tst_ChartRenderer::scaleIsKeptFromRoutineToRoutine()
{
    auto chart = ChartFixture::exampleA(BarKind);
    ChartRenderer renderer;
    renderer.run(ChartRoutine::LoadArray, chart->inputs);
    QVERIFY(chart->recorder.operations().empty());
    renderer.run(ChartRoutine::PreviewGraph, chart->inputs);
    QCOMPARE(renderer.scale().AxisMaximum, 400);
    renderer.run(ChartRoutine::DataPrint, chart->inputs);
    QCOMPARE(renderer.scale().ScaleTop, 480);
    // Dropping the frame and label operations makes the first bar's box the front of the list.
    chart->recorder.clear();
    renderer.run(ChartRoutine::DrawBar, chart->inputs);
    // The first bar is drawn at the scale DataPrint set (a value 100 at y 4491).
    QCOMPARE(chart->recorder.operations().front().y1, 4491.0);
}

void tst_ChartRenderer::withoutTargetNothingIsDrawn()
{
    auto chart = ChartFixture::exampleA(BarKind);
    // The recorder hangs on the fixture's surface, so it stays empty if no routine reaches that
    // surface by another way.
    chart->inputs.target = nullptr;
    ChartRenderer renderer;
    for (ChartRoutine routine : drawingSequence(BarKind))
        renderer.run(routine, chart->inputs);
    QVERIFY(chart->recorder.operations().empty());
}

void tst_ChartRenderer::noKindDrawsNothing()
{
    auto chart = ChartFixture::exampleA(ChartKindFlags{});
    drawChart(chart->inputs);
    QVERIFY(chart->recorder.operations().empty());
}

QTEST_MAIN(tst_ChartRenderer)
#include "tst_chartrenderer.moc"
