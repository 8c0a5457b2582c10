// Work brought in from other programs and handed out to them, through the
// main window as the user waits for it: Open of a three-sheet 25 x 25 .xlsx
// with formats, Export of the largest workbook (every cell a 255-character
// text with every format set, three charts of 26 x 26 values) to .xlsx and
// to .csv, and Paste of a 25 x 25 HTML table. Times are wall-clock, each
// command with the repaint of the window after it.
#include "benchapplication.h"
#include "core/document/workbookcontent.h"
#include "core/sheet/foreigntable.h"
#include "core/workbook/workbookxlsx.h"
#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/exportcommand.h"
#include "largestworkbook.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Window : MainWindowFixture {
    Window()
    {
        window->resize(1900, 1000);
        window->tileChildWindows();
        settleEvents();
    }
};

// The files the benchmarks read: the largest workbook as a document, and
// two .xlsx files of its three sheets, with every format, whose texts
// differ (so that every open lays out every shown text anew).
struct Files {
    QTemporaryDir dir;
    QString document;
    QString xlsx[2];

    Files()
    {
        QString error;
        document = dir.filePath(QStringLiteral("largest.grd"));
        if (!largest::save(document, &error))
            qFatal("%s", qPrintable(error));
        for (int variant = 0; variant < 2; ++variant) {
            WorkbookContent book;
            for (int s = 1; s <= 3; ++s)
                book.Sheets[std::size_t(s)] = largest::sheet(s, variant);
            xlsx[variant] = dir.filePath(QStringLiteral("sheets%1.xlsx").arg(variant));
            if (!exportWorkbookXlsx(book, xlsx[variant], &error))
                qFatal("%s", qPrintable(error));
        }
    }
};

const Files &files()
{
    benchApplication("bench_interchange");
    static const Files all;
    return all;
}

void BM_OpenXlsx(benchmark::State &state)
{
    const Files &in = files();
    Window f;
    int variant = 0;
    for (auto _ : state) {
        QString error;
        if (!f.window->documents().openDocument(in.xlsx[variant], ErrorSink::keepingIn(error)))
            state.SkipWithError(qPrintable(error));
        settleEvents();
        variant = 1 - variant;
    }
}

void exportLargest(benchmark::State &state, const QString &name)
{
    const Files &in = files();
    Window f;
    QString error;
    if (!f.window->documents().openDocument(in.document, ErrorSink::keepingIn(error)))
        state.SkipWithError(qPrintable(error));
    settleEvents();
    const QString path = in.dir.filePath(name);
    for (auto _ : state) {
        if (!f.window->exportCommand().exportTo(path, ErrorSink::keepingIn(error)))
            state.SkipWithError(qPrintable(error));
        settleEvents();
    }
}

void BM_ExportLargestXlsx(benchmark::State &state)
{
    exportLargest(state, QStringLiteral("export.xlsx"));
}

void BM_ExportLargestCsv(benchmark::State &state)
{
    exportLargest(state, QStringLiteral("export.csv"));
}

// A 25 x 25 table as another program copies it.
QString htmlTable()
{
    QString html = QStringLiteral("<html><body><table>");
    for (int r = 1; r <= 25; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 1; c <= 25; ++c)
            html += QStringLiteral("<td>R%1 C%2 &amp; 1,234.50</td>").arg(r).arg(c);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

// Reading the table alone, without the window.
void BM_ReadHtmlTable(benchmark::State &state)
{
    files();
    const QString html = htmlTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlTableCells(html));
}

void BM_PasteHtmlTable(benchmark::State &state)
{
    files();
    Window f;
    auto *contents = new QMimeData;
    contents->setHtml(htmlTable());
    QGuiApplication::clipboard()->setMimeData(contents);
    FlexGrid &grid = f.sheet(1);
    QAction *paste = f.window->menuAction(QStringLiteral("mnuPaste"));
    for (auto _ : state) {
        grid.setRow(1);
        grid.setCol(1);
        paste->trigger();
        settleEvents();
    }
    if (grid.TextMatrix(25, 25) != QStringLiteral("R25 C25 & 1,234.50"))
        state.SkipWithError("the table was not pasted");
}

void configure(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
}

BENCHMARK(BM_OpenXlsx)->Apply(configure);
BENCHMARK(BM_ExportLargestXlsx)->Apply(configure);
BENCHMARK(BM_ExportLargestCsv)->Apply(configure);
BENCHMARK(BM_ReadHtmlTable)->Apply(configure);
BENCHMARK(BM_PasteHtmlTable)->Apply(configure);

} // namespace

BENCHMARK_MAIN();
