#pragma once

#include "chartdrawer.h"
#include "plotscale.h"

// The drawer that really draws: each routine of the wizard's drawing sequence
// runs on the inputs' target picture (nothing is drawn without one), and the
// scale the frame, labels and data compute is kept from one routine to the
// next, as one drawing shares it.
class ChartRenderer : public ChartDrawer {
public:
    void run(ChartRoutine routine, const ChartDrawInputs &inputs) override;

    // The scale of the drawing in progress or last finished.
    const PlotScale &scale() const { return m_scale; }

private:
    PlotScale m_scale;
};

// Runs the whole drawing sequence of the inputs' kind on their target.
PlotScale drawChart(const ChartDrawInputs &inputs);
