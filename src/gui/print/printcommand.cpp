#include "printcommand.h"

#include "core/common/printabletext.h"
#include "core/print/pdfpageoutput.h"
#include "core/workbook/workbook.h"
#include "frmprint.h"
#include "gui/kit/globals.h"
#include "gui/kit/waitpanel.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"
#include "printdestination.h"

#include <QDir>
#include <QFileInfo>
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

    void sheetStarted(int, const QString &caption) override
    {
        if (m_panel)
            m_panel->setCaption(caption);
        else
            m_panel.emplace(m_sheetWindow, caption, WaitPointer::Unchanged);
    }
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
    return QStringLiteral("Printing this Document requires the use of Microsoft Excel, Is "
                          "Microsoft installed on Computer?");
}

void PrintCommand::Install()
{
    QMessageBox box(QMessageBox::NoIcon, Title, question(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_dialogParent);
    if (box.exec() != QMessageBox::Yes)
        return;
    QString error;
    bool started = false;
    {
        const Hourglass hourglass;
        started = m_run.StartExcel(&error);
    }
    if (!started) {
        report(error);
        return;
    }
    if (!m_frmPrint) {
        m_frmPrint = new frmPrint(m_dialogParent);
        connect(m_frmPrint, &frmPrint::printRequested, this, &PrintCommand::PrintChecked);
    }
    m_frmPrint->show();
    m_frmPrint->raise();
}

void PrintCommand::PrintChecked()
{
    QString error;
    bool printed = false;
    QString pdfMessage;
    {
        const Hourglass hourglass;
        m_sheetWindow.TabSheet()->setCurrentIndex(0);
        m_sheetWindow.TabSheet_Click(0);
        const WorkbookSnapshot book = m_workbook.snapshot();
        const QString pdfPath = pdfPathBeside(m_workbook.documentPath());
        // A workbook never saved prints into the documents folder, made when missing.
        if (m_workbook.documentPath().isEmpty())
            QDir().mkpath(QFileInfo(pdfPath).absolutePath());
        PrintDestination destination(pdfPath, false, m_workbook.documentPath());
        const std::array<bool, 4> checked = m_frmPrint->checkedSheets();
        if (!destination.refusal().isEmpty() && (checked[1] || checked[2] || checked[3])) {
            error = QStringLiteral("Nothing was printed: %1").arg(destination.refusal());
        } else {
            WaitPanelObserver observer(m_sheetWindow);
            printed =
                m_run.printSheets(book, checked, observer, &error) && destination.finish(&error);
        }
        if (printed && destination.pdfPages() > 0) {
            pdfMessage = QStringLiteral("No printer is set up: the printed pages are in %1.")
                             .arg(printableText(destination.pdfPath()));
        }
    }
    for (int s = 1; s <= 3; ++s) {
        m_globals.ActiveSheet = m_sheetWindow.sheet(s);
        Lineup();
    }
    if (!printed)
        report(error);
    else if (!pdfMessage.isEmpty())
        QMessageBox::information(m_dialogParent, Title, pdfMessage);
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
