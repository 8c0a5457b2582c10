#pragma once

#include <QBrush>

// Fill styles of a surface, as the drawing routines number them.
enum class FillStyle : int {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// The brush pattern of a fill style, as the paint engine draws it.
inline constexpr Qt::BrushStyle brushStyle(FillStyle style)
{
    switch (style) {
    case FillStyle::Solid:
        return Qt::SolidPattern;
    case FillStyle::Transparent:
        return Qt::NoBrush;
    case FillStyle::HorizontalLine:
        return Qt::HorPattern;
    case FillStyle::VerticalLine:
        return Qt::VerPattern;
    case FillStyle::UpwardDiagonal:
        return Qt::BDiagPattern; // "/"
    case FillStyle::DownwardDiagonal:
        return Qt::FDiagPattern; // "\"
    case FillStyle::Cross:
        return Qt::CrossPattern;
    case FillStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}
