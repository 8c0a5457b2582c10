#pragma once

#include "automationdispatch.h"
#include "spreadsheetmodel.h"

#include <memory>

// The built-in spreadsheet engine: its Application automation object over
// workbooks held as values. Only what printing a workbook needs is there:
// workbooks and their worksheets, cell values and formats, row heights and
// column widths, charts embedded in worksheets, and printing page 1. Every
// value outside what a spreadsheet accepts fails the call.
class SpreadsheetEngine {
public:
    SpreadsheetEngine();

    DispatchPtr application() const { return m_application; }
    const SpreadsheetApplication &model() const { return *m_model; }
    // How many worksheets a new workbook has (3 unless changed).
    void setSheetsInNewWorkbook(int count) { m_model->sheetsInNewWorkbook = count; }

private:
    std::shared_ptr<SpreadsheetApplication> m_model;
    DispatchPtr m_application;
};
