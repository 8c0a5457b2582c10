#pragma once

#include "spreadsheetmodel.h"

#include <QVariant>
#include <memory>

// The automation object of a worksheet: Name, Delete, Cells, Range,
// ChartObjects and PrintOut, with the ranges it hands out.
QVariant worksheetObject(const std::shared_ptr<SpreadsheetApplication> &app,
                         const std::shared_ptr<Worksheet> &sheet);

// A sheet name the spreadsheet accepts: 1 to 31 characters, none of
// []:*?/\ ; the reason when it is not.
QString sheetNameFault(const QString &name);
