/*
 * Turns a chart's inputs into a finished definition, or into a message saying why it was refused.
 * The counts are checked first, then each data cell is read as a 32-bit whole number, and the
 * first bad cell ends the work. Only after that is the chart drawn, when there is a target, and
 * the definition filled from the styles, values and names. A refused chart therefore leaves the
 * target as it was.
 */
#include "chartfinish.h"

#include "chartdrawing.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "stylelayout.h"

#include <array>

namespace {

using Values = std::array<std::array<std::int32_t, 27>, 27>;

QString refusal(const QString &reason)
{
    return QStringLiteral("The chart was not finished: %1").arg(reason);
}

// The whole number of one data cell, or the message refusing it.
std::optional<std::int32_t> readCell(const QString &text, const QString &cellName, QString &error)
{
    if (text.trimmed().isEmpty()) {
        error = refusal(QStringLiteral("cell %1 is empty. Every cell of the chart's data must "
                                       "hold a whole number.")
                            .arg(cellName));
        return std::nullopt;
    }
    const std::optional<double> number = wholeNumberOrInfinity(text);
    if (!number) {
        error = refusal(QStringLiteral("cell %1 holds \"%2\", which is not a whole number.")
                            .arg(cellName, text));
        return std::nullopt;
    }
    // A number that does not fit 32 bits gives an empty result here; the message is set and the
    // empty value returned below.
    const std::optional<std::int32_t> whole = toInt32(*number);
    if (!whole)
        error = refusal(
            QStringLiteral("cell %1 holds \"%2\", which is outside -2147483648 to 2147483647.")
                .arg(cellName, text));
    return whole;
}

QString chartType(ChartKind kind)
{
    if (kind == ChartKind::Bar)
        return QStringLiteral("51");
    if (kind == ChartKind::Line)
        return QStringLiteral("4");
    // Each kind other than Bar and Line ends up here.
    return QStringLiteral("65");
}

// Entry 0 holds the count as text and the names follow from entry 1. Entries past the new count
// keep their earlier content, so the count decides what is valid. The array has 27 entries, so the
// caller must have limited the list beforehand.
void storeNames(std::array<QString, 27> &target, const QStringList &names)
{
    target[0] = QString::number(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        target[std::size_t(i + 1)] = names[i];
}

} // namespace

QString sheetCellName(int row, int col)
{
    QString letters;
    // Column letters have no zero digit, hence the n - 1. Column 28 gives 27 % 26 = 1, a B, then n
    // = 27 / 26 = 1 gives an A in front: "AB". Column 26 stops after "Z".
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

FinishedChart finishChart(const ChartInputs &inputs, SheetOrigin origin,
                          const ChartDefinition &previous, Surface *target)
{
    const int series = inputs.seriesCount();
    const int categories = inputs.categoryCount();
    constexpr int Limit = ChartDefinition::MaxCount;
    // The name lists are checked apart from the counts because storeNames goes by their own
    // lengths. This has to come before the loops, which index fixed arrays.
    if (series > Limit || categories > Limit || inputs.seriesNames.size() > Limit ||
        inputs.categoryNames.size() > Limit)
        return {std::nullopt, refusal(QStringLiteral("a chart holds at most %1 series and %1 "
                                                     "categories.")
                                          .arg(Limit))};

    // Values are gathered here first, so that a bad cell is found before anything is drawn.
    Values values{};
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c) {
            QString error;
            const std::optional<std::int32_t> value =
                readCell(inputs.data.cell(r, c).text,
                         sheetCellName(origin.row + r - 1, origin.col + c - 1), error);
            if (!value)
                return {std::nullopt, error};
            values[std::size_t(r)][std::size_t(c)] = *value;
        }

    if (target)
        drawChart(inputs, *target);

    // Read after the drawing, which may have given the Y title its default size.
    ChartDefinition definition = previous;
    // Every kind but Bar takes the line layout.
    const StyleLayout &layout = inputs.kind == ChartKind::Bar ? BarStyleLayout : LineStyleLayout;
    for (int row = StyleRow::ChartTitle; row <= StyleRow::YAxisTitle; ++row) {
        TitleStyle &title = definition.TitleStyles[std::size_t(row)];
        title.Bold = layout.bold(inputs.style, row);
        title.Underline = layout.underline(inputs.style, row);
        title.Italic = layout.italic(inputs.style, row);
        title.Text = StyleLayout::text(inputs.style, row);
        title.FontSize = layout.fontSize(inputs.style, row);
        title.FontName = layout.fontName(inputs.style, row);
        title.Color = QString::number(layout.color(inputs.style, row));
    }
    definition.DataRowCount = series;
    definition.DataColCount = std::int16_t(categories);
    definition.ExcelChartType = chartType(inputs.kind);
    // Just the cells inside the new counts are overwritten; those outside keep the previous
    // definition's values.
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c)
            definition.Values[std::size_t(r)][std::size_t(c)] =
                values[std::size_t(r)][std::size_t(c)];
    storeNames(definition.CategoryTitles, inputs.categoryNames);
    storeNames(definition.SeriesNames, inputs.seriesNames);
    return {definition, {}};
}
