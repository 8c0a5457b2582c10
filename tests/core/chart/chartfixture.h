/*
 * Builds chart inputs in memory, so that tests can draw and finish a chart without the wizard. The
 * constructor fills both grids with plain defaults and points the inputs at the fixture's own
 * surface, whose drawing the recorder logs; tests then change single cells through the setters.
 * Data cells and series numbers count from 1, leaving row 0 and column 0 of the data grid
 * untouched, while the name and fill style lists count from 0.
 */
#pragma once

#include "core/chart/chartdrawinputs.h"
#include "core/chart/drawrecorder.h"
#include "core/chart/stylelayout.h"
#include "core/chart/surface.h"
#include "core/sheet/griddata.h"

#include <QList>
#include <QStringList>
#include <memory>

// The flags are given by position, so a change of field order in ChartKindFlags would silently
// change what these constants mean.
inline constexpr ChartKindFlags BarKind{true, false, false, false};
inline constexpr ChartKindFlags LineKind{false, true, false, false};
inline constexpr ChartKindFlags CircleLineKind{false, false, true, false};
inline constexpr ChartKindFlags SquareLineKind{false, false, false, true};

// A chart as the wizard hands it to the drawing: a data grid of the given
// rows of cell texts, a style grid in the layout of the kind with the titles,
// series names and colours the tests set, and a recording 11640 x 7735 picture.
class ChartFixture {
public:
    // Red sits in the lowest byte and blue in the third, so 0x000000FF is red, unlike the usual
    // RRGGBB order.
    static constexpr std::int32_t White = 0x00FFFFFF;
    static constexpr std::int32_t Black = 0x00000000;
    static constexpr std::int32_t Red = 0x000000FF;
    static constexpr std::int32_t Blue = 0x00FF0000;
    static constexpr std::int32_t Yellow = 0x0000FFFF;
    static constexpr std::int32_t Grey = 0x00C0C0C0;
    static constexpr std::int32_t Navy = 0x00800000;

    ChartFixture(ChartKindFlags kind, const QList<QStringList> &rows) : surface(11640, 7735)
    {
        // The inputs point into this object, so a fixture must stay at its address while they are
        // in use; exampleA keeps it on the heap and passes on only the pointer.
        inputs.target = &surface;
        inputs.kind = kind;
        // Must come before the style grid is sized, because layout() dereferences this pointer.
        inputs.layout = &StyleLayout::forKind(kind);
        // The width comes from the first row, so no later row may be longer. Two rows of three
        // texts give a 3 x 4 grid; no rows give 1 x 1.
        inputs.dataGrid =
            GridData(int(rows.size()) + 1, rows.isEmpty() ? 1 : int(rows.first().size()) + 1);
        // Series s has style row FirstSeries - 1 + s, so with two series the last row is
        // FirstSeries + 1.
        inputs.styleGrid =
            GridData(StyleRows::FirstSeries + int(rows.size()), layout().columnCount);
        GridData &data = inputs.dataGrid;
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                data.cell(r + 1, c + 1).text = rows[r][c];
        for (int c = 1; c < data.cols(); ++c)
            inputs.categoryNames << QStringLiteral("Cat %1").arg(c);
        for (int s = 1; s < data.rows(); ++s) {
            inputs.seriesNames << QStringLiteral("Series %1").arg(s);
            setText(StyleRows::FirstSeries - 1 + s, 1, inputs.seriesNames.last());
        }
        inputs.seriesFillStyles.fill(QStringLiteral("2"));
        inputs.seriesLineWidths.fill(1);
        for (int row = StyleRows::ChartTitle; row <= StyleRows::LastTitle; ++row) {
            setText(row, layout().fontNameCol, QStringLiteral("Arial"));
            setText(row, layout().fontSizeCol, QStringLiteral("8"));
        }
        setColor(StyleRows::Background, White);
        setColor(StyleRows::BorderAndGridLines, Black);
        setColor(StyleRows::InsideBackground, Grey);
        surface.setRecorder(&recorder);
    }

    // Example A: two series (100, 200, 347) and (50, 0, 300) over Jan, Feb,
    // Mar, named North and South, titled "Sales", "Month", "Units"; series 1
    // blue with the upward diagonal pattern in yellow, series 2 red with the
    // default pattern and no fill colour.
    static std::unique_ptr<ChartFixture> exampleA(ChartKindFlags kind)
    {
        auto chart = std::make_unique<ChartFixture>(
            kind, QList<QStringList>{
                      {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("347")},
                      {QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("300")}});
        chart->inputs.categoryNames = {QStringLiteral("Jan"), QStringLiteral("Feb"),
                                       QStringLiteral("Mar")};
        chart->setSeriesName(1, QStringLiteral("North"));
        chart->setSeriesName(2, QStringLiteral("South"));
        chart->setText(StyleRows::ChartTitle, 1, QStringLiteral("Sales"));
        chart->setText(StyleRows::XAxisTitle, 1, QStringLiteral("Month"));
        chart->setText(StyleRows::YAxisTitle, 1, QStringLiteral("Units"));
        chart->setColor(StyleRows::FirstSeries, Blue);
        chart->setColor(StyleRows::FirstSeries + 1, Red);
        // The fill colour is written for the bar kind alone; the other kinds keep the cell
        // defaults.
        if (kind.BarChart)
            chart->style().cell(StyleRows::FirstSeries, chart->layout().fillColorCol).backColor =
                Yellow;
        chart->inputs.seriesFillStyles[0] = QStringLiteral("5");
        return chart;
    }

    const StyleLayout &layout() const { return *inputs.layout; }
    GridData &style() { return inputs.styleGrid; }
    void setText(int row, int column, const QString &text)
    {
        style().cell(row, column).text = text;
    }
    void setColor(int row, std::int32_t color)
    {
        style().cell(row, layout().colorCol).backColor = color;
    }
    // The name is kept both in the list and in the style grid, and the two must agree; series 1 is
    // list entry 0.
    void setSeriesName(int series, const QString &name)
    {
        inputs.seriesNames[series - 1] = name;
        setText(StyleRows::FirstSeries - 1 + series, 1, name);
    }

    Surface surface;
    DrawRecorder recorder;
    ChartDrawInputs inputs;
};
