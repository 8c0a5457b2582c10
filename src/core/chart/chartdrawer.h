#pragma once

#include "chartroutine.h"

struct ChartDrawInputs;

// Where the wizard hands over the drawing of a chart. The wizard walks the
// drawing sequence of the chart's kind and calls run() once per routine, in
// order, on the same inputs. LoadArray and LoadWidth are the wizard's own:
// when they are announced their result is already in the inputs' series
// tables, so a drawer has nothing to do for them.
class ChartDrawer {
public:
    virtual ~ChartDrawer() = default;
    virtual void run(ChartRoutine routine, const ChartDrawInputs &inputs) = 0;
};
