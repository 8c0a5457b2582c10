/*
 * Takes the wizard to its last page, presses Finish and checks the stored chart, its picture and
 * the windows around it. runTo of WizardFixture does the way there from a page number, a chart
 * kind and a block of cells; pressFinish clicks the button and returns the text of any message, so
 * an empty string means that Finish was accepted. Results are then read from the workbook by sheet
 * slot, counted from 1, and compared with the sample picture of the wizard. Other tests cover
 * refusal, number formats, tab switching, scrolling, saving and opening, and where typing goes
 * after Finish.
 */
#include "core/chart/surface.h"
#include "gui/kit/picturebox.h"
#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/sheets/frmchart1.h"
#include "gui/wizard/chartfinisher.h"
#include "modalanswer.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>

// Finish pressed on the wizard's finish page: the chart of the sheet in
// front, drawn on its picture and stored with the workbook, or refused with
// nothing changed.
namespace {

// Kind numbers as runTo takes them. They are not ChartType values: the circle and the square line
// are both stored as LineWithMarkers.
constexpr int Bar = 1;
constexpr int Line = 2;
constexpr int CircleLine = 3;
constexpr int SquareLine = 4;

// Climbs from the widget itself through its parents to the MDI frame around it, and gives null
// when there is none.
QMdiSubWindow *subWindowOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub;
    return nullptr;
}

// Presses Finish as the user does and answers the message box it may show
// with OK; returns the text of that message box (empty when none came).
QString pressFinish(WizardFixture &f)
{
    // Must exist before the click: a modal box would hold up mouseClick until it is answered, so
    // the answer cannot be arranged afterwards.
    MessageBoxAnswer ok(QMessageBox::Ok);
    QTest::mouseClick(f.wizard().cmdFinish(), Qt::LeftButton);
    return ok.text();
}

// Visibility is asked relative to the chart window, so a picture's own state can be read even
// while that window is hidden.
QList<bool> picturesShown(const WizardFixture &f)
{
    QList<bool> shown;
    for (int s = 1; s <= 3; ++s)
        shown << f.window->chartWindow()->picGraph(s)->isVisibleTo(f.window->chartWindow());
    return shown;
}

} // namespace

class tst_ChartFinisher : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void chartOfTheSheetInFront_data();
    void chartOfTheSheetInFront();
    void storedChartType_data();
    void storedChartType();
    void yTitleSizeKeptInTheStyleGrid_data();
    void yTitleSizeKeptInTheStyleGrid();
    void blockWithWordsIsRefused();
    void numberFormatsAreRead_data();
    void numberFormatsAreRead();
    void tabSwitchShowsTheChartOfTheSheetInFront();
    void wholeChartWithinReach();
    void refinishAfterOpenLeavesNothingOfTheOldPicture();
    void saveAndOpenKeepTheChart();
    void typingAfterFinishReachesTheCurrentCell_data();
    void typingAfterFinishReachesTheCurrentCell();
};

// Undoes the default locale set by numberFormatsAreRead. Doing it here and not at the end of that
// test covers a check that fails and returns early.
void tst_ChartFinisher::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void tst_ChartFinisher::chartOfTheSheetInFront_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Sheet1") << 0;
    QTest::newRow("Sheet2") << 1;
    QTest::newRow("Sheet3") << 2;
}

void tst_ChartFinisher::chartOfTheSheetInFront()
{
    QFETCH(int, tab);
    WizardFixture f;
    const int slot = tab + 1;
    // The sheet is brought to the front before the run, since the run takes its block from the
    // sheet in front and Finish stores the chart there.
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(tab);
    f.runTo(5, Bar, 2, 3, 4, 5); // C2:E4, three series of three categories
    QCOMPARE(f.globals.WizardPage, 5);
    // Clears the changed mark after the setup, so that the isChanged check below can be met only
    // by Finish itself.
    f.window->workbook().markUnchanged();

    QCOMPARE(pressFinish(f), QString());
    QVERIFY(!f.wizard().isVisible());
    for (int s = 1; s <= 3; ++s)
        QCOMPARE(f.window->workbook().sheetHasChart(s), s == slot);
    QList<bool> expectedShown{false, false, false};
    expectedShown[tab] = true;
    QCOMPARE(picturesShown(f), expectedShown);
    QVERIFY(f.window->workbook().isChanged());
    // During a run the current picture is the wizard's sample; after Finish it must be the picture
    // of the sheet's own slot.
    QCOMPARE(f.globals.CurrentChartPicture, f.window->workbook().chartPicture(slot));

    // The chart window stands directly below the sheet window.
    QMdiSubWindow *sheetWindow = subWindowOf(f.window->sheetWindow());
    QMdiSubWindow *chartWindow = subWindowOf(f.window->chartWindow());
    QVERIFY(chartWindow->isVisible());
    QCOMPARE(chartWindow->x(), 0);
    QCOMPARE(chartWindow->y(), sheetWindow->y() + sheetWindow->height());
    // ... inside the main window's work area, where the user sees the chart.
    const QMdiArea *area = f.window->findChild<QMdiArea *>(QStringLiteral("MDIClient"));
    QVERIFY(area->viewport()->rect().contains(chartWindow->geometry().topLeft()));
    QVERIFY(chartWindow->y() + chartWindow->height() <= area->viewport()->height());

    const ChartDefinition &chart = f.window->workbook().chartDefinition(slot);
    QCOMPARE(chart.DataRowCount, 3);
    QCOMPARE(chart.DataColCount, 3);
    // A sheet cell holds sheet * 10000 + row * 100 + column. The block starts at row 2, column 3,
    // so on Sheet2 Values[1][1] is 20203, and the far corner, row 4, column 5, is 20405. Values
    // counts from 1 in both directions.
    QCOMPARE(chart.Values[1][1], slot * 10000 + 203);
    QCOMPARE(chart.Values[3][3], slot * 10000 + 405);
    QCOMPARE(chart.SeriesNameCount, 3);
    QCOMPARE(chart.SeriesNames[3], QStringLiteral("Series 3"));
    QCOMPARE(chart.CategoryTitleCount, 3);
    QCOMPARE(chart.TitleStyles[1].FontName, QStringLiteral("Arial"));
    QCOMPARE(chart.TitleStyles[1].Color, StoredNumber<std::int32_t>(0));

    // The kept chart is the chart the finish page showed.
    QCOMPARE(f.window->workbook().chartPicture(slot)->Image(),
             f.wizard().picSampSurface()->Image());
    // The other sheets keep their start-up charts.
    for (int s = 1; s <= 3; ++s)
        if (s != slot)
            QCOMPARE(f.window->workbook().chartDefinition(s), ChartDefinition::startupState());
}

void tst_ChartFinisher::storedChartType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ChartType>("type");
    QTest::newRow("bar") << Bar << ChartType::Bar;
    QTest::newRow("line") << Line << ChartType::Line;
    // Both marker kinds share one stored type, so the type alone does not tell circle from square.
    QTest::newRow("circle line") << CircleLine << ChartType::LineWithMarkers;
    QTest::newRow("square line") << SquareLine << ChartType::LineWithMarkers;
}

void tst_ChartFinisher::storedChartType()
{
    QFETCH(int, kind);
    QFETCH(ChartType, type);
    WizardFixture f;
    f.runTo(5, kind, 1, 1, 2, 4);
    QCOMPARE(pressFinish(f), QString());
    // The stored type is optional; comparing it with a filled optional also fails when no type was
    // stored at all.
    QCOMPARE(f.window->workbook().chartDefinition(1).ExcelChartType, std::optional(type));
    QCOMPARE(f.window->workbook().chartPicture(1)->Image(), f.wizard().picSampSurface()->Image());
}

void tst_ChartFinisher::yTitleSizeKeptInTheStyleGrid_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bar") << Bar;
    QTest::newRow("line") << Line;
}

// A Y title whose size cell is empty is drawn in size 8, and the style grid
// then holds the "8" it was drawn with, as the stored chart does.
void tst_ChartFinisher::yTitleSizeKeptInTheStyleGrid()
{
    QFETCH(int, kind);
    WizardFixture f;
    f.runTo(2, kind, 1, 1, 2, 3);
    QTest::keyClicks(f.wizard().txtY(), QStringLiteral("Sales"));
    f.next(2);
    QCOMPARE(f.globals.WizardPage, 4);
    // Bars and lines keep their styles in separate grids with separate layouts, so the grid and
    // the column of the size cell must be chosen together.
    const StyleLayout &layout = kind == Bar ? StyleLayout::bar() : StyleLayout::line();
    FlexGrid &styles = kind == Bar ? *f.wizard().ColorGrid() : *f.wizard().GridLine();
    styles.setTextMatrix(StyleRows::YAxisTitle, layout.fontSizeCol, QString());
    // Taken after the size cell was emptied, so the "8" is the one difference expected after the
    // next page is drawn.
    const GridData before = styles.data();

    f.next();
    QCOMPARE(styles.TextMatrix(StyleRows::YAxisTitle, layout.fontSizeCol), QStringLiteral("8"));
    // No other cell of the style grid changed.
    GridData expected = before;
    expected.cell(StyleRows::YAxisTitle, layout.fontSizeCol).text = QStringLiteral("8");
    QCOMPARE(styles.data(), expected);

    // Emptied a second time: the "8" written on the way to the finish page would otherwise hide
    // whether Finish puts it back too.
    styles.setTextMatrix(StyleRows::YAxisTitle, layout.fontSizeCol, QString());
    QCOMPARE(pressFinish(f), QString());
    QCOMPARE(f.window->workbook().chartDefinition(1).TitleStyles[StyleRows::YAxisTitle].FontSize,
             std::optional(StoredNumber<double>(8)));
    QCOMPARE(styles.TextMatrix(StyleRows::YAxisTitle, layout.fontSizeCol), QStringLiteral("8"));
}

void tst_ChartFinisher::blockWithWordsIsRefused()
{
    WizardFixture f;
    // Both words are in the block's first row. The message is expected to name B3, the first of
    // them, and not C3.
    f.sheet(1).setTextMatrix(3, 2, QStringLiteral("Sales"));
    f.sheet(1).setTextMatrix(3, 3, QStringLiteral("Costs"));
    // The picture and definition are kept from before the run, so the comparisons below cover the
    // whole wizard run and not just the press of Finish.
    const QImage pictureBefore = f.window->workbook().chartPicture(1)->Image();
    const ChartDefinition definitionBefore = f.window->workbook().chartDefinition(1);
    f.runTo(5, Bar, 3, 2, 5, 4); // B3:D5, its first row a heading of words
    // The words typed above have changed the workbook already; without this the last isChanged
    // check could not tell a refused Finish from them.
    f.window->workbook().markUnchanged();

    QCOMPARE(pressFinish(f),
             QStringLiteral("The chart was not finished: cell B3 holds \"Sales\", which is not a "
                            "whole number."));
    QVERIFY(f.wizard().isVisible());
    QVERIFY(f.wizard().fraFinish()->isVisibleTo(&f.wizard()));
    QCOMPARE(f.globals.WizardPage, 5);
    QCOMPARE(f.window->workbook().sheetHasChart(1), false);
    QCOMPARE(f.window->workbook().chartDefinition(1), definitionBefore);
    QCOMPARE(f.window->workbook().chartPicture(1)->Image(), pictureBefore);
    QVERIFY(!f.window->workbook().isChanged());
    QVERIFY(!subWindowOf(f.window->chartWindow())->isVisible());
}

void tst_ChartFinisher::numberFormatsAreRead_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

// Amounts and percentages written by the format toolbar are stored as the
// whole numbers they show.
void tst_ChartFinisher::numberFormatsAreRead()
{
    QFETCH(QString, locale);
    // Set before the window is built, so that the program and the QLocale() calls of this test use
    // the same number format.
    QLocale::setDefault(QLocale(locale));
    WizardFixture f;
    FlexGrid &sheet = f.sheet(1);
    // The numbers as the user types them.
    sheet.setTextMatrix(2, 2, QLocale().toString(850));
    sheet.setTextMatrix(2, 3, QLocale().toString(-1100.5));
    sheet.setTextMatrix(3, 2, QLocale().toString(0.125));
    sheet.setTextMatrix(3, 3, QLocale().toString(-0.135));
    WizardFixture::select(sheet, 2, 2, 2, 3);
    f.window->FontBar()->click(23); // Currency
    WizardFixture::select(sheet, 3, 2, 3, 3);
    f.window->FontBar()->click(24); // Percent
    // 0.125 is now shown as 12.50 with a percent sign, in the locale's own decimal sign. The chart
    // has to read this text back and drop the sign.
    QCOMPARE(sheet.TextMatrix(3, 2), QLocale().toString(12.5, 'f', 2) + u'%');

    f.runTo(5, Bar, 2, 2, 3, 3);
    QCOMPARE(pressFinish(f), QString());
    const ChartDefinition &chart = f.window->workbook().chartDefinition(1);
    QCOMPARE(chart.Values[1][1], 850);
    // Percentages are stored as shown, not as fractions, and halves go to the even number: 12.5
    // gives 12, -13.5 gives -14 and -1100.5 gives -1100.
    QCOMPARE(chart.Values[1][2], -1100); // halves to the even neighbour
    QCOMPARE(chart.Values[2][1], 12);
    QCOMPARE(chart.Values[2][2], -14);
    QCOMPARE(chart.SeriesNameCount, 2);
}

void tst_ChartFinisher::tabSwitchShowsTheChartOfTheSheetInFront()
{
    WizardFixture f;
    f.runTo(5, Bar, 1, 1, 2, 2);
    QCOMPARE(pressFinish(f), QString());
    QTabWidget *tabs = f.window->sheetWindow()->TabSheet();
    QMdiSubWindow *chartWindow = subWindowOf(f.window->chartWindow());

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    // Sheet2 has no chart, so the whole chart window goes away, not just the picture. Going back
    // to Sheet1 must bring it up without another Finish.
    QVERIFY(!chartWindow->isVisible());

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QVERIFY(chartWindow->isVisible());
    QCOMPARE(picturesShown(f), (QList<bool>{true, false, false}));
}

// The chart window gets half of the main window's work area; the user scrolls
// it to see the rest of the chart, down to the legend's corner.
void tst_ChartFinisher::wholeChartWithinReach()
{
    WizardFixture f;
    f.runTo(5, Bar, 1, 1, 3, 3);
    QCOMPARE(pressFinish(f), QString());
    const PictureBox *picture = f.window->chartWindow()->picGraph(1);
    const QPoint legendCorner = picture->rect().bottomRight();
    // Makes sure that the corner starts out of view; otherwise finding it after scrolling would
    // prove nothing.
    QVERIFY(!picture->visibleRegion().contains(legendCorner));
    const QList<QScrollBar *> bars = f.window->chartWindow()->findChildren<QScrollBar *>();
    const auto shownBars = [&bars] {
        return std::count_if(bars.begin(), bars.end(),
                             [](const QScrollBar *bar) { return bar->isVisible(); });
    };
    // Scroll bars may appear only once pending layout events have run, so the check is repeated
    // for a while and not made just once.
    QTRY_VERIFY(shownBars() > 0);
    for (QScrollBar *bar : bars)
        if (bar->isVisible())
            bar->setValue(bar->maximum());
    QVERIFY(picture->visibleRegion().contains(legendCorner));

    // A chart brought into view again, by a tab click or by a new Finish,
    // shows its title corner first.
    const QPoint titleCorner = picture->rect().topLeft();
    // Confirms that scrolling moved the title out of view, so the check after the two tab clicks
    // shows a real return to the top.
    QVERIFY(!picture->visibleRegion().contains(titleCorner));
    QTabWidget *tabs = f.window->sheetWindow()->TabSheet();
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QVERIFY(picture->visibleRegion().contains(titleCorner));
    for (QScrollBar *bar : bars)
        bar->setValue(bar->maximum());
    // A second run on the same sheet, with the bars still at their ends, tests the other way back
    // to the title corner: a new Finish.
    f.runTo(5, Line, 1, 1, 2, 2);
    QCOMPARE(pressFinish(f), QString());
    QVERIFY(picture->visibleRegion().contains(titleCorner));
}

void tst_ChartFinisher::refinishAfterOpenLeavesNothingOfTheOldPicture()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.grd"));
    {
        WizardFixture f;
        f.runTo(5, Line, 1, 1, 5, 6);
        f.wizard().txtTitle()->setText(QStringLiteral("An old chart with a long title"));
        QCOMPARE(pressFinish(f), QString());
        QVERIFY(f.window->documents().saveDocument(path));
    }
    WizardFixture f;
    QString error;
    // The sink keeps the error text in the string, which then becomes the failure message if the
    // document does not open.
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    const QImage opened = f.window->workbook().chartPicture(1)->Image();
    f.runTo(5, Bar, 2, 2, 3, 3);
    // The new chart must look different from the opened one, or the equality below could hold with
    // the old picture still in place.
    QVERIFY(f.wizard().picSampSurface()->Image() != opened);
    QCOMPARE(pressFinish(f), QString());
    QCOMPARE(f.window->workbook().chartPicture(1)->Image(), f.wizard().picSampSurface()->Image());
}

void tst_ChartFinisher::saveAndOpenKeepTheChart()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.grd"));
    WizardFixture f;
    f.window->sheetWindow()->TabSheet()->setCurrentIndex(2);
    f.runTo(5, CircleLine, 4, 1, 6, 5);
    QCOMPARE(pressFinish(f), QString());
    // Definition and picture are held as copies, so drawing another chart over the sheet leaves
    // them as they were for the final comparison.
    const ChartDefinition kept = f.window->workbook().chartDefinition(3);
    const QImage keptPicture = f.window->workbook().chartPicture(3)->Image();
    QVERIFY(f.window->documents().saveDocument(path));

    // Another chart over it, then the document opened again.
    f.runTo(5, Bar, 1, 1, 2, 2);
    QCOMPARE(pressFinish(f), QString());
    // Shows that the second chart really replaced the first, so the match after opening must come
    // from the file and not from memory.
    QVERIFY(f.window->workbook().chartPicture(3)->Image() != keptPicture);
    QString error;
    QVERIFY2(f.window->documents().openDocument(path, ErrorSink::keepingIn(error)),
             qPrintable(error));
    QCOMPARE(f.window->workbook().sheetHasChart(3), true);
    QCOMPARE(f.window->workbook().chartDefinition(3), kept);
    QCOMPARE(f.window->workbook().chartPicture(3)->Image(), keptPicture);
}

void tst_ChartFinisher::typingAfterFinishReachesTheCurrentCell_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Sheet1") << 0;
    QTest::newRow("Sheet3") << 2;
}

// Finish ends as every command does: the main window active and the editor
// over the current cell of the sheet in front holding the keyboard.
void tst_ChartFinisher::typingAfterFinishReachesTheCurrentCell()
{
    QFETCH(int, tab);
    WizardFixture f;
    QTabBar *tabs = f.window->sheetWindow()->TabSheet()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    FlexGrid &front = f.sheet(tab + 1);
    f.runTo(5, Bar, 2, 3, 4, 5);
    // Window activation arrives through the event loop. Waiting for it here makes the later check
    // show that the main window took over from an active wizard.
    QTRY_VERIFY(f.wizard().isActiveWindow());

    QCOMPARE(pressFinish(f), QString());
    QTRY_VERIFY(f.window->isActiveWindow());
    QLineEdit *editor = f.window->sheetWindow()->txtCell();
    // Nothing in this test sets the focus, so Finish itself must have handed the keyboard to the
    // cell editor.
    QCOMPARE(QApplication::focusWidget(), editor);
    QVERIFY(editor->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    // The text is in the cell without Return being pressed. The cell is C2, row 2 and column 3,
    // the first cell of the block that was charted, and the edit line of the main window shows the
    // same text.
    QCOMPARE(front.TextMatrix(front.Row(), front.Col()), QString("typed"));
    QCOMPARE(front.Row(), 2);
    QCOMPARE(front.Col(), 3);
    QCOMPARE(f.window->txtEdit()->text(), QString("typed"));
}

QTEST_MAIN(tst_ChartFinisher)
#include "tst_chartfinisher.moc"
