#pragma once

#include "storednumber.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The kind of a kept chart by the spreadsheet program's chart type code.
// A document may hold any 16-bit code; the codes without a name here are
// kept as they are.
enum class ChartType : std::int16_t {
    Line = 4,             // line chart
    Bar = 51,             // clustered column chart
    LineWithMarkers = 65, // line chart with circle or square markers
};

// The font, colour and marks of one chart title. Values that were never set
// are unset (nullopt), which the document writes as an empty line.
struct TitleStyle {
    std::optional<QString> Text;
    std::optional<QString> FontName;
    std::optional<StoredNumber<double>> FontSize; // points; no number when the style gives none
    StoredNumber<std::int32_t> Color;             // 0x00BBGGRR; no number when never set
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TitleStyle &other) const = default;
};

// What the chart of one sheet was made of. Rows are series, columns are
// categories. The two name lists, like the values, are used from index 1;
// their counts say how many names they hold.
struct ChartDefinition {
    static constexpr int MaxCount = 26;

    std::array<std::array<std::int32_t, 27>, 27> Values{};
    int CategoryTitleCount = 0;              // 0..26
    std::array<QString, 27> CategoryTitles;  // 1..CategoryTitleCount; 0 unused
    int SeriesNameCount = 0;                 // 0..26
    std::array<QString, 27> SeriesNames;     // 1..SeriesNameCount; 0 unused
    std::optional<ChartType> ExcelChartType; // none before the first chart
    std::optional<int> DataRowCount;         // series, 0..26
    std::int16_t DataColCount = 0;           // categories, 0..26
    std::array<TitleStyle, 4> TitleStyles;   // 1 chart title, 2 X axis, 3 Y axis; 0 unused

    // The start-up state: no names, everything else empty or unset.
    static ChartDefinition startupState();

    bool operator==(const ChartDefinition &other) const = default;
};
