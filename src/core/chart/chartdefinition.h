#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The font, colour and marks of one chart title. Texts that were never set
// are unset (nullopt), which the document writes as an empty line.
struct TitleStyle {
    std::optional<QString> Text;
    std::optional<QString> FontName;
    std::optional<QString> FontSize; // points, as typed ("8")
    QString Color;                   // decimal text of an 0x00BBGGRR value; empty when never set
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TitleStyle &other) const = default;
};

// What the chart of one sheet was made of. Rows are series, columns are
// categories. Index 0 of the two name lists holds their count as decimal text.
struct ChartDefinition {
    static constexpr int MaxCount = 26;

    std::array<std::array<std::int32_t, 27>, 27> Values{};
    std::array<QString, 27> CategoryTitles;
    std::array<QString, 27> SeriesNames;
    QString ExcelChartType;                // "51" bar, "4" line, "65" line with markers
    std::optional<int> DataRowCount;       // series, 0..26
    std::int16_t DataColCount = 0;         // categories, 0..26
    std::array<TitleStyle, 4> TitleStyles; // 1 chart title, 2 X axis, 3 Y axis; 0 unused

    // The start-up state: both name counts "0", everything else empty or unset.
    static ChartDefinition startupState();

    bool operator==(const ChartDefinition &other) const = default;
};
