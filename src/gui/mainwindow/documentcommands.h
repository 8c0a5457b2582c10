#pragma once

#include "core/common/errorsink.h"

#include <QObject>
#include <QString>

class QWidget;
class Workbook;
class frmChart1;
class frmGraph;
struct Globals;

// The File commands of the windows: New, Open and Save of the workbook
// through the file dialogs, behind the sheet window's wait messages and
// progress bar; what failed goes to an error sink. The workbook does the
// work; these commands ask for names, show its progress and bring the
// windows up to date after it.
class DocumentCommands : public QObject {
    Q_OBJECT

public:
    // The workbook, the windows and the state must outlive the commands.
    // The menu commands report what failed to `failures` (the window's
    // message box).
    DocumentCommands(Globals &globals, Workbook &workbook, frmChart1 &sheetWindow,
                     frmGraph &chartWindow, QWidget *dialogParent, ErrorSink failures);

    // The wait messages of Save: the menu's, and the file toolbar's, which
    // starts with the sheet's number.
    static QString savingCaption();
    static QString savingSheetCaption(int sheet);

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
    // the workbook then unchanged; the reason goes to `failure`, or without
    // one to the menu commands' sink. An empty caption is the menu's saving
    // message.
    bool saveDocument(const QString &path, const ErrorSink &failure,
                      const QString &caption = QString());
    bool saveDocument(const QString &path) { return saveDocument(path, m_failures); }
    bool openDocument(const QString &path, const ErrorSink &failure);
    bool openDocument(const QString &path) { return openDocument(path, m_failures); }

signals:
    // An opened document has a chart: the chart window is to be placed and shown.
    void chartWindowWanted();
    // A document was opened or saved under the name.
    void documentUsed(const QString &path);
    // New, Open or Save has ended, done or not. While they run they walk
    // ActiveSheet over the sheets and leave it on the last one; the windows
    // then make the sheet in front the one acted on again.
    void commandEnded();

private:
    // The file dialog of Save or Open; empty when it is cancelled.
    QString chooseDocument(bool forSaving);
    // Every sheet's current cell goes back to A1.
    void homeAllSheets();

    Globals &m_globals;
    Workbook &m_workbook;
    frmChart1 &m_sheetWindow;
    frmGraph &m_chartWindow;
    QWidget *m_dialogParent;
    ErrorSink m_failures;
    QString m_lastChosenFolder; // of the file last chosen in a document dialog
};
