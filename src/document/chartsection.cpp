/*
 * Writes and reads the chart section of a document, covering the chart definitions of slots 1 to
 * 3. The section holds six list counts, the entries of the six lists, then for each slot its title
 * styles, chart type and data counts, and last the values of all slots. WriteChartData and
 * ReadChartData walk this order separately, sharing only SectionLists, so a change to one needs
 * the same change in the other. Entry 0 of each list holds the list's length as text, and the real
 * entries start at 1.
 */
#include "chartsection.h"

#include "common/numbertext.h"
#include "common/rounding.h"
#include "linereader.h"
#include "linewriter.h"

#include <limits>

namespace {

constexpr int FirstSlot = 1;
constexpr int LastSlot = 3;

// The six lists in the order of the section: category titles of slots 1..3,
// then series names of slots 1..3.
struct ListRef {
    int slot;
    bool series;
};
// This order is part of the file format: index 4, for example, is the series names of slot 2, both
// among the counts and among the lists.
constexpr std::array<ListRef, 6> SectionLists{
    {{1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}}};

// A template so that the writer gets a const list and the reader one it can fill. It returns a
// reference into charts, not a copy.
template <typename Charts> auto &listOf(Charts &charts, ListRef list)
{
    return list.series ? charts[std::size_t(list.slot)].SeriesNames
                       : charts[std::size_t(list.slot)].CategoryTitles;
}

QString listName(ListRef list)
{
    return list.series ? QStringLiteral("series name count")
                       : QStringLiteral("category title count");
}

// The numeric value of a text: the number it starts with, rounded; 0 for a
// text that starts with none.
std::int64_t numericValue(const QString &text)
{
    // A number that does not fit in 32 bits becomes the largest 32-bit value, which then fails the
    // 16-bit check of the chart type instead of wrapping round to a valid one.
    return toInt32(leadingNumber(text)).value_or(std::numeric_limits<std::int32_t>::max());
}

// Returns false in every case, so a caller can report and fail in one statement; error may be
// null.
bool writeProblem(QString *error, int slot, const QString &problem)
{
    if (error)
        *error = QStringLiteral("Chart %1: %2").arg(slot).arg(problem);
    return false;
}

// Both ends of the range are allowed. A row count of -1 in slot 2 reports "Chart 2: the data row
// count -1 is out of range 0.." followed by MaxCount.
bool checkCount(QString *error, int slot, const QString &what, std::int64_t count)
{
    if (count >= 0 && count <= ChartDefinition::MaxCount)
        return true;
    return writeProblem(error, slot,
                        QStringLiteral("the %1 %2 is out of range 0..%3")
                            .arg(what)
                            .arg(count)
                            .arg(ChartDefinition::MaxCount));
}

} // namespace

bool WriteChartData(LineWriter &writer, const PerSheet<ChartDefinition> &charts, QString *error)
{
    // Check everything first, so a definition that cannot be written leaves
    // no half section behind.
    std::array<std::int64_t, 6> counts{};
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        // The counts are kept for the writing below, so the number written and the number of
        // entries that follow it come from the same value.
        counts[i] = numericValue(listOf(charts, SectionLists[i])[0]);
        if (!checkCount(error, SectionLists[i].slot, listName(SectionLists[i]), counts[i]))
            return false;
    }
    // Indexed by slot like charts, so entry 0 stays unused.
    std::array<std::int64_t, 4> chartTypes{};
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        chartTypes[std::size_t(slot)] = numericValue(chart.ExcelChartType);
        // The reader takes the type back with readInt16, so a wider value could not be read again.
        // The comparison is made in 64 bits, before anything is narrowed.
        if (chartTypes[std::size_t(slot)] < std::numeric_limits<std::int16_t>::min() ||
            chartTypes[std::size_t(slot)] > std::numeric_limits<std::int16_t>::max())
            return writeProblem(error, slot,
                                QStringLiteral("the chart type %1 does not fit in 16 bits")
                                    .arg(chart.ExcelChartType));
        if (!checkCount(error, slot, QStringLiteral("data row count"),
                        chart.DataRowCount.value_or(0)) ||
            !checkCount(error, slot, QStringLiteral("data column count"), chart.DataColCount))
            return false;
    }

    // All six counts come before the first list, since the reader needs them to know where each
    // list ends.
    for (std::int64_t count : counts)
        writer.writeWholeNumber(count);
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        const auto &list = listOf(charts, SectionLists[i]);
        for (std::int64_t k = 1; k <= counts[i]; ++k)
            writer.writeText(list[std::size_t(k)]);
    }
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        const auto &styles = chart.TitleStyles;
        // The styles are stored property by property, not title by title: the texts of titles 1, 2
        // and 3, then their three bold flags, and so on.
        for (int t = 1; t <= 3; ++t)
            writer.writeOptionalText(styles[std::size_t(t)].Text);
        for (int t = 1; t <= 3; ++t)
            writer.writeBoolean(styles[std::size_t(t)].Bold);
        for (int t = 1; t <= 3; ++t)
            writer.writeBoolean(styles[std::size_t(t)].Italic);
        for (int t = 1; t <= 3; ++t)
            writer.writeBoolean(styles[std::size_t(t)].Underline);
        for (int t = 1; t <= 3; ++t)
            writer.writeOptionalText(styles[std::size_t(t)].FontName);
        for (int t = 1; t <= 3; ++t)
            writer.writeOptionalText(styles[std::size_t(t)].FontSize);
        for (int t = 1; t <= 3; ++t)
            writer.writeText(styles[std::size_t(t)].Color);
        writer.writeWholeNumber(chartTypes[std::size_t(slot)]);
        // A missing row count is written as an empty line. ReadChartData reads that as zero, so it
        // comes back as a count of 0 and not as missing.
        if (chart.DataRowCount)
            writer.writeWholeNumber(*chart.DataRowCount);
        else
            writer.writeEmptyLine();
        writer.writeWholeNumber(chart.DataColCount);
    }
    // The values follow only after the styles and counts of all three slots. They go row by row: 2
    // rows and 3 columns give six numbers, (1,1), (1,2), (1,3), then (2,1) to (2,3).
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        const int rows = chart.DataRowCount.value_or(0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= chart.DataColCount; ++c)
                writer.writeWholeNumber(chart.Values[std::size_t(r)][std::size_t(c)]);
    }
    return true;
}

// Fills charts as it reads and stops at the first entry that fails, so after false the definitions
// may be partly replaced. List entries beyond the counts read keep what they held.
bool ReadChartData(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    using EmptyLine = LineReader::EmptyLine;
    std::array<std::int64_t, 6> counts{};
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        // The range check also protects the loops below, which use the count as an index into the
        // list.
        if (!reader.readWholeNumber(counts[i], 0, ChartDefinition::MaxCount,
                                    listName(SectionLists[i])))
            return false;
        // The count goes back into entry 0 as text, where WriteChartData looks for it.
        listOf(charts, SectionLists[i])[0] = QString::number(counts[i]);
    }
    for (std::size_t i = 0; i < SectionLists.size(); ++i) {
        auto &list = listOf(charts, SectionLists[i]);
        for (std::int64_t k = 1; k <= counts[i]; ++k)
            if (!reader.readText(list[std::size_t(k)]))
                return false;
    }
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        ChartDefinition &chart = charts[std::size_t(slot)];
        auto &styles = chart.TitleStyles;
        // Reads through a local value, so a failed read leaves the optional as it was; a
        // successful one sets it, even to an empty text.
        auto readSetText = [&reader](std::optional<QString> &text) {
            QString value;
            if (!reader.readText(value))
                return false;
            text = value;
            return true;
        };
        for (int t = 1; t <= 3; ++t)
            if (!readSetText(styles[std::size_t(t)].Text))
                return false;
        for (int t = 1; t <= 3; ++t)
            if (!reader.readBoolean(styles[std::size_t(t)].Bold))
                return false;
        for (int t = 1; t <= 3; ++t)
            if (!reader.readBoolean(styles[std::size_t(t)].Italic))
                return false;
        for (int t = 1; t <= 3; ++t)
            if (!reader.readBoolean(styles[std::size_t(t)].Underline))
                return false;
        for (int t = 1; t <= 3; ++t)
            if (!readSetText(styles[std::size_t(t)].FontName))
                return false;
        for (int t = 1; t <= 3; ++t)
            if (!readSetText(styles[std::size_t(t)].FontSize))
                return false;
        for (int t = 1; t <= 3; ++t)
            if (!reader.readText(styles[std::size_t(t)].Color))
                return false;
        // The three numbers are read into locals, so the slot's type and counts change only when
        // all of them are valid. The || chain stops at the first failure and keeps the order of
        // the section.
        std::int16_t chartType = 0;
        std::int64_t rows = 0;
        std::int64_t cols = 0;
        if (!reader.readInt16(chartType, EmptyLine::ReadsZero) ||
            !reader.readWholeNumber(rows, 0, ChartDefinition::MaxCount, u"data row count",
                                    EmptyLine::ReadsZero) ||
            !reader.readWholeNumber(cols, 0, ChartDefinition::MaxCount, u"data column count",
                                    EmptyLine::ReadsZero))
            return false;
        chart.ExcelChartType = QString::number(chartType);
        chart.DataRowCount = int(rows);
        chart.DataColCount = std::int16_t(cols);
    }
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        ChartDefinition &chart = charts[std::size_t(slot)];
        // These bounds were set from the checked counts above and must match the writer's loops,
        // or every later number would land in the wrong cell.
        const int rows = chart.DataRowCount.value_or(0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= chart.DataColCount; ++c)
                if (!reader.readInt32(chart.Values[std::size_t(r)][std::size_t(c)]))
                    return false;
    }
    return true;
}
