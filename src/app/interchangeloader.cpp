// The program's import and .xlsx export: the code that calls liborcus and
// libxlsxwriter lives in a module of its own, opened on the first import or
// export, so that a session that never uses them never loads them. These
// definitions stand in the program for the module's functions and forward
// to them.
#include "core/common/printabletext.h"
#include "core/engine/xlsxexport.h"
#include "core/interchange/interchangetable.h"
#include "core/workbook/workbookxlsx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct Interchange {
    const InterchangeTable *Table = nullptr;
    // Why the module could not be opened, when Table is null.
    QString Failure;
};

// The module lies beside the program in the build folder, and under the
// library folder of an installed program; both are found from the program's
// own file, never from the working folder or the environment.
QStringList modulePlaces()
{
    const QDir programFolder =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).dir();
    return {programFolder.filePath(QStringLiteral(TABRO_INTERCHANGE_MODULE)),
            QDir::cleanPath(programFolder.filePath(
                QStringLiteral(TABRO_INSTALLED_MODULE_FOLDER "/" TABRO_INTERCHANGE_MODULE)))};
}

Interchange openModule()
{
    const QStringList places = modulePlaces();
    QString place = places.back();
    for (const QString &candidate : places)
        if (QFileInfo::exists(candidate)) {
            place = candidate;
            break;
        }
    // Opened once and kept for the rest of the session.
    QLibrary module(place);
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load())
        return {nullptr, module.errorString()};
    const auto entry = reinterpret_cast<InterchangeEntry>(module.resolve(InterchangeEntryName));
    if (!entry)
        return {nullptr, module.errorString()};
    const InterchangeTable *table = entry();
    if (!table || table->Size != sizeof(InterchangeTable))
        return {nullptr, QStringLiteral("%1 belongs to another build").arg(place)};
    return {table, {}};
}

const Interchange &interchange()
{
    static const Interchange opened = openModule();
    return opened;
}

QString exportMissing(const QString &path)
{
    return QCoreApplication::translate(
               "XlsxExport", "%1 cannot be written: the .xlsx export is not installed (%2)")
        .arg(printableText(QDir::toNativeSeparators(path)), interchange().Failure);
}

} // namespace

std::optional<ImportedSpreadsheet> importSpreadsheet(const QString &path, QString *error)
{
    if (const InterchangeTable *table = interchange().Table)
        return table->ImportSpreadsheet(path, error);
    if (error)
        *error = QCoreApplication::translate("SpreadsheetImport", "Cannot open %1:\n%2")
                     .arg(printableText(QDir::toNativeSeparators(path)),
                          QCoreApplication::translate(
                              "SpreadsheetImport", "The spreadsheet import is not installed (%1).")
                              .arg(interchange().Failure));
    return std::nullopt;
}

bool exportWorkbookXlsx(const WorkbookContent &book, const QString &path, QString *error)
{
    if (const InterchangeTable *table = interchange().Table)
        return table->ExportWorkbookXlsx(book, path, error);
    *error = exportMissing(path);
    return false;
}

bool saveWorkbookXlsx(const EngineWorkbook &book, const QString &path, QString *error)
{
    if (const InterchangeTable *table = interchange().Table)
        return table->SaveWorkbookXlsx(book, path, error);
    *error = exportMissing(path);
    return false;
}
