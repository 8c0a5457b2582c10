#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// Alignment codes of a grid cell: left, centre, right, each top / centre /
// bottom (0-2, 3-5, 6-8), and 9 general (texts left, numbers right).
enum CellAlignmentCode : std::int16_t {
    AlignLeftTop = 0,
    AlignLeftCenter = 1,
    AlignLeftBottom = 2,
    AlignCenterTop = 3,
    AlignCenterCenter = 4,
    AlignCenterBottom = 5,
    AlignRightTop = 6,
    AlignRightCenter = 7,
    AlignRightBottom = 8,
    AlignGeneral = 9,
};

// The horizontal group of an alignment code, as the format toolbar shows it
// and the print run transfers it: left (0-2), centre (3-5), right (6-8) or
// general (9, and any code outside 0..9).
enum class AlignmentGroup { Left, Center, Right, General };

inline constexpr AlignmentGroup alignmentGroup(int code)
{
    if (code >= AlignLeftTop && code <= AlignLeftBottom)
        return AlignmentGroup::Left;
    if (code >= AlignCenterTop && code <= AlignCenterBottom)
        return AlignmentGroup::Center;
    if (code >= AlignRightTop && code <= AlignRightBottom)
        return AlignmentGroup::Right;
    return AlignmentGroup::General;
}

// The font of a new cell and of a new grid.
inline constexpr const char *DefaultCellFontName = "MS Sans Serif";
inline constexpr float DefaultCellFontSize = 8.25f; // points

// One cell of a grid: its text and its format. Colours are 0x00BBGGRR values;
// 0 means the grid's default colour.
struct GridCell {
    QString text;
    std::int16_t alignment = AlignGeneral;
    std::int32_t backColor = 0;
    std::int32_t foreColor = 0;
    QString fontName;
    float fontSize = DefaultCellFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QImage picture; // used by the chart wizard's style grids

    bool operator==(const GridCell &other) const = default;
};
