#pragma once

#include "core/document/workbookcontent.h"
#include "core/engine/automationobject.h"

#include <QString>
#include <array>

// What a print run shows while it works: the window shows its wait panel
// and progress bar; the command line shows nothing, which is what this base
// does.
class PrintRunObserver {
public:
    virtual ~PrintRunObserver() = default;
    // Sheet s (1..3) is about to be printed; caption is its wait message.
    virtual void sheetStarted(int sheet, const QString &caption);
    // The transfer of a sheet's cells has reached row (1..25); 0 at its start.
    virtual void transferRow(int row);
    // The transfer ended, or the run stopped.
    virtual void transferEnded();
};

// Printing through the spreadsheet engine's automation interface: starting
// the engine with a fresh workbook, then for each checked sheet a new
// worksheet, the cells with their formats, the sheet's chart rebuilt from its
// definition, and page 1 printed. It works on a snapshot of the workbook and
// holds the engine's objects between print commands.
class PrintRun {
public:
    // excelStarted: whether the engine has been started in this program run;
    // the print run keeps it up to date.
    explicit PrintRun(bool &excelStarted);

    // Makes sure the engine runs and prepares a fresh workbook with one
    // worksheet. False, with the message in *error, when that fails.
    bool StartExcel(QString *error);

    // Prints the sheets whose checked[s] (s = 1..3) is true, in order. When a
    // checked sheet's chart cannot be rebuilt nothing is printed; when a call
    // fails the run stops there. False, with the message, in both cases.
    bool printSheets(const WorkbookContent &book, const std::array<bool, 4> &checked,
                     PrintRunObserver &observer, QString *error);

    // Why the chart definition cannot be rebuilt in the engine; empty when
    // it can. Empty title style fields are no fault (the engine keeps its
    // own style for them).
    static QString chartFault(const ChartDefinition &chart);

    // The wait message while sheet s is transferred.
    static QString waitCaption(int sheet);

private:
    void startEngine();
    void printSheet(const WorkbookContent &book, int sheet, PrintRunObserver &observer);
    void CreateSheet(const GridData &sheet, PrintRunObserver &observer);
    void CreateChart(const ChartDefinition &chart);
    void PrintSheet();

    bool &m_excelStarted;
    AutomationObject ExcelApp;
    AutomationObject ExcelWorkbook;
    AutomationObject ExcelSheet;
    int PrintingSlot = 1;
};
