/*
 * Commits the wizard's result to the sheet in front. finishChart works out the new definition from
 * the wizard's inputs, the data origin and the old definition; only if that succeeds do the
 * windows change, the picture get drawn and the workbook take the definition and flag. Finish
 * relies on setDataOrigin having been called for the data being charted.
 */
#include "chartfinisher.h"

#include "core/workbook/workbook.h"
#include "frmcreate.h"
#include "gui/kit/globals.h"
#include "gui/kit/picturebox.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/sheets/frmchart1.h"

#include <QTabWidget>

ChartFinisher::ChartFinisher(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                             frmGraph &chartWindow, frmCreate &wizard,
                             std::function<void()> showChartWindow, QObject *parent)
    : QObject(parent), m_globals(globals), m_workbook(workbook), m_sheetWindow(sheetWindow),
      m_chartWindow(chartWindow), m_wizard(wizard), m_showChartWindow(std::move(showChartWindow))
{
}

bool ChartFinisher::Finish(const ErrorSink &refusal)
{
    // Tabs count from 0 and chart slots from 1, so the third tab, index 2, is slot 3.
    const int slot = m_sheetWindow.TabSheet()->currentIndex() + 1;
    Surface *picture = m_workbook.chartPicture(slot);
    if (!picture)
        return false;
    const FinishedChart finished =
        finishChart(m_wizard.drawInputs(*picture), m_origin, m_workbook.chartDefinition(slot));
    if (!finished.definition) {
        refusal.report(finished.error);
        return false;
    }

    m_chartWindow.hideAllPictures();
    m_globals.CurrentChartPicture = picture;
    m_chartWindow.picGraph(slot)->show();
    m_showChartWindow();
    m_wizard.hide();
    m_wizard.drawChart(*picture);
    m_workbook.setChartDefinition(slot, *finished.definition);
    m_workbook.setSheetHasChart(slot, true);
    return true;
}
