/*
 * Answers questions about the workbook model without changing it: stored cells and sizes with
 * their defaults, sheets by name, and the contents of a chart. Chart data is worked out from the
 * source cells on each call, so it follows later edits to them.
 */
#include "spreadsheetmodel.h"

#include <cmath>

// Null for a cell that was never written; unlike cell(), it adds no entry.
const SheetCell *Worksheet::findCell(int row, int column) const
{
    const auto it = cells.find(cellKey(row, column));
    return it == cells.end() ? nullptr : &it->second;
}

double Worksheet::rowHeight(int row) const
{
    const auto it = rowHeights.find(row);
    return it == rowHeights.end() ? DefaultRowHeight : it->second;
}

double Worksheet::columnWidth(int column) const
{
    const auto it = columnWidths.find(column);
    return it == columnWidths.end() ? DefaultColumnWidth : it->second;
}

// A width of 8.43 gives trunc(59.51) + 5 = 64 pixels, or 48 points. Below 1 the padding shrinks
// with the width, so 0 gives 0, and both formulas reach 12 pixels at a width of 1.
double columnWidthPoints(double characters)
{
    const double pixels =
        characters >= 1 ? std::trunc(characters * 7 + 0.5) + 5 : std::trunc(characters * 12 + 0.5);
    return pixels * 0.75;
}

std::shared_ptr<Worksheet> EngineWorkbook::findSheet(const QString &name) const
{
    for (const auto &sheet : sheets) {
        if (sheet->name.compare(name, Qt::CaseInsensitive) == 0)
            return sheet;
    }
    return nullptr;
}

QString displayText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Double:
        // Fifteen digits hide binary rounding, so 0.1 + 0.2 shows as 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.isValid() ? value.toString() : QString();
    }
}

namespace {

// Empty, text and boolean cells count as 0, so a series keeps one value per category.
double numberIn(const Worksheet &sheet, int row, int column)
{
    const SheetCell *cell = sheet.findCell(row, column);
    if (!cell || cell->value.typeId() != QMetaType::Double)
        return 0;
    return cell->value.toDouble();
}

QString textIn(const Worksheet &sheet, int row, int column)
{
    const SheetCell *cell = sheet.findCell(row, column);
    return cell ? displayText(cell->value) : QString();
}

} // namespace

ChartData chartData(const Chart &chart)
{
    ChartData data;
    const auto sheet = chart.source.lock();
    // The chart does not own its source sheet; once that is gone, the data is empty.
    if (!sheet)
        return data;
    const CellBlock &b = chart.block;
    // With a single row or column, headers would use up all the cells and leave no values.
    const bool headers =
        b.rowCount() > 1 && b.columnCount() > 1 && textIn(*sheet, b.top, b.left).isEmpty();
    // Along: the direction of one series' values; across: one series after another.
    const int acrossFirst = (chart.plotByRows ? b.top : b.left) + (headers ? 1 : 0);
    const int acrossLast = chart.plotByRows ? b.bottom : b.right;
    const int alongFirst = (chart.plotByRows ? b.left : b.top) + (headers ? 1 : 0);
    const int alongLast = chart.plotByRows ? b.right : b.bottom;
    // Turns a position into row and column for either direction. For A1:D3 with headers, by rows
    // across runs 2 to 3 and along 2 to 4, giving two series of three values; by columns it is
    // three series of two.
    const auto at = [&](int across, int along) {
        return chart.plotByRows ? std::pair{across, along} : std::pair{along, across};
    };
    if (headers) {
        const auto [r1, c1] = at(acrossFirst - 1, alongFirst);
        const auto [r2, c2] = at(acrossFirst - 1, alongLast);
        data.categoryCells = CellBlock{r1, c1, r2, c2};
    }
    for (int along = alongFirst; along <= alongLast; ++along) {
        const auto [r, c] = at(acrossFirst - 1, along);
        // Without headers the cell before the first series lies outside the block, so it is not
        // read and categories are numbered from 1.
        data.categories << (headers ? textIn(*sheet, r, c)
                                    : QString::number(along - alongFirst + 1));
    }
    for (int across = acrossFirst; across <= acrossLast; ++across) {
        ChartSeries series;
        const std::size_t index = std::size_t(across - acrossFirst);
        if (headers)
            series.nameCell = at(across, alongFirst - 1);
        // A name given through the series wins, even an empty one; then comes the block's name
        // cell, then Series1, Series2 and so on. The list may be shorter than the number of
        // series, hence the index test.
        if (index < chart.seriesNames.size() && chart.seriesNames[index]) {
            series.name = *chart.seriesNames[index];
        } else {
            if (series.nameCell)
                series.name = textIn(*sheet, series.nameCell->first, series.nameCell->second);
            if (series.name.isEmpty())
                series.name = QStringLiteral("Series%1").arg(index + 1);
        }
        const auto [r1, c1] = at(across, alongFirst);
        const auto [r2, c2] = at(across, alongLast);
        series.valueCells = CellBlock{r1, c1, r2, c2};
        for (int along = alongFirst; along <= alongLast; ++along) {
            const auto [r, c] = at(across, along);
            series.values.push_back(numberIn(*sheet, r, c));
        }
        data.series.push_back(std::move(series));
    }
    return data;
}
