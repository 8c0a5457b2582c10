#pragma once

#include <QString>
#include <optional>

// The spreadsheet files of other programs that Open reads, known by their
// names' endings (any case).
enum class SpreadsheetKind { Xlsx, Ods, Csv };

// The kind of the file at path by its name; nullopt for another ending.
std::optional<SpreadsheetKind> spreadsheetKindOf(const QString &path);

// True for a name ending in one of the endings read by importSpreadsheet.
bool isSpreadsheetFile(const QString &path);
