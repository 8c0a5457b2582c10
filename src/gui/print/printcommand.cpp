/*
 * Runs a print from the opening question to the closing signal. Install() asks, starts the engine
 * and shows the dialog, whose printRequested signal leads to PrintChecked(). That method picks a
 * target, takes a snapshot of the workbook, installs a PrintDestination and hands the checked
 * sheets to the print run, while an observer turns the run's progress into the wait panel.
 * Hourglass, panel and destination are bound to scopes, so they are gone before a message is
 * shown.
 */
#include "printcommand.h"

#include "core/workbook/workbook.h"
#include "frmprint.h"
#include "gui/kit/globals.h"
#include "gui/kit/waitpanel.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"
#include "printdestination.h"
#include "printtarget.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <optional>

namespace {

const QString Title = QStringLiteral("Tabro WorkSheet");

// The hourglass for as long as it lives.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

// The wait panel with the sheet being printed and the progress bar with the
// row being transferred; gone with the observer.
class WaitPanelObserver final : public PrintRunObserver {
public:
    explicit WaitPanelObserver(frmChart1 &sheetWindow) : m_sheetWindow(sheetWindow) {}

    // The first sheet creates the panel and later sheets only change its caption, so one panel
    // stays up for the whole run.
    void sheetStarted(int, const QString &caption) override
    {
        if (m_panel)
            m_panel->setCaption(caption);
        else
            m_panel.emplace(m_sheetWindow, caption, WaitPointer::Unchanged);
    }
    // Row 0 brings up the progress bar and later rows move it. The panel is used unchecked here,
    // so sheetStarted() must have come first.
    void transferRow(int row) override
    {
        if (row == 0)
            m_panel->showProgress(0);
        else
            m_panel->setProgress(row);
    }
    void transferEnded() override
    {
        if (m_panel)
            m_panel->hideProgress();
    }

private:
    frmChart1 &m_sheetWindow;
    std::optional<WaitPanel> m_panel;
};

} // namespace

PrintCommand::PrintCommand(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                           QWidget *dialogParent)
    : QObject(dialogParent), m_globals(globals), m_workbook(workbook), m_sheetWindow(sheetWindow),
      m_dialogParent(dialogParent), m_run(globals.ExcelStarted)
{
}

QString PrintCommand::question()
{
    return tr("Printing this Document requires the use of Microsoft Excel, Is "
              "Microsoft installed on Computer?");
}

void PrintCommand::Install()
{
    QMessageBox box(QMessageBox::NoIcon, Title, question(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_dialogParent);
    // No, Cancel and closing the box all end the command here, before the engine is started.
    if (box.exec() != QMessageBox::Yes)
        return;
    QString error;
    bool started = false;
    {
        // The inner scope ends the hourglass before report() or the print dialog appears.
        const Hourglass hourglass;
        started = m_run.StartExcel(&error);
    }
    if (!started) {
        report(error);
        return;
    }
    // Created and connected once. A second connection would make one OK run PrintChecked() twice.
    if (!m_frmPrint) {
        m_frmPrint = new frmPrint(m_dialogParent);
        connect(m_frmPrint, &frmPrint::printRequested, this, &PrintCommand::PrintChecked);
    }
    m_frmPrint->show();
    m_frmPrint->raise();
}

void PrintCommand::PrintChecked()
{
    const std::array<bool, 4> checked = m_frmPrint->checkedSheets();
    const bool anyChecked = checked[1] || checked[2] || checked[3];
    // Stays empty when no sheet is checked; the run below then goes ahead without a question and
    // without a destination.
    std::optional<PrintTarget> target;
    if (anyChecked) {
        // Asked before the hourglass is set, so the user chooses with the normal pointer.
        target = PrintTarget::ask(m_dialogParent, m_workbook.documentPath());
        if (!target) { // the user cancelled: nothing is printed, nothing changes
            emit commandEnded();
            return;
        }
    }
    QString error;
    bool printed = false;
    {
        const Hourglass hourglass;
        m_sheetWindow.TabSheet()->setCurrentIndex(0);
        m_sheetWindow.TabSheet_Click(0);
        const WorkbookContent book = m_workbook.snapshot();
        // Nothing checked, nothing is printed: no destination is needed.
        std::optional<PrintDestination> destination;
        // A non-empty path means PDF. The flag true keeps the destination from turning to a
        // default printer.
        if (target && !target->pdfPath.isEmpty())
            destination.emplace(target->pdfPath, true, m_workbook.documentPath());
        else if (target)
            destination.emplace(target->printer);
        if (destination && !destination->refusal().isEmpty()) {
            error = tr("Nothing was printed: %1").arg(destination->refusal());
        } else {
            WaitPanelObserver observer(m_sheetWindow);
            // The order matters: finish() is reached only after printSheets() succeeded, so a
            // failed run leaves the PDF unwritten. Without a destination the result is that of
            // printSheets() alone.
            printed = m_run.printSheets(book, checked, observer, &error) &&
                      (!destination || destination->finish(&error));
        }
    }
    // Also done after a refusal or a failed run. The loop leaves sheet 3 as ActiveSheet, with its
    // current cell at row 1, column 1.
    for (int s = 1; s <= 3; ++s) {
        m_globals.ActiveSheet = m_sheetWindow.sheet(s);
        Lineup();
    }
    if (!printed)
        report(error);
    emit commandEnded();
}

void PrintCommand::Lineup()
{
    m_globals.ActiveSheet->setRow(1);
    m_globals.ActiveSheet->setCol(1);
}

void PrintCommand::report(const QString &message)
{
    QMessageBox::warning(m_dialogParent, Title, message);
}
