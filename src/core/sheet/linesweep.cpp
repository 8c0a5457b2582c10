/*
 * Calls visit directly for each index of each pass, so an index that is both anchor and far corner
 * is visited four times.
 */
#include "linesweep.h"

void sweepLine(int anchor, int farCorner, const LinePasses &passes,
               const std::function<void(int)> &visit)
{
    for (const LinePass &pass : passes) {
        const int from = pass.fromAnchor ? anchor : farCorner;
        const int to = pass.fromAnchor ? farCorner : anchor;
        for (int i = from; pass.step > 0 ? i <= to : i >= to; i += pass.step)
            visit(i);
    }
}
