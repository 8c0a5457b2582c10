// Open, Save and New through the main window, as the user waits for them:
// the command with its wait panel and progress bar, then the repaint of the
// window. Each runs on the largest workbook (every cell a 255-character text
// with every format set, three charts with their pictures) and on an empty
// one (the workbook as start-up leaves it).
//
// Times are wall-clock; the CPU column of a save leaves out the time spent
// waiting for its files to be synchronised to the disk. heap_MB is the heap
// in use once the largest workbook is open and shown.
#include "benchapplication.h"
#include "gui/mainwindow/documentcommands.h"
#include "largestworkbook.h"
#include "mainwindowfixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// The started main window at the size of a maximised window on a desktop,
// so the sheet window shows the wait panel and the progress bar above the
// chart window.
struct Window : MainWindowFixture {
    Window()
    {
        window->resize(1900, 1000);
        window->tileChildWindows();
        settleEvents();
    }
};

// The documents the benchmarks open: two largest workbooks whose texts differ
// (so that every open lays out every shown text anew) and an empty one.
struct Documents {
    QTemporaryDir dir;
    QString largest[2];
    QString empty;

    Documents()
    {
        QString error;
        for (int variant = 0; variant < 2; ++variant) {
            largest[variant] = dir.filePath(QStringLiteral("largest%1.grd").arg(variant));
            if (!largest::save(largest[variant], &error, variant))
                qFatal("%s", qPrintable(error));
        }
        empty = dir.filePath(QStringLiteral("empty.grd"));
        Window f;
        if (!f.window->documents().saveDocument(empty, ErrorSink::keepingIn(error)))
            qFatal("%s", qPrintable(error));
    }
};

const Documents &documents()
{
    benchApplication("bench_workbook");
    static const Documents docs;
    return docs;
}

void open(Window &f, const QString &path, benchmark::State &state)
{
    QString error;
    if (!f.window->documents().openDocument(path, ErrorSink::keepingIn(error)))
        state.SkipWithError(qPrintable(error));
    settleEvents();
}

void BM_OpenLargest(benchmark::State &state)
{
    const Documents &docs = documents();
    Window f;
    settleEvents();
    int variant = 0;
    for (auto _ : state) {
        open(f, docs.largest[variant], state);
        variant = 1 - variant;
    }
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_MB"] = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

void BM_OpenEmpty(benchmark::State &state)
{
    const Documents &docs = documents();
    Window f;
    settleEvents();
    for (auto _ : state)
        open(f, docs.empty, state);
}

void save(benchmark::State &state, const QString &opened)
{
    const Documents &docs = documents();
    Window f;
    open(f, opened, state);
    const QString path = docs.dir.filePath(QStringLiteral("saved.grd"));
    for (auto _ : state) {
        QString error;
        if (!f.window->documents().saveDocument(path, ErrorSink::keepingIn(error)))
            state.SkipWithError(qPrintable(error));
        settleEvents();
    }
}

void BM_SaveLargest(benchmark::State &state)
{
    save(state, documents().largest[0]);
}

void BM_SaveEmpty(benchmark::State &state)
{
    save(state, documents().empty);
}

void BM_NewLargest(benchmark::State &state)
{
    const Documents &docs = documents();
    Window f;
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open(f, docs.largest[variant], state);
        variant = 1 - variant;
        state.ResumeTiming();
        f.window->documents().NewWorkbook();
        settleEvents();
    }
}

void BM_NewEmpty(benchmark::State &state)
{
    documents();
    Window f;
    settleEvents();
    for (auto _ : state) {
        f.window->documents().NewWorkbook();
        settleEvents();
    }
}

void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15);
}

BENCHMARK(BM_OpenLargest)->Apply(configure);
BENCHMARK(BM_OpenEmpty)->Apply(configure);
BENCHMARK(BM_SaveLargest)->Apply(configure);
BENCHMARK(BM_SaveEmpty)->Apply(configure);
BENCHMARK(BM_NewLargest)->Apply(configure);
BENCHMARK(BM_NewEmpty)->Apply(configure);

} // namespace

BENCHMARK_MAIN();
