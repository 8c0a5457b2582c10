#include "workbook.h"

#include "chartredraw.h"
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/document/griddocument.h"
#include "spreadsheetimport.h"
#include "workbookstep.h"

#include <QUndoStack>

namespace {

// The fixed row and column (the column letters and row numbers, their
// formats and sizes) stay the workbook's own when a file of another program
// brings in its cells, as they stay through New.
void keepFixedRowAndColumn(const GridData &from, GridData &to)
{
    for (int c = 0; c < to.cols(); ++c)
        to.cell(0, c) = from.cell(0, c);
    for (int r = 1; r < to.rows(); ++r)
        to.cell(r, 0) = from.cell(r, 0);
    to.setRowHeight(0, from.rowHeight(0));
    to.setColWidth(0, from.colWidth(0));
}

} // namespace

Workbook::Workbook(QObject *parent) : QObject(parent), m_undo(new QUndoStack(this))
{
    m_undo->setUndoLimit(UndoLimit);
    connect(m_undo, &QUndoStack::cleanChanged, this, &Workbook::updateChanged);
    connect(m_undo, &QUndoStack::indexChanged, this, &Workbook::undoStateChanged);
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        m_sheets[slot] = new SheetModel(GridData(SheetRows, SheetCols), this);
        connect(m_sheets[slot], &SheetModel::changed, this, [this, s](const SheetChange &change) {
            if (!m_replacingWhole)
                announce({s, change, false});
        });
        m_pictures[slot] = new Surface(ChartPictureWidth, ChartPictureHeight, true, this);
    }
}

Workbook::~Workbook()
{
    // The stack clears itself when it is deleted, after the workbook's own
    // members: its last notifications must not reach them.
    disconnect(m_undo, nullptr, this, nullptr);
}

SheetModel *Workbook::sheet(int number) const
{
    return isSheetNumber(number) ? m_sheets[std::size_t(number)] : nullptr;
}

Surface *Workbook::chartPicture(int number) const
{
    return isSheetNumber(number) ? m_pictures[std::size_t(number)] : nullptr;
}

const ChartDefinition &Workbook::chartDefinition(int number) const
{
    static const ChartDefinition none;
    return isSheetNumber(number) ? m_charts[std::size_t(number)] : none;
}

void Workbook::setChartDefinition(int number, const ChartDefinition &definition)
{
    if (!isSheetNumber(number))
        return;
    m_charts[std::size_t(number)] = definition;
    announce({number, {}, true});
}

bool Workbook::sheetHasChart(int number) const
{
    return isSheetNumber(number) && m_hasChart[std::size_t(number)];
}

void Workbook::setSheetHasChart(int number, bool hasChart)
{
    if (!isSheetNumber(number))
        return;
    m_hasChart[std::size_t(number)] = hasChart;
    announce({number, {}, true});
}

WorkbookContent Workbook::snapshot() const
{
    // The sheets are given at once, so that no empty sheets are made first
    // (but the unused entry 0, as in every workbook value).
    WorkbookContent whole{.Sheets = {GridData(SheetRows, SheetCols), m_sheets[1]->data(),
                                     m_sheets[2]->data(), m_sheets[3]->data()},
                          .Charts = m_charts,
                          .SheetHasChart = m_hasChart};
    // Only a sheet with a chart gives its picture: the picture of any other
    // sheet is neither saved nor printed, and need not be made.
    for (int s = FirstSheet; s <= LastSheet; ++s)
        if (m_hasChart[std::size_t(s)])
            whole.ChartPictures[std::size_t(s)] = m_pictures[std::size_t(s)]->wholeImage();
    return whole;
}

void Workbook::setSnapshot(const WorkbookContent &whole)
{
    replaceWhole(whole, NullPicture::KeepsPicture);
}

void Workbook::replaceWhole(const WorkbookContent &whole, NullPicture nullPicture)
{
    m_replacingWhole = true;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        m_sheets[slot]->setData(whole.Sheets[slot]);
        const QImage &picture = whole.ChartPictures[slot];
        Surface *surface = m_pictures[slot];
        if (picture.isNull() ? nullPicture == NullPicture::ClearsPicture
                             : picture.cacheKey() != surface->heldImage().cacheKey()) {
            // A picture the workbook takes is made, so that the steps of
            // what is done to it next keep it.
            if (!picture.isNull() && !surface->isImageAllocated())
                surface->Image();
            surface->setPicture(picture);
        }
    }
    m_replacingWhole = false;
    m_charts = whole.Charts;
    m_hasChart = whole.SheetHasChart;
    announce({});
}

void Workbook::announce(const WorkbookChange &change)
{
    emit contentChanged(change);
    if (m_applyingStep)
        return;
    if (!m_step) {
        markChanged();
        return;
    }
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        if (change.isWhole() || (change.Sheet == s && !change.Chart))
            m_step->TouchedSheets[slot] = true;
        if (change.isWhole() || (change.Sheet == s && change.Chart))
            m_step->TouchedCharts[slot] = true;
    }
    if (!m_step->Touched) {
        m_step->Touched = true;
        updateChanged();
        // An entry under way can be undone before it ends.
        if (m_step->Entry)
            emit undoStateChanged();
    }
}

void Workbook::markChanged()
{
    m_unrecordedChange = true;
    updateChanged();
}

void Workbook::markUnchanged()
{
    m_unrecordedChange = false;
    m_undo->setClean();
    updateChanged();
}

void Workbook::updateChanged()
{
    const bool now =
        m_unrecordedChange || !m_undo->isClean() || (m_step.has_value() && m_step->Touched);
    if (now == m_changed)
        return;
    m_changed = now;
    emit changed(now);
}

// ---- Steps ----

StepPlace Workbook::currentPlace() const
{
    return m_places ? m_places->currentPlace() : StepPlace{};
}

void Workbook::showStepPlace(const StepPlace &place)
{
    if (m_places && isSheetNumber(place.Sheet))
        m_places->showPlace(place);
}

void Workbook::beginStep(const QString &text)
{
    endEntry();
    if (m_step) {
        ++m_stepDepth;
        return;
    }
    m_step = OpenStep{text, currentPlace(), WorkbookStep::stateOf(*this)};
    m_stepDepth = 1;
}

void Workbook::endStep()
{
    if (!m_step || --m_stepDepth > 0)
        return;
    const OpenStep step = std::move(*m_step);
    m_step.reset();
    std::unique_ptr<WorkbookStep> pushed =
        WorkbookStep::between(*this, step.Before, step.TouchedSheets, step.TouchedCharts, step.Text,
                              step.Begun, currentPlace());
    if (pushed)
        m_undo->push(pushed.release());
    updateChanged();
    if (step.Entry && step.Touched && !pushed)
        emit undoStateChanged(); // the entry gave its text back: nothing to undo
}

void Workbook::beginEntry()
{
    if (m_step)
        return;
    beginStep(tr("Entry"));
    m_step->Entry = true;
}

void Workbook::endEntry()
{
    if (m_step && m_step->Entry)
        endStep();
}

void Workbook::abandonStep()
{
    m_step.reset();
    m_stepDepth = 0;
}

bool Workbook::canUndo() const
{
    return (m_step && m_step->Entry && m_step->Touched) || (!m_step && m_undo->canUndo());
}

bool Workbook::canRedo() const
{
    return !m_step && m_undo->canRedo();
}

QString Workbook::undoText() const
{
    if (m_step)
        return m_step->Entry && m_step->Touched ? m_step->Text : QString();
    return m_undo->undoText();
}

QString Workbook::redoText() const
{
    return canRedo() ? m_undo->redoText() : QString();
}

void Workbook::undo()
{
    endEntry();
    if (!m_step)
        m_undo->undo();
}

void Workbook::redo()
{
    endEntry();
    if (!m_step)
        m_undo->redo();
}

void Workbook::forgetSteps()
{
    abandonStep();
    m_undo->clear();
    markUnchanged();
    emit undoStateChanged();
}

void Workbook::setDocumentPath(const QString &path)
{
    if (path == m_documentPath)
        return;
    m_documentPath = path;
    emit documentPathChanged(path);
}

// ---- New ----

void Workbook::clearSheet(int number, const DocumentProgress &progress)
{
    SheetModel *const sheet = this->sheet(number);
    if (!sheet)
        return;
    const GridData &cells = sheet->data();
    for (int r = 1; r < cells.rows(); ++r) {
        for (int c = 1; c < cells.cols(); ++c) {
            sheet->setCellField(r, c, &GridCell::text, QString());
            sheet->setRowHeight(r, GridData::DefaultRowHeight);
            sheet->setColWidth(c, GridData::DefaultColWidth);
            sheet->setCellField(r, c, &GridCell::backColor, std::int32_t(White));
            sheet->setCellField(r, c, &GridCell::foreColor, std::int32_t(0));
        }
        if (progress)
            progress(number, r);
    }
}

void Workbook::newWorkbook(const DocumentProgress &progress)
{
    beginStep(tr("New"));
    for (int s = LastSheet; s >= FirstSheet; --s)
        clearSheet(s, progress);
    endStep();
    setDocumentPath(QString());
    markUnchanged();
}

// ---- Documents ----

bool Workbook::save(const QString &path, const DocumentProgress &progress, const ErrorSink &failure)
{
    endEntry();
    const WorkbookContent whole = snapshot();
    QString reason;
    if (!saveWorkbook(path, whole.Sheets, whole.Charts, whole.SheetHasChart, whole.ChartPictures,
                      progress, &reason)) {
        failure.report(reason);
        return false;
    }
    setDocumentPath(path);
    markUnchanged();
    return true;
}

bool Workbook::open(const QString &path, const DocumentProgress &progress, const ErrorSink &failure,
                    QStringList *redrawnBitmaps)
{
    QString reason;
    PerSheet<QString> lostBitmaps;
    std::optional<WorkbookContent> opened =
        openWorkbook(path, m_charts, progress, &reason, &lostBitmaps);
    if (!opened) {
        failure.report(reason);
        return false;
    }
    // A chart whose bitmap is lost is drawn again from its definition.
    QStringList redrawn;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        if (!opened->SheetHasChart[slot] || lostBitmaps[slot].isEmpty())
            continue;
        Surface picture(ChartPictureWidth, ChartPictureHeight, true);
        redrawChart(opened->Charts[slot], picture);
        opened->ChartPictures[slot] = picture.Image();
        redrawn << lostBitmaps[slot];
    }

    // Everything was read and checked: only now does the workbook change,
    // and not as a step. A sheet without a chart in the document has no
    // picture either (the document gives it a null one).
    abandonStep();
    replaceWhole(*opened, NullPicture::ClearsPicture);
    setDocumentPath(path);
    forgetSteps();
    // The document on disk lacks the redrawn bitmaps until the next Save.
    if (!redrawn.isEmpty())
        markChanged();
    if (redrawnBitmaps)
        *redrawnBitmaps = redrawn;
    return true;
}

bool Workbook::importSpreadsheet(const QString &path, const DocumentProgress &progress,
                                 const ErrorSink &failure, QString *leftOut)
{
    QString reason;
    const std::optional<ImportedSpreadsheet> imported = ::importSpreadsheet(path, &reason);
    if (!imported) {
        failure.report(reason);
        return false;
    }

    // Like Open, not a step: the stack starts afresh.
    abandonStep();
    m_replacingWhole = true;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const auto slot = std::size_t(s);
        GridData sheet = imported->Sheets[slot];
        keepFixedRowAndColumn(m_sheets[slot]->data(), sheet);
        m_sheets[slot]->setData(sheet);
        m_pictures[slot]->setPicture(QImage());
        m_hasChart[slot] = false;
        if (progress)
            progress(s, SheetRows - 1);
    }
    m_replacingWhole = false;
    announce({});
    setDocumentPath(QString());
    forgetSteps();
    // The file read is no document of the program's: it counts as unsaved.
    markChanged();
    if (leftOut)
        *leftOut = imported->LeftOut;
    return true;
}
