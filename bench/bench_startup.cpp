// Start-up of the workbook: the three sheets formatted one cell at a time as
// the current cell, behind the wait messages and the progress bar.
#include "app/frmcmain.h"
#include "sheets/frmchart1.h"
#include "state/globals.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

QApplication *application()
{
    static int argc = 1;
    static char name[] = "bench_startup";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return app;
}

// The formatting sequence alone, on a sheet window that already exists.
void BM_InitializeSheets(benchmark::State &state)
{
    application();
    Globals globals;
    frmCMain window(globals);
    window.show();
    for (auto _ : state) {
        window.sheetWindow()->InitializeSheets();
        benchmark::DoNotOptimize(globals.ActiveSheet);
    }
}
BENCHMARK(BM_InitializeSheets)->Unit(benchmark::kMillisecond);

// The whole start-up: main window, sheet and chart windows, the sequence.
void BM_MainWindowStartup(benchmark::State &state)
{
    application();
    for (auto _ : state) {
        Globals globals;
        auto window = std::make_unique<frmCMain>(globals);
        window->show();
        window->Startup();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
