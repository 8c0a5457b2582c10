#pragma once

#include "core/print/printrun.h"

#include <QObject>

class QWidget;
class Workbook;
class frmChart1;
class frmPrint;
struct Globals;

// The print command of the File menu and the file toolbar: asks whether the
// spreadsheet program may be used, starts the engine with a fresh workbook,
// shows the print dialog, and when its OK is pressed asks where the pages of
// the checked sheets go (printtarget.h) and prints them there, behind the
// wait panel. A PDF that a print must not write (printoutputs.h) is refused.
// Every failure is reported in a message saying where and why, and leaves
// the windows as the end of a run does; a cancelled choice prints nothing
// and changes nothing.
class PrintCommand : public QObject {
    Q_OBJECT

public:
    PrintCommand(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                 QWidget *dialogParent);

    // The question, then on Yes StartExcel and the print dialog.
    void Install();
    // The print run of the dialog's OK over its checked sheets.
    void PrintChecked();
    // Makes row 1, column 1 the current cell of ActiveSheet.
    void Lineup();

    // The print dialog; null until the first Yes.
    frmPrint *printDialog() const { return m_frmPrint; }

    static QString question();

signals:
    // A print run ended, whether it printed or not.
    void commandEnded();

private:
    void report(const QString &message);

    Globals &m_globals;
    Workbook &m_workbook;
    frmChart1 &m_sheetWindow;
    QWidget *m_dialogParent;
    PrintRun m_run;
    frmPrint *m_frmPrint = nullptr;
};
