#pragma once

#include "core/chart/chartfinish.h"
#include "core/common/errorsink.h"

#include <QObject>
#include <QString>
#include <functional>

class Workbook;
class frmChart1;
class frmCreate;
class frmGraph;
struct Globals;

// Finish of the chart wizard: keeps the chart the wizard made as the chart of
// the sheet in front. The whole new definition is computed first; a chart
// whose data holds a cell that is not a whole number is refused with a
// message naming that sheet cell, and nothing changes (the wizard stays on
// its finish page). Otherwise the chart is drawn on the sheet's picture,
// which alone is shown, the chart window is shown below the sheet window, the
// wizard is hidden, and the sheet's flag and definition are stored together
// through the workbook, which marks it changed.
class ChartFinisher : public QObject {
    Q_OBJECT

public:
    // The objects must outlive the finisher; showChartWindow places the chart
    // window directly below the sheet window and shows it.
    ChartFinisher(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                  frmGraph &chartWindow, frmCreate &wizard, std::function<void()> showChartWindow,
                  QObject *parent = nullptr);

    // The sheet cell the wizard's data starts at, taken when the Graph
    // command copied the selection.
    void setDataOrigin(SheetOrigin origin) { m_origin = origin; }

    // Returns false when the chart was refused, its message reported to
    // `refusal` (the windows show it in a message box over the wizard).
    bool Finish(const ErrorSink &refusal);

private:
    Globals &m_globals;
    Workbook &m_workbook;
    frmChart1 &m_sheetWindow;
    frmGraph &m_chartWindow;
    frmCreate &m_wizard;
    std::function<void()> m_showChartWindow;
    SheetOrigin m_origin;
};
