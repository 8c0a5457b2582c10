/*
 * Builds the main window and routes its commands: menus, toolbars, shortcut keys and dialogs hand
 * their work to the workbook, edit and format objects, which share the state in Globals, above all
 * ActiveSheet. Commands end in afterCommand, which brings the keyboard back to the current cell.
 * The constructor creates the widgets and the objects that work on them; Startup then puts sheets,
 * charts and indicators into their first state. Dialogs are created on first use. An event filter
 * on the whole application gives the program's shortcuts precedence over text fields and keeps the
 * child windows tiled.
 */
#include "frmcmain.h"

#include "buttonbar.h"
#include "chartfinisher.h"
#include "common/celltext.h"
#include "common/fontlists.h"
#include "common/rounding.h"
#include "common/twips.h"
#include "frmgraph.h"
#include "grid/flexgrid.h"
#include "render/picturebox.h"
#include "sheets/editcommands.h"
#include "sheets/formatcommands.h"
#include "sheets/frmbackcolor.h"
#include "sheets/frmchart1.h"
#include "sheets/frme.h"
#include "sheets/frmedit.h"
#include "sheets/frmforecolor.h"
#include "sheets/selectionsweep.h"
#include "state/globals.h"
#include "toolbaricons.h"
#include "wizard/frmcgraph.h"
#include "wizard/frmcreate.h"
#include "workbook/workbook.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>

namespace {

const QString ProgramTitle = QStringLiteral("Tabro WorkSheet");

// Positions of the format toolbar's buttons that the program presses.
constexpr int BoldPosition = 13;
constexpr int ItalicsPosition = 15;
constexpr int UnderPosition = 17;
constexpr int LeftPosition = 19;
constexpr int CenterPosition = 20;
constexpr int RightPosition = 21;

// The position numbers are what ButtonClick hands to NewBar_ButtonClick, whose switch repeats
// them: 13 is Cut in both places. Renumbering an entry means changing its case as well.
std::vector<ToolbarEntry> newBarLayout()
{
    using K = ButtonKind;
    return {
        {1, "", "", K::Spacer},
        {2, "New", "New", K::Button},
        {3, "", "", K::Spacer},
        {4, "Open", "Open", K::Button},
        {5, "", "", K::Spacer},
        {6, "Save", "Save", K::Button},
        {7, "", "", K::Spacer},
        {8, "Print", "Print", K::Button},
        {9, "", "", K::Spacer},
        {10, "", "", K::Blank},
        {11, "", "", K::Blank},
        {12, "", "", K::Spacer},
        {13, "Cut", "Cut", K::Button},
        {14, "", "", K::Spacer},
        {15, "Copy", "Copy", K::Button},
        {16, "", "", K::Spacer},
        {17, "Paste", "Paste", K::Button},
        {18, "", "", K::Spacer},
        {19, "", "", K::Blank},
        {20, "", "", K::Blank},
        {21, "", "", K::Spacer},
        {22, "Ascend", "Ascending", K::Button},
        {23, "", "", K::Spacer},
        {24, "Descend", "Descending", K::Button},
        {25, "", "", K::Separator},
        {26, "Graph", "Graph", K::Button},
        {27, "", "", K::Separator},
    };
}

// FontBar_ButtonClick tells most of these buttons apart by key, but Currency and Percent by their
// positions 23 and 24. The position constants above must also match this table, because pressing
// and reading a button's state goes by position.
std::vector<ToolbarEntry> fontBarLayout()
{
    using K = ButtonKind;
    std::vector<ToolbarEntry> layout;
    // Positions 1..12 are the room of the font name and size boxes.
    for (int position = 1; position <= 12; ++position)
        layout.push_back({position, "", "", K::Room});
    const std::vector<ToolbarEntry> buttons = {
        {13, "Bold", "Bold", K::Check},
        {14, "", "", K::Spacer},
        {15, "Italics", "Italics", K::Check},
        {16, "", "", K::Separator},
        {17, "Under", "UnderLine", K::Check},
        {18, "", "", K::Spacer},
        {19, "Left", "Left Align", K::Toggle},
        {20, "Center", "Center", K::Toggle},
        {21, "Right", "Right Align", K::Toggle},
        {22, "", "", K::Spacer},
        {23, "Currency", "Currency", K::Button},
        {24, "Percent", "Percent", K::Button},
        {25, "", "", K::Spacer},
        {26, "Back", "BackColor", K::Button},
        {27, "", "", K::Spacer},
        {28, "Fore", "ForeColor", K::Button},
    };
    layout.insert(layout.end(), buttons.begin(), buttons.end());
    return layout;
}

} // namespace

// The order matters: the workbook and the edit and format commands are handed widgets that
// createToolbars and createChildWindows make, so those run first.
frmCMain::frmCMain(Globals &globals, QWidget *parent) : QMainWindow(parent), m_globals(globals)
{
    setObjectName("frmCMain");
    setWindowTitle(ProgramTitle);
    resize(twipsSizeToPixels(11880, 8310));
    createMenus();
    createToolbars();
    createFormatKeys();
    createChildWindows();
    m_workbook = new Workbook(m_globals, *m_chart1, *m_graph, this);
    connect(m_workbook, &Workbook::chartWindowWanted, this, [this] {
        placeChartWindow();
        m_graphWindow->show();
    });
    // Tab indexes count from 0 and sheets from 1, hence the + 1 in the handler: the second tab,
    // index 1, is sheet 2.
    connect(m_workbook, &Workbook::commandEnded, this, [this] {
        // Only a sheet with a chart shows one below it.
        showChartOf(m_chart1->TabSheet()->currentIndex() + 1);
        afterCommand();
    });
    m_format = std::make_unique<FormatCommands>(m_globals, m_chart1->txtCell());
    m_edit = std::make_unique<EditCommands>(m_globals, m_chart1->txtCell(), m_txtEdit);
    // Installed last, because eventFilter can tile the child windows, and both must exist by then.
    qApp->installEventFilter(this);
}

frmCMain::~frmCMain()
{
    // From here on no event of the application may reach eventFilter, which uses members that are
    // about to go.
    qApp->removeEventFilter(this);
    // The child windows are deleted after this destructor; their last
    // notifications must not reach the half-destroyed window.
    disconnect(m_mdi, nullptr, this, nullptr);
}

void frmCMain::createMenus()
{
    // Adds one menu entry. The object name is more than a label: menuAction finds the entry by it,
    // and eventFilter lets a shortcut win over a text field only for names beginning with "mnu" or
    // "key". The handler is copied into the connection, so it may outlive this call, and
    // afterCommand follows it each time.
    auto add = [this](QMenu *menu, const QString &name, const QString &caption,
                      const QKeySequence &shortcut, auto handler) {
        auto *action = menu->addAction(caption);
        action->setObjectName(name);
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            // Application-wide, so the menu keys also work while one of the program's dialogs has
            // the focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this, [this, handler] {
            handler();
            afterCommand();
        });
        return action;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName("mnuFile");
    add(file, "mnuNew", "&New........", QKeySequence("Ctrl+N"),
        [this] { m_workbook->NewWorkbook(); });
    add(file, "mnuOpen", "&Open......." + QString(20, u' '), QKeySequence("Ctrl+O"),
        [this] { m_workbook->OpenFile(); });
    add(file, "mnuSave", "&Save", QKeySequence("Ctrl+S"), [this] { m_workbook->Save(); });
    add(file, "mnuSaveAs", "Save &As.......", QKeySequence("Ctrl+A"),
        [this] { m_workbook->SaveFile(Workbook::savingCaption()); });
    file->addSeparator();
    // Printing goes through the spreadsheet engine, which this build does not have yet.
    add(file, "mnuPrint", "P&rint", QKeySequence("Ctrl+P"), [] {});
    file->addSeparator();
    add(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"), [this] { mnuExit_Click(); });

    QMenu *edit = menuBar()->addMenu(QStringLiteral("E&dit"));
    edit->setObjectName("mnuEd");
    // The keys differ from the usual ones: Ctrl+C cuts, Ctrl+Y copies, and Ctrl+X, set above,
    // leaves the program. A text field would take these keys for its own editing, which is why
    // eventFilter steps in.
    add(edit, "mnuCut", "&Cut" + QString(29, u' '), QKeySequence("Ctrl+C"),
        [this] { m_edit->CutToClipboard(QGuiApplication::clipboard()); });
    add(edit, "mnuCopy", "&Copy", QKeySequence("Ctrl+Y"),
        [this] { m_edit->Copy(QGuiApplication::clipboard()); });
    add(edit, "mnuPaste", "&Paste", QKeySequence("Ctrl+V"),
        [this] { m_edit->Paste(QGuiApplication::clipboard()); });
    edit->addSeparator();
    add(edit, "mnuSelect", "S&elect All", QKeySequence("Ctrl+L"), [this] { m_edit->SelectAll(); });

    QMenu *format = menuBar()->addMenu(QStringLiteral("&Format"));
    format->setObjectName("mnuFormat");
    QMenu *rows = format->addMenu("&Rows....." + QString(23, u' '));
    rows->setObjectName("mnuRow");
    add(rows, "mnuRHeight", "Row &Height", QKeySequence(), [this] { openSizeDialog(false); });
    QMenu *columns = format->addMenu("&Columns");
    columns->setObjectName("mnuColumn");
    add(columns, "mnuCWidth", "Column &Width", QKeySequence(), [this] { openSizeDialog(true); });
}

QAction *frmCMain::menuAction(const QString &objectName) const
{
    // Searches the children recursively, since the actions belong to their menus and not to the
    // window itself. An unknown name gives null.
    return findChild<QAction *>(objectName);
}

void frmCMain::createToolbars()
{
    m_newBar = new ButtonBar("NewBar", newBarLayout(), {}, this);
    connect(m_newBar, &ButtonBar::ButtonClick, this,
            [this](int position, const QString &) { NewBar_ButtonClick(position); });
    addToolBar(Qt::TopToolBarArea, m_newBar);
    addToolBarBreak();

    m_cmbFontname = new QComboBox;
    m_cmbFontname->setObjectName("cmbFontname");
    m_cmbFontname->addItems(fontNameEntries());
    m_cmbFontname->setFixedWidth(twipsToPixels(2775));
    // activated comes only from a choice by the user, not from setCurrentIndex. Fonts can
    // therefore set the box to the current cell's face without applying that face to the
    // selection; currentIndexChanged would break this.
    connect(m_cmbFontname, &QComboBox::activated, this, &frmCMain::cmbFontname_Click);
    // A wheel turned while the pointer passes over a font box must not apply
    // a face or a size: the wheel gives the boxes no focus, and a box without
    // focus ignores it (see eventFilter).
    m_cmbFontname->setFocusPolicy(Qt::StrongFocus);
    m_cmbFontname->installEventFilter(this);
    m_cmbFont = new QComboBox;
    m_cmbFont->setObjectName("cmbFont");
    m_cmbFont->addItems(fontSizeEntries());
    m_cmbFont->setFixedWidth(twipsToPixels(1095));
    m_cmbFont->setFocusPolicy(Qt::StrongFocus);
    m_cmbFont->installEventFilter(this);
    connect(m_cmbFont, &QComboBox::activated, this, &frmCMain::cmbFont_Click);
    // The two boxes take up the room that the layout keeps free at positions 1 to 12.
    m_fontBar = new ButtonBar("FontBar", fontBarLayout(), {m_cmbFontname, m_cmbFont}, this);
    connect(m_fontBar, &ButtonBar::ButtonClick, this, &frmCMain::FontBar_ButtonClick);
    addToolBar(Qt::TopToolBarArea, m_fontBar);
    addToolBarBreak();

    m_editBar = new QToolBar("EditBar", this);
    m_editBar->setObjectName("EditBar");
    m_editBar->setMovable(false);
    m_picEquals = new QLabel;
    m_picEquals->setObjectName("picEquals");
    m_picEquals->setFixedSize(24, 20);
    m_picEquals->setAlignment(Qt::AlignCenter);
    m_cmbRow = new QComboBox;
    m_cmbRow->setObjectName("cmbRow");
    // Editable so that setCellReference can show text that is not in the list; the read-only line
    // edit keeps the user from typing there.
    m_cmbRow->setEditable(true);
    m_cmbRow->lineEdit()->setReadOnly(true);
    m_cmbRow->setFixedWidth(twipsToPixels(1935));
    QFont referenceFont(QStringLiteral("Arial"));
    referenceFont.setPointSizeF(9);
    referenceFont.setBold(true);
    m_cmbRow->setFont(referenceFont);
    m_txtEdit = new QLineEdit;
    m_txtEdit->setObjectName("txtEdit");
    m_txtEdit->setFixedWidth(twipsToPixels(5295));
    // textChanged also fires when the program sets the text, so whatever is put into this line is
    // written to the active sheet by txtEdit_Change.
    connect(m_txtEdit, &QLineEdit::textChanged, this, &frmCMain::txtEdit_Change);
    m_editBar->addWidget(m_picEquals);
    m_editBar->addWidget(m_cmbRow);
    m_editBar->addWidget(m_txtEdit);
    addToolBar(Qt::TopToolBarArea, m_editBar);
}

void frmCMain::createFormatKeys()
{
    struct FormatKey {
        const char *name;
        const char *keys;
        int position;
        const char *button;
    };
    const FormatKey formatKeys[] = {
        {"keyBold", "Ctrl+B", BoldPosition, "Bold"},
        {"keyItalics", "Ctrl+I", ItalicsPosition, "Italics"},
        {"keyUnder", "Ctrl+U", UnderPosition, "Under"},
    };
    for (const FormatKey &formatKey : formatKeys) {
        auto *action = new QAction(this);
        // The "key" prefix of these names is what eventFilter looks for; under another prefix a
        // focused text field could take Ctrl+U for itself.
        action->setObjectName(formatKey.name);
        action->setShortcut(QKeySequence(formatKey.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        const int position = formatKey.position;
        const QString button = formatKey.button;
        connect(action, &QAction::triggered, this,
                [this, position, button] { this->formatKey(position, button); });
    }
}

// Does for the keyboard what a click does to a check button. FontBar_ButtonClick reads the wanted
// state from the button, so the button is first set to the opposite of the current cell's state:
// on a bold cell Ctrl+B raises the Bold button, and Bold(false) follows.
void frmCMain::formatKey(int position, const QString &key)
{
    const FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    const bool current = position == BoldPosition      ? grid->CellFontBold()
                         : position == ItalicsPosition ? grid->CellFontItalic()
                                                       : grid->CellFontUnderline();
    m_fontBar->setPressed(position, !current);
    FontBar_ButtonClick(position, key);
}

void frmCMain::createChildWindows()
{
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName("MDIClient");
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);

    m_chart1 = new frmChart1(m_globals, *this);
    m_chart1Window = m_mdi->addSubWindow(m_chart1, Qt::FramelessWindowHint);
    m_chart1Window->resize(m_chart1->size());
    m_graph = new frmGraph;
    m_graphWindow = m_mdi->addSubWindow(m_graph, Qt::FramelessWindowHint);
    m_graphWindow->resize(m_graph->size());
    m_graphWindow->hide();
    // Activating the chart window puts it back below the sheet window.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window == m_graphWindow)
            placeChartWindow();
    });
}

void frmCMain::Startup()
{
    // Startup relies on everything the constructor made and leaves sheet 1 active, in front and
    // marked unchanged.
    m_chart1Window->move(0, 0);
    m_chart1->Bar()->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_globals.SeriesListsFilled = false;
    m_picEquals->setPixmap(toolbarIcon("Equals").pixmap(16, 16));
    m_globals.ActiveSheet = m_chart1->sheet(1);
    // The size list is searched by text, so the size is rounded to a whole number first: 8.25
    // looks for "8". If the list has no such entry, the box stays as it is.
    const int sheetSize = int(roundHalfEven(m_chart1->sheet(1)->FontSize()));
    const int sizeIndex = m_cmbFont->findText(QString::number(sheetSize));
    if (sizeIndex >= 0)
        m_cmbFont->setCurrentIndex(sizeIndex);
    // Cleared so that the next activation of the window counts as the first one in event().
    m_globals.CellEditArmed = false;

    m_chart1Window->show();
    m_chart1->InitializeSheets();
    QApplication::restoreOverrideCursor();

    // Sheets count from 1 here, so entry 0 is left alone.
    for (int s = 1; s <= 3; ++s)
        m_globals.ChartDefinitions[std::size_t(s)] = ChartDefinition::startupState();
    m_globals.ExcelStarted = false;

    m_graph->hideAllPictures();
    placeChartWindow();
    m_graphWindow->show();
    // Set again after the sheets are initialized, so that Fonts below reads sheet 1 whatever the
    // calls in between left active.
    m_globals.ActiveSheet = m_chart1->sheet(1);
    m_chart1->TabSheet()->setCurrentIndex(0);
    // The windows are laid out as a click on the first tab lays them out.
    showChartOf(1);
    Fonts();
    // Stays last, so that nothing Startup does to the sheets or charts counts as a change to the
    // workbook.
    m_workbook->markUnchanged();
}

void frmCMain::placeChartWindow()
{
    // Directly below the sheet window: with that at y 0 and 300 pixels high, the chart window goes
    // to y 300. Only the position changes; sizes are set by tileChildWindows.
    m_graphWindow->move(0, m_chart1Window->y() + m_chart1Window->height());
}

bool frmCMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Typing in the edit line sets the flag too, so an activation after that is no longer the
        // first and leaves the focus where it is.
        const bool first = !m_globals.CellEditArmed;
        m_globals.CellEditArmed = true;
        // The keyboard reaches the current cell from the start.
        if (first)
            m_chart1->followCurrentCell();
    }
    return QMainWindow::event(event);
}

bool frmCMain::eventFilter(QObject *watched, QEvent *event)
{
    // Sees the events of all objects in the application, so each test names the object or the
    // event type it is meant for. Returning true ends an event here; the rest goes on to its
    // receiver.
    if (watched == m_cmbFont && event->type() == QEvent::FocusIn)
        m_globals.FontSizeBoxActive = true;
    // Swallows the wheel unless the box has the focus; a box the user has clicked into still
    // scrolls through its entries.
    if ((watched == m_cmbFont || watched == m_cmbFontname) && event->type() == QEvent::Wheel &&
        !static_cast<QWidget *>(watched)->hasFocus())
        return true;
    // Restoring, resizing or maximising the window lays the child windows
    // out again, so that no scroll bar is cut off.
    if (m_mdi && watched == m_mdi->viewport() && event->type() == QEvent::Resize)
        tileChildWindows();

    // The menu shortcuts and the format keys act wherever the keyboard focus
    // is: a text field's own Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Y or Ctrl+U
    // must not take them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        const auto actions = findChildren<QAction *>();
        for (QAction *action : actions) {
            const QString name = action->objectName();
            if ((name.startsWith("mnu") || name.startsWith("key")) &&
                !action->shortcut().isEmpty() && action->shortcut() == pressed) {
                // Before handling a key, Qt asks the focused widget with ShortcutOverride whether
                // it wants the key for itself. Returning true keeps the question from the widget,
                // and the ignored event means nobody claimed the key, so Qt goes on to trigger the
                // action's shortcut.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Quits explicitly, so that the program ends with this window even if a dialog is still open.
    QCoreApplication::quit();
}

void frmCMain::mnuExit_Click()
{
    // Ends at once: nothing is asked and nothing is saved.
    QCoreApplication::quit();
}

// ---- Dialogs, created on first use and afterwards only shown and hidden ----

void frmCMain::createPalettes()
{
    // The editor stands for the whole group: the three dialogs are made together or not at all, so
    // one test is enough.
    if (m_paletteEditor)
        return;
    QLineEdit *txtCell = m_chart1->txtCell();
    m_paletteEditor = new frmE(m_globals, this);
    m_backPalette = new frmBackColor(m_globals, *m_paletteEditor, txtCell, this);
    m_forePalette = new frmForeColor(m_globals, *m_paletteEditor, m_backPalette, txtCell, this);
    // Closes the circle: the palettes need the editor in their constructors, so the editor learns
    // of them only afterwards.
    m_paletteEditor->setPalettes(m_backPalette, m_forePalette);
    // The casts give the list a single element type, which the loop needs to deduce it from two
    // different classes.
    for (ColorPalette *palette :
         {static_cast<ColorPalette *>(m_backPalette), static_cast<ColorPalette *>(m_forePalette)})
        connect(palette, &ColorPalette::colorsApplied, this, &frmCMain::afterCommand);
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
    // Wizard, chooser and finisher are made together. The wizard comes first because the other two
    // take a reference to it, and it is given the chooser once that exists.
    if (m_chartWizard)
        return;
    m_chartWizard = new frmCreate(m_globals, this);
    m_chartChooser = new frmCGraph(m_globals, *m_chartWizard, this);
    m_chartWizard->setChooser(m_chartChooser);
    m_chartWizard->setChartDrawer(&m_chartRenderer);
    m_chartFinisher = new ChartFinisher(
        m_globals, *m_workbook, *m_chart1, *m_graph, *m_chartWizard,
        [this] {
            placeChartWindow();
            m_graphWindow->show();
        },
        this);
    // Connected here, once, so that a finished wizard run calls Finish a single time however often
    // the wizard is opened.
    connect(m_chartWizard, &frmCreate::finishRequested, m_chartFinisher,
            [this] { m_chartFinisher->Finish(); });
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
    // Prepares a new chart run from the selection of the sheet in front, then opens the chooser. A
    // run still visible is cancelled before any shared state is set for the new one.
    frmCreate *wizard = chartWizard();
    // The sheet in front, whatever the last command left ActiveSheet on.
    m_globals.ActiveSheet = m_chart1->sheet(m_chart1->TabSheet()->currentIndex() + 1);
    // The run under way was prepared for the old selection.
    if (wizard->isVisible())
        wizard->cmdCancel_Click();
    m_globals.SeriesListsFilled = false;
    // Must precede FilData, which sizes the wizard's grid by the selection counts in m_globals.
    m_edit->Direction();
    FilData();
    // A selection can be dragged in either direction, so the origin is the smaller of both ends:
    // from row 7 up to row 3 it starts at row 3.
    if (FlexGrid *sheet = m_globals.ActiveSheet)
        chartFinisher()->setDataOrigin(SheetOrigin{std::min(sheet->Row(), sheet->RowSel()),
                                                   std::min(sheet->Col(), sheet->ColSel())});
    m_globals.CurrentChartPicture = wizard->picSampSurface();
    frmCGraph *chooser = chartChooser();
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
}

void frmCMain::FilData()
{
    FlexGrid *sheet = m_globals.ActiveSheet;
    if (!sheet)
        return;
    FlexGrid &grid = *chartWizard()->DataGrid();
    const int rows = m_globals.SelectionRowCount;
    const int cols = m_globals.SelectionColCount;
    // One row and one column more than the selection, because the data starts at 1,1 and leaves
    // row 0 and column 0 free. A selection of 3 rows by 2 columns gives a 4 by 3 grid with 1,1 to
    // 3,2 selected; the clip text then fills that range, so the selection has to be set before
    // setClip.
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
    // The connection is made together with the dialog; connecting on each call would run
    // afterCommand several times per change.
    if (!m_frmEdit) {
        m_frmEdit = new frmEdit(m_globals, this);
        connect(m_frmEdit, &frmEdit::sizesApplied, this, &frmCMain::afterCommand);
    }
    return m_frmEdit;
}

void frmCMain::openSizeDialog(bool columns)
{
    if (columns)
        sizeDialog()->mnuCWidth_Click();
    else
        sizeDialog()->mnuRHeight_Click();
}

// ---- Format indicators ----

void frmCMain::Fonts()
{
    const FlexGrid *grid = m_globals.ActiveSheet;
    if (!grid)
        return;
    // Rounded like the size in Startup, so that it can equal one of the list's whole numbers. Both
    // loops start at entry 1, so entry 0 is never chosen here, and without a match a box keeps
    // what it showed.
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
    // All three go up first, because pressAlignmentButton only presses: for General alignment none
    // of them may stay down.
    m_fontBar->setPressed(LeftPosition, false);
    m_fontBar->setPressed(CenterPosition, false);
    m_fontBar->setPressed(RightPosition, false);
    m_fontBar->setPressed(BoldPosition, grid->CellFontBold());
    m_fontBar->setPressed(ItalicsPosition, grid->CellFontItalic());
    m_fontBar->setPressed(UnderPosition, grid->CellFontUnderline());
    pressAlignmentButton(alignmentGroup(grid->CellAlignment()));
    repaintFontBar();
}

void frmCMain::pressAlignmentButton(AlignmentGroup group)
{
    switch (group) {
    case AlignmentGroup::Left:
        m_fontBar->setPressed(LeftPosition, true);
        break;
    case AlignmentGroup::Center:
        m_fontBar->setPressed(CenterPosition, true);
        break;
    case AlignmentGroup::Right:
        m_fontBar->setPressed(RightPosition, true);
        break;
    case AlignmentGroup::General:
        break;
    }
}

void frmCMain::setCellReference(const QString &text)
{
    m_cmbRow->setEditText(text);
}

void frmCMain::repaintFontBar()
{
    m_fontBar->update();
}

QLineEdit *frmCMain::editLine()
{
    return m_txtEdit;
}

// Takes a sheet number from 1. The sheet's picture is selected even when it has no chart, but the
// window around it is shown only if SheetHasChart says so. Tiling comes last because it shares the
// area among the windows visible by then.
void frmCMain::showChartOf(int sheet)
{
    m_chart1Window->move(0, 0);
    m_graphWindow->hide();
    m_graph->hideAllPictures();
    m_graph->picGraph(sheet)->show();
    if (m_globals.SheetHasChart[std::size_t(sheet)])
        m_graphWindow->show();
    tileChildWindows();
}

void frmCMain::afterCommand()
{
    m_chart1->followCurrentCell();
}

void frmCMain::tileChildWindows()
{
    QList<QMdiSubWindow *> visible;
    for (QMdiSubWindow *window : {m_chart1Window, m_graphWindow})
        if (window->isVisible())
            visible.append(window);
    // Also keeps the division below from dividing by zero. isVisible is false while the main
    // window itself is hidden, so a call made before it is shown ends here.
    if (visible.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    // Whole pixels: two windows in an area 601 high get 300 each, at y 0 and 300, and the last
    // line stays free. A single window fills the area.
    const int height = area.height() / int(visible.size());
    for (int i = 0; i < visible.size(); ++i)
        visible[i]->setGeometry(0, i * height, area.width(), height);
}

// ---- Format toolbar ----

void frmCMain::FontBar_ButtonClick(int position, const QString &key)
{
    FlexGrid *grid = m_globals.ActiveSheet;
    // Kept across the command, so that ReSelect can restore the user's selection whatever the
    // command did to it.
    m_globals.SavedSelection = selectionOf(*grid);
    m_fontBar->setPressed(LeftPosition, false);
    m_fontBar->setPressed(CenterPosition, false);
    m_fontBar->setPressed(RightPosition, false);

    if (key == "Back") {
        if (frmBackColor *palette = backPalette())
            showPalette(palette);
    } else if (key == "Fore") {
        if (frmForeColor *palette = forePalette())
            showPalette(palette);
    }

    if (key == "Bold") {
        // The button already shows the new state when this runs, so pressed means turn bold on,
        // not that it was on.
        m_format->Bold(m_fontBar->isPressed(BoldPosition));
    } else if (key == "Italics") {
        m_format->Italics(m_fontBar->isPressed(ItalicsPosition));
    } else if (key == "Under") {
        m_format->UnderLine(m_fontBar->isPressed(UnderPosition));
    } else if (key == "Left") {
        m_format->LeftAlign();
        // The alignment buttons were all raised above; CheckFont presses the one that fits the
        // cell's new alignment.
        CheckFont();
    } else if (key == "Center") {
        m_format->Center();
        CheckFont();
    } else if (key == "Right") {
        m_format->RightAlign();
        CheckFont();
    } else if (position == 23) {
        m_format->Currentcy();
    } else if (position == 24) {
        m_format->Percent();
    }
    ReSelect(*grid, m_globals.SavedSelection, m_chart1->txtCell());
    afterCommand();
}

void frmCMain::cmbFontname_Click(int index)
{
    m_format->FontName(m_cmbFontname->itemText(index));
    afterCommand();
}

void frmCMain::cmbFont_Click(int index)
{
    m_format->FontSize(m_cmbFont->itemText(index));
    afterCommand();
}

void frmCMain::txtEdit_Change(const QString &text)
{
    if (!isCellText(text)) {
        // setText emits textChanged and so calls this method again, which then writes the sheet.
        // This ends only because asCellText yields text that isCellText accepts; the two must
        // agree.
        m_txtEdit->setText(asCellText(text)); // comes back here as a cell's text
        return;
    }
    m_globals.CellEditArmed = true;
    if (m_globals.ActiveSheet)
        m_globals.ActiveSheet->setText(text);
}

// ---- File toolbar ----

void frmCMain::NewBar_ButtonClick(int position)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (position) {
    case 2:
        m_workbook->NewWorkbook();
        break;
    case 4:
        m_workbook->OpenFile();
        break;
    case 6:
        // The menu's Save calls Save(), whereas this button goes through SaveFile with a sheet
        // caption.
        m_workbook->SaveFile(Workbook::savingSheetCaption(1));
        break;
    case 13:
        m_edit->CutToClipboard(clipboard);
        break;
    case 15:
        m_edit->Copy(clipboard);
        break;
    case 17:
        m_edit->Paste(clipboard);
        break;
    case 22:
        // 1 is passed for the Ascending button and 2 for Descending.
        m_edit->Sort(1);
        break;
    case 24:
        m_edit->Sort(2);
        break;
    case 26:
        GraphCommand();
        break;
    default:
        // Print (8) comes with the spreadsheet engine.
        break;
    }
    afterCommand();
}
