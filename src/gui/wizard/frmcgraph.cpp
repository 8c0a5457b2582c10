/*
 * Builds the chart type chooser and hands the choice to the wizard. A click on one of the four
 * pictures goes to picType_Click, which stores the kind and enables Next; that click and a choice
 * of fill both redraw the sample through Types. cmdNext_Click turns the kind into a flag in the
 * shared Globals, prepares the wizard, opens its title page and hides this window.
 * SeriesListsFilled, also in Globals, is cleared on activation and on Cancel, so the next run
 * fills the name lists again.
 */
#include "frmcgraph.h"

#include "core/chart/surface.h"
#include "core/common/twips.h"
#include "core/wizard/picturelist.h"
#include "core/wizard/wizardimages.h"
#include "core/wizard/wizardpreviews.h"
#include "frmcreate.h"
#include "gui/kit/accessibleinterfaces.h"
#include "gui/kit/controltable.h"
#include "gui/kit/designfont.h"
#include "gui/kit/globals.h"
#include "gui/kit/picturebox.h"
#include "listpicture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize WindowTwips(5340, 3540);
constexpr QPoint ScreenPlaceTwips(1000, 2000);
// Kept equal to the size of picSamp in Design, so the surface matches its box.
constexpr QSize SampleTwips(855, 735);
constexpr std::int32_t SampleFillColor = 0x000000FF;

using K = ControlKind;
constexpr DesignFont WindowFont{"MS Sans Serif", 8.25};
constexpr DesignFont LabelFont{"Times New Roman", 8.25, true};
// The index tells the four picType pictures apart and is also the kind's number. Labels of size 0,
// 0 get their size from adjustSize in the constructor.
constexpr ControlDesign Design[] = {
    {.name = "picType", .kind = K::Custom, .twips = {240, 240, 930, 590}, .index = 1},
    {.name = "picType", .kind = K::Custom, .twips = {240, 960, 930, 590}, .index = 2},
    {.name = "picType", .kind = K::Custom, .twips = {240, 1680, 930, 590}, .index = 3},
    {.name = "picType", .kind = K::Custom, .twips = {1320, 240, 930, 590}, .index = 4},
    {.name = "Label3",
     .kind = K::Label,
     .twips = {3480, 240, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Graph Type:")},
    {.name = "lblType", .kind = K::Label, .twips = {3240, 480, 1455, 315}},
    {.name = "Label1",
     .kind = K::Label,
     .twips = {3600, 1440, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Fill Style:"),
     .font = LabelFont,
     .labelFor = "cboType"},
    {.name = "cboType", .kind = K::ComboBox, .twips = {3240, 1680, 1695, 315}},
    {.name = "Label2",
     .kind = K::Label,
     .twips = {3240, 2640, 0, 0},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "Ex."),
     .font = LabelFont},
    {.name = "picSamp", .kind = K::Custom, .twips = {3600, 2280, 855, 735}},
    // The lower frame holding the two buttons.
    {.name = "fraButtons", .kind = K::Frame, .twips = {0, 2280, 3135, 735}},
    {.name = "cmdCancel",
     .kind = K::CommandButton,
     .twips = {240, 240, 1215, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Cancel"),
     .container = "fraButtons"},
    {.name = "cmdNext",
     .kind = K::CommandButton,
     .twips = {1680, 240, 1215, 375},
     .caption = QT_TRANSLATE_NOOP("ControlDesign", "&Next-->"),
     .container = "fraButtons"},
};

} // namespace

frmCGraph::frmCGraph(Globals &globals, frmCreate &wizard, QWidget *parent)
    // A window of the main window's own, kept above it, not modal.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_globals(globals), m_wizard(wizard)
{
    setObjectName(QStringLiteral("frmCGraph"));
    setWindowTitle(tr("Main Graph Form"));
    setFixedSize(twipsSizeToPixels(WindowTwips.width(), WindowTwips.height()));
    // The window's own font, which its controls without a font of their own
    // take: the names of the kinds fit the bordered label.
    setFont(designFont(WindowFont));

    // Created before the control table, because the factory below hands it to the PictureBox while
    // the table is being built.
    m_picSampSurface = new Surface(SampleTwips.width(), SampleTwips.height(), true, this);
    m_picSampSurface->setFillColor(SampleFillColor);
    const ControlTable controls(
        this, Design, [this](const ControlDesign &design, QWidget *container) -> QWidget * {
            if (QString::fromLatin1(design.name) == u"picSamp")
                return new PictureBox(m_picSampSurface, container);
            return new ListPicture(GList(), container);
        });
    AccessibleInterfaces::setAccessibleRole(this, QAccessible::Dialog);
    for (int kind = 1; kind <= 4; ++kind) {
        ListPicture *picture = controls.get<ListPicture>("picType", kind);
        m_picType[std::size_t(kind)] = picture;
        // Each kind has two images in the list, 2 * kind - 1 when not picked and 2 * kind when
        // picked: kind 3 uses 5 and 6. The even entry's key also supplies the kind's name.
        picture->setImageIndex(2 * kind - 1);
        // The kinds are a choice the keyboard makes too: Tab reaches them,
        // the arrow keys move among them, Space or Enter picks one.
        picture->setKeyboardPick(QAccessible::RadioButton);
        picture->setAccessibleName(
            QCoreApplication::translate("WizardLists", qPrintable(GList().key(2 * kind))));
        connect(m_picType[std::size_t(kind)], &ClickablePicture::clicked, this,
                [this, kind] { picType_Click(kind); });
    }
    for (const char *label : {"Label3", "Label1", "Label2"})
        controls.widget(label)->adjustSize();
    m_lblType = controls.get<QLabel>("lblType");
    m_lblType->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lblType->setAlignment(Qt::AlignCenter);
    m_cboType = controls.get<QComboBox>("cboType");
    m_cboType->addItems({tr("Transparent"), tr("Solid")});
    // Adding items to an empty combo box selects the first one; -1 takes that back, so
    // markerFillIndex can report that no fill was chosen.
    m_cboType->setCurrentIndex(-1);
    m_picSamp = controls.get<PictureBox>("picSamp");
    m_picSamp->setAccessibleName(tr("Marker sample"));
    m_cmdCancel = controls.get<QPushButton>("cmdCancel");
    m_cmdNext = controls.get<QPushButton>("cmdNext");
    m_cmdNext->setEnabled(false);

    // activated fires for a choice by the user, not for setCurrentIndex, so code that sets the
    // fill has to call Types itself to update the sample.
    connect(m_cboType, &QComboBox::activated, this, &frmCGraph::cboType_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmCGraph::cmdNext_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmCGraph::cmdCancel_Click);
}

int frmCGraph::markerFillIndex() const
{
    return m_cboType->currentIndex();
}

ListPicture *frmCGraph::picType(int kind) const
{
    return kind >= 1 && kind <= 4 ? m_picType[std::size_t(kind)] : nullptr;
}

bool frmCGraph::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return QWidget::event(event);
}

// Only Next and Cancel end the chooser.
void frmCGraph::keyPressEvent(QKeyEvent *event)
{
    // Escape cancels, as in any dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button, so Escape takes the same path as a click on Cancel; returning
        // here keeps the base class from handling the key too.
        m_cmdCancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCGraph::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open; Next and Cancel use hide(), which does not
    // send one.
    event->ignore();
}

void frmCGraph::Activate()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    move(origin + twipsToPixels(ScreenPlaceTwips.x(), ScreenPlaceTwips.y()));
    // Any return to this window, not just the start of a run, makes the next click on Next refill
    // the lists.
    m_globals.SeriesListsFilled = false;
}

void frmCGraph::picType_Click(int kind)
{
    if (kind < 1 || kind > 4)
        return;
    // All four go back to the unpicked image first, then the chosen one changes: for kind 2 the
    // images become 1, 4, 5, 7.
    for (int k = 1; k <= 4; ++k)
        m_picType[std::size_t(k)]->setImageIndex(2 * k - 1);
    m_picType[std::size_t(kind)]->setImageIndex(2 * kind);
    for (int k = 1; k <= 4; ++k)
        m_picType[std::size_t(k)]->setPicked(k == kind);
    m_lblType->setText(
        QCoreApplication::translate("WizardLists", qPrintable(GList().key(2 * kind))));
    m_selectedKind = std::int16_t(kind);
    m_cmdNext->setEnabled(true);
    Types();
}

void frmCGraph::cboType_Click()
{
    Types();
}

void frmCGraph::Types()
{
    // The fill is -1 if a kind is clicked before any fill is chosen, and the kind is 0 if a fill
    // is chosen first.
    drawTypeSample(*m_picSampSurface, m_selectedKind, markerFillIndex());
}

void frmCGraph::cmdNext_Click()
{
    if (m_selectedKind == 0)
        return;
    // Starts from fresh flags, so a kind from an earlier run does not stay set beside the new one.
    m_globals.ChartKind = ChartKindFlags();
    m_wizard.hideForNewRun();
    m_globals.StyleDefaultsApplied = false;
    switch (m_selectedKind) {
    case 1:
        m_globals.ChartKind.BarChart = true;
        break;
    case 2:
        m_globals.ChartKind.LineChart = true;
        break;
    case 3:
        m_globals.ChartKind.CircleLineChart = true;
        break;
    case 4:
        m_globals.ChartKind.SquareLineChart = true;
        break;
    default:
        break;
    }
    if (!m_globals.SeriesListsFilled) {
        m_wizard.fillNameLists();
        m_globals.SeriesListsFilled = true;
    }
    m_globals.WizardPage = 2;
    m_wizard.openTitlePage();
    hide();
}

// The kind and the fill are left alone, so a kind already clicked keeps Next enabled when the
// chooser is shown again.
void frmCGraph::cmdCancel_Click()
{
    hide();
    m_globals.SeriesListsFilled = false;
    m_wizard.hideAllFrames();
}
