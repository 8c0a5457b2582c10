// Save and open of a full workbook: every cell of the three sheets with a
// text and formats, three charts of 26 x 26 values; in memory without
// bitmaps, and through files in a temporary folder with 776 x 516 bitmaps.
#include "core/document/griddocument.h"
#include "largestworkbook.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// All contents derive from k, so a sheet is the same on every run. For sheet 2, row 3, column 4, k
// is 2082: the text is Item "2082" in 12 point Arial, bold and italic but not underlined.
GridData fullSheet(int sheet)
{
    GridData grid(26, 26);
    const QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                            QStringLiteral("Courier New")};
    for (int r = 0; r < 26; ++r) {
        for (int c = 0; c < 26; ++c) {
            GridCell &cell = grid.cell(r, c);
            // r * 26 + c is at most 675, below the step of 1000, so no k occurs on two sheets.
            const int k = sheet * 1000 + r * 26 + c;
            // Every third text holds quotation marks, which the writer and the reader must carry
            // through; the others are numbers such as 12250.00 for k = 1000.
            cell.text = (k % 3 == 0) ? QStringLiteral("Item \"%1\"").arg(k)
                                     : QString::number(k * 12.25, 'f', 2);
            cell.alignment = std::int16_t(k % 10);
            cell.backColor = (k * 7919) & 0x00FFFFFF;
            // Every sixth colour has its top bit set and is thus negative as an int32; the rest
            // are masked to 24 bits. With k at most 3675 the product stays below 385 million and
            // fits an int.
            cell.foreColor = (k % 6 == 0) ? std::int32_t(0x8000000F) : (k * 104729) & 0x00FFFFFF;
            cell.bold = k % 2 == 0;
            cell.italic = k % 3 == 0;
            cell.underline = k % 4 == 0;
            cell.fontName = fonts[k % fonts.size()];
            cell.fontSize = (k % 2) ? 8.25f : 12.0f;
        }
        // One index sets both a row and a column, which works only because the sheet is square.
        grid.setRowHeight(r, 300 + r);
        grid.setColWidth(r, 960 + r);
    }
    return grid;
}

// Sheets and charts are numbered from 1; entry 0 keeps its default value.
WorkbookContent fullWorkbook()
{
    WorkbookContent content;
    for (int s = 1; s <= 3; ++s) {
        content.Sheets[std::size_t(s)] = fullSheet(s);
        content.Charts[std::size_t(s)] = largest::chart(s);
    }
    return content;
}

void BM_SaveToMemory(benchmark::State &state)
{
    const WorkbookContent content = fullWorkbook();
    for (auto _ : state) {
        // A new buffer for each round, so growing its memory is part of the time.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        if (!writeDocument(buffer, content, &error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_SaveToMemory)->Unit(benchmark::kMillisecond);

// The document of content as Save writes it.
QByteArray documentBytes(const WorkbookContent &content)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeDocument(buffer, content, nullptr);
    return bytes;
}

// Reads the document in bytes at every iteration.
void readEachIteration(benchmark::State &state, const QByteArray &bytes)
{
    // One entry per sheet number, with 0 unused as in the workbook; all are default definitions.
    const std::array<ChartDefinition, 4> previous{};
    for (auto _ : state) {
        QBuffer buffer;
        // setData has to precede open, as QBuffer refuses new data while it is open. The bytes are
        // shared with the caller, not copied.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        WorkbookContent content;
        QString error;
        if (!readDocument(buffer, previous, content, &error))
            state.SkipWithError(qPrintable(error));
        // The last cell of the last sheet.
        benchmark::DoNotOptimize(content.Sheets[3].cell(25, 25).text.size());
    }
}

void BM_OpenFromMemory(benchmark::State &state)
{
    // The document is built while the argument is evaluated, before the timed loop starts.
    readEachIteration(state, documentBytes(fullWorkbook()));
}
BENCHMARK(BM_OpenFromMemory)->Unit(benchmark::kMillisecond);

// The largest document (every cell a 255-character text) read from memory;
// chars_per_second counts the characters of its text.
void BM_OpenLargestFromMemory(benchmark::State &state)
{
    const QByteArray bytes = documentBytes(largest::workbook());
    readEachIteration(state, bytes);
    state.counters["bytes"] = double(bytes.size());
    // Computed after the loop, when iterations() is final and decoding is not timed. It counts the
    // UTF-16 units of the whole document; kIsRate divides by the elapsed time, so 2 million units
    // read 100 times in 2 seconds give 100 million.
    state.counters["chars_per_second"] =
        benchmark::Counter(double(QString::fromUtf8(bytes).size()) * double(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenLargestFromMemory)->Unit(benchmark::kMillisecond);

void BM_SaveWithBitmaps(benchmark::State &state)
{
    const WorkbookContent content = fullWorkbook();
    // Made ahead, so that only saving is timed. Each round writes to the same path, so from the
    // second one on the file already exists.
    const std::array<QImage, 4> images = largest::chartPictures();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    for (auto _ : state) {
        QString error;
        if (!saveWorkbook(path, content.Sheets, content.Charts, {false, true, true, true}, images,
                          {}, &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_SaveWithBitmaps)->Unit(benchmark::kMillisecond);

void BM_OpenWithBitmaps(benchmark::State &state)
{
    const WorkbookContent content = fullWorkbook();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.grd"));
    QString error;
    // The file is written once, outside the timing. The leading false in the flags stands for the
    // unused sheet 0.
    if (!saveWorkbook(path, content.Sheets, content.Charts, {false, true, true, true},
                      largest::chartPictures(), {}, &error)) {
        state.SkipWithError(qPrintable(error));
        // Without a saved file there is nothing to open, so the loop is never entered.
        return;
    }
    const std::array<ChartDefinition, 4> previous{};
    for (auto _ : state) {
        // The result is empty on failure, so it is tested before its pictures are touched.
        const std::optional<WorkbookContent> opened = openWorkbook(path, previous, {}, &error);
        if (!opened)
            state.SkipWithError(qPrintable(error));
        else
            benchmark::DoNotOptimize(opened->ChartPictures[3].width());
    }
}
BENCHMARK(BM_OpenWithBitmaps)->Unit(benchmark::kMillisecond);

} // namespace

// This main creates no Qt application; a benchmark added here that draws text must make one first.
BENCHMARK_MAIN();
