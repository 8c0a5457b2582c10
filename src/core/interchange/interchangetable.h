#pragma once

#include "core/workbook/spreadsheetimport.h"

#include <QString>
#include <optional>

struct EngineWorkbook;
struct WorkbookContent;

// What the interchange module (the code that reads other programs'
// spreadsheets through liborcus and writes .xlsx files through
// libxlsxwriter) hands the program that opens it: its functions, behind the
// one entry it exports. The module is built from the same sources as the
// program and installed with it; Size tells a module of another build apart.
struct InterchangeTable {
    std::size_t Size = sizeof(InterchangeTable);
    std::optional<ImportedSpreadsheet> (*ImportSpreadsheet)(const QString &path, QString *error);
    bool (*ExportWorkbookXlsx)(const WorkbookContent &book, const QString &path, QString *error);
    bool (*SaveWorkbookXlsx)(const EngineWorkbook &book, const QString &path, QString *error);
};

// The name of the module's entry: extern "C" const InterchangeTable *<name>().
inline constexpr char InterchangeEntryName[] = "tabro_interchange_table";
using InterchangeEntry = const InterchangeTable *(*)();
