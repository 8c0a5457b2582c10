/*
 * Converts a grid's alignment codes, twip sizes and colours into the values the engine takes, by
 * plain functions that keep no state.
 */
#include "sheettransfer.h"

#include "common/colors.h"
#include "spreadsheetmodel.h"

#include <algorithm>

int engineAlignment(int cellAlignment)
{
    if (cellAlignment >= 0 && cellAlignment <= 2)
        return AlignLeftCode;
    if (cellAlignment >= 3 && cellAlignment <= 5)
        return AlignCenterCode;
    // Codes 6 to 8 end here, and so does every code outside 0 to 5, AlignGeneral included.
    return AlignRightCode;
}

double engineRowHeight(int twips)
{
    // 300 twips give 10; the result stays within 0 to 409.
    return std::clamp(twips / 30.0, 0.0, 409.0);
}

double engineColumnWidth(int twips)
{
    return std::clamp(twips / 96.0, 0.0, 255.0);
}

std::int32_t engineForeColor(std::int32_t gridColor)
{
    // A negative value is resolved to a real colour first; others pass unchanged.
    return gridColor < 0 ? bgrFromColor(colorFromBgr(gridColor)) : gridColor;
}

std::int32_t engineBackColor(std::int32_t gridColor)
{
    // 0 means the default colour, which is white for a background.
    return gridColor == 0 ? bgr(255, 255, 255) : engineForeColor(gridColor);
}
