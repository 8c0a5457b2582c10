#include "frmgraph.h"

#include "core/chart/surface.h"
#include "core/common/twips.h"
#include "core/workbook/workbook.h"
#include "gui/kit/accessibleinterfaces.h"
#include "gui/kit/controltable.h"
#include "gui/kit/picturebox.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr QSize WindowTwips(11925, 8205);

// One chart picture per sheet, all in the same place.
constexpr QRect PictureTwips(240, 240, Workbook::ChartPictureWidth, Workbook::ChartPictureHeight);
constexpr ControlDesign Design[] = {
    {.name = "picGraph", .kind = ControlKind::Custom, .twips = PictureTwips, .index = 1},
    {.name = "picGraph", .kind = ControlKind::Custom, .twips = PictureTwips, .index = 2},
    {.name = "picGraph", .kind = ControlKind::Custom, .twips = PictureTwips, .index = 3},
};

} // namespace

frmGraph::frmGraph(Workbook &workbook, QWidget *parent) : QWidget(parent)
{
    setObjectName("frmGraph");
    const QSize size = twipsSizeToPixels(WindowTwips.width(), WindowTwips.height());
    resize(size);
    // The pictures lie on a page of the window's design size; when the window
    // is given less room beside the sheet window, scroll bars reach the rest
    // of the chart.
    auto *page = new QWidget;
    page->setFixedSize(size);
    // Only the chart in view is there for assistive technology.
    AccessibleInterfaces::setAccessibleRole(page, QAccessible::Pane);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidget(page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroller);
    const ControlTable controls(
        page, Design, [&workbook](const ControlDesign &design, QWidget *container) {
            return new PictureBox(workbook.chartPicture(design.index), container);
        });
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        PictureBox *picture = controls.get<PictureBox>("picGraph", s);
        picture->hide();
        picture->installEventFilter(this);
        m_pictures[std::size_t(s)] = picture;
    }
    // Each picture is named by its chart's title for assistive technology.
    const auto nameCharts = [this, &workbook] {
        for (int s = FirstSheet; s <= LastSheet; ++s) {
            const QString title =
                workbook.chartDefinition(s).TitleStyles[1].Text.value_or(QString()).trimmed();
            m_pictures[std::size_t(s)]->setAccessibleName(
                title.isEmpty() ? tr("Chart of Sheet%1").arg(s) : title);
        }
    };
    nameCharts();
    connect(&workbook, &Workbook::contentChanged, this, [nameCharts](const WorkbookChange &change) {
        if (change.isWhole() || change.Chart)
            nameCharts();
    });
}

Surface *frmGraph::surface(int sheet) const
{
    return isSheetNumber(sheet) ? m_pictures[std::size_t(sheet)]->surface() : nullptr;
}

PictureBox *frmGraph::picGraph(int sheet) const
{
    return isSheetNumber(sheet) ? m_pictures[std::size_t(sheet)] : nullptr;
}

bool frmGraph::eventFilter(QObject *watched, QEvent *event)
{
    // A chart comes into view from its top left corner, its title first,
    // wherever the user had scrolled the chart shown before.
    if (event->type() == QEvent::Show) {
        m_scroller->horizontalScrollBar()->setValue(0);
        m_scroller->verticalScrollBar()->setValue(0);
    }
    return QWidget::eventFilter(watched, event);
}

void frmGraph::hideAllPictures()
{
    for (int s = FirstSheet; s <= LastSheet; ++s)
        m_pictures[std::size_t(s)]->hide();
}
