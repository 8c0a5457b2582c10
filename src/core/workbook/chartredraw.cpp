/*
 * Rebuilds the inputs of a chart drawing from a stored definition and passes them to drawChart.
 * The style grid is filled in layers: columns, defaults, texts, then the definition's title styles
 * and the series colours. Each layer may overwrite the one before, so their order matters. The
 * definition's arrays are used from index 1, whereas the lists made from them start at 0. All
 * counts are clamped before they size a grid or index an array.
 */
#include "chartredraw.h"

#include "core/chart/chartdefinition.h"
#include "core/chart/chartdrawinputs.h"
#include "core/chart/chartrenderer.h"
#include "core/common/colors.h"
#include "core/common/numbertext.h"
#include "core/engine/seriescolors.h"
#include "core/wizard/stylegrid.h"

#include <QImage>
#include <algorithm>

namespace {

ChartKindFlags kindOf(std::optional<ChartType> excelChartType)
{
    ChartKindFlags kind;
    if (excelChartType == ChartType::Bar)
        kind.BarChart = true;
    else if (excelChartType == ChartType::Line)
        kind.LineChart = true;
    else
        kind.CircleLineChart = true;
    return kind;
}

// The names of a list, used from index 1.
QStringList namesOf(const std::array<QString, 27> &list, int count)
{
    QStringList names;
    // Entry 1 of the array becomes position 0 of the result; a negative count gives an empty list.
    for (int i = 1; i <= std::clamp(count, 0, ChartDefinition::MaxCount); ++i)
        names << list[std::size_t(i)];
    return names;
}

void writeTitleStyle(GridData &grid, const StyleLayout &layout, int row, const TitleStyle &style)
{
    const QString mark = QStringLiteral("X");
    // The marks are written either way, so an unset style also clears the cell.
    grid.cell(row, layout.boldCol).text = style.Bold ? mark : QString();
    grid.cell(row, layout.underlineCol).text = style.Underline ? mark : QString();
    grid.cell(row, layout.italicCol).text = style.Italic ? mark : QString();
    // Font name, size and colour are written only when the definition has them; otherwise the
    // defaults already in the row stay.
    if (style.FontName && !style.FontName->isEmpty())
        grid.cell(row, layout.fontNameCol).text = *style.FontName;
    // The style grid holds sizes as texts, as the wizard's size boxes write them.
    if (style.FontSize && style.FontSize->number())
        grid.cell(row, layout.fontSizeCol).text = decimalText(*style.FontSize->number());
    if (const std::optional<std::int32_t> color = style.Color.number())
        grid.cell(row, layout.colorCol).backColor = *color;
}

} // namespace

void redrawChart(const ChartDefinition &definition, Surface &target)
{
    const int series =
        std::clamp(definition.DataRowCount.value_or(0), 0, ChartDefinition::MaxCount);
    const int categories = std::clamp(int(definition.DataColCount), 0, ChartDefinition::MaxCount);

    ChartDrawInputs inputs;
    inputs.target = &target;
    inputs.kind = kindOf(definition.ExcelChartType);
    inputs.layout = &StyleLayout::forKind(inputs.kind);
    // One extra row and column, because values are placed from row 1 and column 1. Three series
    // with four categories need a 4 by 5 grid.
    inputs.dataGrid = GridData(series + 1, categories + 1);
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c)
            inputs.dataGrid.cell(r, c).text =
                QString::number(definition.Values[std::size_t(r)][std::size_t(c)]);
    inputs.seriesNames = namesOf(definition.SeriesNames, definition.SeriesNameCount);
    inputs.categoryNames = namesOf(definition.CategoryTitles, definition.CategoryTitleCount);

    const StyleLayout &layout = *inputs.layout;
    inputs.styleGrid = GridData(StyleRows::BeforeSeries + series, layout.columnCount);
    setUpStyleGrid(inputs.styleGrid, layout);
    // The null picture leaves the series rows without a sample picture.
    applyStyleDefaults(inputs.styleGrid, layout, QImage());
    std::array<QString, 3> titles;
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row) {
        const TitleStyle &style = definition.TitleStyles[std::size_t(row)];
        // Titles are stored by row number from 1, but writeStyleGridTexts expects them from 0. A
        // missing title becomes an empty text.
        titles[std::size_t(row - 1)] = style.Text.value_or(QString());
    }
    // Names beyond the rows made for the series are dropped there, so the name count may differ
    // from the data row count.
    writeStyleGridTexts(inputs.styleGrid, titles, inputs.seriesNames);
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row)
        writeTitleStyle(inputs.styleGrid, layout, row, definition.TitleStyles[std::size_t(row)]);
    // Each series in the colour the printed chart and the exported one give it.
    for (int k = 0; k < series; ++k) {
        const QColor color = seriesColor(k);
        inputs.styleGrid.cell(StyleRows::FirstSeries + k, layout.colorCol).backColor =
            bgr(color.red(), color.green(), color.blue());
    }
    resetSeriesFillStyles(inputs.seriesFillStyles, series);
    inputs.seriesLineWidths.fill(1);
    drawChart(inputs);
}
