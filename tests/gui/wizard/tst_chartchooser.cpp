/*
 * Runs the chart type chooser from the Graph button to Next or Cancel and checks what the user
 * sees and what the wizard receives. WizardFixture supplies the main window; its graph call
 * selects a block of cells, given as first row, first column, last row, last column, and opens the
 * chooser. chooseKind then picks a chart kind and goes on to the wizard. Two helpers reduce the
 * chooser's look to simple values: the image numbers of the four kind pictures and the colour in
 * the middle of the sample. Run state is read from the shared globals, such as ChartKind,
 * WizardPage and SeriesListsFilled.
 */
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/fontsubstitutes.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

namespace {

// Kind k shows image 2k - 1 while not picked and 2k when picked. With nothing picked the list is
// 1, 3, 5, 7; picking kind 3 turns the 5 into a 6.
QList<int> shownImages(const frmCGraph &chooser)
{
    QList<int> images;
    for (int kind = 1; kind <= 4; ++kind)
        images << chooser.picType(kind)->imageIndex();
    return images;
}

// Looks at a single pixel: 350 twips at 15 to the pixel is 23 in whole numbers, so the point is
// (23, 23). In the blue-green-red order red is the lowest byte, so 0x000000FF is pure red.
bool sampleCentreRed(const frmCGraph &chooser)
{
    return bgrFromColor(QColor(chooser.picSampSurface()->Image().pixel(350 / 15, 350 / 15))) ==
           0x000000FF;
}

} // namespace

// The chart type chooser, driven from the Graph button of the file toolbar.
class tst_ChartChooser : public QObject {
    Q_OBJECT

private slots:
    // The faces the program puts in place of the design's at start-up.
    void initTestCase() { substituteFonts(); }
    void graphButtonCopiesAndOpensChooser();
    void picturesSwap();
    void nextNeedsAKind();
    void nextStartsRun_data();
    void nextStartsRun();
    void sampleFollowsKindAndFill_data();
    void sampleFollowsKindAndFill();
    void fillPickedByKeyboard();
    void kindKeptAcrossRuns();
    void cancelEndsRun_data();
    void cancelEndsRun();
    void listsFollowTheCopiedData();
    void noCloseBox();
    void kindNameShownWhole_data();
    void kindNameShownWhole();
    void minimisedWindowComesBack_data();
    void minimisedWindowComesBack();
};

void tst_ChartChooser::graphButtonCopiesAndOpensChooser()
{
    WizardFixture f;
    // Rows 2 to 4 and columns 2 to 5, both ends included, make the 3 rows and 4 columns expected
    // below.
    f.graph(2, 2, 4, 5);
    QCOMPARE(f.globals.SelectionRowCount, 3);
    QCOMPARE(f.globals.SelectionColCount, 4);
    QVERIFY(f.chooser().isVisible());
    QCOMPARE(f.chooser().windowTitle(), QString("Main Graph Form"));
    QCOMPARE(f.globals.CurrentChartPicture, f.wizard().picSampSurface());
    // Opening the chooser does not fill the lists yet; that happens on Next, as nextStartsRun
    // checks.
    QVERIFY(!f.globals.SeriesListsFilled);
}

void tst_ChartChooser::picturesSwap()
{
    WizardFixture f;
    f.graph(1, 1, 2, 2);
    frmCGraph &chooser = f.chooser();
    QCOMPARE(shownImages(chooser), (QList<int>{1, 3, 5, 7}));
    QCOMPARE(chooser.lblType()->text(), QString());
    // Picking a kind must also put the picture of the earlier one back: after kind 3 and then kind
    // 1, the 6 returns to 5 and the 1 becomes 2.
    QTest::mouseClick(chooser.picType(3), Qt::LeftButton);
    QCOMPARE(shownImages(chooser), (QList<int>{1, 3, 6, 7}));
    QCOMPARE(chooser.lblType()->text(), QString("Circle Line Chart"));
    QCOMPARE(chooser.SelectedKind(), 3);
    QTest::mouseClick(chooser.picType(1), Qt::LeftButton);
    QCOMPARE(shownImages(chooser), (QList<int>{2, 3, 5, 7}));
    QCOMPARE(chooser.lblType()->text(), QString("Bar Chart"));
    QCOMPARE(chooser.SelectedKind(), 1);
    QTest::mouseClick(chooser.picType(4), Qt::LeftButton);
    QCOMPARE(chooser.lblType()->text(), QString("Square Line Chart"));
    QTest::mouseClick(chooser.picType(2), Qt::LeftButton);
    QCOMPARE(chooser.lblType()->text(), QString("Line Chart"));
}

void tst_ChartChooser::nextNeedsAKind()
{
    WizardFixture f;
    f.graph(1, 1, 2, 2);
    QVERIFY(!f.chooser().cmdNext()->isEnabled());
    // A disabled button ignores the click, so the chooser must stay open, the wizard hidden and
    // the chart kind at its default.
    QTest::mouseClick(f.chooser().cmdNext(), Qt::LeftButton);
    QVERIFY(f.chooser().isVisible());
    QVERIFY(!f.wizard().isVisible());
    QCOMPARE(f.globals.ChartKind, ChartKindFlags());
    QTest::mouseClick(f.chooser().picType(2), Qt::LeftButton);
    QVERIFY(f.chooser().cmdNext()->isEnabled());
}

// The kind number, counted from 1, is the position of the one flag that must be set.
void tst_ChartChooser::nextStartsRun_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ChartKindFlags>("flags");
    QTest::newRow("bar") << 1 << ChartKindFlags{true, false, false, false};
    QTest::newRow("line") << 2 << ChartKindFlags{false, true, false, false};
    QTest::newRow("circle line") << 3 << ChartKindFlags{false, false, true, false};
    QTest::newRow("square line") << 4 << ChartKindFlags{false, false, false, true};
}

void tst_ChartChooser::nextStartsRun()
{
    QFETCH(int, kind);
    QFETCH(ChartKindFlags, flags);
    WizardFixture f;
    f.graph(2, 2, 4, 5); // 3 rows, 4 columns
    f.chooseKind(kind);
    QCOMPARE(f.globals.ChartKind, flags);
    // Each selected row becomes a series and each column a category. Both lists use the same
    // "Series n" wording, so the lengths 3 and 4 tell them apart.
    QCOMPARE(WizardFixture::entries(*f.wizard().lstSeries()),
             (QStringList{"Series 1", "Series 2", "Series 3"}));
    QCOMPARE(WizardFixture::entries(*f.wizard().lstXTitle()),
             (QStringList{"Series 1", "Series 2", "Series 3", "Series 4"}));
    QCOMPARE(f.globals.WizardPage, 2);
    QCOMPARE(f.wizard().fraBarTop(), 3480);
    // The frame's place is held in twips and shown in pixels: 3480 / 15 = 232.
    QCOMPARE(f.wizard().fraBar()->y(), 3480 / 15);
    QCOMPARE(f.visibleFrames(), QStringList{"fraTitle"});
    // isVisibleTo asks whether the button itself is hidden, independent of whether the wizard is
    // on screen.
    QVERIFY(!f.wizard().cmdFinish()->isVisibleTo(&f.wizard()));
    QVERIFY(!f.globals.StyleDefaultsApplied);
    QVERIFY(f.globals.SeriesListsFilled);
    QVERIFY(!f.chooser().isVisible());
    QVERIFY(f.wizard().isVisible());
    QCOMPARE(f.wizard().windowTitle(), QString("Create Graph"));
}

// Fill 0 is transparent and 1 is solid. Bars and plain lines have no marker, so the centre stays
// free of red even with a solid fill.
void tst_ChartChooser::sampleFollowsKindAndFill_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("filled");
    QTest::newRow("bar, solid") << 1 << 1 << false;
    QTest::newRow("line, solid") << 2 << 1 << false;
    QTest::newRow("circle, transparent") << 3 << 0 << false;
    QTest::newRow("circle, solid") << 3 << 1 << true;
    QTest::newRow("square, transparent") << 4 << 0 << false;
    QTest::newRow("square, solid") << 4 << 1 << true;
}

void tst_ChartChooser::sampleFollowsKindAndFill()
{
    QFETCH(int, kind);
    QFETCH(int, fill);
    QFETCH(bool, filled);
    WizardFixture f;
    f.graph(1, 1, 1, 1);
    frmCGraph &chooser = f.chooser();
    QTest::mouseClick(chooser.picType(kind), Qt::LeftButton);
    // Never chosen: markers filled.
    QCOMPARE(chooser.markerFillIndex(), -1);
    // With no fill chosen yet, the two marker kinds, 3 and 4, already show a red centre.
    QCOMPARE(sampleCentreRed(chooser), kind >= 3);
    chooser.cboType()->setCurrentIndex(fill);
    // The handler is called directly after the index is set, so the check does not depend on a
    // change made from code raising it.
    chooser.cboType_Click();
    QCOMPARE(sampleCentreRed(chooser), filled);
}

void tst_ChartChooser::fillPickedByKeyboard()
{
    WizardFixture f;
    f.graph(1, 1, 1, 1);
    frmCGraph &chooser = f.chooser();
    QTest::mouseClick(chooser.picType(4), Qt::LeftButton);
    chooser.cboType()->setFocus();
    // The box starts with no entry (index -1), so the first Down reaches 0 and the second 1. No
    // handler is called by hand here: the key alone must get the sample redrawn.
    QTest::keyClick(chooser.cboType(), Qt::Key_Down); // the first entry, "Transparent"
    QCOMPARE(chooser.markerFillIndex(), 0);
    QVERIFY(!sampleCentreRed(chooser));
    QTest::keyClick(chooser.cboType(), Qt::Key_Down); // "Solid"
    QCOMPARE(chooser.markerFillIndex(), 1);
    QVERIFY(sampleCentreRed(chooser));
}

void tst_ChartChooser::kindKeptAcrossRuns()
{
    WizardFixture f;
    f.graph(1, 1, 2, 2);
    QTest::mouseClick(f.chooser().picType(4), Qt::LeftButton);
    f.chooser().cboType()->setCurrentIndex(1);
    QTest::mouseClick(f.chooser().cmdNext(), Qt::LeftButton);
    // The run is given up in the wizard, after Next. The kind and the fill must outlive this, and
    // the next run must offer them without a new click.
    QTest::mouseClick(f.wizard().cmdCancel(), Qt::LeftButton);
    f.graph(3, 3, 3, 3);
    QVERIFY(f.chooser().cmdNext()->isEnabled());
    // Image 8 is the picked state of kind 4; the other three are back to their unpicked images.
    QCOMPARE(shownImages(f.chooser()), (QList<int>{1, 3, 5, 8}));
    QCOMPARE(f.chooser().markerFillIndex(), 1);
    QTest::mouseClick(f.chooser().cmdNext(), Qt::LeftButton);
    QCOMPARE(f.globals.ChartKind, (ChartKindFlags{false, false, false, true}));
    // The new block is the single cell (3, 3), so both lists shrink to one entry. Entries left
    // from the 2 by 2 run would show here.
    QCOMPARE(WizardFixture::entries(*f.wizard().lstSeries()), QStringList{"Series 1"});
    QCOMPARE(WizardFixture::entries(*f.wizard().lstXTitle()), QStringList{"Series 1"});
}

void tst_ChartChooser::cancelEndsRun_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

void tst_ChartChooser::cancelEndsRun()
{
    QFETCH(bool, byEscape);
    WizardFixture f;
    f.graph(1, 1, 2, 3);
    // Both snapshots are copies taken after the Graph button has filled the data grid, so they
    // show whether Cancel itself changes the grid or the stored charts.
    const GridData data = f.wizard().DataGrid()->data();
    const auto definitions = f.window->workbook().chartDefinitions();
    if (byEscape) {
        // The keyboard on the first chart kind, as the Data menu leaves it.
        f.chooser().activateWindow();
        // Activation comes through the event loop. Without the wait, the focus set next might not
        // be in effect when Escape is sent.
        QVERIFY(QTest::qWaitForWindowActive(&f.chooser()));
        f.chooser().picType(1)->setFocus();
        QTest::keyClick(f.chooser().picType(1), Qt::Key_Escape);
    } else {
        QTest::mouseClick(f.chooser().cmdCancel(), Qt::LeftButton);
    }
    QVERIFY(!f.chooser().isVisible());
    QVERIFY(!f.wizard().isVisible());
    QVERIFY(f.visibleFrames().isEmpty());
    QVERIFY(!f.globals.SeriesListsFilled);
    QVERIFY(f.wizard().DataGrid()->data() == data);
    QVERIFY(f.window->workbook().chartDefinitions() == definitions);
    // A new press starts afresh from the new selection.
    f.graph(1, 1, 4, 1);
    f.chooseKind(1);
    QCOMPARE(f.wizard().lstSeries()->count(), 4);
    QCOMPARE(f.wizard().lstXTitle()->count(), 1);
}

// Copy changes the selection counts while the chooser is open; the lists
// follow what was copied into the data grid.
void tst_ChartChooser::listsFollowTheCopiedData()
{
    WizardFixture f;
    f.graph(1, 1, 3, 4);
    // Rows 5 to 6 and columns 5 to 6 give a count of 2, while the data grid still holds the 3 by 4
    // block that Graph copied. The lists must be 3 and 4 long.
    MainWindowFixture::select(f.sheet(1), 5, 5, 6, 6);
    f.window->NewBar()->click(15); // Copy
    QCOMPARE(f.globals.SelectionRowCount, 2);
    f.chooseKind(1);
    QCOMPARE(f.wizard().lstSeries()->count(), 3);
    QCOMPARE(f.wizard().lstXTitle()->count(), 4);
}

void tst_ChartChooser::noCloseBox()
{
    WizardFixture f;
    f.graph(1, 1, 1, 1);
    QVERIFY(!(f.chooser().windowFlags() & Qt::WindowCloseButtonHint));
    // close returns false when the window refuses the close event, as it must when the user can
    // leave only by the chooser's own buttons or keys.
    QVERIFY(!f.chooser().close());
    QVERIFY(f.chooser().isVisible());
    // The size is 356 by 236 pixels, from twips at 15 to the pixel.
    QCOMPARE(f.chooser().size(), QSize(5340 / 15, 3540 / 15));
    // Every activation puts it at 1000, 2000 twips on the screen.
    f.chooser().move(0, 0);
    // sendEvent delivers at once, so the event can live on the stack and the position can be read
    // on the next line. 1000 and 2000 twips round to 67 and 133 pixels.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f.chooser(), &activate);
    QCOMPARE(f.chooser().pos(),
             f.chooser().screen()->availableGeometry().topLeft() + QPoint(67, 133));
}

// The row names are also the expected label texts, which the test reads back with currentDataTag;
// renaming a row changes what is checked.
void tst_ChartChooser::kindNameShownWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Bar Chart") << 1;
    QTest::newRow("Line Chart") << 2;
    QTest::newRow("Circle Line Chart") << 3;
    QTest::newRow("Square Line Chart") << 4;
}

// The bordered label names the kind clicked, every letter of it in view.
void tst_ChartChooser::kindNameShownWhole()
{
    QFETCH(int, kind);
    WizardFixture f;
    f.graph(1, 1, 2, 2);
    QTest::mouseClick(f.chooser().picType(kind), Qt::LeftButton);
    const QLabel &label = *f.chooser().lblType();
    QCOMPARE(label.text(), QString::fromLatin1(QTest::currentDataTag()));
    // The text is measured in the label's own font against contentsRect, which leaves the border
    // out. The result depends on the faces that initTestCase puts in place.
    QVERIFY2(label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width(),
             qPrintable(QStringLiteral("%1 px of text in a label %2 px wide")
                            .arg(label.fontMetrics().horizontalAdvance(label.text()))
                            .arg(label.contentsRect().width())));
}

void tst_ChartChooser::minimisedWindowComesBack_data()
{
    QTest::addColumn<bool>("wizardMinimised");
    QTest::newRow("chooser minimised, Graph pressed again") << false;
    QTest::newRow("wizard minimised, Graph and Next pressed") << true;
}

// A window of the wizard that the user minimised comes back when the program
// shows it again: the chart commands stay within reach.
void tst_ChartChooser::minimisedWindowComesBack()
{
    QFETCH(bool, wizardMinimised);
    WizardFixture f;
    f.graph(1, 1, 2, 2);
    if (wizardMinimised) {
        f.chooseKind(1);
        f.wizard().showMinimized();
        QVERIFY(f.wizard().isMinimized());
    } else {
        f.chooser().showMinimized();
        QVERIFY(f.chooser().isMinimized());
    }
    // A new run is started without cancelling the old one. Its three rows, against two before, let
    // the last check tell that the lists were filled afresh.
    f.graph(1, 1, 3, 3);
    QVERIFY(f.chooser().isVisible());
    // Qt counts a minimised window as visible, so isVisible alone would pass without the window
    // having come back.
    QVERIFY(!f.chooser().isMinimized());
    f.chooseKind(1);
    QVERIFY(f.wizard().isVisible());
    QVERIFY(!f.wizard().isMinimized());
    QCOMPARE(f.globals.WizardPage, 2);
    QCOMPARE(f.wizard().lstSeries()->count(), 3);
}

QTEST_MAIN(tst_ChartChooser)
#include "tst_chartchooser.moc"
