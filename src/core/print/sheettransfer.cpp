/*
 * Converts grid cell formats to engine values, clamping sizes and resolving colours.
 */
#include "sheettransfer.h"

#include "core/common/colors.h"
#include "core/common/sizeunits.h"
#include "core/engine/spreadsheetmodel.h"
#include "core/sheet/gridcell.h"

#include <algorithm>

int engineAlignment(int cellAlignment)
{
    switch (alignmentGroup(cellAlignment)) {
    case AlignmentGroup::Left:
        return AlignLeftCode;
    case AlignmentGroup::Center:
        return AlignCenterCode;
    case AlignmentGroup::Right:
    case AlignmentGroup::General:
        break;
    }
    return AlignRightCode;
}

double engineRowHeight(int twips)
{
    // Sizes outside the range are clamped, not rejected: 12270 twips already gives 409, and a
    // negative height gives 0.
    return std::clamp(double(twips) / RowHeightUnitTwips, 0.0, 409.0);
}

double engineColumnWidth(int twips)
{
    return std::clamp(double(twips) / ColWidthUnitTwips, 0.0, 255.0);
}

std::int32_t engineForeColor(std::int32_t gridColor)
{
    return gridColor < 0 ? bgrFromColor(colorFromBgr(gridColor)) : gridColor;
}

std::int32_t engineBackColor(std::int32_t gridColor)
{
    // Zero must be caught first, since engineForeColor would return it unchanged, which is black.
    return gridColor == 0 ? White : engineForeColor(gridColor);
}
