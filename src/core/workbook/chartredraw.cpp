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

ChartKindFlags kindOf(const QString &excelChartType)
{
    ChartKindFlags kind;
    if (excelChartType == u"51")
        kind.BarChart = true;
    else if (excelChartType == u"4")
        kind.LineChart = true;
    else
        kind.CircleLineChart = true;
    return kind;
}

// The names of a list whose entry 0 holds their count.
QStringList namesOf(const std::array<QString, 27> &list, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << list[std::size_t(i)];
    return names;
}

int countOf(const QString &text)
{
    const std::optional<double> count = wholeNumber(text);
    return count ? std::clamp(int(*count), 0, ChartDefinition::MaxCount) : 0;
}

void writeTitleStyle(GridData &grid, const StyleLayout &layout, int row, const TitleStyle &style)
{
    const QString mark = QStringLiteral("X");
    grid.cell(row, layout.boldCol).text = style.Bold ? mark : QString();
    grid.cell(row, layout.underlineCol).text = style.Underline ? mark : QString();
    grid.cell(row, layout.italicCol).text = style.Italic ? mark : QString();
    if (style.FontName && !style.FontName->isEmpty())
        grid.cell(row, layout.fontNameCol).text = *style.FontName;
    if (style.FontSize && !style.FontSize->isEmpty())
        grid.cell(row, layout.fontSizeCol).text = *style.FontSize;
    if (const std::optional<double> color = wholeNumber(style.Color))
        grid.cell(row, layout.colorCol).backColor = std::int32_t(*color);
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
    inputs.dataGrid = GridData(series + 1, categories + 1);
    for (int r = 1; r <= series; ++r)
        for (int c = 1; c <= categories; ++c)
            inputs.dataGrid.cell(r, c).text =
                QString::number(definition.Values[std::size_t(r)][std::size_t(c)]);
    inputs.seriesNames = namesOf(definition.SeriesNames, countOf(definition.SeriesNames[0]));
    inputs.categoryNames =
        namesOf(definition.CategoryTitles, countOf(definition.CategoryTitles[0]));

    const StyleLayout &layout = *inputs.layout;
    inputs.styleGrid = GridData(StyleRows::BeforeSeries + series, layout.columnCount);
    setUpStyleGrid(inputs.styleGrid, layout);
    applyStyleDefaults(inputs.styleGrid, layout, QImage());
    std::array<QString, 3> titles;
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row) {
        const TitleStyle &style = definition.TitleStyles[std::size_t(row)];
        titles[std::size_t(row - 1)] = style.Text.value_or(QString());
    }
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
