/*
 * Takes the chart wizard through whole user journeys and checks what the steps leave in its
 * widgets, the shared globals and the recorded drawing calls. Page 1 is the chooser with the
 * wizard hidden, 2 the titles, 3 the data names, 4 the style grid and 5 the finish page. Every
 * test builds its own WizardFixture, marks a block of sheet cells through graph, runTo or the
 * menu, moves on with next and back, then reads the result. Rows of the block become series and
 * columns become categories; the block is given as first row, first column, last row, last column.
 */
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/wizard/picturelist.h"
#include "core/wizard/wizardimages.h"
#include "gui/kit/globals.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

namespace {

// Next and Back are the fixture's page moves. Activate sends the wizard a WindowActivate event,
// which must leave the page as it is.
enum class Action { Next, Back, Activate };

// One step of a journey: the action to take, then the state the wizard must show once it is done.
// The rows depend on each other, since each one starts from the page the row before it reached.
struct NavigationRow {
    Action action;
    int page;
    // In twips, 15 to the pixel: 3840 is a bar at y 256, 8040 one at y 536.
    int barTop;
    QString frame; // "" with the wizard hidden
    bool finish;
};

} // namespace

// Lets a test column carry the list through QVariant. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<NavigationRow>)

// The chart wizard frmCreate: its pages and buttons, the style page
// preparation, the data page and the style pages' boxes, driven as the user
// drives them from the Graph button.
class tst_ChartWizard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot named like a test with
    // _data added is not a test itself: it fills the table for that test, so both names must be
    // changed together.
    void navigation_data();
    void navigation();
    void backToChooserRefillsLists();
    void drawingSequenceAtFinishPage_data();
    void drawingSequenceAtFinishPage();
    void finishButtonHook();
    void preparation_data();
    void preparation();
    void defaultsOncePerRun_data();
    void defaultsOncePerRun();
    void secondRunResizesStyleGrid();
    void patternsFallBackUntilRead();
    void dataCopiedInEveryDragDirection_data();
    void dataCopiedInEveryDragDirection();
    void smallerSecondSelectionLeavesNoNumbers();
    void graphCopiesTheSheetInFront();
    void graphDuringRunCancelsIt();
    void windowsStayAboveTheMainWindow();
    void titleTypedRightAfterOpening_data();
    void titleTypedRightAfterOpening();
    void editingNamesLetterByLetter();
    void typingWithoutSelectedEntryChangesNothing();
    void keysInNameListOnlyMove_data();
    void keysInNameListOnlyMove();
    void legendColoursOfFirstRun();
    void axisTitlePreviewDrawn();
    void stylePicks_data();
    void stylePicks();
    void markBoxesByClick();
    void enablingByRow_data();
    void enablingByRow();
    void checkFontFollowsRow();
    void selectAllRun_data();
    void selectAllRun();
};

void tst_ChartWizard::navigation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<NavigationRow>>("rows");
    // The journey is the same for every kind of chart except for the frame shown on page 4, so
    // that name is the only parameter. It starts on page 2, hence the first Next expects page 3;
    // the fourth row expects Next on page 5 to stay there.
    const auto rows = [](const QString &stylePage) {
        return QList<NavigationRow>{
            {Action::Next, 3, 3840, "fraData", false},
            {Action::Next, 4, 3840, stylePage, false},
            {Action::Next, 5, 8040, "fraFinish", true},
            {Action::Next, 5, 8040, "fraFinish", true},
            {Action::Back, 4, 3840, stylePage, false},
            {Action::Back, 3, 3840, "fraData", false},
            {Action::Back, 2, 3480, "fraTitle", false},
            {Action::Next, 3, 3840, "fraData", false},
            // Activating the window again keeps the page.
            {Action::Activate, 3, 3840, "fraData", false},
            {Action::Next, 4, 3840, stylePage, false},
            {Action::Back, 3, 3840, "fraData", false},
            {Action::Back, 2, 3480, "fraTitle", false},
            {Action::Back, 1, 3480, "", false},
        };
    };
    // Kind 1 styles its chart in fraColor; kinds 2 to 4 share fraLine.
    QTest::newRow("bar") << 1 << rows("fraColor");
    QTest::newRow("line") << 2 << rows("fraLine");
    QTest::newRow("circle line") << 3 << rows("fraLine");
    QTest::newRow("square line") << 4 << rows("fraLine");
}

void tst_ChartWizard::navigation()
{
    QFETCH(int, kind);
    QFETCH(QList<NavigationRow>, rows);
    WizardFixture f;
    f.runTo(2, kind, 1, 1, 2, 3);
    frmCreate &w = f.wizard();
    for (int i = 0; i < rows.size(); ++i) {
        const NavigationRow &row = rows[i];
        switch (row.action) {
        case Action::Next:
            f.next();
            break;
        case Action::Back:
            f.back();
            break;
        case Action::Activate: {
            // sendEvent delivers before it returns, so the event can live on the stack.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&w, &activate);
            break;
        }
        }
        // All steps run inside one table row, so the message carries the step number, counted from
        // 1, to tell which one failed.
        const QString step = QString("step %1").arg(i + 1);
        QVERIFY2(f.globals.WizardPage == row.page, qPrintable(step));
        // On page 1 the chooser replaces the wizard. The remaining checks are skipped, so barTop
        // and finish are not compared for such a row.
        if (row.frame.isEmpty()) {
            QVERIFY2(!w.isVisible(), qPrintable(step));
            QVERIFY2(f.chooser().isVisible(), qPrintable(step));
            continue;
        }
        QVERIFY2(w.isVisible(), qPrintable(step));
        // Compares both the position the wizard reports in twips and where the widget really sits
        // in pixels, so the two cannot drift apart.
        QVERIFY2(w.fraBarTop() == row.barTop && w.fraBar()->y() * 15 == row.barTop,
                 qPrintable(step));
        // Comparing with a list of one also fails when a frame of an earlier page is still
        // showing.
        QVERIFY2(f.visibleFrames() == QStringList{row.frame}, qPrintable(step));
        QVERIFY2(w.cmdFinish()->isVisibleTo(&w) == row.finish, qPrintable(step));
        QVERIFY2(w.cmdNext()->isVisibleTo(&w), qPrintable(step));
    }
}

// The chooser's activation starts the lists afresh: names typed on the data
// page are lost when the run goes back to the chooser.
void tst_ChartWizard::backToChooserRefillsLists()
{
    WizardFixture f;
    f.runTo(3, 1, 1, 1, 2, 2);
    frmCreate &w = f.wizard();
    // The click puts the entry's name into the box selected, so the typed letters replace "Series
    // 1" instead of being added to it.
    WizardFixture::clickEntry(*w.lstSeries(), 0);
    QTest::keyClicks(w.txtSeries(), "North");
    QCOMPARE(w.lstSeries()->item(0)->text(), QString("North"));
    f.back(2);
    QVERIFY(f.chooser().isVisible());
    f.chooser().Activate(); // as the window system does when the chooser comes to the front
    QTest::mouseClick(f.chooser().cmdNext(), Qt::LeftButton);
    QCOMPARE(WizardFixture::entries(*w.lstSeries()), (QStringList{"Series 1", "Series 2"}));
}

void tst_ChartWizard::drawingSequenceAtFinishPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("routines");
    // The expected order matters as much as the names: the recorded list is compared element by
    // element. Kinds 2 to 4 expect one common sequence.
    const QStringList bar{"LoadArray", "PreviewGraph", "DataPrint", "DrawBar",
                          "Titles",    "Legend",       "YTitle"};
    const QStringList line{"LoadWidth", "PreviewGraph2", "DataPrint", "DrawLine",
                           "Titles1",   "Legend1",       "YTitle1"};
    QTest::newRow("bar") << 1 << bar;
    QTest::newRow("line") << 2 << line;
    QTest::newRow("circle line") << 3 << line;
    QTest::newRow("square line") << 4 << line;
}

void tst_ChartWizard::drawingSequenceAtFinishPage()
{
    QFETCH(int, kind);
    QFETCH(QStringList, routines);
    WizardFixture f;
    // Rows 2 to 4 and columns 3 to 6 give 3 series of 4 categories. The block starts away from
    // cell 1, 1 and is not square, so a lost offset or swapped rows and columns would show.
    f.runTo(4, kind, 2, 3, 4, 6);
    ChartDrawingRecorder &recorder = f.wizard().chartDrawingRecorder();
    QVERIFY(recorder.routines().empty()); // nothing drawn before the finish page
    f.next();
    QCOMPARE(recorder.routineNames(), routines);
    const ChartDrawInputs &inputs = recorder.lastInputs();
    QCOMPARE(inputs.target, f.wizard().picSampSurface());
    // One heading row and one heading column come on top of the 3 by 4 numbers. Data cell 1, 1 is
    // therefore the block's first cell, sheet row 2, column 3.
    QCOMPARE(inputs.dataGrid.rows(), 4);
    QCOMPARE(inputs.dataGrid.cols(), 5);
    QCOMPARE(inputs.dataGrid.cell(1, 1).text, f.sheet(1).TextMatrix(2, 3));
    QCOMPARE(inputs.seriesNames.size(), 3);
    QCOMPARE(inputs.categoryNames.size(), 4);
    // Row 0 is the heading, rows 1 to 3 are the titles, rows 4 to 6 the colour rows, and the
    // series follow from row 7: 7 + 3 = 10.
    QCOMPARE(inputs.styleGrid.rows(), 10);
    // Compares addresses: the drawing must be handed the shared layout object of its kind, not a
    // copy with equal contents.
    QCOMPARE(inputs.layout, kind == 1 ? &StyleLayout::bar() : &StyleLayout::line());
    QCOMPARE(inputs.styleGrid.cell(7, 1).text, QString("Series 1"));
    QCOMPARE(inputs.markerFillIndex, -1);
    // Next on the finish page draws again.
    recorder.clear();
    // The recorder was emptied just before, so the list must hold one pass of seven routines and
    // not two.
    f.wizard().cmdNext_Click();
    QCOMPARE(recorder.routineNames(), routines);
}

void tst_ChartWizard::finishButtonHook()
{
    WizardFixture f;
    f.runTo(5, 1, 1, 1, 2, 2);
    // The spy must be connected before the click, as it counts only what is emitted after it
    // exists.
    QSignalSpy finish(&f.wizard(), &frmCreate::finishRequested);
    QTest::mouseClick(f.wizard().cmdFinish(), Qt::LeftButton);
    QCOMPARE(finish.count(), 1);
}

void tst_ChartWizard::preparation_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bar") << 1;
    QTest::newRow("line") << 2;
    QTest::newRow("square line") << 4;
}

void tst_ChartWizard::preparation()
{
    QFETCH(int, kind);
    const bool bar = kind == 1;
    WizardFixture f;
    // Stops on the title page so that the titles can be typed before the style page copies them.
    // Two series of four categories are selected.
    f.runTo(2, kind, 1, 1, 2, 4);
    frmCreate &w = f.wizard();
    QTest::keyClicks(w.txtTitle(), "Sales");
    QTest::keyClicks(w.txtX(), "Month");
    QTest::keyClicks(w.txtY(), "Units");
    f.next();
    WizardFixture::clickEntry(*w.lstSeries(), 1);
    QTest::keyClicks(w.txtSeries(), "South");
    f.next();
    FlexGrid &grid = bar ? *w.ColorGrid() : *w.GridLine();
    // The two grids keep the same properties in different columns. These three numbers let one set
    // of checks serve both, so a change of a grid's columns has to be repeated here.
    const int colorCol = bar ? 2 : 3, sizeCol = bar ? 9 : 4, nameCol = bar ? 8 : 2;
    QCOMPARE(f.globals.WizardStyleGrid, &grid);
    // Seven rows up to the last colour row plus two series.
    QCOMPARE(grid.Rows(), 9);
    QCOMPARE(grid.Cols(), bar ? 10 : 9);
    QCOMPARE(grid.TextMatrix(1, 0), QString("Title of Graph"));
    QCOMPARE(grid.TextMatrix(6, 0), QString("Inside Background Color of Graph"));
    QCOMPARE(grid.TextMatrix(1, 1), QString("Sales"));
    QCOMPARE(grid.TextMatrix(2, 1), QString("Month"));
    QCOMPARE(grid.TextMatrix(3, 1), QString("Units"));
    QCOMPARE(w.TitleTexts(), (std::array<QString, 3>{"Sales", "Month", "Units"}));
    QCOMPARE(grid.TextMatrix(7, 1), QString("Series 1"));
    QCOMPARE(grid.TextMatrix(8, 1), QString("South"));
    const GridData &data = grid.data();
    // Colours are stored as 0x00BBGGRR, blue first. White, black and grey read the same either
    // way, but the picks tested further down do not.
    QCOMPARE(data.cell(4, colorCol).backColor, 0x00FFFFFF);
    QCOMPARE(data.cell(5, colorCol).backColor, 0x00000000);
    QCOMPARE(data.cell(6, colorCol).backColor, 0x00C0C0C0);
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(data.cell(row, sizeCol).text, QString("8"));
        QCOMPARE(data.cell(row, nameCol).text, QString("Arial"));
        QCOMPARE(data.cell(row, nameCol).alignment, AlignCenterBottom);
    }
    // Column 5 holds the line width picture in the line grid, where entry 1 is the default. In the
    // bar grid the same column is a text mark, so the lookup is expected to give 0.
    for (int row = 7; row <= 8; ++row)
        QCOMPARE(DrawList().indexOf(data.cell(row, 5).picture), bar ? 0 : 1);
    // The pattern numbers are kept as text, and both kinds of chart start with "2".
    QCOMPARE(f.globals.SeriesFillStyles[0], QString("2"));
    QCOMPARE(f.globals.SeriesFillStyles[1], QString("2"));
    QVERIFY(f.globals.StyleDefaultsApplied);
    // The preparation moves the current cell while filling the grid and ends on the last series:
    // row 6 + 2 = 8. Code that relies on the current row after entering the page starts from
    // there.
    QCOMPARE(grid.Row(), 8);
    QCOMPARE(grid.Col(), 1);
    // The other kind's grid is left alone.
    FlexGrid &other = bar ? *w.GridLine() : *w.ColorGrid();
    QCOMPARE(other.TextMatrix(1, 0), QString());
}

void tst_ChartWizard::defaultsOncePerRun_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bar") << 1;
    QTest::newRow("line") << 2;
}

void tst_ChartWizard::defaultsOncePerRun()
{
    QFETCH(int, kind);
    const bool bar = kind == 1;
    WizardFixture f;
    f.runTo(4, kind, 1, 1, 1, 2);
    frmCreate &w = f.wizard();
    FlexGrid &grid = bar ? *w.ColorGrid() : *w.GridLine();
    // The colour and bold columns differ between the two grids, as do the handlers called below.
    const int colorCol = bar ? 2 : 3, boldCol = bar ? 5 : 6;
    grid.setRow(4);
    if (bar)
        w.Box_Click(12); // Blue background
    else
        w.CLine_Click(12);
    grid.setRow(2);
    // setChecked alone does not emit clicked, so the handler is called by hand right after it,
    // once the box has the state it is to read.
    QCheckBox *bold = bar ? w.chkStyles(5) : w.chkStyles2(6);
    bold->setChecked(true);
    if (bar)
        w.chkStyles_Click(5);
    else
        w.chkStyles2_Click(6);
    // Going to page 3 and forward again prepares the style page a second time. The colour must
    // survive, since the defaults belong to the run and not to each visit.
    f.back();
    f.next();
    QCOMPARE(grid.data().cell(4, colorCol).backColor, 0x00FF0000); // not reset within the run
    QTest::mouseClick(w.cmdCancel(), Qt::LeftButton);
    // Cancel ends the run by clearing all three flags; the next run therefore sets the default
    // colours, draws new legend colours and fills the lists again.
    QVERIFY(!f.globals.StyleDefaultsApplied);
    QVERIFY(!f.globals.LegendColorsChosen);
    QVERIFY(!f.globals.SeriesListsFilled);
    f.runTo(4, kind, 1, 1, 1, 2);
    QCOMPARE(grid.data().cell(4, colorCol).backColor, 0x00FFFFFF); // a new run gets them again
    QCOMPARE(grid.TextMatrix(2, boldCol), QString("X"));           // marks are not reset
}

void tst_ChartWizard::secondRunResizesStyleGrid()
{
    WizardFixture f;
    // Three runs in one wizard with 2, 1 and 4 series, so the grid goes from 9 rows to 8 and then
    // to 11. Shrinking must really drop row 8, or its green would return when the grid grows.
    f.runTo(4, 1, 1, 1, 2, 2);
    frmCreate &w = f.wizard();
    w.ColorGrid()->setRow(8);
    w.Box_Click(9); // Green bars for series 2
    QTest::mouseClick(w.cmdCancel(), Qt::LeftButton);
    f.runTo(4, 1, 1, 1, 1, 2);
    QCOMPARE(w.ColorGrid()->Rows(), 8);
    QTest::mouseClick(w.cmdCancel(), Qt::LeftButton);
    f.runTo(4, 1, 1, 1, 4, 2);
    QCOMPARE(w.ColorGrid()->Rows(), 11);
    const GridData &data = w.ColorGrid()->data();
    QCOMPARE(data.cell(8, 2).backColor, 0); // the series row came back empty
    for (int row = 9; row <= 10; ++row) {
        QCOMPARE(data.cell(row, 2).backColor, 0);
        QVERIFY(data.cell(row, 3).picture.isNull());
        // Series names count from 1 and start in row 7, so row 9 is "Series 3".
        QCOMPARE(data.cell(row, 1).text, QString("Series %1").arg(row - 6));
    }
}

// The pattern numbers in the globals and the pictures in the grid are two separate stores.
// Entering the style page sets the numbers to "2"; leaving it for the finish page reads them from
// the pictures again.
void tst_ChartWizard::patternsFallBackUntilRead()
{
    WizardFixture f;
    f.runTo(4, 1, 1, 1, 2, 2);
    frmCreate &w = f.wizard();
    w.ColorGrid()->setRow(7);
    // Entries count from 0 and pattern numbers from 1, so entry 4 becomes "5" below.
    w.cmbFontName(3)->setCurrentIndex(4); // "Upward Diagonal"
    w.cmbFontName_Click(3);
    f.next();
    QCOMPARE(f.globals.SeriesFillStyles[0], QString("5"));
    QCOMPARE(w.chartDrawingRecorder().lastInputs().seriesFillStyles[0], QString("5"));
    QCOMPARE(f.globals.SeriesFillStyles[1], QString("2"));
    // Two steps back from page 5 reach the data page, so the following Next prepares the style
    // page anew. The number falls to "2" although the grid still holds the picture.
    f.back(2);
    f.next();
    QCOMPARE(f.globals.SeriesFillStyles[0], QString("2"));
    f.next();
    QCOMPARE(f.globals.SeriesFillStyles[0], QString("5"));
}

void tst_ChartWizard::dataCopiedInEveryDragDirection_data()
{
    QTest::addColumn<QRect>("drag"); // anchor (x col, y row) to far corner
    // QRect built from two points keeps them as given, even when the second lies above or left of
    // the first. That makes top and left the anchor of the drag and bottom and right its end;
    // normalising the rectangle would make all four rows alike.
    QTest::newRow("down right") << QRect(QPoint(1, 2), QPoint(3, 5));
    QTest::newRow("up left") << QRect(QPoint(3, 5), QPoint(1, 2));
    QTest::newRow("down left") << QRect(QPoint(3, 2), QPoint(1, 5));
    QTest::newRow("up right") << QRect(QPoint(1, 5), QPoint(3, 2));
}

void tst_ChartWizard::dataCopiedInEveryDragDirection()
{
    QFETCH(QRect, drag);
    WizardFixture f;
    f.graph(drag.top(), drag.left(), drag.bottom(), drag.right());
    const FlexGrid &data = *f.wizard().DataGrid();
    // All four drags cover rows 2 to 5 and columns 1 to 3, so the result has 4 + 1 rows and 3 + 1
    // columns whichever corner came first.
    QCOMPARE(data.Rows(), 5);
    QCOMPARE(data.Cols(), 4);
    QCOMPARE(data.TextMatrix(0, 0), QString("X Axis"));
    QCOMPARE(data.ColWidth(0), 1500);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(data.TextMatrix(r, c), f.sheet(1).TextMatrix(r + 1, c));
}

void tst_ChartWizard::smallerSecondSelectionLeavesNoNumbers()
{
    WizardFixture f;
    // The first block fills a grid of 6 by 5. The second is one column of two cells, so the grid
    // must shrink to 3 by 2 and hold only the new numbers.
    f.graph(1, 1, 5, 4);
    QTest::mouseClick(f.chooser().cmdCancel(), Qt::LeftButton);
    f.graph(2, 2, 3, 2);
    const GridData data = f.wizard().DataGrid()->data();
    QCOMPARE(data.rows(), 3);
    QCOMPARE(data.cols(), 2);
    QCOMPARE(data.cell(1, 1).text, f.sheet(1).TextMatrix(2, 2));
    QCOMPARE(data.cell(2, 1).text, f.sheet(1).TextMatrix(3, 2));
}

void tst_ChartWizard::graphCopiesTheSheetInFront()
{
    WizardFixture f;
    // Tabs count from 0 and the fixture's sheets from 1, so tab 1 is sheet 2. ActiveSheet is then
    // pointed at another sheet, so the copy can only be right if the tab in front decides.
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(1);
    f.globals.ActiveSheet = &f.sheet(3); // as a long run leaves it
    f.graph(1, 1, 1, 1);
    QCOMPARE(f.globals.ActiveSheet, &f.sheet(2));
    QCOMPARE(f.wizard().DataGrid()->TextMatrix(1, 1), f.sheet(2).TextMatrix(1, 1));
}

void tst_ChartWizard::graphDuringRunCancelsIt()
{
    WizardFixture f;
    f.runTo(4, 1, 1, 1, 3, 3);
    // The run stands on the style page when Graph is clicked again. The click must act as a Cancel
    // first and then copy the new block of 5 rows and 2 columns, giving a grid of 6 by 3 with the
    // chooser in front.
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(0);
    f.graph(1, 1, 5, 2);
    QVERIFY(!f.wizard().isVisible());
    QVERIFY(f.visibleFrames().isEmpty());
    QVERIFY(!f.globals.StyleDefaultsApplied);
    QVERIFY(!f.globals.LegendColorsChosen);
    QVERIFY(!f.globals.SeriesListsFilled);
    QVERIFY(f.chooser().isVisible());
    QCOMPARE(f.wizard().DataGrid()->Rows(), 6);
    QCOMPARE(f.wizard().DataGrid()->Cols(), 3);
}

// The chooser and the wizard are tool windows of the main window: the window
// system keeps them above it (a plain top-level window would fall behind at
// the next click on a sheet), and they leave the sheets usable.
void tst_ChartWizard::windowsStayAboveTheMainWindow()
{
    WizardFixture f;
    // A failing QVERIFY returns from the lambda only, not from the test. That is why each call is
    // followed by a look at currentTestFailed, without which the test would go on after a failure.
    const auto checkOwnWindow = [&f](QWidget &shown) {
        QVERIFY(shown.isVisible());
        QVERIFY(shown.isWindow());
        QVERIFY(shown.windowType() == Qt::Dialog || shown.windowType() == Qt::Tool);
        // The native window exists only once the widget has been shown; the next check reads its
        // parent through this pointer.
        QVERIFY(shown.windowHandle());
        QCOMPARE(shown.windowHandle()->transientParent(), f.window->windowHandle());
        QCOMPARE(shown.windowModality(), Qt::NonModal);
        // The Part's borders and boxes: a title, no close box.
        QVERIFY(!(shown.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(shown.windowFlags() & Qt::WindowMinMaxButtonsHint));
    };
    f.graph(1, 1, 2, 2);
    checkOwnWindow(f.chooser());
    if (QTest::currentTestFailed())
        return;
    f.chooseKind(1);
    checkOwnWindow(f.wizard());
    if (QTest::currentTestFailed())
        return;

    // A click on a sheet cell while the wizard is shown reaches the sheet.
    FlexGrid &grid = f.sheet(1);
    // The main window has to be active before the click, as the wizard took the activation when it
    // opened.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    MainWindowFixture::clickCell(grid, 4, 3);
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(grid.Col(), 3);
    QVERIFY(f.wizard().isVisible());
}

void tst_ChartWizard::titleTypedRightAfterOpening_data()
{
    // How the earlier run ended, given as the object name of the button. An empty name means there
    // was no earlier run.
    QTest::addColumn<QString>("before");
    QTest::newRow("first run") << "";
    QTest::newRow("after a Finish") << "cmdFinish";
    QTest::newRow("after a Cancel on the finish page") << "cmdCancel";
    QTest::newRow("after Back from the data page") << "cmdBack";
}

// The user opens the wizard and types: the keys reach the chart title box of
// the title page, whatever the run before left, and no cell of a sheet.
void tst_ChartWizard::titleTypedRightAfterOpening()
{
    QFETCH(QString, before);
    WizardFixture f;
    frmCreate &w = f.wizard();
    if (before == "cmdBack") {
        f.runTo(3, 1, 1, 1, 3, 3);
        f.back(2); // to the chooser, where the user clicks Next again
    } else if (!before.isEmpty()) {
        f.runTo(5, 1, 1, 1, 3, 3);
        // Finish and Cancel are found by object name and clicked on page 5; both must hide the
        // wizard.
        QPushButton *button = w.findChild<QPushButton *>(before);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
    // A copy taken before any typing, so that a letter landing in a cell shows up in the
    // comparison at the end.
    const GridData sheetBefore = f.sheet(1).data();
    if (before != "cmdBack")
        f.graph(2, 2, 4, 4);
    QVERIFY(QTest::qWaitForWindowActive(&f.chooser()));
    f.chooseKind(1);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Whatever activation the hidden chooser left behind comes in now.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &w);
    // The keys go to whatever widget has the focus, as they would for a user. Sending them
    // straight to txtTitle would pass even with the focus elsewhere.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, QStringLiteral("Sales"));
    QCOMPARE(w.txtTitle()->text(), QStringLiteral("Sales"));
    QVERIFY(f.sheet(1).data() == sheetBefore);
}

void tst_ChartWizard::editingNamesLetterByLetter()
{
    WizardFixture f;
    f.runTo(3, 1, 1, 1, 3, 3);
    frmCreate &w = f.wizard();
    WizardFixture::clickEntry(*w.lstSeries(), 1);
    QCOMPARE(w.txtSeries()->text(), QString("Series 2"));
    QCOMPARE(w.txtSeries()->selectedText(), QString("Series 2"));
    // Asks the window for its own focus widget, which is known even when the window is not the
    // active one.
    QCOMPARE(w.focusWidget(), w.txtSeries());
    QVERIFY(f.globals.LegendColorsChosen); // the click drew the legend
    QTest::keyClicks(w.txtSeries(), "N");
    // The first letter replaces the selected name and the entry follows at once; the second is
    // added to it. An edit that selected the text again after each letter would leave "o" instead
    // of "No".
    QCOMPARE(WizardFixture::entries(*w.lstSeries()), (QStringList{"Series 1", "N", "Series 3"}));
    QTest::keyClicks(w.txtSeries(), "o");
    QCOMPARE(w.lstSeries()->item(1)->text(), QString("No"));
    WizardFixture::clickEntry(*w.lstXTitle(), 2);
    QTest::keyClicks(w.txtXTitle(), "Mar");
    // Categories also start out as "Series n". The two lists therefore look alike, and both are
    // compared to show that an edit reaches its own list only.
    QCOMPARE(WizardFixture::entries(*w.lstXTitle()), (QStringList{"Series 1", "Series 2", "Mar"}));
    QCOMPARE(WizardFixture::entries(*w.lstSeries()), (QStringList{"Series 1", "No", "Series 3"}));
    // The names reach the drawing.
    f.next(2);
    QCOMPARE(w.chartDrawingRecorder().lastInputs().seriesNames,
             (QStringList{"Series 1", "No", "Series 3"}));
    QCOMPARE(w.chartDrawingRecorder().lastInputs().categoryNames,
             (QStringList{"Series 1", "Series 2", "Mar"}));
}

void tst_ChartWizard::typingWithoutSelectedEntryChangesNothing()
{
    WizardFixture f;
    f.runTo(3, 2, 1, 1, 2, 2);
    frmCreate &w = f.wizard();
    // The data page opens with no current entry. The typed text then has nowhere to go, and both
    // lists must keep their names.
    QCOMPARE(w.lstSeries()->currentRow(), -1);
    QTest::keyClicks(w.txtSeries(), "abc");
    QTest::keyClicks(w.txtXTitle(), "def");
    QCOMPARE(WizardFixture::entries(*w.lstSeries()), (QStringList{"Series 1", "Series 2"}));
    QCOMPARE(WizardFixture::entries(*w.lstXTitle()), (QStringList{"Series 1", "Series 2"}));
}

void tst_ChartWizard::keysInNameListOnlyMove_data()
{
    QTest::addColumn<bool>("categories");
    QTest::addColumn<int>("chooseKey");
    // The column is an int, so the key codes are converted. Key_Return is the main key and
    // Key_Enter the one on the keypad; between them the rows cover both.
    QTest::newRow("series, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("series, Space") << false << int(Qt::Key_Space);
    QTest::newRow("categories, Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("categories, Space") << true << int(Qt::Key_Space);
}

// Tab from a name box into its list and arrows through the list only move;
// a click, Enter or Space on an entry brings its name into the box.
void tst_ChartWizard::keysInNameListOnlyMove()
{
    QFETCH(bool, categories);
    QFETCH(int, chooseKey);
    WizardFixture f;
    f.runTo(3, 1, 1, 1, 3, 3);
    frmCreate &w = f.wizard();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &w);
    QListWidget &list = categories ? *w.lstXTitle() : *w.lstSeries();
    QLineEdit &box = categories ? *w.txtXTitle() : *w.txtSeries();
    QListWidget &other = categories ? *w.lstSeries() : *w.lstXTitle();
    const QStringList untouched{"Series 1", "Series 2", "Series 3"};

    // Typing before any entry was chosen edits only the box, so "Nor" stays there and the list is
    // still untouched further down.
    QTest::mouseClick(&box, Qt::LeftButton);
    WizardFixture::typeKeys("Nor");
    WizardFixture::pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &list);
    // A list takes letters as a search for an entry. They must neither reach the box nor rename
    // anything, which is why the box is still "Nor" after the arrows.
    WizardFixture::typeKeys("th");
    WizardFixture::pressKey(Qt::Key_Down);
    WizardFixture::pressKey(Qt::Key_Down);
    WizardFixture::pressKey(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), &list);
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(box.text(), QString("Nor"));
    QCOMPARE(WizardFixture::entries(list), untouched);

    // Choosing is the step that ties the box to an entry: the focus moves to the box, and row 1's
    // name comes in selected so that "South" replaces it.
    WizardFixture::pressKey(chooseKey);
    QCOMPARE(QApplication::focusWidget(), &box);
    QCOMPARE(box.selectedText(), QString("Series 2"));
    WizardFixture::typeKeys("South");
    QCOMPARE(WizardFixture::entries(list), (QStringList{"Series 1", "South", "Series 3"}));

    // Moving away in the list and back to the box still edits the entry the
    // box shows.
    WizardFixture::pressKey(Qt::Key_Tab);
    WizardFixture::pressKey(Qt::Key_Down);
    QCOMPARE(list.currentRow(), 2);
    // The list's current row is now 2 while the box still shows the entry from row 1. An edit that
    // wrote to the current row would rename "Series 3".
    WizardFixture::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &box);
    // Coming back with Shift+Tab selects the whole text of a line edit. End drops the selection,
    // so "ern" is added to "South" and does not replace it.
    WizardFixture::pressKey(Qt::Key_End);
    WizardFixture::typeKeys("ern");
    QCOMPARE(WizardFixture::entries(list), (QStringList{"Series 1", "Southern", "Series 3"}));

    WizardFixture::clickEntry(list, 0);
    QCOMPARE(QApplication::focusWidget(), &box);
    QCOMPARE(box.selectedText(), QString("Series 1"));
    WizardFixture::typeKeys("West");
    QCOMPARE(WizardFixture::entries(list), (QStringList{"West", "Southern", "Series 3"}));
    QCOMPARE(WizardFixture::entries(other), untouched);
}

// A fresh program draws the same legend colours each time: red/pink, peach,
// sky blue for the first three series.
void tst_ChartWizard::legendColoursOfFirstRun()
{
    WizardFixture f;
    // Three series of one category. Stopping at the style page matters, because the step back into
    // the data page is what draws the legend.
    f.runTo(4, 1, 1, 1, 3, 1);
    const Surface &legend = *f.wizard().picLegendSurface();
    QVERIFY(!f.globals.LegendColorsChosen); // page 3 on the way in draws no legend
    f.back();                               // Back into the data page draws it
    QCOMPARE(f.wizard().LegendColorIndex()[0], 1);
    QCOMPARE(f.wizard().LegendColorIndex()[1], 2);
    QCOMPARE(f.wizard().LegendColorIndex()[2], 13);
    QCOMPARE(f.wizard().lstSeries()->currentRow(), 0);
    QCOMPARE(f.wizard().txtSeries()->text(), QString("Series 1"));
    // Bands of 467 twips from y 200; the middle of each band shows its colour.
    const QList<std::int32_t> colours{0x008000FF, 0x008080FF, 0x00FFFF00};
    for (int k = 0; k < 3; ++k) {
        // The middles lie at 433, 900 and 1367 twips, which is pixel rows 28, 60 and 91; the
        // column is 300 / 15 = 20.
        const double middle = 200 + 467 * k + 233;
        QCOMPARE(bgrFromColor(QColor(legend.Image().pixel(300 / 15, int(middle / 15)))),
                 colours[k]);
    }
    // The colours stay for the rest of the run and after it, until a Cancel.
    f.next(2);
    f.back(2);
    // The trip to the finish page and back passes the data page again and must not draw new
    // colours.
    QCOMPARE(f.wizard().LegendColorIndex()[0], 1);
    QTest::mouseClick(f.wizard().cmdCancel(), Qt::LeftButton);
    f.runTo(4, 1, 1, 1, 3, 1);
    f.back();
    QCOMPARE(f.wizard().LegendColorIndex()[0], 18); // the fourth number of the sequence
}

void tst_ChartWizard::axisTitlePreviewDrawn()
{
    WizardFixture f;
    f.runTo(2, 1, 1, 1, 1, 1);
    frmCreate &w = f.wizard();
    const Surface &preview = *w.picPreviewSurface();
    // Tells whether anything is drawn inside an area, by looking for a pixel unlike the one in the
    // top left corner. That corner has to stay empty for this to work. The image is fetched on
    // each call, so a redraw in between is seen.
    const auto inkIn = [&preview](const QRect &twips) {
        const QColor background = preview.Image().pixelColor(0, 0);
        const QRect pixels(twips.topLeft() / 15, twips.size() / 15);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (preview.Image().pixelColor(x, y) != background)
                    return true;
        return false;
    };
    // In twips, where the preview puts the two titles: a wide strip low down for the X title and a
    // tall one at the left for the Y title. The areas do not overlap, so each title can be checked
    // without the other.
    const QRect xTitle(750, 2600, 1200, 300), yTitle(400, 150, 300, 900);
    QVERIFY(!inkIn(xTitle));
    QTest::keyClicks(w.txtX(), "Month");
    QVERIFY(inkIn(xTitle));
    QVERIFY(!inkIn(yTitle));
    QTest::keyClicks(w.txtY(), "Units");
    QVERIFY(inkIn(yTitle));
    w.txtY()->clear();
    QVERIFY(!inkIn(yTitle));
    QVERIFY(inkIn(xTitle));
}

void tst_ChartWizard::stylePicks_data()
{
    // One row is one pick: the grid row, the combo box, the entry, the column it must write to and
    // what must be found there. An empty text, a colour of 0 or a picture of 0 means that property
    // is not compared.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("box"); // Box, FillBox, CLine, DWidth, cmbFontName(i)
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("picture"); // number in FillList (bar) or DrawList (line)
    QTest::addColumn<int>("colAfter");
    // The number in a cmbFontName name is also the grid column it writes to, in both grids.
    // Entries count from 0 and pictures from 1, so entry 2 of DWidth expects picture 3.
    QTest::newRow("Box Blue") << 1 << 7 << "Box" << 12 << 2 << "" << 0x00FF0000 << 0 << 2;
    QTest::newRow("FillBox Yellow") << 1 << 7 << "FillBox" << 5 << 4 << "" << 0x0000FFFF << 0 << 4;
    QTest::newRow("pattern None") << 1 << 7 << "cmbFontName(3)" << 1 << 3 << "" << 0 << 2 << 1;
    QTest::newRow("pattern upward") << 1 << 8 << "cmbFontName(3)" << 4 << 3 << "" << 0 << 5 << 1;
    QTest::newRow("size 12") << 1 << 1 << "cmbFontName(9)" << 3 << 9 << "12" << 0 << 0 << 1;
    QTest::newRow("font Arial Black")
        << 1 << 1 << "cmbFontName(8)" << 4 << 8 << "Arial Black" << 0 << 0 << 1;
    QTest::newRow("title colour") << 1 << 3 << "Box" << 20 << 2 << "" << 0x00FFFFFF << 0 << 2;
    QTest::newRow("DWidth third") << 2 << 7 << "DWidth" << 2 << 5 << "" << 0 << 3 << 5;
    QTest::newRow("CLine Green") << 2 << 8 << "CLine" << 9 << 3 << "" << 0x0000FF00 << 0 << 3;
    QTest::newRow("line size 14") << 3 << 1 << "cmbFontName(4)" << 5 << 4 << "14" << 0 << 0 << 4;
    QTest::newRow("line font") << 4 << 2 << "cmbFontName(2)" << 3 << 2 << "Arial" << 0 << 0 << 2;
}

void tst_ChartWizard::stylePicks()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, box);
    QFETCH(int, position);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(int, color);
    QFETCH(int, picture);
    QFETCH(int, colAfter);
    WizardFixture f;
    f.runTo(4, kind, 1, 1, 2, 2);
    frmCreate &w = f.wizard();
    FlexGrid &grid = kind == 1 ? *w.ColorGrid() : *w.GridLine();
    grid.setRow(row);
    // A full copy, not a reference, or the comparison with the later state would compare the grid
    // with itself.
    const GridData before = grid.data();
    // Object names contain the index in brackets, as in "cmbFontName(3)", exactly as the table
    // spells them.
    QComboBox *combo = w.findChild<QComboBox *>(box);
    QVERIFY(combo);
    combo->setCurrentIndex(position);
    // Setting the index by program does not emit activated, the signal of a user's pick, so it is
    // sent here. The index must be set first.
    emit combo->activated(position); // the user's pick
    const GridData after = grid.data();
    const GridCell &cell = after.cell(row, col);
    if (!text.isEmpty()) {
        QCOMPARE(cell.text, text);
        QCOMPARE(cell.alignment, AlignCenterBottom);
    }
    if (color)
        QCOMPARE(cell.backColor, color);
    if (picture)
        QCOMPARE((kind == 1 ? FillList() : DrawList()).indexOf(cell.picture), picture);
    // No other cell changed.
    for (int r = 0; r < after.rows(); ++r)
        for (int c = 0; c < after.cols(); ++c)
            if (r != row || c != col)
                QVERIFY2(after.cell(r, c) == before.cell(r, c),
                         qPrintable(QString("cell %1, %2").arg(r).arg(c)));
    // Box picks leave the bar grid's current column at 1.
    if (box.startsWith("cmbFontName"))
        QCOMPARE(w.ColorGrid()->Col(), 1);
    // For a cmbFontName pick in the line grid colAfter is not compared; the check above on the bar
    // grid applies instead.
    if (kind == 1 || !box.startsWith("cmbFontName"))
        QCOMPARE(grid.Col(), colAfter);
    if (picture && kind == 1) {
        f.next();
        // Entering the finish page turns the pictures back into numbers, one slot for each series
        // with row 7 as slot 0. Patterns are kept as text, line widths as integers.
        QCOMPARE(f.globals.SeriesFillStyles[std::size_t(row - 7)], QString::number(picture));
    } else if (picture) {
        f.next();
        QCOMPARE(f.globals.SeriesLineWidths[std::size_t(row - 7)], picture);
    }
}

void tst_ChartWizard::markBoxesByClick()
{
    WizardFixture f;
    f.runTo(4, 1, 1, 1, 1, 1);
    frmCreate &w = f.wizard();
    WizardFixture::clickCell(*w.ColorGrid(), 2, 1);
    QCOMPARE(w.ColorGrid()->Row(), 2);
    QTest::mouseClick(w.chkStyles(5), Qt::LeftButton);
    // The number of a mark box is its grid column too: box 5 writes column 5 and leaves the
    // current column there.
    const GridData &on = w.ColorGrid()->data();
    QCOMPARE(on.cell(2, 5).text, QString("X"));
    QCOMPARE(on.cell(2, 5).alignment, AlignCenterBottom);
    QVERIFY(on.cell(2, 5).bold);
    QCOMPARE(w.ColorGrid()->Col(), 5);
    QTest::mouseClick(w.chkStyles(5), Qt::LeftButton);
    // Unchecking clears the text only; the alignment set by the first click remains.
    QCOMPARE(w.ColorGrid()->TextMatrix(2, 5), QString());
    QCOMPARE(w.ColorGrid()->data().cell(2, 5).alignment, AlignCenterBottom);
    QTest::mouseClick(w.cmdCancel(), Qt::LeftButton);

    f.runTo(4, 2, 1, 1, 1, 1);
    WizardFixture::clickCell(*w.GridLine(), 3, 1);
    QTest::mouseClick(w.chkStyles2(8), Qt::LeftButton);
    QCOMPARE(w.GridLine()->TextMatrix(3, 8), QString("X"));
    // A colour picked with the keyboard: the first entry, red, for the title.
    w.CLine()->setFocus();
    QTest::keyClick(w.CLine(), Qt::Key_Down);
    QCOMPARE(w.GridLine()->data().cell(3, 3).backColor, 0x000000FF);
}

void tst_ChartWizard::enablingByRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    // Which groups of boxes the row allows. Rows 1 to 3 are titles, rows from 7 on are series, and
    // the colour rows between them allow neither group.
    QTest::addColumn<bool>("titleBoxes");
    QTest::addColumn<bool>("seriesBoxes");
    QTest::newRow("bar title") << 1 << 1 << true << false;
    QTest::newRow("bar colour row") << 1 << 5 << false << false;
    QTest::newRow("bar series") << 1 << 7 << false << true;
    QTest::newRow("line title") << 2 << 3 << true << false;
    QTest::newRow("line colour row") << 2 << 4 << false << false;
    QTest::newRow("line series") << 2 << 7 << false << true;
}

void tst_ChartWizard::enablingByRow()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(bool, titleBoxes);
    QFETCH(bool, seriesBoxes);
    WizardFixture f;
    f.runTo(4, kind, 1, 1, 1, 1);
    frmCreate &w = f.wizard();
    const bool bar = kind == 1;
    // The click lands on the row heading in column 0, and the handler must move the current column
    // to 1.
    WizardFixture::clickCell(bar ? *w.ColorGrid() : *w.GridLine(), row, 0);
    QCOMPARE((bar ? w.ColorGrid() : w.GridLine())->Col(), 1);
    // The three check boxes come first in both lists. The loop at the end casts the first three
    // entries to QCheckBox, so the order must be kept.
    const QList<QWidget *> titles =
        bar ? QList<QWidget *>{w.chkStyles(5), w.chkStyles(6), w.chkStyles(7), w.cmbFontName(8),
                               w.cmbFontName(9)}
            : QList<QWidget *>{w.chkStyles2(6), w.chkStyles2(7), w.chkStyles2(8), w.cmbFontName(2),
                               w.cmbFontName(4)};
    const QList<QWidget *> series =
        bar ? QList<QWidget *>{w.cmbFontName(3), w.FillBox()} : QList<QWidget *>{w.DWidth()};
    for (QWidget *box : titles)
        QVERIFY2(box->isEnabled() == titleBoxes, qPrintable(box->objectName()));
    for (QWidget *box : series)
        QVERIFY2(box->isEnabled() == seriesBoxes, qPrintable(box->objectName()));
    // The colour box is usable in every row, since titles, colour rows and series all have a
    // colour.
    QVERIFY((bar ? w.Box() : w.CLine())->isEnabled());
    if (!titleBoxes)
        for (QWidget *box : titles.mid(0, 3))
            QVERIFY(!static_cast<QCheckBox *>(box)->isChecked());
}

void tst_ChartWizard::checkFontFollowsRow()
{
    WizardFixture f;
    f.runTo(4, 1, 1, 1, 2, 1);
    frmCreate &w = f.wizard();
    FlexGrid &grid = *w.ColorGrid();
    grid.setRow(2);
    w.cmbFontName(9)->setCurrentIndex(3);
    w.cmbFontName_Click(9); // "12" into row 2
    grid.setRow(2);
    w.chkStyles(7)->setChecked(true);
    w.chkStyles_Click(7);
    grid.setRow(8);
    w.cmbFontName(3)->setCurrentIndex(6);
    w.cmbFontName_Click(3); // "Cross" for series 2
    // These two boxes are moved without calling their handlers, so the grid is unchanged. They now
    // show something other than row 1 holds, which makes it visible whether the next click updates
    // them.
    w.cmbFontName(8)->setCurrentIndex(10);
    w.cmbFontName(9)->setCurrentIndex(6);

    // Row 1 holds the defaults "Arial" and "8": the name box finds Arial,
    // the size box keeps its entry because position 0 is not searched.
    WizardFixture::clickCell(grid, 1, 1);
    QCOMPARE(w.cmbFontName(8)->currentText(), QString("Arial"));
    QCOMPARE(w.cmbFontName(9)->currentIndex(), 6);
    QVERIFY(!w.chkStyles(7)->isChecked());
    QCOMPARE(grid.TextMatrix(1, 9), QString("8")); // nothing written back
    // Going to row 2 must bring back what was stored there, "12" and the mark in column 7, and
    // leave the mark of column 5 off.
    WizardFixture::clickCell(grid, 2, 1);
    QCOMPARE(w.cmbFontName(9)->currentText(), QString("12"));
    QVERIFY(w.chkStyles(7)->isChecked());
    QVERIFY(!w.chkStyles(5)->isChecked());
    // The pattern box shows the pattern of the series row.
    grid.setRow(8);
    // setRow only moves the current cell, so the click handler is called directly to bring the
    // boxes into line with row 8.
    w.ColorGrid_Click();
    QCOMPARE(w.cmbFontName(3)->currentText(), QString("Cross"));
}

void tst_ChartWizard::selectAllRun_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bar") << 1;
    QTest::newRow("square line") << 4;
}

// The largest selection a sheet has: 25 series of 25 categories through every
// page and back.
void tst_ChartWizard::selectAllRun()
{
    QFETCH(int, kind);
    WizardFixture f;
    f.window->menuAction("mnuSelect")->trigger();
    f.window->NewBar()->click(WizardFixture::GraphButton);
    // 25 rows and 25 columns of numbers plus the headings.
    QCOMPARE(f.wizard().DataGrid()->Rows(), 26);
    QCOMPARE(f.wizard().DataGrid()->Cols(), 26);
    f.chooseKind(kind);
    f.next();
    frmCreate &w = f.wizard();
    // Uses the last entry, index 24, from here on, so that an array or loop one too short fails.
    WizardFixture::clickEntry(*w.lstSeries(), 24);
    QTest::keyClicks(w.txtSeries(), "Last");
    f.next();
    FlexGrid &grid = kind == 1 ? *w.ColorGrid() : *w.GridLine();
    // The heading, six fixed rows and 25 series make 32, which puts the last series in row 31.
    QCOMPARE(grid.Rows(), 32);
    QCOMPARE(grid.TextMatrix(31, 1), QString("Last"));
    QCOMPARE(f.globals.SeriesFillStyles[24], QString("2"));
    grid.setRow(31);
    if (kind == 1) {
        // Entry 7 is expected as pattern "8" and line entry 9 as width 10, both one higher than
        // the entry.
        w.cmbFontName(3)->setCurrentIndex(7);
        w.cmbFontName_Click(3);
    } else {
        w.DWidth_Click(9);
    }
    f.next();
    QCOMPARE(f.globals.WizardPage, 5);
    if (kind == 1)
        QCOMPARE(f.globals.SeriesFillStyles[24], QString("8"));
    else
        QCOMPARE(f.globals.SeriesLineWidths[24], 10);
    QCOMPARE(w.chartDrawingRecorder().routines().size(), std::size_t(7));
    QCOMPARE(w.chartDrawingRecorder().lastInputs().seriesNames.size(), 25);
    // Ends on the title page after passing the data page. The 25th series must have a legend
    // colour, numbered from 1, and its typed name must have lasted through the whole trip.
    f.back(3);
    QCOMPARE(f.wizard().LegendColorIndex()[24] >= 1, true);
    QCOMPARE(w.lstSeries()->item(24)->text(), QString("Last"));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ChartWizard)
#include "tst_chartwizard.moc"
