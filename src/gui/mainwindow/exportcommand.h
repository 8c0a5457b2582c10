#pragma once

#include "core/common/errorsink.h"

#include <QObject>
#include <QString>

class QWidget;
class Workbook;
class frmChart1;
struct Globals;

// File > Export: the workbook for other programs, through a save dialog with
// the file types: an .xlsx file of the three sheets and their charts, the
// sheet in front as CSV, or the pages Print prints, as one PDF. A failure is
// reported in a message naming the file and the reason; the workbook, its
// document and its changed flag stay as they were.
class ExportCommand : public QObject {
    Q_OBJECT

public:
    // The workbook, the windows and the state must outlive the command. The
    // menu command reports what failed to `failures` (the window's message
    // box).
    ExportCommand(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                  QWidget *dialogParent, ErrorSink failures);

    // The dialog, then the export to the file chosen.
    void Export();
    // Without a dialog, by the ending of path (.xlsx, .csv or .pdf). False
    // when the file cannot be written; the reason goes to `failure`, or
    // without one to the menu command's sink.
    bool exportTo(const QString &path, const ErrorSink &failure);
    bool exportTo(const QString &path) { return exportTo(path, m_failures); }

signals:
    // The export ended, done or not.
    void commandEnded();

private:
    bool exportPdf(const QString &path, QString *error);

    Globals &m_globals;
    Workbook &m_workbook;
    frmChart1 &m_sheetWindow;
    QWidget *m_dialogParent;
    ErrorSink m_failures;
};
