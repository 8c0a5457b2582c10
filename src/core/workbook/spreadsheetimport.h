#pragma once

#include "core/sheet/griddata.h"
#include "core/sheet/sheetshape.h"
#include "spreadsheetkind.h"

#include <QString>
#include <optional>

// Reading the spreadsheet files of other programs (.xlsx, .ods, .csv) into
// the three sheets of a workbook. The file's first three sheets become
// Sheet1..Sheet3 (a CSV file has one), cells A1:Y25 of each, every cell with
// the text the file shows (a number of an .xlsx file in the form its number
// format gives it, of an .ods file as the file shows it, of a CSV file in
// the general form),
// its font, bold, italic, underline, text and background colours and
// horizontal alignment, and the column widths and row heights the file sets.
struct ImportedSpreadsheet {
    PerSheet<GridData> Sheets;
    // What did not fit: "12 cells of Sales, 40 cells of Sheet4"; empty when
    // the whole file fitted.
    QString LeftOut;
};

// Reads the file at path completely. nullopt, with the reason in *error,
// for a file that is not a regular file, is too large, or cannot be read as
// a spreadsheet of its kind.
std::optional<ImportedSpreadsheet> importSpreadsheet(const QString &path, QString *error);
