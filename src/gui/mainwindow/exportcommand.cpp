/*
 * Writes the workbook to a file of another format, chosen by the ending of its name. Export only
 * settles the path in a dialog; exportTo picks the writer, reports a failure and emits
 * commandEnded on either outcome. The .xlsx and PDF writers get a snapshot of the workbook, the
 * CSV writer the data of the active sheet.
 */
#include "exportcommand.h"

#include "core/common/printabletext.h"
#include "core/print/printrun.h"
#include "core/workbook/sheetcsv.h"
#include "core/workbook/workbook.h"
#include "core/workbook/workbookxlsx.h"
#include "gui/kit/globals.h"
#include "gui/print/printdestination.h"
#include "gui/sheets/frmchart1.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

ExportCommand::ExportCommand(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                             QWidget *dialogParent, ErrorSink failures)
    : QObject(dialogParent), m_globals(globals), m_workbook(workbook), m_sheetWindow(sheetWindow),
      m_dialogParent(dialogParent), m_failures(std::move(failures))
{
}

void ExportCommand::Export()
{
    const QStringList filters{tr("Excel Workbook (*.xlsx)"), tr("CSV, the sheet in front (*.csv)"),
                              tr("PDF, the printed pages (*.pdf)")};
    // Runs parallel to the filters: an ending belongs to the filter at the same index.
    const QStringList endings{QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("pdf")};
    QFileDialog dialog(m_dialogParent, tr("Export"));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endings.first());
    // A name without an ending gets the ending of the type chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        // The second filter has index 1 and gives "csv"; a filter not in the list has index -1 and
        // falls back to "xlsx".
        dialog.setDefaultSuffix(endings.value(filters.indexOf(filter), endings.first()));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        emit commandEnded();
        return; // a cancelled dialog writes nothing
    }
    QString path = dialog.selectedFiles().constFirst();
    // The default suffix does not help a name that already has some other ending. With the CSV
    // filter "plan.v2" has the suffix "v2", which is no export type, and becomes "plan.v2.csv".
    if (!endings.contains(QFileInfo(path).suffix().toLower()))
        path += u'.' + endings.value(filters.indexOf(dialog.selectedNameFilter()), endings.first());
    exportTo(path);
}

bool ExportCommand::exportTo(const QString &path, const ErrorSink &failure)
{
    // Lower case lets "PLAN.CSV" count as CSV.
    const QString ending = QFileInfo(path).suffix().toLower();
    QString error;
    bool written = false;
    if (ending == u"xlsx") {
        written = exportWorkbookXlsx(m_workbook.snapshot(), path, &error);
    } else if (ending == u"csv") {
        const int front = m_sheetWindow.sheetNumber(m_globals.ActiveSheet);
        written = exportSheetCsv(m_workbook.sheet(front)->data(), path, &error);
    } else if (ending == u"pdf") {
        written = exportPdf(path, &error);
    } else {
        error = tr("%1 is not exported: name it .xlsx, .csv or .pdf.")
                    .arg(printableText(QDir::toNativeSeparators(path)));
    }
    if (!written)
        failure.report(error);
    emit commandEnded();
    return written;
}

bool ExportCommand::exportPdf(const QString &path, QString *error)
{
    // A print run of its own, of all three sheets, into the file chosen.
    bool engineStarted = false;
    PrintRun run(engineStarted);
    PrintDestination destination(path, true, m_workbook.documentPath());
    // A refused destination ends the export before the print engine is started.
    if (!destination.refusal().isEmpty()) {
        *error = destination.refusal();
        return false;
    }
    PrintRunObserver quiet;
    // Each step runs only if the one before succeeded, so finish is not reached after a failed
    // start or failed pages. Sheets count from 1, hence the false in front of the three flags.
    return run.StartExcel(error) &&
           run.printSheets(m_workbook.snapshot(), {false, true, true, true}, quiet, error) &&
           destination.finish(error);
}
