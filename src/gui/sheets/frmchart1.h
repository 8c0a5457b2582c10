#pragma once

#include "core/sheet/sheetshape.h"
#include "core/workbook/stepplace.h"
#include "gui/kit/stepprogressbar.h"

#include <QPointer>
#include <QWidget>
#include <array>

class FlexGrid;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QTabWidget;
class SheetWindowHost;
class Workbook;
struct Globals;

// The sheet window: three sheet grids on tabs, the floating cell editor that
// mirrors the current cell, the wait panel and the progress bar. It follows
// the grids' notifications and keeps ActiveSheet on the sheet in front. It
// tells the workbook's steps where the user stands (the sheet in front and
// its selection) and puts the user back there on undo and redo.
class frmChart1 : public QWidget, public StepPlaces {
    Q_OBJECT

public:
    // The grids show the workbook's sheets, which must outlive the window.
    frmChart1(Globals &globals, Workbook &workbook, SheetWindowHost &host,
              QWidget *parent = nullptr);

    ~frmChart1() override;

    FlexGrid *sheet(int number) const; // 1..3
    // The number 1..3 of one of the grids; 0 for any other.
    int sheetNumber(const FlexGrid *grid) const;
    // The grid of the tab in front.
    FlexGrid *frontSheet() const;
    QTabWidget *TabSheet() const { return m_tabSheet; }
    QLineEdit *txtCell() const { return m_txtCell; }
    QPushButton *cmdSav() const { return m_cmdSav; }
    StepProgressBar *Bar() const { return m_bar; }

    // The formatting of the three empty sheets at start-up: header texts and
    // formats, then every data cell made white one at a time behind the wait
    // messages, the progress bar and the hourglass. Leaves ActiveSheet on
    // Sheet1.
    void InitializeSheets();

    // The wait panel with its message, repainted now; hidden with hideWait().
    void showWait(const QString &caption);
    void hideWait();
    void showProgress(int value);
    void setProgress(int value);
    void hideProgress();

    // Follows the current cell of ActiveSheet with the cell editor: its
    // format, text and place, the edit line, the cell reference box, the
    // format indicators and the keyboard focus. Ends any entry in progress.
    void EnterCells();
    // Brings the next (step 1) or previous (step -1) sheet to the front, as
    // Ctrl+Page Down and Ctrl+Page Up in the cell editor do.
    void switchTab(int step);
    // The cell editor is in Edit mode: its keys edit the text as in any text
    // field.
    bool editsText() const { return m_entryMode == EntryMode::Edit; }
    // A key has changed the text since the editor took the current cell.
    bool entryTyped() const { return m_entryTyped; }
    // Escape in the cell editor or the edit line: the entry ends, the current
    // cell, the editor and the edit line hold the text the cell had before
    // it began, and the keyboard is on the cell for a new entry.
    void cancelEntry();
    // After a command: ActiveSheet becomes the sheet in front and the editor
    // follows its current cell, whatever the command did to the cell, its
    // text, its size or the sheet acted on.
    void followCurrentCell();

    // The edit line wrote a new text into the current cell of ActiveSheet:
    // the editor standing over that cell shows it.
    void cellChangedByEditLine();

    // StepPlaces: the sheet in front and its selection. Showing a place
    // brings its sheet to the front and selects its block again.
    StepPlace currentPlace() const override;
    void showPlace(const StepPlace &place) override;

    // Shows the current cell's place and alignment in the main window.
    void CheckAlign();

    // Notification handlers.
    void TabSheet_Click(int tab);
    void Sheet_SelChange(FlexGrid *grid);
    void Sheet_EnterCell(FlexGrid *grid);
    void Sheet_Click(FlexGrid *grid);
    void txtCell_Change(const QString &text);

    // The cell reference text of a grid's current cell: thirteen spaces, then
    // the column header text and the row header text ("             B7").
    static QString cellReference(const FlexGrid &grid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How keys typed into the cell editor act. In Enter mode, reached by
    // moving to a cell, the first typed character replaces the cell's text
    // and the arrow keys end the entry and move; in Edit mode (F2, a double
    // click, a click on the current cell when it alone is selected) Left,
    // Right, Home and End move the caret. Escape ends either and gives the
    // cell back its text from before the entry.
    enum class EntryMode { Enter, Edit };

    void formatHeaders(FlexGrid &grid);
    void initializeSheet(FlexGrid &grid);
    void styleEditorLike(const FlexGrid &grid);
    // The main window's cell reference box, font boxes and format buttons
    // show the grid's current cell.
    void showCurrentCell(const FlexGrid &grid);
    // Puts the editor over the current cell of ActiveSheet, inside its frame.
    void placeEditor();
    // The editor takes a text from outside an entry.
    void showInEditor(const QString &text);
    void startEntry();
    void startEditMode(int caretPosition);
    bool editorKeyPress(QKeyEvent *key);
    bool moveFromEditor(int key, Qt::KeyboardModifiers modifiers);
    bool editorMouse(QMouseEvent *mouse);

    Globals &m_globals;
    // The main window owns both and may delete the workbook first.
    QPointer<Workbook> m_workbook;
    SheetWindowHost &m_host;
    QTabWidget *m_tabSheet = nullptr;
    PerSheet<FlexGrid *> m_sheets{};
    QLineEdit *m_txtCell = nullptr;
    QPushButton *m_cmdSav = nullptr;
    StepProgressBar *m_bar = nullptr;

    // The cell the editor was last placed over and took its text from.
    struct EditorCell {
        const FlexGrid *grid = nullptr;
        int row = 0;
        int col = 0;
        bool operator==(const EditorCell &) const = default;
    };
    EditorCell m_editorCell;

    EntryMode m_entryMode = EntryMode::Enter;
    // A key has changed the text since the editor took the cell.
    bool m_entryTyped = false;
    // The cell's text when the entry began, given back by Escape.
    QString m_textBeforeEntry;
    // A mouse press on the editor in Enter mode, handed to the grid, and
    // whether the selection was the current cell alone when it came.
    bool m_editorPressed = false;
    bool m_pressOnSingleCell = false;
};
