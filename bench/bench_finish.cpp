// Finish end to end on the main window: a 25 x 25 block of Sheet1 run through
// the chart wizard to its finish page as a bar chart, then Finish: the
// definition computed from the wizard's grids and lists, the chart drawn on
// the sheet's picture, the pictures and the chart window shown, the flag and
// the definition stored through the workbook.
#include "core/workbook/workbook.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"
#include "gui/wizard/chartfinisher.h"
#include "gui/wizard/frmcgraph.h"
#include "gui/wizard/frmcreate.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int GraphButton = 26;

void BM_FinishBarChart25x25(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_finish";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    Globals globals;
    frmCMain window(globals);
    window.show();
    window.Startup();
    FlexGrid &sheet = *window.sheetWindow()->sheet(1);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 25; ++c)
            sheet.setTextMatrix(r, c, QString::number(r * 1000 + c * 37));
    sheet.setRow(1);
    sheet.setCol(1);
    sheet.setRowSel(25);
    sheet.setColSel(25);
    window.NewBar()->click(GraphButton);
    window.chartChooser()->picType_Click(1);
    window.chartChooser()->cmdNext_Click();
    for (int page = 2; page < 5; ++page)
        window.chartWizard()->cmdNext_Click();
    if (globals.WizardPage != 5)
        state.SkipWithError("the wizard did not reach its finish page");
    for (auto _ : state) {
        QString error;
        if (!window.chartFinisher()->Finish(ErrorSink::keepingIn(error)))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(window.workbook().chartDefinition(1));
    }
}
BENCHMARK(BM_FinishBarChart25x25)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
