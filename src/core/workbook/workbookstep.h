#pragma once

#include "core/document/workbookcontent.h"
#include "core/sheet/griddata.h"
#include "heldcells.h"
#include "stepplace.h"

#include <QUndoCommand>
#include <memory>
#include <optional>
#include <vector>

class Workbook;

// One step of the workbook on its undo stack: the cells, row heights,
// column widths, chart definitions, chart flags and chart pictures the step
// changed, and nothing else. It holds one side of each change, the one the
// workbook does not show: undo and redo both exchange it with what the
// workbook holds, so a step costs the changed cells once. Undo puts the user
// back where the step began, redo where it ended.
class WorkbookStep : public QUndoCommand {
public:
    // What a step may change, taken when it begins: the sheets, the charts
    // and the pictures as shown (a null image for a picture never drawn).
    static WorkbookContent stateOf(const Workbook &workbook);
    // The step from the workbook as it was (before) to the workbook as it is
    // now, looking only at the sheets and charts flagged as touched (and at
    // every chart picture); none when nothing changed. The workbook already
    // shows the step done: the first redo, at the push, does nothing.
    static std::unique_ptr<WorkbookStep> between(Workbook &workbook, const WorkbookContent &before,
                                                 const PerSheet<bool> &touchedSheets,
                                                 const PerSheet<bool> &touchedCharts,
                                                 const QString &text, const StepPlace &begun,
                                                 const StepPlace &ended);

    void undo() override;
    void redo() override;

private:
    struct SizeEntry {
        int Index = 0;
        int Twips = 0;
    };
    struct SheetPart {
        int Sheet = 0;
        // The whole sheet, when its shape or default font changed.
        std::unique_ptr<GridData> Whole;
        HeldCells Cells;
        std::vector<SizeEntry> RowHeights;
        std::vector<SizeEntry> ColWidths;
    };
    struct ChartPart {
        int Sheet = 0;
        std::optional<ChartDefinition> Definition;
        std::optional<bool> HasChart;
        std::optional<QImage> Picture;
    };

    WorkbookStep(Workbook &workbook, const QString &text);
    bool isEmpty() const { return m_sheets.empty() && m_charts.empty(); }
    void exchange();

    Workbook &m_workbook;
    std::vector<SheetPart> m_sheets;
    std::vector<ChartPart> m_charts;
    StepPlace m_begun;
    StepPlace m_ended;
    bool m_done = true; // the workbook shows the step done
};
