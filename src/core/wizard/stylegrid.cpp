/*
 * Fills a chart's style grid step by step and reads choices back from it. setUpStyleGrid gives the
 * grid its columns, so it has to run before applyStyleDefaults, which addresses cells by the
 * layout's column numbers. Titles and series are found by fixed row numbers, with series running
 * from FirstSeries to the end of the grid. The row count is the caller's choice and is kept as it
 * is.
 */
#include "stylegrid.h"

#include "core/common/colors.h"
#include "core/sheet/griddata.h"
#include "picturelist.h"

#include <algorithm>

namespace {

constexpr std::int32_t Gray = 0x00C0C0C0;
const QString DefaultFontName = QStringLiteral("Arial");
const QString DefaultFontSize = QStringLiteral("8");
const QString NoPattern = QStringLiteral("2");

void setCenteredText(GridCell &cell, const QString &text)
{
    cell.alignment = AlignCenterBottom;
    cell.text = text;
}

} // namespace

void setUpStyleGrid(GridData &grid, const StyleLayout &layout)
{
    grid.resize(grid.rows(), layout.columnCount);
    for (const auto &[col, twips] : layout.colWidths)
        grid.setColWidth(col, twips);
    for (int col = 1; col < layout.columnCount; ++col) {
        GridCell &cell = grid.cell(0, col);
        // value() gives an empty text for a column without a header, so a short list is no error.
        cell.text = layout.headers.value(col);
        cell.alignment = AlignCenterCenter;
    }
}

void applyStyleDefaults(GridData &grid, const StyleLayout &layout, const QImage &seriesPicture)
{
    const int colorCol = layout.colorCol;
    grid.cell(StyleRows::Background, colorCol).backColor = White;
    grid.cell(StyleRows::BorderAndGridLines, colorCol).backColor = Black;
    grid.cell(StyleRows::InsideBackground, colorCol).backColor = Gray;
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row) {
        grid.cell(row, colorCol).backColor = Black;
        setCenteredText(grid.cell(row, layout.fontSizeCol), DefaultFontSize);
        setCenteredText(grid.cell(row, layout.fontNameCol), DefaultFontName);
    }
    // With a null picture the cells keep the picture they have.
    if (!seriesPicture.isNull())
        for (int row = StyleRows::FirstSeries; row < grid.rows(); ++row)
            grid.cell(row, layout.pictureCol).picture = seriesPicture;
}

int writeStyleGridTexts(GridData &grid, const std::array<QString, 3> &titles,
                        const QStringList &seriesNames)
{
    const QStringList labels = styleRowLabels();
    // The title loop runs after the label loop and sets this back: in a full grid without series
    // names the labels end at row 6, yet the result is 3.
    int last = 0;
    for (int row = 1; row < StyleRows::FirstSeries && row < grid.rows(); ++row) {
        grid.cell(row, 0).text = labels[row - 1];
        last = row;
    }
    for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle && row < grid.rows(); ++row) {
        grid.cell(row, 1).text = titles[std::size_t(row - 1)];
        last = row;
    }
    for (int i = 0; i < seriesNames.size(); ++i) {
        const int row = StyleRows::FirstSeries + i;
        if (row >= grid.rows())
            break;
        grid.cell(row, 1).text = seriesNames[i];
        last = row;
    }
    return last;
}

std::vector<int> seriesPictureNumbers(const GridData &grid, int col, const PictureList &list)
{
    std::vector<int> numbers;
    // A column outside the grid still yields a 0 for each row, so entry i keeps belonging to row
    // FirstSeries + i.
    for (int row = StyleRows::FirstSeries; row < grid.rows(); ++row)
        numbers.push_back(grid.contains(row, col) ? list.indexOf(grid.cell(row, col).picture) : 0);
    return numbers;
}

void resetSeriesFillStyles(SeriesFillStyleTable &table, int seriesCount)
{
    // A negative count becomes 0 and fills nothing; entries past the count keep their values.
    const int count = std::clamp(seriesCount, 0, int(table.size()));
    std::fill_n(table.begin(), count, NoPattern);
}

StyleBoxEnabling styleBoxEnabling(int row)
{
    return {row >= StyleRows::ChartTitle && row <= StyleRows::LastTitle,
            row >= StyleRows::FirstSeries};
}

int entryFromPositionOne(const QStringList &entries, const QString &text)
{
    // Of equal entries the first one wins.
    for (int i = 1; i < entries.size(); ++i)
        if (entries[i] == text)
            return i;
    return -1;
}
