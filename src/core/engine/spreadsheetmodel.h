#pragma once

#include "celladdress.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The workbooks of the built-in spreadsheet engine as plain values, apart
// from the automation objects that change them. Colours are 0x00BBGGRR
// values as the automation interface passes them; sizes are in points and
// column widths in characters of the default font.

// Horizontal alignment codes of the automation interface.
inline constexpr int AlignGeneralCode = 1;
inline constexpr int AlignLeftCode = -4131;
inline constexpr int AlignCenterCode = -4108;
inline constexpr int AlignRightCode = -4152;

// Chart types the engine draws: clustered columns, lines, lines with markers.
inline constexpr int ColumnClusteredChart = 51;
inline constexpr int LineChartCode = 4;
inline constexpr int LineMarkersChart = 65;

struct FontStyle {
    QString name = QStringLiteral("Calibri");
    double size = 11; // points
    std::int32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontStyle &other) const = default;
};

// An area's fill; unset means none (the paper shows through).
using FillColor = std::optional<std::int32_t>;

struct CellFormat {
    FillColor interior;
    FontStyle font;
    int horizontalAlignment = AlignGeneralCode;

    bool operator==(const CellFormat &other) const = default;
};

// A cell's value is empty, a literal text (QString), a number (double) or a
// boolean; texts are never read as formulas or dates.
struct SheetCell {
    QVariant value;
    CellFormat format;
};

struct ChartText {
    QString text;
    FontStyle font;
};

struct ChartAxis {
    bool hasTitle = false;
    ChartText title{QString(), FontStyle{QStringLiteral("Calibri"), 10, 0, true}};
    FontStyle tickFont{QStringLiteral("Calibri"), 9};
    int tickOrientation = 0; // degrees; 0 is horizontal
};

struct Worksheet;

struct Chart {
    int type = ColumnClusteredChart;
    // The source block on its sheet; series in rows when plotByRows.
    std::weak_ptr<Worksheet> source;
    CellBlock block;
    bool plotByRows = true;
    std::vector<std::optional<QString>> seriesNames; // names given through the series
    bool hasLegend = true;
    bool hasTitle = false;
    ChartText title{QString(), FontStyle{QStringLiteral("Calibri"), 14}};
    std::array<ChartAxis, 2> axes; // category, value
    FillColor plotArea;
    FillColor chartArea;
};

// A chart embedded in a worksheet; its rectangle in points from the sheet's
// top-left corner.
struct ChartObject {
    double left = 0;
    double top = 0;
    double width = 360;
    double height = 216;
    std::shared_ptr<Chart> chart;
};

struct EngineWorkbook;

struct Worksheet {
    static constexpr double DefaultRowHeight = 15;     // points
    static constexpr double DefaultColumnWidth = 8.43; // characters

    QString name;
    std::weak_ptr<EngineWorkbook> book;
    bool deleted = false;
    std::map<std::int64_t, SheetCell> cells; // by cellKey(), row by row
    std::map<int, double> rowHeights;
    std::map<int, double> columnWidths;
    CellBlock selection;
    std::vector<ChartObject> chartObjects;

    static std::int64_t cellKey(int row, int column)
    {
        return std::int64_t(row) * MaxSheetColumns + (column - 1);
    }
    static int rowOfKey(std::int64_t key) { return int(key / MaxSheetColumns); }
    static int columnOfKey(std::int64_t key) { return int(key % MaxSheetColumns) + 1; }

    const SheetCell *findCell(int row, int column) const;
    SheetCell &cell(int row, int column) { return cells[cellKey(row, column)]; }
    double rowHeight(int row) const;      // points
    double columnWidth(int column) const; // characters
};

// A column width in characters as the sheet shows it, in points: whole pixels
// of the default font's digit (7 px) plus 5 px of padding, at 0.75 pt a pixel.
double columnWidthPoints(double characters);

struct EngineWorkbook {
    QString name;
    std::vector<std::shared_ptr<Worksheet>> sheets; // in tab order
    std::shared_ptr<Worksheet> activeSheet;
    // Charts added but not yet placed on a worksheet.
    std::vector<std::shared_ptr<Chart>> pendingCharts;

    std::shared_ptr<Worksheet> findSheet(const QString &name) const;
};

struct SpreadsheetApplication {
    std::vector<std::shared_ptr<EngineWorkbook>> workbooks;
    std::shared_ptr<EngineWorkbook> activeWorkbook;
    std::shared_ptr<Chart> activeChart;
    bool displayAlerts = true;
    int sheetsInNewWorkbook = 3;
    int booksMade = 0;
};

// A chart's series as its source block gives them now.
struct ChartSeries {
    QString name;
    std::vector<double> values;
    // Where name and values lie on the source sheet; the name cell is unset
    // when the block has no name column.
    std::optional<std::pair<int, int>> nameCell;
    CellBlock valueCells;
};
struct ChartData {
    QStringList categories;
    std::optional<CellBlock> categoryCells;
    std::vector<ChartSeries> series;
};

// The series and categories of a chart: when the block's top-left cell is
// empty its first row holds the categories and its first column the names
// (with series in rows; the other way round by columns). Names given through
// the series replace those of the block.
ChartData chartData(const Chart &chart);

// The text a cell value shows: texts as they are, numbers in the shortest
// form of up to 15 significant digits, booleans as TRUE and FALSE.
QString displayText(const QVariant &value);
