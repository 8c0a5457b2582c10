// libFuzzer entry for the workbook document reader. The bytes are read as a
// whole document through a QBuffer, and separately as a chart section alone
// (a whole document reaches its chart section only after 22308 lines, which
// small mutated inputs never get through). Beyond not crashing, each reading
// must either fail with a "Line N: ..." message or give content that writes
// and reads back unchanged.
#include "core/document/chartsection.h"
#include "core/document/griddocument.h"
#include "core/document/linereader.h"
#include "core/document/linewriter.h"

#include <QBuffer>
#include <cstdio>
#include <cstdlib>

namespace {

std::array<ChartDefinition, 4> previousCharts()
{
    std::array<ChartDefinition, 4> charts;
    for (ChartDefinition &chart : charts)
        chart = ChartDefinition::startupState();
    charts[2].CategoryTitles[20] = QStringLiteral("kept");
    charts[2].Values[26][26] = 99;
    return charts;
}

[[noreturn]] void failure(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz_document: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

void checkDocument(const QByteArray &bytes, const std::array<ChartDefinition, 4> &previous)
{
    QByteArray input = bytes;
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    WorkbookContent content;
    QString error;
    if (!readDocument(buffer, previous, content, &error)) {
        if (!error.startsWith(QLatin1String("Line ")))
            failure("document refused without a line number", error);
        return;
    }
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!writeDocument(out, content, &error))
        failure("a document read could not be written", error);
    out.close();
    out.open(QIODevice::ReadOnly);
    WorkbookContent reread;
    if (!readDocument(out, previous, reread, &error))
        failure("a written document could not be read", error);
    if (!(reread == content))
        failure("document changed in a write-read round trip", QString());
}

void checkSection(const QByteArray &bytes, const std::array<ChartDefinition, 4> &previous)
{
    std::array<ChartDefinition, 4> charts = previous;
    LineReader reader(bytes);
    if (!ReadChartData(reader, charts)) {
        if (!reader.errorString().startsWith(QLatin1String("Line ")))
            failure("section refused without a line number", reader.errorString());
        return;
    }
    QByteArray written;
    LineWriter writer(written);
    QString error;
    if (!WriteChartData(writer, charts, &error))
        failure("a section read could not be written", error);
    std::array<ChartDefinition, 4> reread = previous;
    LineReader again(written);
    if (!ReadChartData(again, reread) || !again.expectEnd())
        failure("a written section could not be read", again.errorString());
    if (reread != charts)
        failure("section changed in a write-read round trip", QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::array<ChartDefinition, 4> previous = previousCharts();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkDocument(bytes, previous);
    checkSection(bytes, previous);
    return 0;
}
