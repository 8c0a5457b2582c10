/*
 * Maps a path to a file kind by its name alone, without opening the file.
 */
#include "spreadsheetkind.h"

#include <QFileInfo>

std::optional<SpreadsheetKind> spreadsheetKindOf(const QString &path)
{
    // Just the part after the last dot counts: "a.csv.XLSX" gives "xlsx".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlsx")
        return SpreadsheetKind::Xlsx;
    if (suffix == u"ods")
        return SpreadsheetKind::Ods;
    if (suffix == u"csv")
        return SpreadsheetKind::Csv;
    return std::nullopt;
}

bool isSpreadsheetFile(const QString &path)
{
    return spreadsheetKindOf(path).has_value();
}
