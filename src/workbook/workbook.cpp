/*
 * Carries out New, Open and Save on the three sheets, and keeps the chart data in Globals and the
 * chart pictures in step with them. Save takes a snapshot and writes it to a file; Open reads a
 * file completely, lays it over the current snapshot and puts the result back with setSnapshot.
 * The commands move the shared ActiveSheet as they go. Those that succeed call markUnchanged after
 * their last write, since writing raises the changed flag, and then emit commandEnded.
 */
#include "workbook.h"

#include "app/frmgraph.h"
#include "common/colors.h"
#include "document/griddocument.h"
#include "grid/flexgrid.h"
#include "render/picturebox.h"
#include "render/surface.h"
#include "sheets/frmchart1.h"
#include "sheets/waitpanel.h"
#include "state/globals.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

const QString GridFilter = QStringLiteral("Grid Files (*.grd)");
const char *const SavingCaption = "Please wait..........while program file is saving.";
// %1 is the sheet being saved.
const char *const SavingSheetCaption = "Please wait..........while program file is saving Sheet%1.";

} // namespace

Workbook::Workbook(Globals &globals, frmChart1 &sheetWindow, frmGraph &chartWindow,
                   QWidget *dialogParent)
    : QObject(dialogParent), m_globals(globals), m_sheetWindow(sheetWindow),
      m_chartWindow(chartWindow), m_dialogParent(dialogParent)
{
    // Each sheet's dataChanged raises the flag, whoever wrote to the sheet, so a command that
    // rewrites sheets has to lower it at its end.
    for (int s = FirstSheet; s <= LastSheet; ++s)
        connect(sheet(s), &FlexGrid::dataChanged, this, &Workbook::markChanged);
}

WorkbookSnapshot Workbook::snapshot() const
{
    WorkbookSnapshot whole;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        whole.Sheets[slot] = sheet(s)->data();
        // Only a sheet with a chart gives its picture: the picture of any
        // other sheet is neither saved nor printed, and need not be made.
        if (m_globals.SheetHasChart[slot])
            whole.ChartPictures[slot] = chartPicture(s)->Image();
    }
    whole.Charts = m_globals.ChartDefinitions;
    whole.SheetHasChart = m_globals.SheetHasChart;
    return whole;
}

void Workbook::setSnapshot(const WorkbookSnapshot &whole)
{
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        sheet(s)->setData(whole.Sheets[slot]);
        const QImage &picture = whole.ChartPictures[slot];
        Surface *surface = chartPicture(s);
        // The cache key identifies the image's shared pixel data, so an equal key means the
        // surface holds this very image. An image with the same pixels that was built separately
        // has another key and is set again.
        if (!picture.isNull() && picture.cacheKey() != surface->Image().cacheKey())
            surface->setPicture(picture);
    }
    m_globals.ChartDefinitions = whole.Charts;
    m_globals.SheetHasChart = whole.SheetHasChart;
    markChanged();
}

FlexGrid *Workbook::sheet(int number) const
{
    return m_sheetWindow.sheet(number);
}

Surface *Workbook::chartPicture(int number) const
{
    return m_chartWindow.surface(number);
}

void Workbook::setChartDefinition(int number, const ChartDefinition &definition)
{
    // A number outside the sheets is ignored: neither the array nor the changed flag is touched.
    if (!isSheetNumber(number))
        return;
    m_globals.ChartDefinitions[std::size_t(number)] = definition;
    markChanged();
}

void Workbook::setSheetHasChart(int number, bool hasChart)
{
    if (!isSheetNumber(number))
        return;
    m_globals.SheetHasChart[std::size_t(number)] = hasChart;
    markChanged();
}

void Workbook::markChanged()
{
    // The signal goes out only when the flag flips, so a long run of edits emits it once.
    if (m_changed)
        return;
    m_changed = true;
    emit changed(true);
}

void Workbook::markUnchanged()
{
    if (!m_changed)
        return;
    m_changed = false;
    emit changed(false);
}

QString Workbook::savingCaption()
{
    return QString::fromLatin1(SavingCaption);
}

QString Workbook::savingSheetCaption(int sheet)
{
    return QString::fromLatin1(SavingSheetCaption).arg(sheet);
}

// ---- New ----

void Workbook::NewWorkbook()
{
    WaitPanel wait(m_sheetWindow,
                   QStringLiteral("Please wait......while Data is being Cleared from Sheet3."),
                   WaitPointer::Unchanged);
    for (int s = LastSheet; s >= FirstSheet; --s) {
        wait.setCaption(
            QStringLiteral("Please wait......while Data is being Cleared from Sheet%1.").arg(s));
        // NewSheet takes no argument and clears whatever ActiveSheet points to, so the pointer has
        // to move before each call.
        m_globals.ActiveSheet = sheet(s);
        NewSheet();
    }
    setDocumentPath(QString());
    markUnchanged();
    emit commandEnded();
}

void Workbook::NewSheet()
{
    FlexGrid &grid = *m_globals.ActiveSheet;
    m_sheetWindow.showProgress(0);
    // Row 0 and column 0 are skipped, so their texts, colours and sizes stay as they are.
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 1; c < grid.Cols(); ++c) {
            grid.setTextMatrix(r, c, QString());
            grid.setRowHeight(r, GridData::DefaultRowHeight);
            grid.setColWidth(c, GridData::DefaultColWidth);
            m_sheetWindow.setProgress(r);
            // The two colour setters name no cell and act on the current one, so row and column
            // must be set before them.
            grid.setRow(r);
            grid.setCol(c);
            grid.setCellBackColor(White);
            grid.setCellForeColor(0);
        }
    }
    m_sheetWindow.hideProgress();
    // The loop leaves the current cell at the bottom right; this returns it to the first cleared
    // cell.
    grid.setRow(1);
    grid.setCol(1);
}

// ---- Documents ----

void Workbook::setDocumentPath(const QString &path)
{
    // Saving again under the same path emits no signal.
    if (path == m_documentPath)
        return;
    m_documentPath = path;
    emit documentPathChanged(path);
}

void Workbook::reportFailure(const QString &message, QString *errorOut)
{
    if (errorOut)
        *errorOut = message;
    else
        QMessageBox::warning(m_dialogParent, QStringLiteral("Tabro WorkSheet"), message);
}

QString Workbook::chooseDocument(bool forSaving) const
{
    QFileDialog dialog(m_dialogParent, QString(), QString(), GridFilter);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an ending is saved as a ".grd" document.
    dialog.setDefaultSuffix(QStringLiteral("grd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void Workbook::SaveFile(const QString &caption)
{
    const QString path = chooseDocument(true);
    if (path.isEmpty())
        return; // a cancelled dialog writes nothing
    saveDocument(path, nullptr, caption);
}

void Workbook::Save()
{
    if (m_documentPath.isEmpty())
        SaveFile(SavingCaption);
    else
        saveDocument(m_documentPath, nullptr, SavingCaption);
}

bool Workbook::saveDocument(const QString &path, QString *errorOut, const QString &caption)
{
    // The file is written from this one snapshot, taken before the wait panel appears, so moving
    // ActiveSheet during the save has no effect on what is written.
    const WorkbookSnapshot whole = snapshot();
    FlexGrid *const activeBefore = m_globals.ActiveSheet;
    QString error;
    bool saved = false;
    {
        // The inner block destroys the wait panel before the result is handled, so a failure's
        // message box opens only after the panel is gone.
        WaitPanel wait(m_sheetWindow, caption.isEmpty() ? QString(SavingCaption) : caption);
        wait.showProgress(0);
        const DocumentProgress showProgress = wait.sheetProgress(SavingSheetCaption);
        // Wraps the panel's own progress so that ActiveSheet follows the sheet being written. It
        // holds showProgress by reference, so both must stay in this block.
        const DocumentProgress progress = [this, &showProgress](int s, int row) {
            m_globals.ActiveSheet = sheet(s);
            showProgress(s, row);
        };
        saved = saveWorkbook(path, whole.Sheets, whole.Charts, whole.SheetHasChart,
                             whole.ChartPictures, progress, &error);
    }
    if (!saved) {
        // The progress callback may have moved ActiveSheet before the failure, so the earlier
        // sheet is put back.
        m_globals.ActiveSheet = activeBefore;
        reportFailure(error, errorOut);
        emit commandEnded();
        return false;
    }
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        sheet(s)->setRow(1);
        sheet(s)->setCol(1);
    }
    m_globals.ActiveSheet = sheet(3);
    setDocumentPath(path);
    markUnchanged();
    emit commandEnded();
    return true;
}

void Workbook::OpenFile()
{
    const QString path = chooseDocument(false);
    if (path.isEmpty())
        return; // a cancelled dialog reads nothing
    openDocument(path);
}

bool Workbook::openDocument(const QString &path, QString *errorOut)
{
    QString error;
    std::optional<OpenedWorkbook> opened;
    {
        WaitPanel wait(
            m_sheetWindow,
            QStringLiteral("Please wait..........while Data is being Transfered to Sheet1."));
        wait.showProgress(0);
        // An empty result means failure, with the reason in error. Up to that point the sheets,
        // charts and document path have not been written to.
        opened =
            openWorkbook(path, m_globals.ChartDefinitions,
                         wait.sheetProgress(QStringLiteral(
                             "Please wait..........while Data is being Transfered to Sheet%1.")),
                         &error);
    }
    if (!opened) {
        reportFailure(error, errorOut);
        emit commandEnded();
        return false;
    }

    // Everything was read and checked: only now does the workbook change.
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        if (!opened->Content.SheetHasChart[std::size_t(s)])
            continue;
        emit chartWindowWanted();
        m_chartWindow.picGraph(s)->show();
    }
    // Sheets, charts and flags are replaced together here. This call also raises the changed flag,
    // which is why markUnchanged has to follow it.
    setSnapshot(snapshot().opened(*opened));
    // setSnapshot passes over null pictures, so without this loop a sheet that lost its chart
    // would go on showing the old drawing.
    for (int s = FirstSheet; s <= LastSheet; ++s)
        if (!opened->Content.SheetHasChart[std::size_t(s)])
            chartPicture(s)->setPicture(QImage()); // no chart: no picture either
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        sheet(s)->setRow(1);
        sheet(s)->setCol(1);
    }
    m_globals.ActiveSheet = sheet(3);
    // Whichever pictures were shown above, the chart window ends with only the first sheet's
    // picture showing.
    m_chartWindow.picGraph(2)->hide();
    m_chartWindow.picGraph(3)->hide();
    m_chartWindow.picGraph(1)->show();
    setDocumentPath(path);
    markUnchanged();
    emit commandEnded();
    return true;
}
