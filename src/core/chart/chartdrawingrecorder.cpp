/*
 * Records drawing requests: routines pile up in call order while each call overwrites the kept
 * inputs, until clear() resets both.
 */
#include "chartdrawingrecorder.h"

void ChartDrawingRecorder::run(ChartRoutine routine, const ChartDrawInputs &inputs)
{
    m_routines.push_back(routine);
    m_lastInputs = inputs;
}

QStringList ChartDrawingRecorder::routineNames() const
{
    QStringList names;
    for (ChartRoutine routine : m_routines)
        names << chartRoutineName(routine);
    return names;
}

void ChartDrawingRecorder::clear()
{
    m_routines.clear();
    m_lastInputs = ChartDrawInputs();
}
