// Undo and redo through the main window, as the user waits for them: the
// Edit menu's command with the editor following the current cell, then the
// repaint of the window. Each is measured on the largest step of its kind: a
// paste of a full 25 x 25 block, a sort of a full sheet of the largest
// workbook's texts, and New over the largest workbook.
//
// A repaint of the largest sheet and the workbook's share of the undo of New,
// without a window, are measured beside them.
//
// The memory benchmarks count the heap the undo stack holds (what dropping
// its steps gives back, as the C library's allocator reports it, the blocks
// it maps on their own included) for 1000 single-cell entries, each
// replacing a text, and for 100 pastes of a full sheet: once with short
// texts as typed numbers are, once with every text 255 characters long.
// Every text replaced is a text of its own, as a user's texts are.
#include "benchapplication.h"
#include "core/sheet/clipboardtext.h"
#include "core/workbook/workbook.h"
#include "gui/mainwindow/documentcommands.h"
#include "largestworkbook.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QTemporaryDir>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int DescendButton = 24;

struct Window : MainWindowFixture {
    Window()
    {
        window->resize(1900, 1000);
        window->tileChildWindows();
        settleEvents();
    }

    void trigger(const char *action) const
    {
        window->menuAction(QString::fromLatin1(action))->trigger();
        settleEvents();
    }
};

// The block text of a full sheet: every data cell its own text of the given
// length.
QString fullBlock(int round, int length)
{
    QStringList rows;
    for (int r = 1; r <= 25; ++r) {
        QStringList cells;
        for (int c = 1; c <= 25; ++c)
            cells
                << QStringLiteral("%1.%2").arg(round).arg(r * 100 + c).leftJustified(length, u'x');
        rows << cells.join(u'\t');
    }
    return rows.join(QStringLiteral("\r\n"));
}

// Undo, then redo, of the window's last step; only the one named is timed.
void undoAndRedo(benchmark::State &state, Window &f, bool timeRedo)
{
    if (!f.window->workbook().canUndo()) {
        state.SkipWithError("the command made no step");
        return;
    }
    for (auto _ : state) {
        if (timeRedo)
            state.PauseTiming();
        f.trigger("mnuUndo");
        if (timeRedo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        f.trigger("mnuRedo");
        if (!timeRedo)
            state.ResumeTiming();
    }
}

void pasteFullBlock(benchmark::State &state, bool timeRedo)
{
    benchApplication("bench_undo");
    Window f;
    FlexGrid &sheet = f.sheet(1);
    QGuiApplication::clipboard()->setMimeData(clipboardMimeData(fullBlock(1, 8), 25, 25));
    MainWindowFixture::select(sheet, 1, 1, 1, 1);
    f.trigger("mnuPaste");
    undoAndRedo(state, f, timeRedo);
}

void BM_UndoPasteFullBlock(benchmark::State &state)
{
    pasteFullBlock(state, false);
}

void BM_RedoPasteFullBlock(benchmark::State &state)
{
    pasteFullBlock(state, true);
}

void sortFullSheet(benchmark::State &state, bool timeRedo)
{
    benchApplication("bench_undo");
    Window f;
    f.window->workbook().sheet(1)->setData(largest::sheet(1));
    f.window->workbook().markUnchanged();
    MainWindowFixture::select(f.sheet(1), 1, 1, 25, 25);
    f.window->NewBar()->click(DescendButton);
    settleEvents();
    undoAndRedo(state, f, timeRedo);
}

void BM_UndoSortFullSheet(benchmark::State &state)
{
    sortFullSheet(state, false);
}

void BM_RedoSortFullSheet(benchmark::State &state)
{
    sortFullSheet(state, true);
}

void newOverLargest(benchmark::State &state, bool timeRedo)
{
    benchApplication("bench_undo");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.grd"));
    QString error;
    if (!largest::save(path, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    Window f;
    if (!f.window->documents().openDocument(path, ErrorSink::keepingIn(error))) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    settleEvents();
    f.window->documents().NewWorkbook();
    settleEvents();
    undoAndRedo(state, f, timeRedo);
}

void BM_UndoNewLargest(benchmark::State &state)
{
    newOverLargest(state, false);
}

void BM_RedoNewLargest(benchmark::State &state)
{
    newOverLargest(state, true);
}

// For comparison: a repaint of the whole sheet window showing the largest
// workbook's Sheet1, with every text laid out already; the floor of any
// step that changes every cell in view.
void BM_RepaintLargestSheet(benchmark::State &state)
{
    benchApplication("bench_undo");
    Window f;
    f.window->workbook().sheet(1)->setData(largest::sheet(1));
    settleEvents();
    for (auto _ : state) {
        f.sheet(1).viewport()->update();
        settleEvents();
    }
}

// The workbook's own share of undo and redo of New over the largest
// workbook, without a window: the exchange of every cell and size.
void BM_ModelUndoRedoNewLargest(benchmark::State &state)
{
    Workbook book;
    for (int s = FirstSheet; s <= LastSheet; ++s)
        book.sheet(s)->setData(largest::sheet(s));
    book.newWorkbook({});
    for (auto _ : state) {
        book.undo();
        book.redo();
    }
}

// The allocator's blocks in use: those of its heap and those it maps on
// their own (a large block, such as a step's packed texts, is mapped).
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap the steps hold: what dropping them gives back (the texts the
// sheets show now stay), reported as counters.
void reportHeld(benchmark::State &state, Workbook &book, int steps)
{
    if (book.undoStack().count() != steps)
        state.SkipWithError("not every command made a step");
    const std::size_t withSteps = heapInUse();
    book.forgetSteps();
    const double held = double(withSteps) - double(heapInUse());
    state.counters["MB_held"] = held / (1024.0 * 1024.0);
    state.counters["bytes_per_step"] = held / steps;
}

void BM_MemoryThousandEntries(benchmark::State &state)
{
    const int length = int(state.range(0));
    for (auto _ : state) {
        // Every entry replaces a text of the same length, which its step keeps.
        Workbook book;
        for (int s = FirstSheet; s <= LastSheet; ++s)
            for (int r = 1; r <= 25; ++r)
                for (int c = 1; c <= 25; ++c)
                    book.sheet(s)->setCellField(r, c, &GridCell::text,
                                                QStringLiteral("%1.%2.%3")
                                                    .arg(s)
                                                    .arg(r)
                                                    .arg(c)
                                                    .leftJustified(length, u'y'));
        for (int i = 0; i < Workbook::UndoLimit; ++i) {
            book.beginEntry();
            book.sheet(1 + i % 3)->setCellField(1 + i % 25, 1 + i / 25 % 25, &GridCell::text,
                                                QString::number(i).leftJustified(length, u'x'));
            book.endEntry();
        }
        reportHeld(state, book, Workbook::UndoLimit);
    }
}

void BM_MemoryHundredFullPastes(benchmark::State &state)
{
    const int length = int(state.range(0));
    std::vector<QString> blocks;
    for (int round = 0; round < 101; ++round)
        blocks.push_back(fullBlock(round, length));
    for (auto _ : state) {
        Workbook book;
        book.sheet(1)->setClipText({1, 1, 25, 25}, blocks[0]);
        book.markUnchanged();
        for (int round = 1; round <= 100; ++round) {
            book.beginStep(QStringLiteral("Paste"));
            book.sheet(1)->setClipText({1, 1, 25, 25}, blocks[std::size_t(round)]);
            book.endStep();
        }
        reportHeld(state, book, 100);
    }
}

void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(8);
}

BENCHMARK(BM_UndoPasteFullBlock)->Apply(configure);
BENCHMARK(BM_RedoPasteFullBlock)->Apply(configure);
BENCHMARK(BM_UndoSortFullSheet)->Apply(configure);
BENCHMARK(BM_RedoSortFullSheet)->Apply(configure);
BENCHMARK(BM_UndoNewLargest)->Apply(configure);
BENCHMARK(BM_RedoNewLargest)->Apply(configure);
BENCHMARK(BM_RepaintLargestSheet)->Apply(configure);
BENCHMARK(BM_ModelUndoRedoNewLargest)->Unit(benchmark::kMillisecond)->Repetitions(8);
// Text lengths: a typed number, the longest text a cell takes.
BENCHMARK(BM_MemoryThousandEntries)->Arg(8)->Arg(255)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryHundredFullPastes)
    ->Arg(8)
    ->Arg(255)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
