#pragma once

#include "core/chart/chartdefinition.h"
#include "core/common/errorsink.h"
#include "core/document/documentprogress.h"
#include "core/document/workbookcontent.h"
#include "core/sheet/sheetmodel.h"
#include "core/sheet/sheetshape.h"
#include "stepplace.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QUndoStack;
class Surface;
class WorkbookStep;

// What one change of the workbook touched: a block of one sheet's cells, that
// sheet's chart (its definition, its flag or its picture), or the whole
// workbook.
struct WorkbookChange {
    // 1..3; 0 when the whole workbook changed.
    int Sheet = 0;
    SheetChange Cells;
    bool Chart = false;

    bool isWhole() const { return Sheet == 0; }
    bool operator==(const WorkbookChange &other) const = default;
};

// The workbook: its three sheets, the chart definition and chart flag of each
// sheet, the three chart pictures, the document it was last opened from or
// saved to, and whether it changed since. It is the only owner of all of
// them: the sheet grids and the chart window show its sheets and pictures,
// and every change goes through its operations (or those of its sheets),
// each announced once in contentChanged().
//
// Each user command is one step on its undo stack (at most UndoLimit, the
// oldest dropped): a command opens a step with beginStep() and closes it
// with endStep(), and the step keeps only what changed in between. An entry
// into a cell is one step from its first change to its end, however many
// keys it took. Undo and redo give back exactly what a step changed. Open
// starts a fresh stack. The changed flag is the stack's clean state: it is
// cleared by Save, Open and New and by undoing or redoing back to them; a
// change made outside any step sets it for good until the next Save.
//
// New, Open and Save are its operations too; they report their progress to
// the caller's DocumentProgress, sheet by sheet and row by row. Open and Save
// leave the workbook as it was when they fail, and report the reason to the
// caller's ErrorSink.
class Workbook : public QObject {
    Q_OBJECT

public:
    // The size of a chart picture.
    static constexpr int ChartPictureWidth = 11640; // twips
    static constexpr int ChartPictureHeight = 7735; // twips

    explicit Workbook(QObject *parent = nullptr);
    ~Workbook() override;

    // ---- Its parts, by sheet number 1..3 ----
    SheetModel *sheet(int number) const;
    // The chart picture of a sheet, which Finish draws on.
    Surface *chartPicture(int number) const;
    const ChartDefinition &chartDefinition(int number) const;
    const PerSheet<ChartDefinition> &chartDefinitions() const { return m_charts; }
    void setChartDefinition(int number, const ChartDefinition &definition);
    bool sheetHasChart(int number) const;
    void setSheetHasChart(int number, bool hasChart);

    // ---- The whole workbook as one value ----
    WorkbookContent snapshot() const;
    // Puts a whole workbook into the sheets, the charts and the chart
    // pictures. A null picture, or the picture shown already, leaves that
    // picture as it is (its drawing included).
    void setSnapshot(const WorkbookContent &snapshot);

    // ---- The document and the changed flag ----
    // The document the workbook was last opened from or saved to; empty
    // before the first Open or Save and after New.
    QString documentPath() const { return m_documentPath; }
    // True while the workbook differs from what start-up, New, Open or Save
    // left, as far as its steps tell.
    bool isChanged() const { return m_changed; }
    void markChanged();
    // What the workbook holds now counts as saved.
    void markUnchanged();

    // ---- Steps, undo and redo ----
    static constexpr int UndoLimit = 1000;
    // The view asked where a step begins and ends, and told where to put the
    // user back; none by default. It must outlive the workbook or be unset.
    void setStepPlaces(StepPlaces *places) { m_places = places; }
    // Opens a step named text ("Bold"), ending an entry in progress first.
    // Steps opened inside an open step belong to it.
    void beginStep(const QString &text);
    // Closes the step; it is pushed when it changed anything.
    void endStep();
    // A change of an entry into a cell: opens the entry's step unless a step
    // is open (the entry then belongs to that step's command).
    void beginEntry();
    // The entry ended: its step, if one is open, is closed.
    void endEntry();
    bool canUndo() const;
    bool canRedo() const;
    // The name of the step undo or redo would act on; empty when none.
    QString undoText() const;
    QString redoText() const;
    // Both end an entry in progress first; inside another open step they do
    // nothing.
    void undo();
    void redo();
    // Drops every step; the workbook counts as saved.
    void forgetSteps();
    // The steps pushed so far (for their count and index).
    const QUndoStack &undoStack() const { return *m_undo; }

    // ---- New, Open, Save ----
    // Clears the texts, colours, row heights and column widths of one sheet,
    // row by row; formats of other kinds stay. The charts stay.
    void clearSheet(int number, const DocumentProgress &progress = {});
    // Clears the three sheets (Sheet3 first); the workbook then belongs to no
    // document and is unchanged.
    void newWorkbook(const DocumentProgress &progress = {});
    // Saves the sheets, charts and the pictures of the sheets with a chart
    // as the document at path, which the workbook then belongs to.
    bool save(const QString &path, const DocumentProgress &progress, const ErrorSink &failure);
    // Reads the document at path and its chart bitmaps completely, and only
    // then puts them in place of the whole workbook: a sheet the document
    // does not flag has no chart and no picture afterwards. A chart whose
    // bitmap is missing or may not be read is drawn again from its
    // definition (see chartredraw.h); the paths of those bitmaps go to
    // *redrawnBitmaps, and the workbook then counts as changed, so that
    // the next Save writes them.
    bool open(const QString &path, const DocumentProgress &progress, const ErrorSink &failure,
              QStringList *redrawnBitmaps = nullptr);
    // Reads the spreadsheet file of another program at path (see
    // spreadsheetimport.h) completely, and only then puts its sheets in
    // place of the three sheets; no sheet has a chart afterwards. The
    // workbook then belongs to no document, so that Save asks for a name and
    // never writes over the file read, and it counts as changed. What did not
    // fit into the sheets goes to *leftOut ("12 cells of Sales"), empty when
    // everything fitted.
    bool importSpreadsheet(const QString &path, const DocumentProgress &progress,
                           const ErrorSink &failure, QString *leftOut);

signals:
    void contentChanged(const WorkbookChange &change);
    // The changed flag flipped (isChanged() tells which way).
    void changed(bool isChanged);
    // documentPath() changed: a document was opened or saved under another
    // name, or New forgot it.
    void documentPathChanged(const QString &path);
    // What canUndo(), canRedo(), undoText() or redoText() tell changed.
    void undoStateChanged();

private:
    friend class WorkbookStep;
    // While a step is undone or redone, its changes are no new changes.
    class StepApplication {
    public:
        explicit StepApplication(Workbook &workbook) : m_workbook(workbook)
        {
            m_workbook.m_applyingStep = true;
        }
        ~StepApplication() { m_workbook.m_applyingStep = false; }

    private:
        Workbook &m_workbook;
    };
    struct OpenStep {
        QString Text;
        StepPlace Begun;
        WorkbookContent Before;
        PerSheet<bool> TouchedSheets{};
        PerSheet<bool> TouchedCharts{};
        bool Entry = false;
        bool Touched = false;
    };

    // What a null chart picture in a whole workbook put in place does.
    enum class NullPicture { KeepsPicture, ClearsPicture };
    void replaceWhole(const WorkbookContent &whole, NullPicture nullPicture);
    void setDocumentPath(const QString &path);
    void announce(const WorkbookChange &change);
    void updateChanged();
    StepPlace currentPlace() const;
    void showStepPlace(const StepPlace &place);
    // Drops the open step unpushed.
    void abandonStep();

    PerSheet<SheetModel *> m_sheets{};
    PerSheet<Surface *> m_pictures{};
    PerSheet<ChartDefinition> m_charts{};
    PerSheet<bool> m_hasChart{};
    QString m_documentPath;
    bool m_changed = false;
    // A change was made outside any step since the last Save, Open or New.
    bool m_unrecordedChange = false;
    QUndoStack *m_undo = nullptr;
    StepPlaces *m_places = nullptr;
    std::optional<OpenStep> m_step;
    int m_stepDepth = 0;
    bool m_applyingStep = false;
    // Announcements of the sheets' changes are held back while a whole
    // workbook is put in place, which is announced once.
    bool m_replacingWhole = false;
};
