/*
 * Reads the styles of one grid row through the column numbers a layout holds. The member functions
 * all end in text or backColor, whose bounds checks let a grid with too few rows or columns give
 * defaults.
 */
#include "stylelayout.h"

QString StyleLayout::text(const GridData &style, int row, int column)
{
    return style.contains(row, column) ? style.cell(row, column).text : QString();
}

std::int32_t StyleLayout::backColor(const GridData &style, int row, int column)
{
    return style.contains(row, column) ? style.cell(row, column).backColor : 0;
}

std::int32_t StyleLayout::color(const GridData &style, int row) const
{
    return backColor(style, row, colorColumn);
}

std::int32_t StyleLayout::fillColor(const GridData &style, int row) const
{
    // Column 0 here means no such column; without this test the colour of a real column 0 could be
    // read.
    return hasPatterns() ? backColor(style, row, fillColorColumn) : 0;
}

bool StyleLayout::bold(const GridData &style, int row) const
{
    // Any text switches the style on, even "0" or a single blank.
    return !text(style, row, boldColumn).isEmpty();
}

bool StyleLayout::underline(const GridData &style, int row) const
{
    return !text(style, row, underlineColumn).isEmpty();
}

bool StyleLayout::italic(const GridData &style, int row) const
{
    return !text(style, row, italicColumn).isEmpty();
}

QString StyleLayout::fontName(const GridData &style, int row) const
{
    return text(style, row, fontNameColumn);
}

QString StyleLayout::fontSize(const GridData &style, int row) const
{
    return text(style, row, fontSizeColumn);
}
