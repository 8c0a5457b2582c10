/*
 * Runs a paged wizard that collects titles, series and category names and cell styles, then draws
 * the chart. Next and Back ask nextStep or backStep for a WizardStep; applyStep puts its page
 * number, button and bar position in force, and showFrame opens the page. The controls come from
 * one design table, and the styles live in one of two grids, ColorGrid for bar charts and GridLine
 * for the others, whose current cell the boxes and check marks edit. On the way to the finish page
 * drawChart gathers both grids' contents and the lists into ChartDrawInputs and runs the drawing
 * routines in order. Flags in Globals carry what has been done in a run, and the data grid must
 * have its rows and columns before the lists and the style page are filled.
 */
#include "frmcreate.h"

#include "core/chart/chartreader.h"
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/fontlists.h"
#include "core/common/twips.h"
#include "core/wizard/colortable.h"
#include "core/wizard/picturelist.h"
#include "core/wizard/stylegrid.h"
#include "core/wizard/wizardimages.h"
#include "frmcgraph.h"
#include "gui/kit/accessibleinterfaces.h"
#include "gui/kit/bringtofront.h"
#include "gui/kit/controltable.h"
#include "gui/kit/globals.h"
#include "gui/kit/listentrychoice.h"
#include "gui/kit/picturebox.h"
#include "gui/sheets/flexgrid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <initializer_list>

namespace {

// Sizes here are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 11910 by 9000 comes
// to 794 by 600 pixels.
constexpr QSize WindowTwips(11910, 9000);
// This and the next three sizes repeat the width and height that picSamp, picPreview, picLegend
// and Picture1 have in Design. Change both places together, or a drawing surface and the box that
// shows it no longer agree in size.
constexpr QSize ChartPictureTwips(11640, 7735);
constexpr QSize PreviewTwips(3735, 3135);
constexpr QSize LegendTwips(3495, 1815);
constexpr QSize Picture1Twips(3015, 1695);
constexpr int DataGridHeaderWidth = 1500; // twips

// Kept as text because the chosen entry goes into the grid cell unchanged and is later compared
// with the cell's text to find the entry again.
const QStringList &styleFontSizes()
{
    static const QStringList sizes{"8", "10", "11", "12", "13", "14", "15"};
    return sizes;
}

// The order is part of the meaning: entry i stands for picture i + 1 of FillList, both when a
// pattern is picked and when CheckFont looks one up. A name moved or inserted here would go with
// another picture.
QStringList patternNames()
{
    // The macro only marks the texts for the translation tools; the translation itself happens in
    // the loop below, so it follows the language installed when the function is called.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("WizardLists", "Solid"),
        QT_TRANSLATE_NOOP("WizardLists", "None"),
        QT_TRANSLATE_NOOP("WizardLists", "Horizontal Line"),
        QT_TRANSLATE_NOOP("WizardLists", "Vertical Line"),
        QT_TRANSLATE_NOOP("WizardLists", "Upward Diagonal"),
        QT_TRANSLATE_NOOP("WizardLists", "Downward Diagonal"),
        QT_TRANSLATE_NOOP("WizardLists", "Cross"),
        QT_TRANSLATE_NOOP("WizardLists", "Diagonal Cross"),
    };
    QStringList texts;
    for (const char *name : names)
        texts << QCoreApplication::translate("WizardLists", name);
    return texts;
}

using K = ControlKind;
constexpr DesignFont Arial825{"Arial", 8.25, false};
constexpr DesignFont Arial825Bold{"Arial", 8.25, true};
constexpr DesignFont Arial9Bold{"Arial", 9, true};
constexpr DesignFont StyleLabelFont{"Times New Roman", 8.25, true};

// Positions are twips within the container, and each container stands before the controls it
// holds. Labels have zero width and height here and get their size from adjustSize in
// createControls, so a new label must be added to the list there. The index of a check box, or of
// a font name or size box, is also the grid column it writes: chkStyles 5, Bold, writes column 5
// of ColorGrid. Renumbering one therefore moves its data.
constexpr ControlDesign Design[] = {
    {.name = "DataGrid", .kind = K::Custom, .twips = {0, 0, 0, 0}},

    // Title page.
    {.name = "fraTitle", .kind = K::Frame, .twips = {0, 0, 11775, 3615}},
    {.name = "picPreview",
     .kind = K::Custom,
     .twips = {240, 240, 3735, 3135},
     .container = "fraTitle"},
    {.name = "linYAxis",
     .kind = K::Custom,
     .twips = {600, 120, 15, 2640},
     .container = "picPreview"},
    {.name = "linXAxis",
     .kind = K::Custom,
     .twips = {360, 2520, 3000, 15},
     .container = "picPreview"},
    {.name = "lblXMark",
     .kind = K::Label,
     .twips = {240, 2400, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "X"),
     .container = "picPreview",
     .font = Arial9Bold},
    {.name = "lblYMark",
     .kind = K::Label,
     .twips = {570, 2760, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Y"),
     .container = "picPreview",
     .font = Arial9Bold},
    {.name = "lblTitle",
     .kind = K::Label,
     .twips = {4560, 600, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Title Name of Graph:"),
     .index = 1,
     .container = "fraTitle",
     .font = Arial825,
     .labelFor = "txtTitle"},
    {.name = "txtTitle",
     .kind = K::TextBox,
     .twips = {6120, 480, 2415, 335},
     .container = "fraTitle",
     .font = Arial825},
    {.name = "lblTitle",
     .kind = K::Label,
     .twips = {5160, 1080, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "X Axis Title:"),
     .index = 2,
     .container = "fraTitle",
     .font = Arial825,
     .labelFor = "txtX"},
    {.name = "txtX",
     .kind = K::TextBox,
     .twips = {6120, 960, 2415, 335},
     .container = "fraTitle",
     .font = Arial825},
    {.name = "lblTitle",
     .kind = K::Label,
     .twips = {5160, 1560, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Y Axis Title:"),
     .index = 3,
     .container = "fraTitle",
     .font = Arial825,
     .labelFor = "txtY"},
    {.name = "txtY",
     .kind = K::TextBox,
     .twips = {6120, 1440, 2415, 335},
     .container = "fraTitle",
     .font = Arial825},

    // Data page: series names on the left, category names on the right.
    {.name = "fraData", .kind = K::Frame, .twips = {0, 0, 11775, 3975}},
    {.name = "fraSeries", .kind = K::Frame, .twips = {0, 0, 6015, 3135}, .container = "fraData"},
    {.name = "Label2",
     .kind = K::Label,
     .twips = {3840, 600, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Series Name:"),
     .container = "fraSeries",
     .labelFor = "txtSeries"},
    {.name = "txtSeries",
     .kind = K::TextBox,
     .twips = {3840, 840, 2055, 335},
     .container = "fraSeries"},
    {.name = "lstSeries",
     .kind = K::ListBox,
     .twips = {3840, 1320, 2055, 1320},
     .container = "fraSeries",
     .font = Arial825Bold},
    {.name = "picLegend",
     .kind = K::Custom,
     .twips = {120, 840, 3495, 1815},
     .container = "fraSeries"},
    {.name = "fraCategories",
     .kind = K::Frame,
     .twips = {6120, 0, 5655, 3135},
     .container = "fraData"},
    {.name = "Label6",
     .kind = K::Label,
     .twips = {3360, 600, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Series Name:"),
     .container = "fraCategories",
     .labelFor = "txtXTitle"},
    {.name = "txtXTitle",
     .kind = K::TextBox,
     .twips = {3360, 840, 1815, 335},
     .container = "fraCategories"},
    {.name = "lstXTitle",
     .kind = K::ListBox,
     .twips = {3360, 1320, 2055, 1320},
     .container = "fraCategories",
     .font = Arial825Bold},
    {.name = "Picture1",
     .kind = K::Custom,
     .twips = {120, 1200, 3015, 1695},
     .container = "fraCategories"},

    // Style page of bar charts.
    {.name = "fraColor", .kind = K::Frame, .twips = {0, 0, 11775, 3975}},
    {.name = "chkStyles",
     .kind = K::CheckBox,
     .twips = {240, 480, 900, 255},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Bold"),
     .index = 5,
     .container = "fraColor",
     .font = Arial825Bold},
    {.name = "chkStyles",
     .kind = K::CheckBox,
     .twips = {1200, 480, 1215, 255},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "UnderLine"),
     .index = 6,
     .container = "fraColor",
     .font = Arial825Bold},
    {.name = "chkStyles",
     .kind = K::CheckBox,
     .twips = {240, 840, 900, 255},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Italics"),
     .index = 7,
     .container = "fraColor",
     .font = Arial825Bold},
    {.name = "Label7",
     .kind = K::Label,
     .twips = {2880, 240, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Back Color:"),
     .container = "fraColor",
     .font = StyleLabelFont,
     .labelFor = "Box"},
    {.name = "Box", .kind = K::ComboBox, .twips = {2520, 480, 1935, 315}, .container = "fraColor"},
    {.name = "Label12",
     .kind = K::Label,
     .twips = {4920, 240, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Fill Style:"),
     .container = "fraColor",
     .font = StyleLabelFont,
     .labelFor = "cmbFontName(3)"},
    {.name = "cmbFontName",
     .kind = K::ComboBox,
     .twips = {4560, 480, 1815, 315},
     .index = 3,
     .container = "fraColor"},
    {.name = "Label13",
     .kind = K::Label,
     .twips = {6840, 240, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Fill Color:"),
     .container = "fraColor",
     .font = StyleLabelFont,
     .labelFor = "FillBox"},
    {.name = "FillBox",
     .kind = K::ComboBox,
     .twips = {6480, 480, 1695, 315},
     .container = "fraColor"},
    {.name = "Label1",
     .kind = K::Label,
     .twips = {8760, 240, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Font Name:"),
     .container = "fraColor",
     .font = StyleLabelFont,
     .labelFor = "cmbFontName(8)"},
    {.name = "cmbFontName",
     .kind = K::ComboBox,
     .twips = {8280, 480, 2175, 315},
     .index = 8,
     .container = "fraColor"},
    {.name = "Label8",
     .kind = K::Label,
     .twips = {10560, 240, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Font Size:"),
     .container = "fraColor",
     .font = StyleLabelFont,
     .labelFor = "cmbFontName(9)"},
    {.name = "cmbFontName",
     .kind = K::ComboBox,
     .twips = {10560, 480, 1095, 315},
     .index = 9,
     .container = "fraColor"},
    {.name = "ColorGrid",
     .kind = K::Custom,
     .twips = {240, 1440, 11415, 2370},
     .container = "fraColor"},

    // Style page of line charts.
    {.name = "fraLine", .kind = K::Frame, .twips = {0, 0, 11775, 3975}},
    {.name = "chkStyles2",
     .kind = K::CheckBox,
     .twips = {240, 240, 840, 255},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Bold"),
     .index = 6,
     .container = "fraLine",
     .font = Arial825Bold},
    {.name = "chkStyles2",
     .kind = K::CheckBox,
     .twips = {240, 600, 1215, 255},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Underline"),
     .index = 7,
     .container = "fraLine",
     .font = Arial825Bold},
    {.name = "chkStyles2",
     .kind = K::CheckBox,
     .twips = {1080, 240, 1095, 255},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Italics"),
     .index = 8,
     .container = "fraLine",
     .font = Arial825Bold},
    {.name = "Label16",
     .kind = K::Label,
     .twips = {3000, 360, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Draw Width:"),
     .container = "fraLine",
     .font = StyleLabelFont,
     .labelFor = "DWidth"},
    {.name = "DWidth",
     .kind = K::ComboBox,
     .twips = {2760, 600, 1695, 315},
     .container = "fraLine"},
    {.name = "Label15",
     .kind = K::Label,
     .twips = {5040, 360, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Line Color:"),
     .container = "fraLine",
     .font = StyleLabelFont,
     .labelFor = "CLine"},
    {.name = "CLine", .kind = K::ComboBox, .twips = {4560, 600, 2415, 315}, .container = "fraLine"},
    {.name = "Label9",
     .kind = K::Label,
     .twips = {7680, 360, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Font Name:"),
     .container = "fraLine",
     .font = StyleLabelFont,
     .labelFor = "cmbFontName(2)"},
    {.name = "cmbFontName",
     .kind = K::ComboBox,
     .twips = {7200, 600, 2175, 315},
     .index = 2,
     .container = "fraLine"},
    {.name = "Label14",
     .kind = K::Label,
     .twips = {9600, 360, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Font Size:"),
     .container = "fraLine",
     .font = StyleLabelFont,
     .labelFor = "cmbFontName(4)"},
    {.name = "cmbFontName",
     .kind = K::ComboBox,
     .twips = {9600, 600, 1095, 315},
     .index = 4,
     .container = "fraLine"},
    {.name = "GridLine",
     .kind = K::Custom,
     .twips = {120, 1080, 11535, 2535},
     .container = "fraLine"},

    // Finish page.
    {.name = "fraFinish", .kind = K::Frame, .twips = {0, 0, 11895, 8175}},
    {.name = "picSamp",
     .kind = K::Custom,
     .twips = {120, 240, 11640, 7735},
     .container = "fraFinish"},

    // The button bar, above every page.
    {.name = "fraBar", .kind = K::Frame, .twips = {0, 3480, 11775, 735}},
    {.name = "cmdBack",
     .kind = K::CommandButton,
     .twips = {6840, 240, 975, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "<--Back"),
     .container = "fraBar"},
    {.name = "cmdNext",
     .kind = K::CommandButton,
     .twips = {7920, 240, 975, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Next-->"),
     .container = "fraBar"},
    {.name = "cmdFinish",
     .kind = K::CommandButton,
     .twips = {7920, 240, 975, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Finish"),
     .container = "fraBar"},
    {.name = "cmdCancel",
     .kind = K::CommandButton,
     .twips = {9720, 240, 975, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Cancel"),
     .container = "fraBar"},
};

// A thin black line of the title page's preview, lying over the drawing.
QWidget *previewLine(QWidget *container)
{
    auto *line = new QWidget(container);
    // A plain child widget does not paint its own palette background by default; without this the
    // black set below would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    return line;
}

// The fixed sketch beside the category names: an X axis with three ticks
// named like the first three categories.
void drawCategorySketch(Surface &surface)
{
    // All coordinates are in the surface's twips, so the sketch has to fit in the 3015 by 1695 of
    // Picture1Twips.
    surface.setBackColor(ButtonFaceColorRef);
    surface.setDrawWidth(2);
    surface.Line(150, 600, 2850, 600, Black);
    surface.setDrawWidth(1);
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(8);
    for (int i = 0; i < 3; ++i) {
        // The ticks fall at 600, 1500 and 2400, and each name starts 300 to the left of its tick,
        // at 300, 1200 and 2100, which puts it roughly under the tick.
        const double x = 600 + 900 * i;
        surface.Line(x, 500, x, 700, Black);
        surface.setCurrentX(x - 300);
        surface.setCurrentY(800);
        // Uses the same text as fillNameLists gives the categories at first, in the same
        // translation context, so sketch and list read alike in any language.
        surface.Print(frmCreate::tr("Series %1").arg(i + 1));
    }
}

// Fills a box with one entry for each colour. Its entries must stay in table order, since
// pickColor uses the entry's position directly as the index into ColorTable.
void fillColorBox(QComboBox &box)
{
    // ColorList counts from one and the box from zero, so picture 1 becomes entry 0 and entry 0
    // stands for ColorTable()[0].
    for (int i = 1; i <= ColorTableSize; ++i)
        box.addItem(ColorList().icon(i),
                    QCoreApplication::translate("WizardLists", qPrintable(ColorList().key(i))));
    box.setIconSize(ColorList().size());
    // A combo box selects its first entry as soon as one is added; -1 leaves it blank until the
    // user picks a colour.
    box.setCurrentIndex(-1);
}

} // namespace

// Builds the controls first, since everything under Load works on the surface and grids that
// createControls makes. No page is shown at the end; openTitlePage does that when a run starts.
frmCreate::frmCreate(Globals &globals, QWidget *parent)
    // A window of the main window's own, kept above it, not modal.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_globals(globals)
{
    setObjectName(QStringLiteral("frmCreate"));
    setWindowTitle(tr("Create Graph"));
    setFixedSize(twipsSizeToPixels(WindowTwips.width(), WindowTwips.height()));
    AccessibleInterfaces::setAccessibleRole(this, QAccessible::Dialog);
    createControls();
    connectHandlers();

    // Load.
    m_globals.ChartKind = ChartKindFlags();
    // Makes the first visit to a style page fill in the default styles; see prepareStylePage.
    m_globals.StyleDefaultsApplied = false;
    // Globals holds a bare pointer to a surface that belongs to this window, so it must not be
    // used after the window is gone.
    m_globals.CurrentChartPicture = m_picSampSurface;
    move(0, 0);
    for (FlexGrid *grid : {m_ColorGrid, m_GridLine}) {
        // The grid's contents are copied, changed as a whole and put back with one setData, the
        // pattern used for bulk changes throughout; single cells are changed through the current
        // cell instead.
        GridData data = grid->data();
        setUpStyleGrid(data, grid == m_ColorGrid ? StyleLayout::bar() : StyleLayout::line());
        grid->setData(data);
    }
    m_DataGrid->setTextMatrix(0, 0, tr("X Axis"));
    m_DataGrid->setColWidth(0, DataGridHeaderWidth);
    // Children hidden explicitly stay hidden when the window itself is shown, so only the page
    // that is opened on purpose appears.
    hideAllFrames();
    m_cmdFinish->hide();
}

frmCreate::~frmCreate() = default;

void frmCreate::createControls()
{
    // The surfaces have to exist before the control table is built, because the factory below
    // hands them to the picture boxes. They are children of the window, so they live as long as it
    // does.
    m_picSampSurface =
        new Surface(ChartPictureTwips.width(), ChartPictureTwips.height(), true, this);
    m_picSampSurface->setFontName(QStringLiteral("Arial"));
    m_picSampSurface->setFontSize(8.25);
    m_picSampSurface->setFontBold(true);
    m_picPreviewSurface = new Surface(PreviewTwips.width(), PreviewTwips.height(), false, this);
    m_picPreviewSurface->setBackColor(ButtonFaceColorRef);
    m_picLegendSurface = new Surface(LegendTwips.width(), LegendTwips.height(), false, this);
    m_picLegendSurface->setBackColor(ButtonFaceColorRef);
    m_picture1Surface = new Surface(Picture1Twips.width(), Picture1Twips.height(), true, this);
    // Drawn just once: the sketch shows fixed names and does not follow what the user types for
    // the categories.
    drawCategorySketch(*m_picture1Surface);

    // The table object is local to this function. What later code needs from it has to be stored
    // in a member below.
    const ControlTable controls(
        this, Design, [this](const ControlDesign &design, QWidget *container) -> QWidget * {
            const QString name = QString::fromLatin1(design.name);
            // Entries are told apart by name, so renaming one in Design means changing the test
            // here as well.
            if (name == u"picSamp")
                return new PictureBox(m_picSampSurface, container);
            if (name == u"picPreview")
                return new PictureBox(m_picPreviewSurface, container);
            if (name == u"picLegend")
                return new PictureBox(m_picLegendSurface, container);
            if (name == u"Picture1")
                return new PictureBox(m_picture1Surface, container);
            // Covers linXAxis and linYAxis. Another custom control whose name begins with these
            // letters would become a line too.
            if (name.startsWith(u"lin"))
                return previewLine(container);
            // Every name not caught above ends up as a grid, so a new custom control of another
            // sort needs its own test before this line.
            return new FlexGrid(container); // DataGrid, ColorGrid, GridLine
        });

    m_fraTitle = controls.get<QGroupBox>("fraTitle");
    m_fraData = controls.get<QGroupBox>("fraData");
    m_fraColor = controls.get<QGroupBox>("fraColor");
    m_fraLine = controls.get<QGroupBox>("fraLine");
    m_fraFinish = controls.get<QGroupBox>("fraFinish");
    m_fraBar = controls.get<QGroupBox>("fraBar");
    m_cmdBack = controls.get<QPushButton>("cmdBack");
    m_cmdNext = controls.get<QPushButton>("cmdNext");
    m_cmdFinish = controls.get<QPushButton>("cmdFinish");
    m_cmdCancel = controls.get<QPushButton>("cmdCancel");
    m_DataGrid = controls.get<FlexGrid>("DataGrid");
    // This grid is a store for the chart's numbers, not something to look at: its Design entry has
    // no size, and drawInputs, fillNameLists and prepareStylePage read from it.
    m_DataGrid->hide();
    m_ColorGrid = controls.get<FlexGrid>("ColorGrid");
    m_GridLine = controls.get<FlexGrid>("GridLine");
    m_picSamp = controls.get<PictureBox>("picSamp");
    m_txtTitle = controls.get<QLineEdit>("txtTitle");
    m_txtX = controls.get<QLineEdit>("txtX");
    m_txtY = controls.get<QLineEdit>("txtY");
    m_txtSeries = controls.get<QLineEdit>("txtSeries");
    m_txtXTitle = controls.get<QLineEdit>("txtXTitle");
    m_lstSeries = controls.get<QListWidget>("lstSeries");
    m_lstXTitle = controls.get<QListWidget>("lstXTitle");
    m_lstSeries->setAccessibleName(tr("Series"));
    m_picSamp->setAccessibleName(tr("Chart"));
    controls.widget("picPreview")->setAccessibleName(tr("Title sketch"));
    controls.widget("picLegend")->setAccessibleName(tr("Series sketch"));
    controls.widget("Picture1")->setAccessibleName(tr("Category sketch"));
    m_lstXTitle->setAccessibleName(tr("Categories"));
    m_Box = controls.get<QComboBox>("Box");
    m_FillBox = controls.get<QComboBox>("FillBox");
    m_CLine = controls.get<QComboBox>("CLine");
    m_DWidth = controls.get<QComboBox>("DWidth");
    // The arrays are addressed by the index from Design, so they have slots that belong to no box.
    // Loops therefore name the indexes they want rather than run over the whole array.
    for (int i : {LineFontNameBox, PatternBox, LineFontSizeBox, BarFontNameBox, BarFontSizeBox})
        m_cmbFontName[std::size_t(i)] = controls.get<QComboBox>("cmbFontName", i);
    for (int i : {BarBoldBox, BarUnderlineBox, BarItalicBox})
        m_chkStyles[std::size_t(i)] = controls.get<QCheckBox>("chkStyles", i);
    for (int i : {LineBoldBox, LineUnderlineBox, LineItalicBox})
        m_chkStyles2[std::size_t(i)] = controls.get<QCheckBox>("chkStyles2", i);
    // The labels have no size in Design. It is worked out here, after caption and font are set, so
    // that translated texts get the width they need.
    for (const char *label :
         {"Label2", "Label6", "Label7", "Label12", "Label13", "Label1", "Label8", "Label16",
          "Label15", "Label9", "Label14", "lblXMark", "lblYMark"})
        controls.widget(label)->adjustSize();
    for (int i = 1; i <= 3; ++i)
        controls.widget("lblTitle", i)->adjustSize();

    // The colour lists and the line samples.
    for (QComboBox *box : {m_Box, m_FillBox, m_CLine})
        fillColorBox(*box);
    // The entries are pictures without text. DrawList counts from one, so entry 0 shows sample 1,
    // and DWidth_Click adds the one back.
    for (int i = 1; i <= DrawList().count(); ++i)
        m_DWidth->addItem(DrawList().icon(i), QString());
    m_DWidth->setIconSize(DrawList().size());
    m_DWidth->setCurrentIndex(-1);
    for (int i : {LineFontNameBox, BarFontNameBox})
        m_cmbFontName[std::size_t(i)]->addItems(fontNameEntries());
    for (int i : {LineFontSizeBox, BarFontSizeBox})
        m_cmbFontName[std::size_t(i)]->addItems(styleFontSizes());
    m_cmbFontName[PatternBox]->addItems(patternNames());
    // Adding entries to an empty box selects the first one. Clearing that keeps the boxes from
    // showing a font or pattern that no grid row has been given.
    for (int i : {LineFontNameBox, PatternBox, LineFontSizeBox, BarFontNameBox, BarFontSizeBox})
        m_cmbFontName[std::size_t(i)]->setCurrentIndex(-1);
}

void frmCreate::connectHandlers()
{
    connect(m_cmdNext, &QPushButton::clicked, this, &frmCreate::cmdNext_Click);
    connect(m_cmdBack, &QPushButton::clicked, this, &frmCreate::cmdBack_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmCreate::cmdCancel_Click);
    connect(m_cmdFinish, &QPushButton::clicked, this, &frmCreate::cmdFinish_Click);
    connect(new ListEntryChoice(*m_lstSeries), &ListEntryChoice::chosen, this,
            &frmCreate::lstSeries_Click);
    connect(new ListEntryChoice(*m_lstXTitle), &ListEntryChoice::chosen, this,
            &frmCreate::lstXTitle_Click);
    // textChanged also fires when code sets the text, which is why editSelectedEntry blocks the
    // box while filling it. The chart title has no handler, since no sketch shows it;
    // prepareStylePage reads it when it is needed.
    connect(m_txtSeries, &QLineEdit::textChanged, this, &frmCreate::txtSeries_Change);
    connect(m_txtXTitle, &QLineEdit::textChanged, this, &frmCreate::txtXTitle_Change);
    connect(m_txtX, &QLineEdit::textChanged, this, &frmCreate::txtX_Change);
    connect(m_txtY, &QLineEdit::textChanged, this, &frmCreate::txtY_Change);
    connect(m_ColorGrid, &FlexGrid::Click, this, &frmCreate::ColorGrid_Click);
    connect(m_GridLine, &FlexGrid::Click, this, &frmCreate::GridLine_Click);
    // A row reached by the keys is taken as a click on it takes it.
    connect(m_ColorGrid, &FlexGrid::EnterCell, this, &frmCreate::ColorGrid_Click);
    connect(m_GridLine, &FlexGrid::EnterCell, this, &frmCreate::GridLine_Click);
    // activated reports only choices the user makes, not setCurrentIndex. Boxes that are set to
    // match a newly chosen row therefore do not write back into the grid. The same holds for
    // clicked and setChecked on the check boxes below.
    connect(m_Box, &QComboBox::activated, this, &frmCreate::Box_Click);
    connect(m_FillBox, &QComboBox::activated, this, &frmCreate::FillBox_Click);
    connect(m_CLine, &QComboBox::activated, this, &frmCreate::CLine_Click);
    connect(m_DWidth, &QComboBox::activated, this, &frmCreate::DWidth_Click);
    for (int i : {LineFontNameBox, PatternBox, LineFontSizeBox, BarFontNameBox, BarFontSizeBox})
        connect(m_cmbFontName[std::size_t(i)], &QComboBox::activated, this,
                [this, i] { cmbFontName_Click(i); });
    for (int i : {BarBoldBox, BarUnderlineBox, BarItalicBox})
        connect(m_chkStyles[std::size_t(i)], &QCheckBox::clicked, this,
                [this, i] { chkStyles_Click(i); });
    for (int i : {LineBoldBox, LineUnderlineBox, LineItalicBox})
        connect(m_chkStyles2[std::size_t(i)], &QCheckBox::clicked, this,
                [this, i] { chkStyles2_Click(i); });
}

// Only Cancel and Finish end a run.
void frmCreate::closeEvent(QCloseEvent *event)
{
    // Cancel can still take the window away, because hide() sends no close event.
    event->ignore();
}

void frmCreate::setChooser(frmCGraph *chooser)
{
    // May be null. Without a chooser, going back past the title page just hides the wizard, and
    // drawInputs passes -1 as the marker fill.
    m_chooser = chooser;
}

void frmCreate::setChartDrawer(ChartDrawer *drawer)
{
    // May be null; drawChart then still passes the routines to m_recorder, but nothing else
    // carries them out.
    m_drawer = drawer;
}

QComboBox *frmCreate::cmbFontName(int index) const
{
    // An index outside the array gives null rather than a read past its end. Callers also have to
    // expect null for a slot without a box. chkStyles and chkStyles2 follow the same rule.
    return index >= 0 && index < int(m_cmbFontName.size()) ? m_cmbFontName[std::size_t(index)]
                                                           : nullptr;
}

QCheckBox *frmCreate::chkStyles(int index) const
{
    return index >= 0 && index < int(m_chkStyles.size()) ? m_chkStyles[std::size_t(index)]
                                                         : nullptr;
}

QCheckBox *frmCreate::chkStyles2(int index) const
{
    return index >= 0 && index < int(m_chkStyles2.size()) ? m_chkStyles2[std::size_t(index)]
                                                          : nullptr;
}

// ---- Pages ----

void frmCreate::hideForNewRun()
{
    // Leaves the title page as it is, unlike hideAllFrames, and takes the Finish button along. The
    // list type is spelled out because the group boxes and the button have no common type the
    // compiler could deduce.
    for (QWidget *page : std::initializer_list<QWidget *>{m_fraColor, m_fraData, m_fraFinish,
                                                          m_fraLine, m_cmdFinish})
        page->hide();
}

void frmCreate::hideAllFrames()
{
    for (QGroupBox *frame : {m_fraTitle, m_fraData, m_fraColor, m_fraFinish, m_fraLine})
        frame->hide();
}

void frmCreate::fillNameLists()
{
    // Clearing and filling the lists can change their current row; blocked signals keep that from
    // being taken as a choice by the user.
    const QSignalBlocker seriesBlocker(m_lstSeries);
    const QSignalBlocker categoriesBlocker(m_lstXTitle);
    m_lstSeries->clear();
    m_lstXTitle->clear();
    // No entry is being edited any more. With -1 the list returns no item, so typing in a name box
    // changes nothing until an entry is chosen; a row kept from the old list could rename the
    // wrong entry.
    m_seriesNameEntry = -1;
    m_categoryNameEntry = -1;
    // Row 0 and column 0 are headings. A data grid of 4 rows and 3 columns gives the series list
    // three names and the category list two, each numbered from 1.
    for (int r = 1; r < m_DataGrid->Rows(); ++r)
        m_lstSeries->addItem(tr("Series %1").arg(r));
    for (int c = 1; c < m_DataGrid->Cols(); ++c)
        m_lstXTitle->addItem(tr("Series %1").arg(c));
}

void frmCreate::openTitlePage()
{
    // Neither WizardPage nor the other pages are touched here. Call hideForNewRun first if a page
    // of an earlier run may still be open.
    bringToFront(*this);
    setBarTop(WizardBarTop::TitlePage);
    m_fraTitle->show();
    // What the user types first is the chart title, whichever control of the
    // last run (a button now hidden among them) had the keyboard.
    m_txtTitle->setFocus();
}

void frmCreate::setBarTop(int twips)
{
    // The position is remembered in twips because nextStep and backStep take it as input. Reading
    // it back from the bar's pixels would bring in rounding, so the bar should be moved through
    // this method alone.
    m_barTop = twips;
    m_fraBar->move(m_fraBar->x(), twipsToPixels(twips));
}

void frmCreate::applyStep(const WizardStep &step)
{
    // Puts everything but the page itself in force. It has to run before showFrame: the other way
    // round, a step that hides all frames would hide the page just opened.
    m_globals.WizardPage = step.page;
    if (step.framesHidden)
        hideAllFrames();
    // Next and Finish share one rectangle in Design, so Next is shown again whenever Finish makes
    // room for it.
    if (step.finishHidden) {
        m_cmdFinish->hide();
        m_cmdNext->show();
    }
    // Tested after finishHidden, so if a step sets both, Finish ends up visible.
    if (step.finishShown)
        m_cmdFinish->show();
    setBarTop(step.barTop);
}

void frmCreate::showFrame(WizardFrame frame)
{
    // Shows the page and hides no other; that is left to applyStep. None is for a step that opens
    // nothing.
    switch (frame) {
    case WizardFrame::Title:
        m_fraTitle->show();
        break;
    case WizardFrame::Data:
        m_fraData->show();
        break;
    case WizardFrame::Color:
        m_fraColor->show();
        break;
    case WizardFrame::Line:
        m_fraLine->show();
        break;
    case WizardFrame::Finish:
        m_fraFinish->show();
        break;
    case WizardFrame::Chooser:
        // The chooser comes up before the wizard goes away, so that one of the two windows is on
        // the screen throughout. Only the window is hidden here, and the run's flags stay as they
        // are.
        if (m_chooser)
            bringToFront(*m_chooser);
        hide();
        break;
    case WizardFrame::None:
        break;
    }
}

void frmCreate::cmdNext_Click()
{
    // The step is worked out from the page and bar position as they are now, before applyStep
    // overwrites both.
    const WizardStep step = nextStep(m_globals.WizardPage, m_barTop, m_globals.ChartKind.BarChart);
    applyStep(step);
    // The grid is filled and the chart drawn before showFrame, so the page opens with its contents
    // in place.
    if (step.frame == WizardFrame::Color || step.frame == WizardFrame::Line) {
        prepareStylePage();
    } else if (step.frame == WizardFrame::Finish) {
        m_picSampSurface->Refresh();
        // The global picture wins when it is set. The constructor points it at m_picSampSurface,
        // which is also the fallback.
        drawChart(m_globals.CurrentChartPicture ? *m_globals.CurrentChartPicture
                                                : *m_picSampSurface);
    }
    showFrame(step.frame);
}

void frmCreate::cmdBack_Click()
{
    const WizardStep step = backStep(m_globals.WizardPage, m_barTop, m_globals.ChartKind.BarChart);
    applyStep(step);
    showFrame(step.frame);
    // Coming back to the data page starts it afresh on the first series: the legend sketch is
    // redrawn, and the first name goes into the edit box with the keyboard focus.
    if (step.frame == WizardFrame::Data) {
        Legend2();
        if (m_lstSeries->count() > 0) {
            {
                // Row 0 may already be current, in which case the list would report nothing.
                // Blocking the signal and calling the handler directly makes it run exactly once
                // either way.
                const QSignalBlocker blocker(m_lstSeries);
                m_lstSeries->setCurrentRow(0);
            }
            lstSeries_Click();
        }
    }
    drawAxisTitles();
}

void frmCreate::cmdCancel_Click()
{
    // Clears the flags so that the next run chooses new legend colours and applies the default
    // styles again. The texts in the title boxes and WizardPage are not reset here.
    hide();
    hideAllFrames();
    m_globals.LegendColorsChosen = false;
    m_globals.SeriesListsFilled = false;
    m_globals.StyleDefaultsApplied = false;
}

void frmCreate::cmdFinish_Click()
{
    // Only announces the wish to finish. Hiding the window and resetting the run's flags, as
    // Cancel does, are left to the receiver.
    emit finishRequested();
}

// ---- Drawing the chart ----

FlexGrid &frmCreate::styleGridOfKind() const
{
    // The BarChart flag alone decides; every other kind uses GridLine. StyleLayout::forKind has to
    // choose by the same rule, since drawInputs and SetDefaultColor pair its columns with this
    // grid.
    return m_globals.ChartKind.BarChart ? *m_ColorGrid : *m_GridLine;
}

ChartDrawInputs frmCreate::drawInputs(Surface &target) const
{
    // Collects the state of the moment. Changes made to the lists, grids or globals afterwards
    // call for a new set of inputs, which is why drawChart builds one after each loading step.
    ChartDrawInputs inputs;
    inputs.target = &target;
    inputs.dataGrid = m_DataGrid->data();
    inputs.styleGrid = styleGridOfKind().data();
    // Only the address is kept, so forKind must return a layout that outlives the inputs.
    inputs.layout = &StyleLayout::forKind(m_globals.ChartKind);
    for (int i = 0; i < m_lstSeries->count(); ++i)
        inputs.seriesNames << m_lstSeries->item(i)->text();
    for (int i = 0; i < m_lstXTitle->count(); ++i)
        inputs.categoryNames << m_lstXTitle->item(i)->text();
    inputs.kind = m_globals.ChartKind;
    inputs.markerFillIndex = m_chooser ? m_chooser->markerFillIndex() : -1;
    inputs.seriesFillStyles = m_globals.SeriesFillStyles;
    inputs.seriesLineWidths = m_globals.SeriesLineWidths;
    return inputs;
}

void frmCreate::drawChart(Surface &target)
{
    // Empty until a LoadArray or LoadWidth step fills it. The sequence must therefore have one of
    // these before the first routine that draws, or that routine would get no target and no
    // layout.
    ChartDrawInputs inputs;
    for (ChartRoutine routine : drawingSequence(m_globals.ChartKind)) {
        if (routine == ChartRoutine::LoadArray || routine == ChartRoutine::LoadWidth) {
            if (routine == ChartRoutine::LoadArray)
                LoadArray();
            else
                LoadWidth();
            // Taken after the load, so that the inputs carry the fill styles or line widths it has
            // just written to Globals.
            inputs = drawInputs(target);
        }
        // The recorder sees every routine, the loading ones included, whether or not a drawer is
        // set.
        m_recorder.run(routine, inputs);
        if (m_drawer)
            m_drawer->run(routine, inputs);
        if (routine == ChartRoutine::YTitle || routine == ChartRoutine::YTitle1)
            keepYTitleSize(inputs);
    }
}

// The Y title is drawn in "8" when its size cell is empty; the cell then
// holds the size the title was drawn with.
void frmCreate::keepYTitleSize(const ChartDrawInputs &inputs)
{
    const QString size = ChartReader(inputs, *inputs.layout).yTitleSize();
    FlexGrid &grid = styleGridOfKind();
    // For an empty cell the size read is "8" and is written; at the next drawing the cell already
    // says "8" and is left alone.
    if (grid.TextMatrix(StyleRows::YAxisTitle, inputs.layout->fontSizeCol) != size)
        grid.setTextMatrix(StyleRows::YAxisTitle, inputs.layout->fontSizeCol, size);
}

void frmCreate::LoadArray()
{
    // Translates the pattern pictures in the bar grid back into their numbers in FillList. The
    // picture itself is the only record of the user's choice.
    const std::vector<int> numbers =
        seriesPictureNumbers(m_ColorGrid->data(), StyleLayout::bar().pictureCol, FillList());
    // Stops at the shorter of the two tables. A number of zero or less means no known picture, and
    // the earlier value stays: 3, 0, 5 sets the first and third entries to "3" and "5" and keeps
    // the second.
    for (std::size_t entry = 0; entry < numbers.size() && entry < SeriesTableSize; ++entry)
        if (numbers[entry] > 0)
            m_globals.SeriesFillStyles[entry] = QString::number(numbers[entry]);
}

void frmCreate::LoadWidth()
{
    // Works as LoadArray does, but on the line grid and its line samples, and stores the sample's
    // number as the width instead of as text.
    const std::vector<int> numbers =
        seriesPictureNumbers(m_GridLine->data(), StyleLayout::line().pictureCol, DrawList());
    for (std::size_t entry = 0; entry < numbers.size() && entry < SeriesTableSize; ++entry)
        if (numbers[entry] > 0)
            m_globals.SeriesLineWidths[entry] = std::int16_t(numbers[entry]);
}

// ---- Style page preparation ----

void frmCreate::prepareStylePage()
{
    // Brings the style grid in line with the data and names entered so far. It runs each time a
    // style page is entered by Next, so changes made on earlier pages reach the grid.
    FlexGrid &grid = styleGridOfKind();
    m_globals.WizardStyleGrid = &grid;
    // The data grid's count includes its heading row, hence the minus one. Three series make 4
    // data rows and so 3 rows on top of the BeforeSeries rows of the style grid.
    grid.setRows(m_DataGrid->Rows() + StyleRows::BeforeSeries - 1);
    // Comes after setRows, so that the rows of all series exist when the defaults are written.
    // Later visits skip it and keep the styles the user has picked.
    if (!m_globals.StyleDefaultsApplied)
        SetDefaultColor();
    m_titleTexts = {m_txtTitle->text(), m_txtX->text(), m_txtY->text()};
    QStringList names;
    for (int i = 0; i < m_lstSeries->count(); ++i)
        names << m_lstSeries->item(i)->text();
    // Must be read after SetDefaultColor. A copy taken earlier would wipe out the defaults when it
    // is put back.
    GridData data = grid.data();
    const int lastRow = writeStyleGridTexts(data, m_titleTexts, names);
    grid.setData(data);
    // The boxes write to the grid's current row, so the page opens with a definite row selected:
    // the last one that writeStyleGridTexts filled.
    grid.setRow(lastRow);
    grid.setCol(1);
    // One fill style for each series, the heading row not counted. LoadArray later overwrites
    // those whose row has a known pattern.
    resetSeriesFillStyles(m_globals.SeriesFillStyles, m_DataGrid->Rows() - 1);
}

void frmCreate::SetDefaultColor()
{
    FlexGrid &grid = styleGridOfKind();
    const bool bar = m_globals.ChartKind.BarChart;
    GridData data = grid.data();
    // Line charts start with the first line sample in each place that takes a picture by default;
    // bar charts are given an empty image instead.
    applyStyleDefaults(data, StyleLayout::forKind(m_globals.ChartKind),
                       bar ? QImage() : DrawList().image(1));
    grid.setData(data);
    // Set here rather than by the caller, so any call counts as the one for this run. Cancel
    // clears it.
    m_globals.StyleDefaultsApplied = true;
}

// ---- Title and data pages ----

bool frmCreate::editSelectedEntry(QListWidget &list, QLineEdit &box, int &edited)
{
    // Moves the chosen entry into its edit box. With nothing chosen it returns false and leaves
    // both the box and the remembered row alone.
    QListWidgetItem *item = list.currentItem();
    if (!item)
        return false;
    // The row is remembered because the change handlers write to it, not to whatever row is
    // current while the user types.
    edited = list.currentRow();
    {
        // Without the block the change handler would run here as well as from the caller, which
        // calls it itself once the box is ready.
        const QSignalBlocker blocker(&box);
        box.setText(item->text());
    }
    // With the whole name selected, the first key typed replaces it.
    box.setSelection(0, int(box.text().size()));
    box.setFocus();
    return true;
}

// Setting the name box counts as an edit of it, also when the text stays
// the same.
void frmCreate::lstSeries_Click()
{
    if (editSelectedEntry(*m_lstSeries, *m_txtSeries, m_seriesNameEntry))
        txtSeries_Change();
}

void frmCreate::lstXTitle_Click()
{
    if (editSelectedEntry(*m_lstXTitle, *m_txtXTitle, m_categoryNameEntry))
        txtXTitle_Change();
}

void frmCreate::txtSeries_Change()
{
    // Each keystroke goes straight into the list, which is where drawInputs and prepareStylePage
    // read the names. There is no item when no entry has been chosen since the list was filled.
    if (QListWidgetItem *item = m_lstSeries->item(m_seriesNameEntry))
        item->setText(m_txtSeries->text());
    m_picLegendSurface->Refresh();
    Legend2();
}

void frmCreate::txtXTitle_Change()
{
    // No sketch is redrawn here, since the one beside the categories is fixed.
    if (QListWidgetItem *item = m_lstXTitle->item(m_categoryNameEntry))
        item->setText(m_txtXTitle->text());
}

void frmCreate::txtX_Change()
{
    drawAxisTitles();
}

void frmCreate::txtY_Change()
{
    drawAxisTitles();
}

void frmCreate::Legend2()
{
    // The colours are chosen once and then kept, so the sketch does not change colour with each
    // letter typed into a name. The series list must be filled before the first call, because its
    // count is passed on here.
    if (!m_globals.LegendColorsChosen) {
        m_globals.LegendColorsChosen = true;
        chooseLegendColors(m_legendColorIndex, m_lstSeries->count(), m_legendColors);
    }
    QStringList names;
    for (int i = 0; i < m_lstSeries->count(); ++i)
        names << m_lstSeries->item(i)->text();
    drawLegendPreview(*m_picLegendSurface, names, m_legendColorIndex);
}

void frmCreate::drawAxisTitles()
{
    // Both titles are redrawn together, whichever of the two changed.
    drawAxisTitlePreview(*m_picPreviewSurface, m_txtX->text(), m_txtY->text());
}

// ---- Style pages ----

void frmCreate::followRow(FlexGrid &grid, QComboBox *fontName, int fontNameCol, QComboBox *fontSize,
                          int fontSizeCol, const std::array<QCheckBox *, 3> &marks,
                          const std::array<int, 3> &markCols)
{
    // Copies the current row's styles into the controls, the reverse of what pickText and setMark
    // do. marks and markCols belong together by position, so both must be passed in the same
    // order.
    const int row = grid.Row();
    for (const auto &[box, col] :
         {std::pair{fontName, fontNameCol}, std::pair{fontSize, fontSizeCol}}) {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        const int position = entryFromPositionOne(entries, grid.TextMatrix(row, col));
        // A text that is not among the entries, such as that of an empty cell, leaves the box as
        // it was.
        if (position >= 0) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(position);
        }
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QSignalBlocker blocker(marks[i]);
        // Any text counts as a mark, not just the "X" that setMark writes; an empty cell means
        // off.
        marks[i]->setChecked(!grid.TextMatrix(row, markCols[i]).isEmpty());
    }
    // Puts the current cell back in column 1, so a click in any column ends in the same place.
    grid.setCol(1);
}

void frmCreate::CheckFont()
{
    const StyleLayout &layout = StyleLayout::bar();
    FlexGrid &grid = *m_ColorGrid;
    followRow(grid, m_cmbFontName[BarFontNameBox], layout.fontNameCol,
              m_cmbFontName[BarFontSizeBox], layout.fontSizeCol,
              {m_chkStyles[BarBoldBox], m_chkStyles[BarUnderlineBox], m_chkStyles[BarItalicBox]},
              {layout.boldCol, layout.underlineCol, layout.italicCol});
    // The pattern box shows the row's pattern, when it has one.
    const GridData &data = grid.data();
    // The row may lie outside the data, and reading a cell there has to be avoided.
    if (data.contains(grid.Row(), layout.pictureCol)) {
        const int pattern = FillList().indexOf(data.cell(grid.Row(), layout.pictureCol).picture);
        // FillList counts from one and the box from zero: pattern 1 selects entry 0. Zero or less
        // means the cell's picture is not one of the list's, and the box keeps its entry.
        if (pattern > 0) {
            const QSignalBlocker blocker(m_cmbFontName[PatternBox]);
            m_cmbFontName[PatternBox]->setCurrentIndex(pattern - 1);
        }
    }
}

void frmCreate::CheckFont1()
{
    // The line grid has its own column order, so the layout must be the one for lines even though
    // the steps are the same as in CheckFont.
    const StyleLayout &layout = StyleLayout::line();
    followRow(
        *m_GridLine, m_cmbFontName[LineFontNameBox], layout.fontNameCol,
        m_cmbFontName[LineFontSizeBox], layout.fontSizeCol,
        {m_chkStyles2[LineBoldBox], m_chkStyles2[LineUnderlineBox], m_chkStyles2[LineItalicBox]},
        {layout.boldCol, layout.underlineCol, layout.italicCol});
}

void frmCreate::ColorGrid_Click()
{
    // The controls take over the row's values first; which of them may be used is then decided by
    // the row.
    CheckFont();
    const StyleBoxEnabling enabling = styleBoxEnabling(m_ColorGrid->Row());
    for (QWidget *box : std::initializer_list<QWidget *>{
             m_chkStyles[BarBoldBox], m_chkStyles[BarUnderlineBox], m_chkStyles[BarItalicBox],
             m_cmbFontName[BarFontNameBox], m_cmbFontName[BarFontSizeBox]})
        box->setEnabled(enabling.titleBoxes);
    m_cmbFontName[PatternBox]->setEnabled(enabling.seriesBoxes);
    m_FillBox->setEnabled(enabling.seriesBoxes);
    // The back colour can be set on title rows and series rows alike, so this box does not depend
    // on the row.
    m_Box->setEnabled(true);
}

void frmCreate::GridLine_Click()
{
    CheckFont1();
    const StyleBoxEnabling enabling = styleBoxEnabling(m_GridLine->Row());
    for (QWidget *box : std::initializer_list<QWidget *>{
             m_cmbFontName[LineFontNameBox], m_cmbFontName[LineFontSizeBox],
             m_chkStyles2[LineBoldBox], m_chkStyles2[LineUnderlineBox],
             m_chkStyles2[LineItalicBox]})
        box->setEnabled(enabling.titleBoxes);
    m_DWidth->setEnabled(enabling.seriesBoxes);
    // As with the bar grid's back colour, the line colour stays open whatever the row.
    m_CLine->setEnabled(true);
}

void frmCreate::pickColor(FlexGrid &grid, int col, int position)
{
    // Row 0 holds the headings and must not be coloured. The upper bound protects the table lookup
    // below.
    if (grid.Row() <= 0 || position < 0 || position >= ColorTableSize)
        return;
    grid.setCol(col);
    grid.setCellBackColor(ColorTable()[std::size_t(position)].bgr);
}

void frmCreate::Box_Click(int position)
{
    pickColor(*m_ColorGrid, StyleLayout::bar().colorCol, position);
}

void frmCreate::FillBox_Click(int position)
{
    pickColor(*m_ColorGrid, StyleLayout::bar().fillColorCol, position);
}

void frmCreate::CLine_Click(int position)
{
    pickColor(*m_GridLine, StyleLayout::line().colorCol, position);
}

void frmCreate::DWidth_Click(int position)
{
    // Entry 0 is sample 1. The image is checked before the grid is touched, so without a sample
    // both the cell and the current column stay as they were.
    const QImage sample = DrawList().image(position + 1);
    if (sample.isNull())
        return;
    m_GridLine->setCol(StyleLayout::line().pictureCol);
    m_GridLine->setCellPicture(sample);
}

void frmCreate::pickText(FlexGrid &grid, int col, const QString &text)
{
    // Alignment and text go to the current cell, so the column must be set first. The row is the
    // one the user last chose in the grid.
    grid.setCol(col);
    grid.setCellAlignment(AlignCenterBottom);
    grid.setText(text);
}

void frmCreate::cmbFontName_Click(int index)
{
    QComboBox *box = cmbFontName(index);
    // Also catches a box with no entry selected, whose empty text would otherwise erase the cell.
    if (!box || box->currentIndex() < 0)
        return;
    const QString entry = box->currentText();
    switch (index) {
    case BarFontNameBox:
    case BarFontSizeBox:
        // The box's index serves as the column. It must equal the font column of the layout,
        // because followRow reads the choice back from there; the line boxes below work the same
        // way.
        pickText(*m_ColorGrid, index, entry);
        break;
    case LineFontNameBox:
    case LineFontSizeBox:
        pickText(*m_GridLine, index, entry);
        break;
    case PatternBox:
        // The pattern box takes its column from the layout instead, and puts in a picture rather
        // than a text. Entry 0 is picture 1 of FillList.
        m_ColorGrid->setCol(StyleLayout::bar().pictureCol);
        m_ColorGrid->setCellAlignment(AlignCenterBottom);
        m_ColorGrid->setCellPicture(FillList().image(box->currentIndex() + 1));
        break;
    default:
        return;
    }
    m_ColorGrid->setCol(1);
}

void frmCreate::setMark(FlexGrid &grid, int col, bool checked)
{
    // The mark is an ordinary text in the cell: "X" for on, nothing for off. followRow relies on
    // that to set the check boxes again when the row is revisited.
    grid.setCol(col);
    grid.setCellAlignment(AlignCenterBottom);
    if (checked) {
        grid.setCellFontBold(true);
        grid.setText(QStringLiteral("X"));
    } else {
        grid.setText(QString());
    }
}

void frmCreate::chkStyles_Click(int index)
{
    // The check box index is passed on as the column, so the indexes in Design must match the
    // bold, underline and italic columns of the bar layout.
    if (QCheckBox *box = chkStyles(index))
        setMark(*m_ColorGrid, index, box->isChecked());
}

void frmCreate::chkStyles2_Click(int index)
{
    // The same on the line grid, whose columns are numbered differently: Bold is index 6 here but
    // 5 on the bar page.
    if (QCheckBox *box = chkStyles2(index))
        setMark(*m_GridLine, index, box->isChecked());
}
