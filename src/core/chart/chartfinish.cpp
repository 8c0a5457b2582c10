/*
 * Turns the wizard's grids into a chart definition to keep, or into one message saying why there
 * is none. finishChart checks the counts first, then reads the data cells row by row through
 * readCell, and then puts title styles, counts, type and names into a copy of the previous
 * definition. Titles and fonts come through ChartReader, so the drawing and the kept definition
 * read them the same way. Data values do not: the reader makes some number of any text, while
 * readCell refuses what is not one.
 */
#include "chartfinish.h"

#include "chartreader.h"
#include "core/common/cellname.h"
#include "core/common/localenumber.h"
#include "core/common/numbertext.h"
#include "core/common/printabletext.h"
#include "core/common/rounding.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace {

QString refusal(const QString &reason)
{
    return QCoreApplication::translate("ChartFinish", "The chart was not finished: %1").arg(reason);
}

// The whole number of one data cell, or the message refusing it.
std::optional<std::int32_t> readCell(const QString &text, const QString &cellName, QString &error)
{
    // A cell of blanks is caught before any parsing, so that its message can call it empty instead
    // of quoting the blanks.
    if (text.trimmed().isEmpty()) {
        error = refusal(QCoreApplication::translate(
                            "ChartFinish", "cell %1 is empty. Every cell of the chart's data must "
                                           "hold a whole number.")
                            .arg(cellName));
        return std::nullopt;
    }
    // Amounts and percentages written by the number formats count as the
    // numbers they show.
    std::optional<double> number = wholeNumberOrInfinity(text);
    // The locale comes in only here, for text that the first reading gave no number for.
    if (!number)
        number = shownNumber(text, QLocale());
    if (!number) {
        error = refusal(QCoreApplication::translate(
                            "ChartFinish", "cell %1 holds \"%2\", which is not a whole number.")
                            .arg(cellName, printableText(text)));
        return std::nullopt;
    }
    // A number that was read but does not fit, such as 3000000000, gets the range message below.
    // The result is then empty too, so the caller needs to test just the returned optional.
    const std::optional<std::int32_t> whole = toInt32(*number);
    if (!whole)
        error = refusal(
            QCoreApplication::translate(
                "ChartFinish", "cell %1 holds \"%2\", which is outside -2147483648 to 2147483647.")
                .arg(cellName, printableText(text)));
    return whole;
}

// Circle and square line charts both become LineWithMarkers, and so does a kind with no flag set,
// because nothing is tested after LineChart. The marker shape is not part of the result.
ChartType chartType(const ChartKindFlags &kind)
{
    if (kind.BarChart)
        return ChartType::Bar;
    if (kind.LineChart)
        return ChartType::Line;
    return ChartType::LineWithMarkers;
}

// Names fill entries 1 to count; entry 0 and the entries after count stay as they were. The array
// has room for 26 names from entry 1 on, so the list must be checked before the call, as
// finishChart does.
void storeNames(int &count, std::array<QString, 27> &target, const QStringList &names)
{
    count = int(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        target[std::size_t(i + 1)] = names[i];
}

} // namespace

FinishedChart finishChart(const ChartDrawInputs &inputs, SheetOrigin origin,
                          const ChartDefinition &previous)
{
    const ChartReader chart(inputs, StyleLayout::forKind(inputs.kind));
    const int series = chart.seriesCount();
    const int categories = chart.categoryCount();
    constexpr int Limit = ChartDefinition::MaxCount;
    // The name lists can be longer than the grid has rows or columns, so all four sizes are
    // checked before they are used to index the fixed arrays below.
    if (series > Limit || categories > Limit || inputs.seriesNames.size() > Limit ||
        inputs.categoryNames.size() > Limit)
        return {std::nullopt, refusal(QCoreApplication::translate(
                                          "ChartFinish", "a chart holds at most %1 series and %1 "
                                                         "categories.")
                                          .arg(Limit))};

    ChartDefinition definition = previous;
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c) {
            QString error;
            // Data cell (1, 1) lies at the origin itself, hence the minus 1: with the origin at
            // row 3, column 2, data cell (2, 3) is named as row 4, column 4.
            const std::optional<std::int32_t> value =
                readCell(inputs.dataGrid.cell(r, c).text,
                         cellName(origin.row + r - 1, origin.col + c - 1), error);
            if (!value)
                return {std::nullopt, error};
            definition.Values[std::size_t(r)][std::size_t(c)] = *value;
        }

    // The title rows follow one another in the style grid, and the row number is also the index
    // into TitleStyles.
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row) {
        TitleStyle &title = definition.TitleStyles[std::size_t(row)];
        title.Bold = chart.bold(row);
        title.Underline = chart.underline(row);
        title.Italic = chart.italic(row);
        title.Text = chart.text(row);
        // A size cell means what the drawing made of it: none when empty,
        // else the number its text starts with.
        title.FontSize = StoredNumber<double>(row == StyleRows::YAxisTitle ? chart.yTitlePoints()
                                                                           : chart.fontSize(row));
        title.FontName = chart.fontName(row);
        title.Color = chart.color(row);
    }
    definition.DataRowCount = series;
    definition.DataColCount = std::int16_t(categories);
    definition.ExcelChartType = chartType(inputs.kind);
    // The name counts come from the lists and not from the grid, so they may differ from the two
    // data counts set above.
    storeNames(definition.CategoryTitleCount, definition.CategoryTitles, inputs.categoryNames);
    storeNames(definition.SeriesNameCount, definition.SeriesNames, inputs.seriesNames);
    return {definition, {}};
}
