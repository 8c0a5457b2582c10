#pragma once

#include "workbook.h"

// One user command as one step of the workbook: the step opens when the
// scope is made and closes when it ends, whichever way the command returns.
class StepScope {
public:
    StepScope(Workbook &workbook, const QString &text) : m_workbook(workbook)
    {
        m_workbook.beginStep(text);
    }
    ~StepScope() { m_workbook.endStep(); }
    StepScope(const StepScope &) = delete;
    StepScope &operator=(const StepScope &) = delete;

private:
    Workbook &m_workbook;
};
