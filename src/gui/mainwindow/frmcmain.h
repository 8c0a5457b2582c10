#pragma once

#include "buttonbar.h"
#include "core/chart/chartrenderer.h"
#include "gui/sheets/sheetwindowhost.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class ExportCommand;
class PrintCommand;
class ChartFinisher;
class DocumentCommands;
class EditCommands;
class FormatCommands;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class RecentDocuments;
class Workbook;
class frmBackColor;
class frmCGraph;
class frmCreate;
class frmChart1;
class frmEdit;
class frmForeColor;
class frmE;
class frmGraph;
struct Globals;

// The main window: menus, the file, format and edit toolbars, and the two
// child windows (the sheet window above the chart window). It dispatches the
// toolbar and menu commands to the sheets and keeps the format indicators in
// step with the current cell.
class frmCMain : public QMainWindow, public SheetWindowHost {
    Q_OBJECT

public:
    explicit frmCMain(Globals &globals, QWidget *parent = nullptr);
    ~frmCMain() override;

    // Builds the three sheets behind the wait messages, then places the
    // chart window below the sheet window. The wait messages paint only
    // once the window is on the screen.
    void Startup();

    frmChart1 *sheetWindow() const { return m_sheetWindow; }
    frmGraph *chartWindow() const { return m_chartWindow; }
    ButtonBar *NewBar() const { return m_newBar; }
    ButtonBar *FontBar() const { return m_fontBar; }
    QComboBox *cmbFontname() const { return m_cmbFontname; }
    QComboBox *cmbFont() const { return m_cmbFont; }
    QComboBox *cmbRow() const { return m_cmbRow; }
    QLineEdit *txtEdit() const { return m_txtEdit; }
    QAction *menuAction(const QString &objectName) const;
    frmEdit *sizeDialog();
    frmBackColor *backPalette();
    frmForeColor *forePalette();
    // The workbook the window shows; New, Open and Save are its commands.
    Workbook &workbook() const { return *m_workbook; }
    DocumentCommands &documents() const { return *m_documents; }
    // The chart wizard and its type chooser, created together on first use.
    frmCreate *chartWizard();
    frmCGraph *chartChooser();
    // Finish of the wizard, created with it.
    ChartFinisher *chartFinisher();
    // The print command with its dialog.
    PrintCommand &printCommand() const { return *m_printCommand; }
    // File > Export.
    ExportCommand &exportCommand() const { return *m_exportCommand; }

    // SheetWindowHost
    void Fonts() override;
    void CheckFont() override;
    void pressAlignmentButton(AlignmentGroup group) override;
    void setCellReference(const QString &text) override;
    QLineEdit *editLine() override;
    void showChartOf(int sheet) override;

    // Commands.
    void FontBar_ButtonClick(int position, const QString &key);
    void NewBar_ButtonClick(int position);
    void cmbFontname_Click(int index);
    void cmbFont_Click(int index);
    void txtEdit_Change(const QString &text);
    // The menu commands.
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuExport_Click();
    void mnuPrint_Click();
    // Undo and redo of the workbook's last step, an entry under way
    // included.
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuSelect_Click();
    void mnuRHeight_Click();
    void mnuCWidth_Click();
    // Help > About: the program's name, version and licence.
    void mnuAbout_Click();
    static QString aboutText();
    // The Graph button: a run of the chart wizard over the selection of the
    // sheet in front. A run already under way is cancelled first.
    void GraphCommand();
    // Copies the selection of ActiveSheet into the wizard's DataGrid.
    void FilData();
    // Exit, Ctrl+X and the close box end the program at once when the
    // workbook has no unsaved changes; otherwise they ask whether to save:
    // Save saves as Ctrl+S does and ends once the save succeeded, Discard
    // ends at once, Cancel does nothing. New and Open ask the same question
    // first and go on on the same answers.
    void mnuExit_Click();
    // A document of the recent list or dropped on the window: opened as Open
    // does, after the question about unsaved changes.
    void openChosenDocument(const QString &path);

    // Stacks the visible child windows one above the other.
    void tileChildWindows();

    // Ends every command: the sheet in front is the one acted on next, and
    // the cell editor and the edit line show its current cell, standing over
    // it with its size and font.
    void afterCommand();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createMenus();
    // "&Undo Bold", "&Redo Paste": the Edit menu's first entries name the
    // step they act on and are disabled while there is none.
    void showUndoState();
    // A chart an undone or redone step gave the sheet in front, or took from
    // it, shows below the sheet, or goes.
    void followChartFlag();
    // The text field the keyboard edits as text: the edit line, or the cell
    // editor in Edit mode; null otherwise.
    QLineEdit *textFieldInUse() const;
    // Undo, redo, cut, copy and paste act on the text of the field in use
    // first: its own typing undone and redone, its selected text cut or
    // copied, the clipboard's text pasted into it. True when it took the
    // command; the sheet's command is not run then.
    bool actOnTextField(const QAction *command);
    // Delete over a block of more than one cell: its texts are emptied,
    // their formats kept, as Cut does without the clipboard.
    void clearSelection();
    // The name of the step a format toolbar button's click is.
    QString fontButtonStepName(int position) const;
    // Asks about unsaved changes; true when the program may end.
    bool mayEnd();
    // Before Exit, New and Open: with unsaved changes, asks whether to save
    // them (Save, Discard, Cancel). True when the workbook may be left: it
    // had no unsaved changes, the user discarded them, or they were saved.
    bool mayLeaveWorkbook();
    // "Tabro WorkSheet", or "Tabro WorkSheet - book.grd" with a document;
    // a "*" follows while the workbook has unsaved changes.
    void showDocumentInTitle();
    // The main window became active: the editor is armed and, the first
    // time or when it is out of sight, follows the current cell.
    void armEditor();
    void createToolbars();
    // Names for assistive technology of the toolbar buttons whose tips
    // do not read as words.
    void nameToolbarButtons();
    // Fills the font name and size boxes' lists behind the entry each shows.
    void fillFontLists();
    // Ctrl+B, Ctrl+I, Ctrl+U: the toolbar click of a font button, turning the
    // current cell's state over whatever the button showed before.
    void createFormatKeys();
    // The Format menu's toolbar commands and the Data and Help menus.
    void createToolbarMenus();
    // F6 and Shift+F6 between the toolbars and the sheet.
    void createPaneKeys();
    void movePane(int step);
    // The toolbars' tables: each entry with its command and how a click
    // reaches it.
    std::vector<ToolbarEntry> newBarLayout();
    std::vector<ToolbarEntry> fontBarLayout();
    void releaseAlignmentButtons();
    void createChildWindows();
    void placeChartWindow();
    void createPalettes();
    void createChartWizard();
    void showPalette(QWidget *palette);

    Globals &m_globals;
    QMdiArea *m_mdi = nullptr;
    frmChart1 *m_sheetWindow = nullptr;
    frmGraph *m_chartWindow = nullptr;
    QMdiSubWindow *m_sheetSubWindow = nullptr;
    QMdiSubWindow *m_chartSubWindow = nullptr;
    ButtonBar *m_newBar = nullptr;
    ButtonBar *m_fontBar = nullptr;
    QToolBar *m_editBar = nullptr;
    QComboBox *m_cmbFontname = nullptr;
    QComboBox *m_cmbFont = nullptr;
    QComboBox *m_cmbRow = nullptr;
    QLineEdit *m_txtEdit = nullptr;
    QLabel *m_picEquals = nullptr;
    QAction *m_mnuNew = nullptr;
    QAction *m_mnuOpen = nullptr;
    QAction *m_mnuSave = nullptr;
    QAction *m_mnuSaveAs = nullptr;
    QAction *m_mnuExport = nullptr;
    QAction *m_mnuPrint = nullptr;
    QAction *m_mnuExit = nullptr;
    QAction *m_mnuUndo = nullptr;
    QAction *m_mnuRedo = nullptr;
    QAction *m_mnuCut = nullptr;
    QAction *m_mnuCopy = nullptr;
    QAction *m_mnuPaste = nullptr;
    QAction *m_mnuSelect = nullptr;
    QAction *m_mnuRHeight = nullptr;
    QAction *m_mnuCWidth = nullptr;
    std::unique_ptr<FormatCommands> m_format;
    std::unique_ptr<EditCommands> m_edit;
    frmEdit *m_frmEdit = nullptr;
    frmBackColor *m_backPalette = nullptr;
    frmForeColor *m_forePalette = nullptr;
    frmE *m_paletteEditor = nullptr;
    Workbook *m_workbook = nullptr;
    DocumentCommands *m_documents = nullptr;
    bool m_ending = false; // the user agreed to end the program
    frmCreate *m_chartWizard = nullptr;
    frmCGraph *m_chartChooser = nullptr;
    ChartRenderer m_chartRenderer; // draws the wizard's charts
    ChartFinisher *m_chartFinisher = nullptr;
    PrintCommand *m_printCommand = nullptr;
    RecentDocuments *m_recentDocuments = nullptr;
    ExportCommand *m_exportCommand = nullptr;
};
