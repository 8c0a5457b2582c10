#include "chartsection.h"

#include "core/common/numbertext.h"
#include "core/common/rounding.h"
#include "core/common/valuelimits.h"
#include "linereader.h"
#include "linewriter.h"

#include <QCoreApplication>

#include <limits>
#include <variant>

namespace {

// The six lists in the order of the section: category titles of slots 1..3,
// then series names of slots 1..3.
struct ListRef {
    int slot;
    bool series;
};
constexpr std::array<ListRef, 6> SectionLists{
    {{1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}}};

template <typename Charts> auto &listOf(Charts &charts, ListRef list)
{
    return list.series ? charts[std::size_t(list.slot)].SeriesNames
                       : charts[std::size_t(list.slot)].CategoryTitles;
}

QString listName(ListRef list)
{
    return list.series ? QCoreApplication::translate("ChartSection", "series name count")
                       : QCoreApplication::translate("ChartSection", "category title count");
}

// The numeric value of a text: the number it starts with, rounded; 0 for a
// text that starts with none.
std::int64_t numericValue(const QString &text)
{
    return toInt32(leadingNumber(text)).value_or(std::numeric_limits<std::int32_t>::max());
}

bool writeProblem(QString *error, int slot, const QString &problem)
{
    if (error)
        *error = QCoreApplication::translate("ChartSection", "Chart %1: %2").arg(slot).arg(problem);
    return false;
}

bool checkCount(QString *error, int slot, const QString &what, std::int64_t count)
{
    if (count >= 0 && count <= ChartDefinition::MaxCount)
        return true;
    return writeProblem(
        error, slot,
        QCoreApplication::translate("ChartSection", "the %1 %2 is out of range 0..%3")
            .arg(what)
            .arg(count)
            .arg(ChartDefinition::MaxCount));
}

// The numbers the writer checked and the reader read before they are used
// as loop bounds: the six list counts and each slot's chart type.
struct SectionCounts {
    std::array<std::int64_t, SectionLists.size()> lists{};
    PerSheet<std::int64_t> chartTypes{};
};

// The seven title lines of a slot's block, each written for titles 1..3.
using TitleField =
    std::variant<std::optional<QString> TitleStyle::*, bool TitleStyle::*, QString TitleStyle::*>;
const std::array<TitleField, 7> TitleFields{
    &TitleStyle::Text,     &TitleStyle::Bold,     &TitleStyle::Italic, &TitleStyle::Underline,
    &TitleStyle::FontName, &TitleStyle::FontSize, &TitleStyle::Color,
};
constexpr int FirstTitle = 1;
constexpr int LastTitle = 3;

template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14).
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

void writeCounts(LineWriter &writer, const PerSheet<ChartDefinition> &, const SectionCounts &counts)
{
    for (std::int64_t count : counts.lists)
        writer.writeWholeNumber(count);
}

bool readCounts(LineReader &reader, PerSheet<ChartDefinition> &charts, SectionCounts &counts)
{
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        if (!reader.readWholeNumber(counts.lists[i], 0, ChartDefinition::MaxCount,
                                    listName(SectionLists[i])))
            return false;
        listOf(charts, SectionLists[i])[0] = QString::number(counts.lists[i]);
    }
    return true;
}

void writeLists(LineWriter &writer, const PerSheet<ChartDefinition> &charts,
                const SectionCounts &counts)
{
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        const auto &list = listOf(charts, SectionLists[i]);
        for (std::int64_t k = 1; k <= counts.lists[i]; ++k)
            writer.writeText(list[std::size_t(k)]);
    }
}

bool readLists(LineReader &reader, PerSheet<ChartDefinition> &charts, SectionCounts &counts)
{
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        auto &list = listOf(charts, SectionLists[i]);
        for (std::int64_t k = 1; k <= counts.lists[i]; ++k)
            if (!reader.readText(list[std::size_t(k)]))
                return false;
    }
    return true;
}

void writeSlotBlocks(LineWriter &writer, const PerSheet<ChartDefinition> &charts,
                     const SectionCounts &counts)
{
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        for (const TitleField &field : TitleFields) {
            for (int t = FirstTitle; t <= LastTitle; ++t) {
                const TitleStyle &style = chart.TitleStyles[std::size_t(t)];
                std::visit(Overloaded{
                               [&](std::optional<QString> TitleStyle::*text) {
                                   writer.writeOptionalText(style.*text);
                               },
                               [&](bool TitleStyle::*mark) { writer.writeBoolean(style.*mark); },
                               [&](QString TitleStyle::*text) { writer.writeText(style.*text); },
                           },
                           field);
            }
        }
        writer.writeWholeNumber(counts.chartTypes[std::size_t(slot)]);
        if (chart.DataRowCount)
            writer.writeWholeNumber(*chart.DataRowCount);
        else
            writer.writeEmptyLine();
        writer.writeWholeNumber(chart.DataColCount);
    }
}

bool readSlotBlocks(LineReader &reader, PerSheet<ChartDefinition> &charts, SectionCounts &)
{
    using EmptyLine = LineReader::EmptyLine;
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        ChartDefinition &chart = charts[std::size_t(slot)];
        for (const TitleField &field : TitleFields) {
            for (int t = FirstTitle; t <= LastTitle; ++t) {
                TitleStyle &style = chart.TitleStyles[std::size_t(t)];
                const bool read = std::visit(
                    Overloaded{
                        [&](std::optional<QString> TitleStyle::*text) {
                            // Every line read is a set text, an empty line an empty one.
                            QString value;
                            if (!reader.readText(value))
                                return false;
                            style.*text = value;
                            return true;
                        },
                        [&](bool TitleStyle::*mark) { return reader.readBoolean(style.*mark); },
                        [&](QString TitleStyle::*text) { return reader.readText(style.*text); },
                    },
                    field);
                if (!read)
                    return false;
            }
        }
        std::int16_t chartType = 0;
        std::int64_t rows = 0;
        std::int64_t cols = 0;
        if (!reader.readInt16(chartType, EmptyLine::ReadsZero) ||
            !reader.readWholeNumber(rows, 0, ChartDefinition::MaxCount,
                                    QCoreApplication::translate("ChartSection", "data row count"),
                                    EmptyLine::ReadsZero) ||
            !reader.readWholeNumber(
                cols, 0, ChartDefinition::MaxCount,
                QCoreApplication::translate("ChartSection", "data column count"),
                EmptyLine::ReadsZero))
            return false;
        chart.ExcelChartType = QString::number(chartType);
        chart.DataRowCount = int(rows);
        chart.DataColCount = std::int16_t(cols);
    }
    return true;
}

void writeValues(LineWriter &writer, const PerSheet<ChartDefinition> &charts, const SectionCounts &)
{
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        const int rows = chart.DataRowCount.value_or(0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= chart.DataColCount; ++c)
                writer.writeWholeNumber(chart.Values[std::size_t(r)][std::size_t(c)]);
    }
}

bool readValues(LineReader &reader, PerSheet<ChartDefinition> &charts, SectionCounts &)
{
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        ChartDefinition &chart = charts[std::size_t(slot)];
        const int rows = chart.DataRowCount.value_or(0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= chart.DataColCount; ++c)
                if (!reader.readInt32(chart.Values[std::size_t(r)][std::size_t(c)]))
                    return false;
    }
    return true;
}

// The blocks of the section in their order; the writer and the reader both
// walk this list.
struct SectionBlock {
    void (*write)(LineWriter &, const PerSheet<ChartDefinition> &, const SectionCounts &);
    bool (*read)(LineReader &, PerSheet<ChartDefinition> &, SectionCounts &);
};
constexpr std::array<SectionBlock, 4> SectionBlocks{{
    {writeCounts, readCounts},         // six counts
    {writeLists, readLists},           // the titles and names, list by list
    {writeSlotBlocks, readSlotBlocks}, // 24 lines per slot
    {writeValues, readValues},         // each slot's values, row by row
}};

} // namespace

bool WriteChartData(LineWriter &writer, const PerSheet<ChartDefinition> &charts, QString *error)
{
    // Check everything first, so a definition that cannot be written leaves
    // no half section behind.
    SectionCounts counts;
    const auto checkLength = [error](int slot, const QString &what, const QString &text) {
        const QString problem = textLengthProblem(what, text.size(), MaxTextLength);
        return problem.isEmpty() || writeProblem(error, slot, problem);
    };
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        const ListRef list = SectionLists[i];
        counts.lists[i] = numericValue(listOf(charts, list)[0]);
        if (!checkCount(error, list.slot, listName(list), counts.lists[i]))
            return false;
        for (std::int64_t k = 1; k <= counts.lists[i]; ++k)
            if (!checkLength(
                    list.slot,
                    (list.series ? QCoreApplication::translate("ChartSection", "series name %1")
                                 : QCoreApplication::translate("ChartSection", "category title %1"))
                        .arg(k),
                    listOf(charts, list)[std::size_t(k)]))
                return false;
    }
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        for (int t = FirstTitle; t <= LastTitle; ++t) {
            const TitleStyle &style = charts[std::size_t(slot)].TitleStyles[std::size_t(t)];
            const QString what =
                QCoreApplication::translate("ChartSection", "text of title %1").arg(t);
            for (const QString &text :
                 {style.Text.value_or(QString()), style.FontName.value_or(QString()),
                  style.FontSize.value_or(QString()), style.Color})
                if (!checkLength(slot, what, text))
                    return false;
        }
    }
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        const std::int64_t chartType = numericValue(chart.ExcelChartType);
        counts.chartTypes[std::size_t(slot)] = chartType;
        if (chartType < std::numeric_limits<std::int16_t>::min() ||
            chartType > std::numeric_limits<std::int16_t>::max())
            return writeProblem(error, slot,
                                QCoreApplication::translate(
                                    "ChartSection", "the chart type %1 does not fit in 16 bits")
                                    .arg(chart.ExcelChartType));
        if (!checkCount(error, slot, QCoreApplication::translate("ChartSection", "data row count"),
                        chart.DataRowCount.value_or(0)) ||
            !checkCount(error, slot,
                        QCoreApplication::translate("ChartSection", "data column count"),
                        chart.DataColCount))
            return false;
    }
    for (const SectionBlock &block : SectionBlocks)
        block.write(writer, charts, counts);
    return true;
}

bool ReadChartData(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    SectionCounts counts;
    for (const SectionBlock &block : SectionBlocks)
        if (!block.read(reader, charts, counts))
            return false;
    return true;
}
