/*
 * Builds the whole CSV text in memory from the grid's cell texts, then writes it out in one call.
 * Row 0 and column 0 of the grid are skipped.
 */
#include "sheetcsv.h"

#include "core/common/printabletext.h"
#include "core/sheet/griddata.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {

QByteArray csvField(const QString &text)
{
    const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\r') ||
                        text.contains(u'\n') ||
                        (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoted)
        return text.toUtf8();
    QString escaped = text;
    // The text 5" pipe becomes "5"" pipe" with the outer quotes.
    escaped.replace(u'"', QStringLiteral("\"\""));
    return '"' + escaped.toUtf8() + '"';
}

} // namespace

QByteArray sheetCsv(const GridData &sheet)
{
    int lastRow = 0;
    int lastCol = 0;
    for (int r = 1; r < sheet.rows(); ++r)
        for (int c = 1; c < sheet.cols(); ++c)
            if (!sheet.cell(r, c).text.isEmpty()) {
                // The column bound is shared by all rows, so each has equally many fields: texts
                // in only B1 and A3 give three rows of two fields.
                lastRow = std::max(lastRow, r);
                lastCol = std::max(lastCol, c);
            }
    QByteArray csv;
    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            if (c > 1)
                csv += ',';
            csv += csvField(sheet.cell(r, c).text);
        }
        csv += "\r\n";
    }
    return csv;
}

bool exportSheetCsv(const GridData &sheet, const QString &path, QString *error)
{
    const QByteArray csv = sheetCsv(sheet);
    QSaveFile file(path);
    // A failed open or short write skips commit(), without which QSaveFile discards its temporary
    // file and leaves path untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    if (error)
        *error = QCoreApplication::translate("SheetCsv", "Cannot write file %1:\n%2.")
                     .arg(printableText(QDir::toNativeSeparators(path)), file.errorString());
    return false;
}
