#pragma once

#include "spreadsheetmodel.h"

#include <QVariant>
#include <memory>

// The automation objects of charts: the Charts collection, a chart with its
// series, axes, titles and areas, and the embedded chart objects of a sheet.
QVariant chartsObject(const std::shared_ptr<SpreadsheetApplication> &app);
QVariant chartObject(const std::shared_ptr<SpreadsheetApplication> &app,
                     const std::shared_ptr<Chart> &chart);
// The chart object at index (from 0) of the sheet.
QVariant chartObjectObject(const std::shared_ptr<SpreadsheetApplication> &app,
                           const std::shared_ptr<Worksheet> &sheet, int index);
