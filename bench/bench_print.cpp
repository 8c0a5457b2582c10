// Printing through the built-in spreadsheet engine: the transfer of three
// full sheets, page 1 of a sheet with a 26 x 26 chart drawn at 150 dpi, and
// `tabro --print` of a document with three full sheets (every cell formatted,
// with short or 255-character texts) and two charts as a whole process, to
// PDF and to PDF and .xlsx, beside the same print of a workbook as New
// leaves it and beside LibreOffice converting the print's .xlsx to PDF. The peak memory of the
// process is measured outside, with /usr/bin/time -v: a child forked here counts this program's own
// memory until it starts the printing program.
#include "benchapplication.h"
#include "core/document/workbookcontent.h"
#include "core/engine/spreadsheetmodel.h"
#include "core/print/pageone.h"
#include "core/print/pageoutput.h"
#include "core/print/pagepainter.h"
#include "core/print/printrun.h"
#include "core/workbook/workbook.h"
#include "largestworkbook.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct KeptPages final : PageOutput {
    std::vector<Worksheet> sheets;
    void printPageOne(const Worksheet &sheet) override { sheets.push_back(sheet); }
};

WorkbookContent fullWorkbook(std::initializer_list<int> charts)
{
    const WorkbookContent content = largest::workbook();
    WorkbookContent book;
    book.Sheets = content.Sheets;
    book.Charts = content.Charts;
    for (const int s : charts)
        book.SheetHasChart[std::size_t(s)] = true;
    return book;
}

void BM_TransferThreeFullSheets(benchmark::State &state)
{
    benchApplication("bench_print");
    const WorkbookContent book = fullWorkbook({});
    setCurrentPageOutput(std::make_shared<KeptPages>());
    for (auto _ : state) {
        bool started = false;
        PrintRun run(started);
        PrintRunObserver quiet;
        QString error;
        if (!run.StartExcel(&error) ||
            !run.printSheets(book, {false, true, true, true}, quiet, &error))
            state.SkipWithError(error.toLocal8Bit().constData());
    }
    setCurrentPageOutput(nullptr);
}
BENCHMARK(BM_TransferThreeFullSheets)->Unit(benchmark::kMillisecond);

void BM_PageOneWithChart(benchmark::State &state)
{
    benchApplication("bench_print");
    const auto pages = std::make_shared<KeptPages>();
    setCurrentPageOutput(pages);
    bool started = false;
    PrintRun run(started);
    PrintRunObserver quiet;
    QString error;
    if (!run.StartExcel(&error) ||
        !run.printSheets(fullWorkbook({1}), {false, true, false, false}, quiet, &error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    const QPageLayout layout = spreadsheetPageLayout(QPageSize(QPageSize::A4));
    for (auto _ : state)
        benchmark::DoNotOptimize(pageOneImage(pages->sheets.front(), layout, 150));
    setCurrentPageOutput(nullptr);
}
BENCHMARK(BM_PageOneWithChart)->Unit(benchmark::kMillisecond);

// Prints the document at `book` as the command line does, in fresh processes.
void printCommand(benchmark::State &state, const QTemporaryDir &folder, const QString &book,
                  bool withXlsx)
{
    QStringList arguments{"--print", book, "--pdf", folder.filePath("out.pdf")};
    if (withXlsx)
        arguments << "--xlsx" << folder.filePath("out.xlsx");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TABRO_PROGRAM, arguments);
        if (!program.waitForFinished(60000) || program.exitCode() != 0) {
            state.SkipWithError(program.readAllStandardError().constData());
            return;
        }
    }
}

// Writes the largest workbook, its cells' texts cut to textLength (255 keeps
// them whole), as book.grd in `folder`.
bool saveLargest(benchmark::State &state, const QTemporaryDir &folder, int textLength)
{
    const QString book = folder.filePath("book.grd");
    WorkbookContent content = largest::workbook();
    content.SheetHasChart[2] = false;
    for (GridData &sheet : content.Sheets) {
        for (int r = 0; r < sheet.rows(); ++r) {
            for (int c = 0; c < sheet.cols(); ++c)
                sheet.cell(r, c).text.truncate(textLength);
        }
    }
    QString error;
    if (!saveWorkbook(book, content.Sheets, content.Charts, content.SheetHasChart,
                      largest::chartPictures(), {}, &error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return false;
    }
    return true;
}

void printLargest(benchmark::State &state, bool withXlsx, int textLength)
{
    QTemporaryDir folder;
    if (saveLargest(state, folder, textLength))
        printCommand(state, folder, folder.filePath("book.grd"), withXlsx);
}

// Argument: the length of the cells' texts, 12 ("Sheet1 R3C4 ") or all 255.
void BM_PrintCommandToPdf(benchmark::State &state)
{
    printLargest(state, false, int(state.range(0)));
}
BENCHMARK(BM_PrintCommandToPdf)->Arg(12)->Arg(255)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintCommandToPdfAndXlsx(benchmark::State &state)
{
    printLargest(state, true, int(state.range(0)));
}
BENCHMARK(BM_PrintCommandToPdfAndXlsx)
    ->Arg(12)
    ->Arg(255)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The other yardstick: LibreOffice converting the .xlsx that the print of the
// largest workbook writes to PDF, as a fresh process each time.
void BM_LibreOfficeConvertsLargestXlsxToPdf(benchmark::State &state)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        state.SkipWithError("soffice is not installed");
        return;
    }
    QTemporaryDir folder;
    if (!saveLargest(state, folder, 255))
        return;
    QProcess print;
    print.start(TABRO_PROGRAM,
                {"--print", folder.filePath("book.grd"), "--pdf", folder.filePath("out.pdf"),
                 "--xlsx", folder.filePath("book.xlsx")});
    if (!print.waitForFinished(60000) || print.exitCode() != 0) {
        state.SkipWithError(print.readAllStandardError().constData());
        return;
    }
    // A profile of its own, made before the rounds, so that no round sets one up.
    const QString profile =
        QStringLiteral("-env:UserInstallation=file://") + folder.filePath("office-profile");
    const QStringList arguments{profile,
                                "--headless",
                                "--convert-to",
                                "pdf",
                                "--outdir",
                                folder.filePath("converted"),
                                folder.filePath("book.xlsx")};
    QProcess warmUp;
    warmUp.start(office, arguments);
    warmUp.waitForFinished(120000);
    for (auto _ : state) {
        QProcess convert;
        convert.start(office, arguments);
        if (!convert.waitForFinished(120000) || convert.exitCode() != 0) {
            state.SkipWithError(convert.readAllStandardError().constData());
            return;
        }
    }
}
BENCHMARK(BM_LibreOfficeConvertsLargestXlsxToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a workbook as New leaves it, saved and printed the same way.
void BM_PrintCommandToPdfAndXlsx_EmptyWorkbook(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString book = folder.filePath("empty.grd");
    Workbook workbook;
    workbook.newWorkbook();
    QString error;
    if (!workbook.save(book, {}, ErrorSink::keepingIn(error))) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    printCommand(state, folder, book, true);
}
BENCHMARK(BM_PrintCommandToPdfAndXlsx_EmptyWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
