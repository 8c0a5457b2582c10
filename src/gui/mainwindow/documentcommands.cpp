/*
 * Runs New, Open and Save around the workbook's own work and brings the windows back in line
 * afterwards. The menu paths get a name from chooseDocument and hand it to saveDocument or
 * openDocument, which work without a dialog too. Both collect the error text while their wait
 * panel is up and report it only once the panel's block has closed. The progress callbacks of New
 * and Save move the shared ActiveSheet, so it is set again after the work, and commandEnded comes
 * after that.
 */
#include "documentcommands.h"

#include "core/common/printabletext.h"
#include "core/sheet/sheetshape.h"
#include "core/workbook/spreadsheetimport.h"
#include "core/workbook/workbook.h"
#include "frmgraph.h"
#include "gui/kit/globals.h"
#include "gui/kit/picturebox.h"
#include "gui/kit/waitpanel.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The caption of a save while it writes a sheet; %1 is the sheet.
QString savingSheetPattern()
{
    // The %1 stays open here: savingSheetCaption fills it at once, while saveDocument hands the
    // pattern itself to the wait panel.
    return DocumentCommands::tr("Please wait..........while program file is saving Sheet%1.");
}

} // namespace

// The dialog parent is also the QObject parent, so a non-null one deletes these commands along
// with itself.
DocumentCommands::DocumentCommands(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                                   frmGraph &chartWindow, QWidget *dialogParent, ErrorSink failures)
    : QObject(dialogParent), m_globals(globals), m_workbook(workbook), m_sheetWindow(sheetWindow),
      m_chartWindow(chartWindow), m_dialogParent(dialogParent), m_failures(std::move(failures))
{
}

QString DocumentCommands::savingCaption()
{
    return tr("Please wait..........while program file is saving.");
}

QString DocumentCommands::savingSheetCaption(int sheet)
{
    return savingSheetPattern().arg(sheet);
}

void DocumentCommands::homeAllSheets()
{
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        m_sheetWindow.sheet(s)->setRow(1);
        m_sheetWindow.sheet(s)->setCol(1);
    }
}

// ---- New ----

void DocumentCommands::NewWorkbook()
{
    const QString clearing = tr("Please wait......while Data is being Cleared from Sheet%1.");
    WaitPanel wait(m_sheetWindow, clearing.arg(LastSheet), WaitPointer::Unchanged);
    // 0 is no sheet's number, so the first report counts as a change of sheet. When Sheet3 reports
    // first, 3 differs from 0 and sets caption, ActiveSheet and a fresh bar; its further rows only
    // move the bar.
    int shownSheet = 0;
    m_workbook.newWorkbook([&](int sheet, int row) {
        if (sheet != shownSheet) {
            shownSheet = sheet;
            wait.setCaption(clearing.arg(sheet));
            m_globals.ActiveSheet = m_sheetWindow.sheet(sheet);
            m_sheetWindow.showProgress(0);
        }
        m_sheetWindow.setProgress(row);
    });
    m_sheetWindow.hideProgress();
    // The callback leaves ActiveSheet on the sheet that reported last, so it is set explicitly
    // here.
    m_globals.ActiveSheet = m_sheetWindow.sheet(FirstSheet);
    homeAllSheets();
    emit commandEnded();
}

void DocumentCommands::NewSheet()
{
    // ActiveSheet is dereferenced unchecked, so a sheet must be active before this is called. It
    // stays the same sheet throughout, and no commandEnded is sent.
    FlexGrid &grid = *m_globals.ActiveSheet;
    const int number = m_sheetWindow.sheetNumber(&grid);
    m_sheetWindow.showProgress(0);
    m_workbook.clearSheet(number, [this](int, int row) { m_sheetWindow.setProgress(row); });
    m_sheetWindow.hideProgress();
    grid.setRow(1);
    grid.setCol(1);
}

// ---- Documents ----

QString DocumentCommands::chooseDocument(bool forSaving)
{
    const QString gridFilter = tr("Grid Files (*.grd)");
    // The dialog starts in the folder of the workbook's document, else in
    // the folder of the file last chosen.
    const QString documentPath = m_workbook.documentPath();
    const QString folder =
        documentPath.isEmpty() ? m_lastChosenFolder : QFileInfo(documentPath).absolutePath();
    QFileDialog dialog(m_dialogParent, QString(), folder, gridFilter);
    // Saving offers the .grd format alone; the spreadsheet types can only be read, so they are
    // added for opening.
    if (!forSaving) {
        const QString readable = tr("All readable files (*.grd *.xlsx *.ods *.csv)");
        dialog.setNameFilters({readable, gridFilter, tr("Spreadsheets (*.xlsx *.ods *.csv)")});
        dialog.selectNameFilter(readable);
    }
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type the name of a new file, ExistingFile accepts only one that is
    // there.
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an ending is saved as a ".grd" document.
    dialog.setDefaultSuffix(QStringLiteral("grd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    // Reached only after a choice, so a cancelled dialog keeps the former folder. It counts while
    // the workbook has no document, as after New.
    m_lastChosenFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void DocumentCommands::SaveFile(const QString &caption)
{
    const QString path = chooseDocument(true);
    if (path.isEmpty())
        return; // a cancelled dialog writes nothing
    saveDocument(path, m_failures, caption);
}

void DocumentCommands::Save()
{
    if (m_workbook.documentPath().isEmpty())
        SaveFile(savingCaption());
    else
        saveDocument(m_workbook.documentPath(), m_failures, savingCaption());
}

bool DocumentCommands::saveDocument(const QString &path, const ErrorSink &failure,
                                    const QString &caption)
{
    // The progress callback moves ActiveSheet from sheet to sheet; a failed save puts this one
    // back.
    FlexGrid *const activeBefore = m_globals.ActiveSheet;
    // Kept until the wait panel is gone, then reported.
    QString error;
    bool saved = false;
    {
        // The panel lives until the end of this block, so it is gone before a failure can bring up
        // a message.
        WaitPanel wait(m_sheetWindow, caption.isEmpty() ? savingCaption() : caption);
        wait.showProgress(0);
        const DocumentProgress showProgress = wait.sheetProgress(savingSheetPattern());
        // Wraps the panel's own progress so that ActiveSheet follows the sheet being written. It
        // holds showProgress by reference and must not be called after this block.
        const DocumentProgress progress = [this, &showProgress](int s, int row) {
            m_globals.ActiveSheet = m_sheetWindow.sheet(s);
            showProgress(s, row);
        };
        saved = m_workbook.save(path, progress, ErrorSink::keepingIn(error));
    }
    if (!saved) {
        m_globals.ActiveSheet = activeBefore;
        failure.report(error);
        emit commandEnded();
        return false;
    }
    homeAllSheets();
    m_globals.ActiveSheet = m_sheetWindow.sheet(LastSheet);
    // Sent only after a successful save, so a failed path is not announced as a used document.
    emit documentUsed(path);
    emit commandEnded();
    return true;
}

void DocumentCommands::OpenFile()
{
    const QString path = chooseDocument(false);
    if (path.isEmpty())
        return; // a cancelled dialog reads nothing
    openDocument(path);
}

bool DocumentCommands::openDocument(const QString &path, const ErrorSink &failure)
{
    // Kept until the wait panel is gone, then reported.
    QString error;
    QString leftOut;
    QStringList redrawn;
    bool opened = false;
    // The path alone decides between import and open, before anything is read.
    const bool spreadsheet = isSpreadsheetFile(path);
    {
        const QString transferring =
            tr("Please wait..........while Data is being Transfered to Sheet%1.");
        WaitPanel wait(m_sheetWindow, transferring.arg(1));
        wait.showProgress(0);
        const DocumentProgress progress = wait.sheetProgress(transferring);
        const ErrorSink keepError = ErrorSink::keepingIn(error);
        // Only an import can fill leftOut and only a .grd document can fill redrawn, so at most
        // one of the two notices below appears.
        opened = spreadsheet ? m_workbook.importSpreadsheet(path, progress, keepError, &leftOut)
                             : m_workbook.open(path, progress, keepError, &redrawn);
    }
    if (!opened) {
        failure.report(error);
        emit commandEnded();
        return false;
    }

    // Asks for the chart window once per sheet with a chart: charts on sheets 1 and 3 send the
    // signal twice, a workbook without charts never.
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        if (!m_workbook.sheetHasChart(s))
            continue;
        emit chartWindowWanted();
        m_chartWindow.picGraph(s)->show();
    }
    homeAllSheets();
    m_globals.ActiveSheet = m_sheetWindow.sheet(LastSheet);
    // Leaves picture 1 as the one shown, whichever sheets have charts. The main window's handler
    // of commandEnded then switches to the picture of the sheet in front.
    m_chartWindow.picGraph(2)->hide();
    m_chartWindow.picGraph(3)->hide();
    m_chartWindow.picGraph(1)->show();
    emit documentUsed(path);
    emit commandEnded();
    // The notices come after commandEnded, so the windows already show the opened workbook while a
    // message box waits for its answer.
    if (!leftOut.isEmpty())
        QMessageBox::information(
            m_dialogParent, tr("Tabro WorkSheet"),
            tr("Only cells A1:Y25 of the first three sheets fit into the workbook; left out: %1.")
                .arg(leftOut));
    if (!redrawn.isEmpty()) {
        QStringList names;
        for (const QString &bitmap : redrawn)
            names << printableText(QDir::toNativeSeparators(bitmap));
        QMessageBox::information(
            m_dialogParent, tr("Tabro WorkSheet"),
            tr("These chart bitmaps were missing or could not be read; the charts were drawn "
               "again from the document and the next Save writes them:\n%1")
                .arg(names.join(u'\n')));
    }
    return true;
}
