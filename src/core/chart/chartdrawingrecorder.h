#pragma once

#include "chartdrawer.h"
#include "chartdrawinputs.h"

#include <QStringList>
#include <vector>

// A drawer that draws nothing and keeps the routines it was asked to run,
// in order, with the inputs of the last one.
class ChartDrawingRecorder : public ChartDrawer {
public:
    void run(ChartRoutine routine, const ChartDrawInputs &inputs) override;

    const std::vector<ChartRoutine> &routines() const { return m_routines; }
    QStringList routineNames() const;
    const ChartDrawInputs &lastInputs() const { return m_lastInputs; }
    void clear();

private:
    std::vector<ChartRoutine> m_routines;
    ChartDrawInputs m_lastInputs;
};
