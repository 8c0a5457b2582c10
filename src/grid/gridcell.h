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

// One cell of a grid: its text and its format. Colours are 0x00BBGGRR values;
// 0 means the grid's default colour.
struct GridCell {
    QString text;
    std::int16_t alignment = AlignGeneral;
    std::int32_t backColor = 0;
    std::int32_t foreColor = 0;
    QString fontName;
    float fontSize = 8.25f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QImage picture; // used by the chart wizard's style grids

    bool operator==(const GridCell &other) const = default;
};
