#pragma once

#include "workbooksnapshot.h"

#include <QObject>
#include <QString>

class FlexGrid;
class QWidget;
class Surface;
class frmChart1;
class frmGraph;
struct ChartDefinition;
struct Globals;

// The one home of the workbook: its three sheets (shown by the sheet
// window), the chart definitions and chart flags (kept in Globals), the chart
// pictures (shown by the chart window), the document it was last opened from
// or saved to, and whether it changed since. New, Open and Save live here;
// the main window's menus and toolbars call them.
//
// Everything that needs the whole workbook (Finish, the print run, the
// command line) takes this object or its snapshot(), never the main window.
// Finish draws on chartPicture(n) and then stores the chart with
// setChartDefinition(n, ...) and setSheetHasChart(n, true).
//
// Failures of Open and Save leave the workbook as it was; their reason goes
// to the caller's error text when one is given, otherwise to a message box
// over dialogParent.
class Workbook : public QObject {
    Q_OBJECT

public:
    // The windows and the state must outlive the workbook.
    Workbook(Globals &globals, frmChart1 &sheetWindow, frmGraph &chartWindow,
             QWidget *dialogParent);

    // ---- The whole workbook as one value ----
    WorkbookSnapshot snapshot() const;
    // Puts a whole workbook into the sheets, the state and the chart
    // pictures. A null picture, or the picture a chart window picture shows
    // already, leaves that picture as it is (its drawing included).
    void setSnapshot(const WorkbookSnapshot &snapshot);

    // ---- Its parts, by sheet number 1..3 ----
    FlexGrid *sheet(int number) const;
    // The chart picture of a sheet, which Finish draws on.
    Surface *chartPicture(int number) const;
    void setChartDefinition(int number, const ChartDefinition &definition);
    void setSheetHasChart(int number, bool hasChart);

    // ---- The document and the changed flag ----
    // The document the workbook was last opened from or saved to; empty
    // before the first Open or Save and after New.
    QString documentPath() const { return m_documentPath; }
    // True once a sheet or a chart changed after start-up, New, Open or Save.
    bool isChanged() const { return m_changed; }
    void markChanged();
    // Start-up, New, Open and Save end with the workbook unchanged.
    void markUnchanged();

    // The wait messages of Save: the menu's, and the file toolbar's, which
    // starts with the sheet's number.
    static QString savingCaption();
    static QString savingSheetCaption(int sheet);

    // ---- Commands ----
    // Clears the three sheets behind the wait messages (Sheet3 first); leaves
    // ActiveSheet on Sheet1 and keeps the charts. The workbook then belongs to
    // no document: the next Save asks for a name.
    void NewWorkbook();
    // Clears ActiveSheet: texts, colours, row heights and column widths.
    void NewSheet();
    // Save through the save dialog; the wait panel starts with the caption.
    void SaveFile(const QString &caption);
    // The File menu's Save: to the last document, through the dialog when
    // there is none yet.
    void Save();
    // Open through the open dialog.
    void OpenFile();
    // Without a dialog. False when the document cannot be written or read,
    // the workbook then unchanged. An empty caption is the menu's saving
    // message.
    bool saveDocument(const QString &path, QString *error = nullptr,
                      const QString &caption = QString());
    bool openDocument(const QString &path, QString *error = nullptr);

signals:
    // The changed flag flipped (isChanged() tells which way).
    void changed(bool isChanged);
    // documentPath() changed: a document was opened or saved under another
    // name, or New forgot it.
    void documentPathChanged(const QString &path);
    // An opened document has a chart: the chart window is to be placed and shown.
    void chartWindowWanted();
    // New, Open or Save has ended, done or not. While they run they walk
    // ActiveSheet over the sheets and leave it on the last one; the windows
    // then make the sheet in front the one acted on again.
    void commandEnded();

private:
    void reportFailure(const QString &message, QString *errorOut);
    void setDocumentPath(const QString &path);
    // The file dialog of Save or Open; empty when it is cancelled.
    QString chooseDocument(bool forSaving) const;

    Globals &m_globals;
    frmChart1 &m_sheetWindow;
    frmGraph &m_chartWindow;
    QWidget *m_dialogParent;
    QString m_documentPath;
    bool m_changed = false;
};
