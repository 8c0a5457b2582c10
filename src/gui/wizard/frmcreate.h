#pragma once

#include "core/chart/chartdrawingrecorder.h"
#include "core/wizard/legendcolorgenerator.h"
#include "core/wizard/wizardnavigation.h"
#include "core/wizard/wizardpreviews.h"

#include <QWidget>
#include <array>
#include <cstdint>

class FlexGrid;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class Surface;
class frmCGraph;
struct Globals;

// The chart wizard: one window whose pages are frames shown one at a time
// above a button bar: the title page, the data page, the style page of the
// chart's kind and the finish page with a full-size preview. It holds the
// chart's numbers (the hidden DataGrid, filled by the Graph command), the
// series and category names, and every style in the style grid of the kind
// (ColorGrid for bar charts, GridLine otherwise). Created once, afterwards
// only shown and hidden, so its grids, lists and boxes keep their contents
// between runs.
//
// The finish page draws the chart through a ChartDrawer: drawChart() walks
// the drawing sequence of the kind and hands every routine with the chart's
// inputs to the drawer, when one is set. A ChartDrawingRecorder keeps the
// routines and inputs of every drawing as well. The Finish button emits finishRequested(); whoever
// keeps the chart of a sheet connects to it.
class frmCreate : public QWidget {
    Q_OBJECT

public:
    explicit frmCreate(Globals &globals, QWidget *parent = nullptr);
    ~frmCreate() override;

    // The chooser that Back from the title page returns to.
    void setChooser(frmCGraph *chooser);
    // The drawer of the chart routines; nullptr draws nothing (the recorder
    // still keeps the routines). The drawer is not owned.
    void setChartDrawer(ChartDrawer *drawer);
    ChartDrawingRecorder &chartDrawingRecorder() { return m_recorder; }

    // Draws the chart of the kind on the target by the drawing sequence
    // (bar: LoadArray, PreviewGraph, DataPrint, DrawBar, Titles, Legend,
    // YTitle; line kinds: LoadWidth, PreviewGraph2, DataPrint, DrawLine,
    // Titles1, Legend1, YTitle1); without a kind nothing is drawn.
    void drawChart(Surface &target);
    // What the drawing reads, as the wizard holds it now.
    ChartDrawInputs drawInputs(Surface &target) const;

    // Steps of a run that the chooser takes.
    // Hides the data, style and finish pages and the Finish button.
    void hideForNewRun();
    // Empties both name lists and fills them with "Series 1", "Series 2", ...:
    // one entry per row of DataGrid in lstSeries, one per column in lstXTitle.
    void fillNameLists();
    // Shows the wizard on its title page.
    void openTitlePage();
    // Hides the five page frames.
    void hideAllFrames();

    // Event handlers.
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdFinish_Click();
    void lstSeries_Click();
    void lstXTitle_Click();
    void txtSeries_Change();
    void txtXTitle_Change();
    void txtX_Change();
    void txtY_Change();
    void ColorGrid_Click();
    void GridLine_Click();
    // Picks by list position (from 0): ColorTable entry, line sample 1..10
    // at position + 1.
    void Box_Click(int position);
    void FillBox_Click(int position);
    void CLine_Click(int position);
    void DWidth_Click(int position);
    void cmbFontName_Click(int index);
    void chkStyles_Click(int index);
    void chkStyles2_Click(int index);

    // Routines.
    void prepareStylePage();
    void SetDefaultColor();
    void LoadArray();
    void LoadWidth();
    void Legend2();
    void drawAxisTitles();
    void CheckFont();
    void CheckFont1();

    // fraBar's top in twips.
    int fraBarTop() const { return m_barTop; }
    const LegendColorIndexTable &LegendColorIndex() const { return m_legendColorIndex; }
    // The three texts taken from the title page when the style page was
    // last prepared.
    const std::array<QString, 3> &TitleTexts() const { return m_titleTexts; }

    // Controls.
    QGroupBox *fraTitle() const { return m_fraTitle; }
    QGroupBox *fraData() const { return m_fraData; }
    QGroupBox *fraColor() const { return m_fraColor; }
    QGroupBox *fraLine() const { return m_fraLine; }
    QGroupBox *fraFinish() const { return m_fraFinish; }
    QGroupBox *fraBar() const { return m_fraBar; }
    QPushButton *cmdBack() const { return m_cmdBack; }
    QPushButton *cmdNext() const { return m_cmdNext; }
    QPushButton *cmdFinish() const { return m_cmdFinish; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    FlexGrid *DataGrid() const { return m_DataGrid; }
    FlexGrid *ColorGrid() const { return m_ColorGrid; }
    FlexGrid *GridLine() const { return m_GridLine; }
    Surface *picSampSurface() const { return m_picSampSurface; }
    PictureBox *picSamp() const { return m_picSamp; }
    QLineEdit *txtTitle() const { return m_txtTitle; }
    QLineEdit *txtX() const { return m_txtX; }
    QLineEdit *txtY() const { return m_txtY; }
    Surface *picPreviewSurface() const { return m_picPreviewSurface; }
    QLineEdit *txtSeries() const { return m_txtSeries; }
    QLineEdit *txtXTitle() const { return m_txtXTitle; }
    QListWidget *lstSeries() const { return m_lstSeries; }
    QListWidget *lstXTitle() const { return m_lstXTitle; }
    Surface *picLegendSurface() const { return m_picLegendSurface; }
    QComboBox *Box() const { return m_Box; }
    QComboBox *FillBox() const { return m_FillBox; }
    QComboBox *CLine() const { return m_CLine; }
    QComboBox *DWidth() const { return m_DWidth; }
    // The elements of the style pages' control arrays, by what they hold.
    // A box's index is the style grid column it writes.
    enum FontBox : int {
        LineFontNameBox = 2,
        PatternBox = 3,
        LineFontSizeBox = 4,
        BarFontNameBox = 8,
        BarFontSizeBox = 9,
    };
    enum StyleCheckBox : int {
        BarBoldBox = 5,
        BarUnderlineBox = 6,
        BarItalicBox = 7,
        LineBoldBox = 6,
        LineUnderlineBox = 7,
        LineItalicBox = 8,
    };
    QComboBox *cmbFontName(int index) const; // a FontBox
    QCheckBox *chkStyles(int index) const;   // BarBoldBox .. BarItalicBox
    QCheckBox *chkStyles2(int index) const;  // LineBoldBox .. LineItalicBox

protected:
    void closeEvent(QCloseEvent *event) override;

signals:
    // The Finish button was pressed on the finish page.
    void finishRequested();

private:
    void createControls();
    void connectHandlers();
    // Page number, hidden frames, Finish button and bar place of a step.
    void applyStep(const WizardStep &step);
    void showFrame(WizardFrame frame);
    void setBarTop(int twips);
    FlexGrid &styleGridOfKind() const;
    // Writes the size the Y title was drawn with into its size cell.
    void keepYTitleSize(const ChartDrawInputs &inputs);
    // Puts the selected entry of the list into its name box, selected and
    // with the focus, and makes it the entry the box edits (its row in
    // edited); false when no entry is selected.
    bool editSelectedEntry(QListWidget &list, QLineEdit &box, int &edited);
    // A colour pick into a column of the current row of a style grid.
    void pickColor(FlexGrid &grid, int col, int position);
    // A text pick into a column of the current row, centred at the bottom.
    void pickText(FlexGrid &grid, int col, const QString &text);
    // A mark box clicked: the mark into its column of the current row.
    void setMark(FlexGrid &grid, int col, bool checked);
    // The font name and size boxes and the mark boxes follow a row.
    void followRow(FlexGrid &grid, QComboBox *fontName, int fontNameCol, QComboBox *fontSize,
                   int fontSizeCol, const std::array<QCheckBox *, 3> &marks,
                   const std::array<int, 3> &markCols);

    Globals &m_globals;
    frmCGraph *m_chooser = nullptr;
    ChartDrawingRecorder m_recorder;
    ChartDrawer *m_drawer = nullptr;
    LegendColorGenerator m_legendColors;
    LegendColorIndexTable m_legendColorIndex{};
    std::array<QString, 3> m_titleTexts;
    int m_barTop = WizardBarTop::TitlePage;

    QGroupBox *m_fraTitle = nullptr;
    QGroupBox *m_fraData = nullptr;
    QGroupBox *m_fraColor = nullptr;
    QGroupBox *m_fraLine = nullptr;
    QGroupBox *m_fraFinish = nullptr;
    QGroupBox *m_fraBar = nullptr;
    QPushButton *m_cmdBack = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdFinish = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    FlexGrid *m_DataGrid = nullptr;
    FlexGrid *m_ColorGrid = nullptr;
    FlexGrid *m_GridLine = nullptr;
    Surface *m_picSampSurface = nullptr;
    PictureBox *m_picSamp = nullptr;
    QLineEdit *m_txtTitle = nullptr;
    QLineEdit *m_txtX = nullptr;
    QLineEdit *m_txtY = nullptr;
    Surface *m_picPreviewSurface = nullptr;
    Surface *m_picLegendSurface = nullptr;
    Surface *m_picture1Surface = nullptr;
    QLineEdit *m_txtSeries = nullptr;
    QLineEdit *m_txtXTitle = nullptr;
    QListWidget *m_lstSeries = nullptr;
    QListWidget *m_lstXTitle = nullptr;
    // The entries txtSeries and txtXTitle edit: the ones last chosen in their
    // lists (-1 for none). Moving through a list by the keys leaves them.
    int m_seriesNameEntry = -1;
    int m_categoryNameEntry = -1;
    QComboBox *m_Box = nullptr;
    QComboBox *m_FillBox = nullptr;
    QComboBox *m_CLine = nullptr;
    QComboBox *m_DWidth = nullptr;
    std::array<QComboBox *, 10> m_cmbFontName{};
    std::array<QCheckBox *, 8> m_chkStyles{};
    std::array<QCheckBox *, 9> m_chkStyles2{};
};
