#include "frmcmain.h"

#include "buttonbar.h"
#include "core/common/celltext.h"
#include "core/common/fontlists.h"
#include "core/common/printabletext.h"
#include "core/common/rounding.h"
#include "core/common/twips.h"
#include "core/workbook/stepscope.h"
#include "core/workbook/workbook.h"
#include "documentcommands.h"
#include "documentdrop.h"
#include "exportcommand.h"
#include "frmgraph.h"
#include "gui/kit/accessibleinterfaces.h"
#include "gui/kit/bringtofront.h"
#include "gui/kit/controltable.h"
#include "gui/kit/errorbox.h"
#include "gui/kit/globals.h"
#include "gui/kit/picturebox.h"
#include "gui/kit/screenplace.h"
#include "gui/palettes/colorswatch.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frme.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/print/printcommand.h"
#include "gui/sheets/editcommands.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/formatcommands.h"
#include "gui/sheets/frmchart1.h"
#include "gui/sheets/frmedit.h"
#include "gui/sheets/selectionsweep.h"
#include "gui/wizard/chartfinisher.h"
#include "gui/wizard/frmcgraph.h"
#include "gui/wizard/frmcreate.h"
#include "gui/wizard/listpicture.h"
#include "recentdocuments.h"
#include "toolbaricons.h"
#include "windowplace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {

const QString ProgramTitle = QStringLiteral("Tabro WorkSheet");

// The format toolbar's alignment buttons by group; general has none.
const char *alignmentKey(AlignmentGroup group)
{
    switch (group) {
    case AlignmentGroup::Left:
        return "Left";
    case AlignmentGroup::Center:
        return "Center";
    case AlignmentGroup::Right:
        return "Right";
    case AlignmentGroup::General:
        break;
    }
    return nullptr;
}

// The boxes standing in the format and edit toolbars; the toolbars lay them
// out, so only their widths are given.
using K = ControlKind;
constexpr ControlDesign ToolbarBoxes[] = {
    {.name = "cmbFontname", .kind = K::ComboBox, .twips = {0, 0, 2775, 0}},
    {.name = "cmbFont", .kind = K::ComboBox, .twips = {0, 0, 1095, 0}},
    {.name = "picEquals", .kind = K::Label, .twips = {0, 0, 360, 0}},
    {.name = "cmbRow", .kind = K::ComboBox, .twips = {0, 0, 1935, 0}, .font = {"Arial", 9, true}},
    {.name = "txtEdit", .kind = K::TextBox, .twips = {0, 0, 5295, 0}},
};

} // namespace

std::vector<ToolbarEntry> frmCMain::newBarLayout()
{
    using B = ButtonKind;
    const Dispatch P = Dispatch::ByPosition;
    return {
        {1, "", "", B::Spacer},
        {2, "New", tr("New"), B::Button, P, [this] { mnuNew_Click(); }},
        {3, "", "", B::Spacer},
        {4, "Open", tr("Open"), B::Button, P, [this] { mnuOpen_Click(); }},
        {5, "", "", B::Spacer},
        {6, "Save", tr("Save"), B::Button, P,
         [this] { m_documents->SaveFile(DocumentCommands::savingSheetCaption(1)); }},
        {7, "", "", B::Spacer},
        {8, "Print", tr("Print"), B::Button, P, [this] { mnuPrint_Click(); }},
        {9, "", "", B::Spacer},
        {10, "", "", B::Blank},
        {11, "", "", B::Blank},
        {12, "", "", B::Spacer},
        {13, "Cut", tr("Cut"), B::Button, P, [this] { mnuCut_Click(); }},
        {14, "", "", B::Spacer},
        {15, "Copy", tr("Copy"), B::Button, P, [this] { mnuCopy_Click(); }},
        {16, "", "", B::Spacer},
        {17, "Paste", tr("Paste"), B::Button, P, [this] { mnuPaste_Click(); }},
        {18, "", "", B::Spacer},
        {19, "", "", B::Blank},
        {20, "", "", B::Blank},
        {21, "", "", B::Spacer},
        {22, "Ascend", tr("Ascending"), B::Button, P,
         [this] {
             const StepScope step(*m_workbook, tr("Sort Ascending"));
             m_edit->Sort(1);
         }},
        {23, "", "", B::Spacer},
        {24, "Descend", tr("Descending"), B::Button, P,
         [this] {
             const StepScope step(*m_workbook, tr("Sort Descending"));
             m_edit->Sort(2);
         }},
        {25, "", "", B::Separator},
        {26, "Graph", tr("Graph"), B::Button, P, [this] { GraphCommand(); }},
        {27, "", "", B::Separator},
    };
}

std::vector<ToolbarEntry> frmCMain::fontBarLayout()
{
    using B = ButtonKind;
    const Dispatch Key = Dispatch::ByKey;
    const Dispatch P = Dispatch::ByPosition;
    std::vector<ToolbarEntry> layout;
    // Positions 1..12 are the room of the font name and size boxes.
    for (int position = 1; position <= 12; ++position)
        layout.push_back({position, "", "", B::Room});
    std::vector<ToolbarEntry> buttons = {
        {13, "Bold", tr("Bold"), B::Check, Key,
         [this] { m_format->Bold(m_fontBar->isPressed("Bold")); }},
        {14, "", "", B::Spacer},
        {15, "Italics", tr("Italics"), B::Check, Key,
         [this] { m_format->Italics(m_fontBar->isPressed("Italics")); }},
        {16, "", "", B::Separator},
        {17, "Under", tr("UnderLine"), B::Check, Key,
         [this] { m_format->UnderLine(m_fontBar->isPressed("Under")); }},
        {18, "", "", B::Spacer},
        {19, "Left", tr("Left Align"), B::Toggle, Key,
         [this] {
             m_format->LeftAlign();
             CheckFont();
         }},
        {20, "Center", tr("Center"), B::Toggle, Key,
         [this] {
             m_format->Center();
             CheckFont();
         }},
        {21, "Right", tr("Right Align"), B::Toggle, Key,
         [this] {
             m_format->RightAlign();
             CheckFont();
         }},
        {22, "", "", B::Spacer},
        {23, "Currency", tr("Currency"), B::Button, P, [this] { m_format->Currentcy(); }},
        {24, "Percent", tr("Percent"), B::Button, P, [this] { m_format->Percent(); }},
        {25, "", "", B::Spacer},
        {26, "Back", tr("BackColor"), B::Button, Key, [this] { showPalette(backPalette()); }},
        {27, "", "", B::Spacer},
        {28, "Fore", tr("ForeColor"), B::Button, Key, [this] { showPalette(forePalette()); }},
    };
    std::move(buttons.begin(), buttons.end(), std::back_inserter(layout));
    return layout;
}

frmCMain::frmCMain(Globals &globals, QWidget *parent) : QMainWindow(parent), m_globals(globals)
{
    setObjectName("frmCMain");
    resize(twipsSizeToPixels(11880, 8310));
    // The workbook first: the windows show it.
    m_workbook = new Workbook(this);
    AccessibleInterfaces::install(); // the menus' own
    createMenus();
    createToolbars();
    createFormatKeys();
    createToolbarMenus();
    createPaneKeys();
    createChildWindows();
    m_documents = new DocumentCommands(m_globals, *m_workbook, *m_sheetWindow, *m_chartWindow, this,
                                       errorBox(this));
    showDocumentInTitle();
    connect(m_workbook, &Workbook::documentPathChanged, this, &frmCMain::showDocumentInTitle);
    connect(m_workbook, &Workbook::changed, this, &frmCMain::showDocumentInTitle);
    connect(m_workbook, &Workbook::undoStateChanged, this, &frmCMain::showUndoState);
    // The edit line's and the cell editor's own typing can be undone first.
    connect(qApp, &QApplication::focusChanged, this, &frmCMain::showUndoState);
    connect(m_txtEdit, &QLineEdit::textChanged, this, &frmCMain::showUndoState);
    connect(m_sheetWindow->txtCell(), &QLineEdit::textChanged, this, &frmCMain::showUndoState);
    showUndoState();
    connect(m_documents, &DocumentCommands::chartWindowWanted, this, [this] {
        placeChartWindow();
        m_chartSubWindow->show();
    });
    const auto commandEnded = [this] {
        // Only a sheet with a chart shows one below it.
        showChartOf(m_sheetWindow->TabSheet()->currentIndex() + 1);
        afterCommand();
    };
    connect(m_documents, &DocumentCommands::commandEnded, this, commandEnded);
    connect(m_documents, &DocumentCommands::documentUsed, m_recentDocuments, &RecentDocuments::add);
    connect(m_recentDocuments, &RecentDocuments::openRequested, this,
            &frmCMain::openChosenDocument);
    setAcceptDrops(true);
    m_printCommand = new PrintCommand(m_globals, *m_workbook, *m_sheetWindow, this);
    connect(m_printCommand, &PrintCommand::commandEnded, this, commandEnded);
    m_exportCommand =
        new ExportCommand(m_globals, *m_workbook, *m_sheetWindow, this, errorBox(this));
    m_format = std::make_unique<FormatCommands>(m_globals, m_sheetWindow->txtCell());
    m_edit = std::make_unique<EditCommands>(m_globals, m_sheetWindow->txtCell(), m_txtEdit);
    qApp->installEventFilter(this);
}

frmCMain::~frmCMain()
{
    qApp->removeEventFilter(this);
    // The sheet window, deleted after the workbook, must not be asked where
    // the user stands.
    m_workbook->setStepPlaces(nullptr);
    disconnect(m_workbook, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    // The child windows are deleted after this destructor; their last
    // notifications must not reach the half-destroyed window.
    disconnect(m_mdi, nullptr, this, nullptr);
}

void frmCMain::createMenus()
{
    struct MenuCommand {
        QAction *frmCMain::*action;
        const char *name;
        QString caption;
        const char *shortcut; // "" for none
        void (frmCMain::*handler)();
        // The standard desktop key beside the program's own; "" for none.
        const char *desktopShortcut = "";
    };
    const MenuCommand commands[] = {
        {&frmCMain::m_mnuUndo, "mnuUndo", tr("&Undo"), "Ctrl+Z", &frmCMain::mnuUndo_Click},
        {&frmCMain::m_mnuRedo, "mnuRedo", tr("&Redo"), "Ctrl+Shift+Z", &frmCMain::mnuRedo_Click},
        {&frmCMain::m_mnuNew, "mnuNew", tr("&New........"), "Ctrl+N", &frmCMain::mnuNew_Click},
        {&frmCMain::m_mnuOpen, "mnuOpen", tr("&Open.......") + QString(20, u' '), "Ctrl+O",
         &frmCMain::mnuOpen_Click},
        {&frmCMain::m_mnuSave, "mnuSave", tr("&Save"), "Ctrl+S", &frmCMain::mnuSave_Click},
        {&frmCMain::m_mnuSaveAs, "mnuSaveAs", tr("Save &As......."), "Ctrl+A",
         &frmCMain::mnuSaveAs_Click},
        {&frmCMain::m_mnuExport, "mnuExport", tr("Ex&port..."), "", &frmCMain::mnuExport_Click},
        {&frmCMain::m_mnuPrint, "mnuPrint", tr("P&rint"), "Ctrl+P", &frmCMain::mnuPrint_Click},
        {&frmCMain::m_mnuExit, "mnuExit", tr("E&xit"), "Ctrl+X", &frmCMain::mnuExit_Click},
        {&frmCMain::m_mnuCut, "mnuCut", tr("&Cut") + QString(29, u' '), "Ctrl+C",
         &frmCMain::mnuCut_Click, "Shift+Del"},
        {&frmCMain::m_mnuCopy, "mnuCopy", tr("&Copy"), "Ctrl+Y", &frmCMain::mnuCopy_Click,
         "Ctrl+Ins"},
        {&frmCMain::m_mnuPaste, "mnuPaste", tr("&Paste"), "Ctrl+V", &frmCMain::mnuPaste_Click,
         "Shift+Ins"},
        {&frmCMain::m_mnuSelect, "mnuSelect", tr("S&elect All"), "Ctrl+L",
         &frmCMain::mnuSelect_Click},
        {&frmCMain::m_mnuRHeight, "mnuRHeight", tr("Row &Height"), "", &frmCMain::mnuRHeight_Click},
        {&frmCMain::m_mnuCWidth, "mnuCWidth", tr("Column &Width"), "", &frmCMain::mnuCWidth_Click},
    };
    // Each command's action is made once; the menus below are assembled from them.
    for (const MenuCommand &command : commands) {
        auto *action = new QAction(command.caption, this);
        action->setObjectName(command.name);
        if (*command.shortcut) {
            QList<QKeySequence> keys{QKeySequence(command.shortcut)};
            if (*command.desktopShortcut)
                keys << QKeySequence(command.desktopShortcut);
            action->setShortcuts(keys);
            // The menu keys act in the main window only: in a dialog or a
            // palette the keys do what that window's own fields do.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const auto handler = command.handler;
        connect(action, &QAction::triggered, this, [this, handler, action] {
            if (actOnTextField(action))
                return; // the field keeps the keyboard and its entry goes on
            (this->*handler)();
            afterCommand();
        });
        this->*command.action = action;
    }

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("mnuFile");
    file->addActions({m_mnuNew, m_mnuOpen, m_mnuSave, m_mnuSaveAs, m_mnuExport});
    file->addSeparator();
    file->addAction(m_mnuPrint);
    file->addSeparator();
    file->addAction(m_mnuExit);
    m_recentDocuments = new RecentDocuments(*file, m_mnuExit, this);

    QMenu *edit = menuBar()->addMenu(tr("E&dit"));
    edit->setObjectName("mnuEd");
    edit->addActions({m_mnuUndo, m_mnuRedo});
    edit->addSeparator();
    edit->addActions({m_mnuCut, m_mnuCopy, m_mnuPaste});
    edit->addSeparator();
    edit->addAction(m_mnuSelect);

    // Alt+F is the File menu's.
    QMenu *format = menuBar()->addMenu(tr("F&ormat"));
    format->setObjectName("mnuFormat");
    QMenu *rows = format->addMenu(tr("&Rows.....") + QString(23, u' '));
    rows->setObjectName("mnuRow");
    rows->addAction(m_mnuRHeight);
    QMenu *columns = format->addMenu(tr("&Columns"));
    columns->setObjectName("mnuColumn");
    columns->addAction(m_mnuCWidth);
}

// ---- Menu commands ----

void frmCMain::mnuNew_Click()
{
    if (mayLeaveWorkbook())
        m_documents->NewWorkbook();
}

void frmCMain::mnuOpen_Click()
{
    if (mayLeaveWorkbook())
        m_documents->OpenFile();
}

void frmCMain::mnuSave_Click()
{
    m_documents->Save();
}

void frmCMain::mnuSaveAs_Click()
{
    m_documents->SaveFile(DocumentCommands::savingCaption());
}

void frmCMain::mnuExport_Click()
{
    m_exportCommand->Export();
}

void frmCMain::mnuPrint_Click()
{
    m_printCommand->Install();
}

void frmCMain::mnuUndo_Click()
{
    m_workbook->undo();
    followChartFlag();
}

void frmCMain::mnuRedo_Click()
{
    m_workbook->redo();
    followChartFlag();
}

void frmCMain::followChartFlag()
{
    const int front = m_sheetWindow->TabSheet()->currentIndex() + 1;
    if (m_workbook->sheetHasChart(front) != m_chartSubWindow->isVisible())
        showChartOf(front);
}

void frmCMain::showUndoState()
{
    const QLineEdit *field = textFieldInUse();
    const bool fieldUndo = field && field->isUndoAvailable();
    const bool fieldRedo = field && field->isRedoAvailable();
    const QString undo = fieldUndo ? tr("Typing") : m_workbook->undoText();
    const QString redo = fieldRedo ? tr("Typing") : m_workbook->redoText();
    m_mnuUndo->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    m_mnuRedo->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    m_mnuUndo->setEnabled(fieldUndo || m_workbook->canUndo());
    m_mnuRedo->setEnabled(fieldRedo || m_workbook->canRedo());
}

QLineEdit *frmCMain::textFieldInUse() const
{
    if (!m_sheetWindow)
        return nullptr;
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_txtEdit)
        return m_txtEdit;
    QLineEdit *editor = m_sheetWindow->txtCell();
    return focus == editor && m_sheetWindow->editsText() ? editor : nullptr;
}

bool frmCMain::actOnTextField(const QAction *command)
{
    QLineEdit *field = textFieldInUse();
    if (!field)
        return false;
    if (command == m_mnuUndo && field->isUndoAvailable())
        field->undo();
    else if (command == m_mnuRedo && field->isRedoAvailable())
        field->redo();
    else if (command == m_mnuCut && field->hasSelectedText())
        field->cut();
    else if (command == m_mnuCopy && field->hasSelectedText())
        field->copy();
    else if (command == m_mnuPaste)
        field->paste();
    else
        return false;
    showUndoState();
    return true;
}

void frmCMain::clearSelection()
{
    const StepScope step(*m_workbook, tr("Clear"));
    m_edit->Cut();
}

void frmCMain::mnuCut_Click()
{
    const StepScope step(*m_workbook, tr("Cut"));
    m_edit->CutToClipboard(QGuiApplication::clipboard());
}

void frmCMain::mnuCopy_Click()
{
    m_edit->Copy(QGuiApplication::clipboard());
}

void frmCMain::mnuPaste_Click()
{
    const StepScope step(*m_workbook, tr("Paste"));
    m_edit->Paste(QGuiApplication::clipboard());
}

void frmCMain::mnuSelect_Click()
{
    m_edit->SelectAll();
}

void frmCMain::mnuRHeight_Click()
{
    sizeDialog()->mnuRHeight_Click();
}

void frmCMain::mnuCWidth_Click()
{
    sizeDialog()->mnuCWidth_Click();
}

QAction *frmCMain::menuAction(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void frmCMain::createToolbars()
{
    m_newBar = new ButtonBar("NewBar", newBarLayout(), {}, this);
    connect(m_newBar, &ButtonBar::ButtonClick, this,
            [this](int position, const QString &) { NewBar_ButtonClick(position); });
    m_newBar->setWindowTitle(tr("NewBar"));
    addToolBar(Qt::TopToolBarArea, m_newBar);
    addToolBarBreak();

    const ControlTable boxes(this, ToolbarBoxes);
    m_cmbFontname = boxes.get<QComboBox>("cmbFontname");
    m_cmbFont = boxes.get<QComboBox>("cmbFont");
    m_picEquals = boxes.get<QLabel>("picEquals");
    m_cmbRow = boxes.get<QComboBox>("cmbRow");
    m_txtEdit = boxes.get<QLineEdit>("txtEdit");

    // Until its list is opened a box shows only its current entry, so the
    // lists are filled at start-up, after the window's first frame: that
    // frame does not wait for every entry to be measured for the boxes' size
    // hints, which their fixed widths override anyway.
    m_cmbFontname->addItem(fontNameEntries().constFirst());
    connect(m_cmbFontname, &QComboBox::activated, this, &frmCMain::cmbFontname_Click);
    // A wheel turned while the pointer passes over a font box must not apply
    // a face or a size: the wheel gives the boxes no focus, and a box without
    // focus ignores it (see eventFilter).
    m_cmbFontname->setFocusPolicy(Qt::StrongFocus);
    m_cmbFontname->installEventFilter(this);
    m_cmbFont->addItem(fontSizeEntries().constFirst());
    m_cmbFont->setFocusPolicy(Qt::StrongFocus);
    m_cmbFont->installEventFilter(this);
    connect(m_cmbFont, &QComboBox::activated, this, &frmCMain::cmbFont_Click);
    m_fontBar = new ButtonBar("FontBar", fontBarLayout(), {m_cmbFontname, m_cmbFont}, this);
    connect(m_fontBar, &ButtonBar::ButtonClick, this, &frmCMain::FontBar_ButtonClick);
    m_fontBar->setWindowTitle(tr("FontBar"));
    addToolBar(Qt::TopToolBarArea, m_fontBar);
    addToolBarBreak();

    m_editBar = new QToolBar(tr("EditBar"), this);
    m_editBar->setObjectName("EditBar");
    m_editBar->setMovable(false);
    m_picEquals->setFixedHeight(20);
    m_picEquals->setAlignment(Qt::AlignCenter);
    m_cmbRow->setEditable(true);
    m_cmbRow->lineEdit()->setReadOnly(true);
    connect(m_txtEdit, &QLineEdit::textChanged, this, &frmCMain::txtEdit_Change);
    m_txtEdit->installEventFilter(this); // Escape gives the cell back its text
    // Names for assistive technology, which sees no caption beside the boxes.
    AccessibleInterfaces::setBoxName(m_cmbFontname, tr("Font name"));
    AccessibleInterfaces::setBoxName(m_cmbFont, tr("Font size"));
    AccessibleInterfaces::setBoxName(m_cmbRow, tr("Cell reference"));
    m_txtEdit->setAccessibleName(tr("Cell contents"));
    m_editBar->addWidget(m_picEquals);
    m_editBar->addWidget(m_cmbRow);
    m_editBar->addWidget(m_txtEdit);
    addToolBar(Qt::TopToolBarArea, m_editBar);
    nameToolbarButtons();
}

void frmCMain::nameToolbarButtons()
{
    // The buttons whose tips run words together, or say less than their
    // menu entries do, are read by the words of those entries.
    struct SpokenButton {
        ButtonBar *bar;
        const char *key;
        QString name;
    };
    const SpokenButton spoken[] = {
        {m_newBar, "Ascend", tr("Sort Ascending")}, {m_newBar, "Descend", tr("Sort Descending")},
        {m_newBar, "Graph", tr("Chart")},           {m_fontBar, "Italics", tr("Italic")},
        {m_fontBar, "Under", tr("Underline")},      {m_fontBar, "Left", tr("Align Left")},
        {m_fontBar, "Right", tr("Align Right")},    {m_fontBar, "Back", tr("Background Colour")},
        {m_fontBar, "Fore", tr("Text Colour")},
    };
    for (const SpokenButton &button : spoken)
        button.bar->widgetForAction(button.bar->button(button.bar->positionOf(button.key)))
            ->setAccessibleName(button.name);
    m_picEquals->setAccessibleName(tr("Equals"));
}

void frmCMain::fillFontLists()
{
    m_cmbFontname->addItems(fontNameEntries().mid(m_cmbFontname->count()));
    m_cmbFont->addItems(fontSizeEntries().mid(m_cmbFont->count()));
}

void frmCMain::createFormatKeys()
{
    struct FormatKey {
        const char *name;
        const char *keys;
        const char *button;
        bool (FlexGrid::*state)() const; // the current cell's state the key turns over
        QString caption;                 // in the Format menu
    };
    const FormatKey formatKeys[] = {
        {"keyBold", "Ctrl+B", "Bold", &FlexGrid::CellFontBold, tr("&Bold")},
        {"keyItalics", "Ctrl+I", "Italics", &FlexGrid::CellFontItalic, tr("&Italic")},
        {"keyUnder", "Ctrl+U", "Under", &FlexGrid::CellFontUnderline, tr("&Underline")},
    };
    for (const FormatKey &formatKey : formatKeys) {
        auto *action = new QAction(formatKey.caption, this);
        action->setObjectName(formatKey.name);
        action->setShortcut(QKeySequence(formatKey.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        const QString button = formatKey.button;
        const auto state = formatKey.state;
        connect(action, &QAction::triggered, this, [this, button, state] {
            const FlexGrid *grid = m_globals.ActiveSheet;
            if (!grid)
                return;
            m_fontBar->setPressed(button, !(grid->*state)());
            FontBar_ButtonClick(m_fontBar->positionOf(button), button);
        });
    }
}

void frmCMain::createToolbarMenus()
{
    // Each entry runs its toolbar button's command as a click of the button
    // does; Bold, Italic and Underline are the format keys' commands.
    struct ToolbarCommand {
        const char *name;
        QString caption;
        ButtonBar *bar;
        const char *button;
    };
    const auto addCommands = [this](QMenu *menu, std::initializer_list<ToolbarCommand> commands) {
        for (const ToolbarCommand &command : commands) {
            auto *action = menu->addAction(command.caption);
            action->setObjectName(command.name);
            ButtonBar *bar = command.bar;
            const QString button = command.button;
            connect(action, &QAction::triggered, this,
                    [bar, button] { bar->click(bar->positionOf(button)); });
        }
    };

    QMenu *format = findChild<QMenu *>("mnuFormat");
    format->addSeparator();
    format->addActions({findChild<QAction *>("keyBold"), findChild<QAction *>("keyItalics"),
                        findChild<QAction *>("keyUnder")});
    format->addSeparator();
    addCommands(format, {{"mnuLeft", tr("Align &Left"), m_fontBar, "Left"},
                         {"mnuCenter", tr("Cen&ter"), m_fontBar, "Center"},
                         {"mnuRight", tr("Align Ri&ght"), m_fontBar, "Right"}});
    format->addSeparator();
    addCommands(format, {{"mnuCurrency", tr("Curre&ncy"), m_fontBar, "Currency"},
                         {"mnuPercent", tr("&Percent"), m_fontBar, "Percent"}});
    format->addSeparator();
    addCommands(format, {{"mnuBackColor", tr("Backgroun&d Colour..."), m_fontBar, "Back"},
                         {"mnuForeColor", tr("Te&xt Colour..."), m_fontBar, "Fore"}});
    // From the menu the palette takes the keyboard, on its first colour,
    // once the closing menu has given the keyboard back to the main window.
    for (const char *name : {"mnuBackColor", "mnuForeColor"}) {
        const bool back = QByteArray(name) == "mnuBackColor";
        connect(findChild<QAction *>(name), &QAction::triggered, this, [this, back] {
            ColorPalette *palette = back ? static_cast<ColorPalette *>(backPalette())
                                         : static_cast<ColorPalette *>(forePalette());
            QTimer::singleShot(0, palette, [palette] {
                if (!palette->isVisible())
                    return;
                palette->activateWindow();
                palette->swatch(0)->setFocus(Qt::ShortcutFocusReason);
            });
        });
    }

    QMenu *data = menuBar()->addMenu(tr("D&ata"));
    data->setObjectName("mnuData");
    addCommands(data, {{"mnuAscending", tr("Sort &Ascending"), m_newBar, "Ascend"},
                       {"mnuDescending", tr("Sort &Descending"), m_newBar, "Descend"}});
    data->addSeparator();
    addCommands(data, {{"mnuChart", tr("&Chart..."), m_newBar, "Graph"}});
    // The chooser takes the keyboard once the menu has closed, on the kind
    // chosen last or else the first.
    connect(findChild<QAction *>("mnuChart"), &QAction::triggered, this, [this] {
        frmCGraph *chooser = chartChooser();
        QTimer::singleShot(0, chooser, [chooser] {
            if (!chooser->isVisible())
                return;
            bringToFront(*chooser);
            chooser->picType(std::max<int>(chooser->SelectedKind(), 1))
                ->setFocus(Qt::ShortcutFocusReason);
        });
    });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    QAction *about = help->addAction(tr("&About Tabro WorkSheet"));
    about->setObjectName("mnuAbout");
    connect(about, &QAction::triggered, this, &frmCMain::mnuAbout_Click);
}

QString frmCMain::aboutText()
{
    return tr("<p><b>Tabro WorkSheet</b><br>Version %1</p>"
              "<p>A workbook of three sheets with charts.</p>"
              "<p>This program is free software under the GNU General Public License, "
              "version 3 or later. It comes with no warranty.</p>")
        .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
}

void frmCMain::mnuAbout_Click()
{
    QMessageBox::about(this, tr("About Tabro WorkSheet"), aboutText());
    afterCommand();
}

void frmCMain::createPaneKeys()
{
    // F6 and Shift+F6 move the keyboard from the sheet to the file toolbar,
    // the format toolbar, the edit toolbar and back to the sheet.
    for (const auto &[name, keys, step] :
         {std::tuple{"keyNextPane", "F6", 1}, std::tuple{"keyPreviousPane", "Shift+F6", -1}}) {
        auto *action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step = step] { movePane(step); });
    }
}

void frmCMain::movePane(int step)
{
    const QList<QToolBar *> bars = {m_newBar, m_fontBar, m_editBar};
    constexpr int SheetPane = 3;
    int pane = SheetPane;
    QWidget *focused = QApplication::focusWidget();
    for (int i = 0; i < bars.size(); ++i)
        if (focused && bars.at(i)->isAncestorOf(focused))
            pane = i;
    pane = (pane + step + SheetPane + 1) % (SheetPane + 1);
    if (pane == SheetPane)
        afterCommand();
    else if (pane == 2)
        m_txtEdit->setFocus(Qt::ShortcutFocusReason);
    else
        static_cast<ButtonBar *>(bars.at(pane))->focusFirst();
}

void frmCMain::createChildWindows()
{
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName("MDIClient");
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);

    m_sheetWindow = new frmChart1(m_globals, *m_workbook, *this);
    m_sheetSubWindow = m_mdi->addSubWindow(m_sheetWindow, Qt::FramelessWindowHint);
    m_sheetSubWindow->resize(m_sheetWindow->size());
    m_chartWindow = new frmGraph(*m_workbook);
    m_chartSubWindow = m_mdi->addSubWindow(m_chartWindow, Qt::FramelessWindowHint);
    m_chartSubWindow->resize(m_chartWindow->size());
    m_chartSubWindow->hide();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window == m_chartSubWindow)
            placeChartWindow();
    });
}

void frmCMain::Startup()
{
    fillFontLists();
    m_sheetSubWindow->move(0, 0);
    m_sheetWindow->Bar()->setValue(0);
    m_globals.SeriesListsFilled = false;
    m_picEquals->setPixmap(toolbarIcon("Equals").pixmap(16, 16));
    m_globals.ActiveSheet = m_sheetWindow->sheet(1);
    const int sheetSize = int(roundHalfEven(m_sheetWindow->sheet(1)->FontSize()));
    const int sizeIndex = m_cmbFont->findText(QString::number(sheetSize));
    if (sizeIndex >= 0)
        m_cmbFont->setCurrentIndex(sizeIndex);
    m_globals.CellEditArmed = false;

    m_sheetSubWindow->show();
    m_sheetWindow->InitializeSheets();

    for (int s = FirstSheet; s <= LastSheet; ++s)
        m_workbook->setChartDefinition(s, ChartDefinition::startupState());
    m_globals.ExcelStarted = false;

    m_chartWindow->hideAllPictures();
    placeChartWindow();
    m_chartSubWindow->show();
    m_globals.ActiveSheet = m_sheetWindow->sheet(1);
    m_sheetWindow->TabSheet()->setCurrentIndex(0);
    // The windows are laid out as a click on the first tab lays them out.
    showChartOf(1);
    Fonts();
    m_workbook->markUnchanged();
    // The window may have become active before the sheets were built (the
    // accessibility bridge's traffic at the first show lets the window
    // manager's activation in first); that activation arms the editor now.
    if (isActiveWindow())
        armEditor();
}

void frmCMain::placeChartWindow()
{
    m_chartSubWindow->move(0, m_sheetSubWindow->y() + m_sheetSubWindow->height());
}

bool frmCMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        armEditor();
    return QMainWindow::event(event);
}

void frmCMain::armEditor()
{
    const bool first = !m_globals.CellEditArmed;
    m_globals.CellEditArmed = true;
    // The keyboard reaches the current cell from the start, and again
    // whenever the editor is not in sight.
    if (first || !m_sheetWindow->txtCell()->isVisible())
        m_sheetWindow->followCurrentCell();
}

bool frmCMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cmbFont && event->type() == QEvent::FocusIn)
        m_globals.FontSizeBoxActive = true;
    if ((watched == m_cmbFont || watched == m_cmbFontname) && event->type() == QEvent::Wheel &&
        !static_cast<QWidget *>(watched)->hasFocus())
        return true;
    // Restoring, resizing or maximising the window lays the child windows
    // out again, so that no scroll bar is cut off.
    if (m_mdi && watched == m_mdi->viewport() && event->type() == QEvent::Resize)
        tileChildWindows();
    // Escape in the edit line ends the entry as it does in the cell editor.
    if (m_sheetWindow && watched == m_txtEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_sheetWindow->cancelEntry();
        return true;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab in the cell editor bring the next or the
    // previous sheet to the front; the child window area would take them to
    // cycle through its windows.
    if (m_sheetWindow && event->type() == QEvent::KeyPress && watched == m_sheetWindow->txtCell()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            m_sheetWindow->switchTab(back ? -1 : 1);
            return true;
        }
        // Delete before any typing, over a block: the block's texts go.
        const FlexGrid *grid = m_globals.ActiveSheet;
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && grid &&
            !m_sheetWindow->editsText() && !m_sheetWindow->entryTyped() &&
            (grid->Row() != grid->RowSel() || grid->Col() != grid->ColSel())) {
            clearSelection();
            afterCommand();
            return true;
        }
    }
    // Every dialog and palette keeps within the screen, once it has placed
    // itself.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *shown = static_cast<QWidget *>(watched);
        const Qt::WindowType type = shown->windowType();
        if (shown != this && shown->isWindow() &&
            (type == Qt::Dialog || type == Qt::Tool || type == Qt::Window))
            QTimer::singleShot(0, shown, [shown] { keepOnScreen(shown); });
    }

    // Within the main window (its sheet window, the cell editor and the edit
    // line) the menu shortcuts and the format keys act wherever the keyboard
    // focus is: a text field's own Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Y or
    // Ctrl+U must not take them. In any other window (a dialog, a palette,
    // the palette editor) the keys go to that window's own fields instead.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (event->type() == QEvent::ShortcutOverride && widget) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        const auto actions = findChildren<QAction *>();
        for (QAction *action : actions) {
            const QString name = action->objectName();
            if ((name.startsWith("mnu") || name.startsWith("key")) &&
                action->shortcuts().contains(pressed)) {
                // Ignored, the override lets the shortcut act; accepted, the
                // key is an ordinary key press of the focused field.
                event->setAccepted(widget->window() != this);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCMain::closeEvent(QCloseEvent *event)
{
    if (!mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    rememberPlace(*this);
    QCoreApplication::quit();
}

void frmCMain::openChosenDocument(const QString &path)
{
    if (mayLeaveWorkbook())
        m_documents->openDocument(path);
    afterCommand();
}

void frmCMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedDocument(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmCMain::dropEvent(QDropEvent *event)
{
    const QString path = droppedDocument(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop ends before the questions and the wait messages of opening.
    QTimer::singleShot(0, this, [this, path] { openChosenDocument(path); });
}

void frmCMain::mnuExit_Click()
{
    close();
}

bool frmCMain::mayEnd()
{
    // Quitting closes the windows once more; the answer given stands.
    if (!m_ending)
        m_ending = mayLeaveWorkbook();
    return m_ending;
}

bool frmCMain::mayLeaveWorkbook()
{
    if (!m_workbook->isChanged())
        return true;
    const QString path = m_workbook->documentPath();
    const QString question = path.isEmpty() ? tr("Do you want to save the changes to the workbook?")
                                            : tr("Do you want to save the changes to %1?")
                                                  .arg(printableText(QFileInfo(path).fileName()));
    const auto answer = QMessageBox::question(
        this, ProgramTitle, question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        m_documents->Save(); // a cancelled save dialog or a failed save leaves nothing
    return answer == QMessageBox::Discard ||
           (answer == QMessageBox::Save && !m_workbook->isChanged());
}

void frmCMain::showDocumentInTitle()
{
    // The "*" is written here from the workbook's flag, not left to the
    // window's modified state: the child window area clears that state
    // whenever it hides a child window.
    const QString path = m_workbook->documentPath();
    QString title = ProgramTitle;
    if (!path.isEmpty())
        title += QStringLiteral(" - ") + printableText(QFileInfo(path).fileName());
    if (m_workbook->isChanged())
        title += u'*';
    // A "[*]" in a file name is shown as it is, not as the modified mark.
    setWindowTitle(title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

// ---- Dialogs, created on first use and afterwards only shown and hidden ----

void frmCMain::createPalettes()
{
    if (m_paletteEditor)
        return;
    QLineEdit *txtCell = m_sheetWindow->txtCell();
    m_paletteEditor = new frmE(m_globals, this);
    m_backPalette = new frmBackColor(m_globals, *m_workbook, *m_paletteEditor, txtCell, this);
    m_forePalette =
        new frmForeColor(m_globals, *m_workbook, *m_paletteEditor, m_backPalette, txtCell, this);
    m_paletteEditor->setPalettes(m_backPalette, m_forePalette);
    for (ColorPalette *palette :
         {static_cast<ColorPalette *>(m_backPalette), static_cast<ColorPalette *>(m_forePalette)})
        connect(palette, &ColorPalette::colorsApplied, this, [this] {
            // A palette picked by the keyboard had it: it goes back to the sheet.
            activateWindow();
            afterCommand();
        });
}

frmBackColor *frmCMain::backPalette()
{
    createPalettes();
    return m_backPalette;
}

frmForeColor *frmCMain::forePalette()
{
    createPalettes();
    return m_forePalette;
}

void frmCMain::createChartWizard()
{
    if (m_chartWizard)
        return;
    m_chartWizard = new frmCreate(m_globals, this);
    m_chartChooser = new frmCGraph(m_globals, *m_chartWizard, this);
    m_chartWizard->setChooser(m_chartChooser);
    m_chartWizard->setChartDrawer(&m_chartRenderer);
    m_chartFinisher = new ChartFinisher(
        m_globals, *m_workbook, *m_sheetWindow, *m_chartWindow, *m_chartWizard,
        [this] {
            placeChartWindow();
            m_chartSubWindow->show();
            // Sheet above, chart below, both in view, as a tab click lays them out.
            tileChildWindows();
        },
        this);
    connect(m_chartWizard, &frmCreate::finishRequested, m_chartFinisher, [this] {
        {
            // The definition, the flag and the picture are one step.
            const StepScope step(*m_workbook, tr("Chart"));
            if (!m_chartFinisher->Finish(errorBox(m_chartWizard)))
                return; // refused: the wizard stays on its finish page
        }
        // The hidden wizard leaves the keyboard nowhere: it goes back to the
        // current cell of the sheet in front, in the main window.
        activateWindow();
        afterCommand();
    });
}

frmCreate *frmCMain::chartWizard()
{
    createChartWizard();
    return m_chartWizard;
}

frmCGraph *frmCMain::chartChooser()
{
    createChartWizard();
    return m_chartChooser;
}

ChartFinisher *frmCMain::chartFinisher()
{
    createChartWizard();
    return m_chartFinisher;
}

// ---- Chart command ----

void frmCMain::GraphCommand()
{
    frmCreate *wizard = chartWizard();
    // The sheet in front, whatever the last command left ActiveSheet on.
    m_globals.ActiveSheet = m_sheetWindow->sheet(m_sheetWindow->TabSheet()->currentIndex() + 1);
    // The run under way was prepared for the old selection.
    if (wizard->isVisible())
        wizard->cmdCancel_Click();
    m_globals.SeriesListsFilled = false;
    m_edit->Direction();
    FilData();
    if (FlexGrid *sheet = m_globals.ActiveSheet)
        chartFinisher()->setDataOrigin(SheetOrigin{std::min(sheet->Row(), sheet->RowSel()),
                                                   std::min(sheet->Col(), sheet->ColSel())});
    m_globals.CurrentChartPicture = wizard->picSampSurface();
    bringToFront(*chartChooser());
}

void frmCMain::FilData()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet)
        return;
    FlexGrid &grid = *chartWizard()->DataGrid();
    const int rows = m_globals.SelectionRowCount;
    const int cols = m_globals.SelectionColCount;
    grid.setRows(rows + 1);
    grid.setCols(cols + 1);
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(rows);
    grid.setColSel(cols);
    grid.setClip(sheet->Clip());
}

void frmCMain::showPalette(QWidget *palette)
{
    palette->show();
    palette->raise();
}

frmEdit *frmCMain::sizeDialog()
{
    if (!m_frmEdit) {
        m_frmEdit = new frmEdit(m_globals, *m_workbook, this);
        connect(m_frmEdit, &frmEdit::sizesApplied, this, &frmCMain::afterCommand);
    }
    return m_frmEdit;
}

// ---- Format indicators ----

void frmCMain::Fonts()
{
    const FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    const double size = roundHalfEven(grid->CellFontSize());
    for (int i = 1; i < m_cmbFont->count(); ++i)
        if (m_cmbFont->itemText(i).toDouble() == size)
            m_cmbFont->setCurrentIndex(i);
    const QString name = grid->CellFontName();
    for (int i = 1; i < m_cmbFontname->count(); ++i)
        if (m_cmbFontname->itemText(i) == name)
            m_cmbFontname->setCurrentIndex(i);
}

void frmCMain::CheckFont()
{
    const FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    // Each button is set to the state it ends in, so that one whose state
    // stays is not repainted; a button whose state changes repaints itself.
    m_fontBar->setPressed("Bold", grid->CellFontBold());
    m_fontBar->setPressed("Italics", grid->CellFontItalic());
    m_fontBar->setPressed("Under", grid->CellFontUnderline());
    const AlignmentGroup pressed = alignmentGroup(grid->CellAlignment());
    for (AlignmentGroup group :
         {AlignmentGroup::Left, AlignmentGroup::Center, AlignmentGroup::Right})
        m_fontBar->setPressed(alignmentKey(group), group == pressed);
}

void frmCMain::pressAlignmentButton(AlignmentGroup group)
{
    if (const char *key = alignmentKey(group))
        m_fontBar->setPressed(key, true);
}

void frmCMain::releaseAlignmentButtons()
{
    for (AlignmentGroup group :
         {AlignmentGroup::Left, AlignmentGroup::Center, AlignmentGroup::Right})
        m_fontBar->setPressed(alignmentKey(group), false);
}

void frmCMain::setCellReference(const QString &text)
{
    m_cmbRow->setEditText(text);
}

QLineEdit *frmCMain::editLine()
{
    return m_txtEdit;
}

void frmCMain::showChartOf(int sheet)
{
    m_sheetSubWindow->move(0, 0);
    m_chartSubWindow->hide();
    m_chartWindow->hideAllPictures();
    m_chartWindow->picGraph(sheet)->show();
    if (m_workbook->sheetHasChart(sheet))
        m_chartSubWindow->show();
    tileChildWindows();
}

void frmCMain::afterCommand()
{
    m_sheetWindow->followCurrentCell();
}

void frmCMain::tileChildWindows()
{
    QList<QMdiSubWindow *> visible;
    for (QMdiSubWindow *window : {m_sheetSubWindow, m_chartSubWindow})
        if (window->isVisible())
            visible.append(window);
    if (visible.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int height = area.height() / int(visible.size());
    for (int i = 0; i < visible.size(); ++i)
        visible[i]->setGeometry(0, i * height, area.width(), height);
}

// ---- Format toolbar ----

QString frmCMain::fontButtonStepName(int position) const
{
    const std::pair<const char *, QString> steps[] = {
        {"Bold", tr("Bold")},         {"Italics", tr("Italic")},  {"Under", tr("Underline")},
        {"Left", tr("Left Align")},   {"Center", tr("Center")},   {"Right", tr("Right Align")},
        {"Currency", tr("Currency")}, {"Percent", tr("Percent")}, {"Back", tr("Back Color")},
        {"Fore", tr("Fore Color")},
    };
    for (const auto &[key, name] : steps)
        if (m_fontBar->positionOf(key) == position)
            return name;
    return {};
}

void frmCMain::FontBar_ButtonClick(int position, const QString &key)
{
    FlexGrid *grid = m_globals.ActiveSheet;
    const StepScope step(*m_workbook, fontButtonStepName(position));
    m_globals.SavedSelection = selectionOf(*grid);
    releaseAlignmentButtons();
    m_fontBar->dispatch(position, key);
    ReSelect(*grid, m_globals.SavedSelection, m_sheetWindow->txtCell());
    afterCommand();
}

void frmCMain::cmbFontname_Click(int index)
{
    const StepScope step(*m_workbook, tr("Font Name"));
    m_format->FontName(m_cmbFontname->itemText(index));
    afterCommand();
}

void frmCMain::cmbFont_Click(int index)
{
    const StepScope step(*m_workbook, tr("Font Size"));
    m_format->FontSize(m_cmbFont->itemText(index));
    afterCommand();
}

void frmCMain::txtEdit_Change(const QString &text)
{
    if (!isCellText(text)) {
        m_txtEdit->setText(asCellText(text)); // comes back here as a cell's text
        return;
    }
    m_globals.CellEditArmed = true;
    if (m_globals.ActiveSheet && m_globals.ActiveSheet->Text() != text) {
        m_workbook->beginEntry();
        m_globals.ActiveSheet->setText(text);
    }
    m_sheetWindow->cellChangedByEditLine();
}

// ---- File toolbar ----

void frmCMain::NewBar_ButtonClick(int position)
{
    m_newBar->dispatch(position, QString());
    afterCommand();
}
