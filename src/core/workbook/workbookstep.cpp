/*
 * Turns the difference between two states of the workbook into an undo command and applies it in
 * either direction. The state is taken when a step opens; when the step closes, it is compared
 * with the live workbook and only the old values of what differs are kept. Undo and redo then run
 * the same swap, in which each held value trades places with the shown one. The two must therefore
 * alternate, beginning with an undo.
 */
#include "workbookstep.h"

#include "core/chart/surface.h"
#include "workbook.h"

#include <utility>

namespace {

bool samePicture(const QImage &a, const QImage &b)
{
    // Equal keys mean shared pixels, or two null images, so a picture nobody drew on costs no
    // comparison of pixels.
    if (a.cacheKey() == b.cacheKey())
        return true;
    // A picture held compact at one end and whole at the other.
    if (a.format() != b.format() && !a.isNull() && !b.isNull())
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    return a == b;
}

} // namespace

WorkbookStep::WorkbookStep(Workbook &workbook, const QString &text)
    : QUndoCommand(text), m_workbook(workbook)
{
}

WorkbookContent WorkbookStep::stateOf(const Workbook &workbook)
{
    // The sheets are given at once, so that no empty sheets are made first
    // (but the unused entry 0, as in every workbook value).
    WorkbookContent state{.Sheets = {GridData(SheetRows, SheetCols), workbook.sheet(1)->data(),
                                     workbook.sheet(2)->data(), workbook.sheet(3)->data()},
                          .Charts = workbook.chartDefinitions()};
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        state.SheetHasChart[slot] = workbook.sheetHasChart(s);
        state.ChartPictures[slot] = workbook.chartPicture(s)->heldImage();
    }
    return state;
}

std::unique_ptr<WorkbookStep>
WorkbookStep::between(Workbook &workbook, const WorkbookContent &before,
                      const PerSheet<bool> &touchedSheets, const PerSheet<bool> &touchedCharts,
                      const QString &text, const StepPlace &begun, const StepPlace &ended)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<WorkbookStep> step(new WorkbookStep(workbook, text));
    step->m_begun = begun;
    step->m_ended = ended;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        if (touchedSheets[slot]) {
            const GridData &was = before.Sheets[slot];
            const GridData &now = workbook.sheet(s)->data();
            SheetPart part{s, {}, {}, {}, {}};
            // Cells and sizes are compared index by index, which needs two grids of the same
            // shape; otherwise the old grid is kept whole.
            if (was.rows() != now.rows() || was.cols() != now.cols() ||
                was.defaultFontName() != now.defaultFontName() ||
                was.defaultFontSize() != now.defaultFontSize()) {
                if (!(was == now))
                    part.Whole = std::make_unique<GridData>(was);
            } else {
                part.Cells = HeldCells::between(was, now);
                // Each entry holds the old size: a row 5 that went from 300 to 450 gives {5, 300},
                // and after an undo the entry holds 450 for the redo.
                for (int r = 0; r < now.rows(); ++r)
                    if (was.rowHeight(r) != now.rowHeight(r))
                        part.RowHeights.push_back({r, was.rowHeight(r)});
                for (int c = 0; c < now.cols(); ++c)
                    if (was.colWidth(c) != now.colWidth(c))
                        part.ColWidths.push_back({c, was.colWidth(c)});
            }
            // A touched sheet whose values all came back to what they were adds no part.
            if (part.Whole || !part.Cells.isEmpty() || !part.RowHeights.empty() ||
                !part.ColWidths.empty())
                step->m_sheets.push_back(std::move(part));
        }
        ChartPart chart{s, {}, {}, {}};
        if (touchedCharts[slot]) {
            if (!(before.Charts[slot] == workbook.chartDefinition(s)))
                chart.Definition = before.Charts[slot];
            if (before.SheetHasChart[slot] != workbook.sheetHasChart(s))
                chart.HasChart = before.SheetHasChart[slot];
        }
        // A chart picture is drawn on without an announcement, so each one
        // is looked at.
        if (!samePicture(before.ChartPictures[slot], workbook.chartPicture(s)->heldImage()))
            chart.Picture = before.ChartPictures[slot];
        if (chart.Definition || chart.HasChart || chart.Picture)
            step->m_charts.push_back(std::move(chart));
    }
    // With no step returned, Workbook::endStep() pushes nothing and the redo history stays.
    if (step->isEmpty())
        return nullptr;
    return step;
}

void WorkbookStep::undo()
{
    exchange();
    m_done = false;
    m_workbook.showStepPlace(m_begun);
}

void WorkbookStep::redo()
{
    // The push: the workbook shows the step already.
    if (m_done)
        return;
    exchange();
    m_done = true;
    m_workbook.showStepPlace(m_ended);
}

void WorkbookStep::exchange()
{
    // Keeps announce() from taking the swap for a new change outside any step, which would leave
    // the workbook marked as changed even after an undo back to the saved state.
    const Workbook::StepApplication applying(m_workbook);
    for (SheetPart &part : m_sheets) {
        SheetModel &sheet = *m_workbook.sheet(part.Sheet);
        if (part.Whole) {
            // The shown grid is copied before setData() replaces it; the copy becomes the held
            // side.
            GridData shown = sheet.data();
            sheet.setData(*part.Whole);
            *part.Whole = std::move(shown);
            continue;
        }
        part.Cells.exchangeWith(sheet);
        for (SizeEntry &height : part.RowHeights) {
            const int shown = sheet.data().rowHeight(height.Index);
            sheet.setRowHeight(height.Index, height.Twips);
            height.Twips = shown;
        }
        for (SizeEntry &width : part.ColWidths) {
            const int shown = sheet.data().colWidth(width.Index);
            sheet.setColWidth(width.Index, width.Twips);
            width.Twips = shown;
        }
    }
    for (ChartPart &part : m_charts) {
        if (part.Definition) {
            ChartDefinition shown = m_workbook.chartDefinition(part.Sheet);
            m_workbook.setChartDefinition(part.Sheet, *part.Definition);
            part.Definition = std::move(shown);
        }
        // Tests whether a flag is held, not its value: a held false must be put back too.
        if (part.HasChart) {
            const bool shown = m_workbook.sheetHasChart(part.Sheet);
            m_workbook.setSheetHasChart(part.Sheet, *part.HasChart);
            part.HasChart = shown;
        }
        // A held picture may be a null image, which is swapped like any other.
        if (part.Picture) {
            Surface &surface = *m_workbook.chartPicture(part.Sheet);
            QImage shown = surface.heldImage();
            surface.setPicture(*part.Picture);
            part.Picture = std::move(shown);
        }
    }
}
