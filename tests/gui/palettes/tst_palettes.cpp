/*
 * Drives the background palette, the text palette and the colour editor over one sheet. A swatch
 * click colours the selected cells and starts a timer that hides the palette. Edit Colors copies a
 * palette's swatches into the editor and raises its flag in Globals; the scroll bars mix a colour
 * for the selected editor swatch; Update writes the swatches back to the palette whose flag is up,
 * the background one if both are. Positions are worked out in twips and read back as pixels, 15
 * twips to the pixel.
 */
#include "core/chart/surface.h"
#include "core/common/colors.h"
#include "core/common/twips.h"
#include "core/workbook/workbook.h"
#include "gui/kit/globals.h"
#include "gui/kit/picturebox.h"
#include "gui/palettes/colorswatch.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frme.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/selectionsweep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Every cell starts with these colours, so that a cell the palettes did not
// touch can be told from one they set.
constexpr std::int32_t MarkBack = 0x00111111;
constexpr std::int32_t MarkFore = 0x00222222;

enum class Which { Back, Fore };

// The three windows wired as the main window wires them, over one sheet.
struct Workbench {
    // Declaration order matters: the editor takes globals by reference, the palettes take the
    // editor, and fore also takes the address of back. Destruction runs the other way round, so
    // the palettes go before the editor they refer to.
    Globals globals;
    Workbook workbook;
    FlexGrid sheet;
    QLineEdit txtCell;
    frmE editor{globals};
    frmBackColor back{globals, workbook, editor, &txtCell};
    frmForeColor fore{globals, workbook, editor, &back, &txtCell};

    Workbench()
    {
        // The editor and the palettes need each other; the editor is built first and gets its
        // pointers here.
        editor.setPalettes(&back, &fore);
        sheet.setRows(26);
        sheet.setCols(26);
        for (int r = 0; r < 26; ++r) {
            for (int c = 0; c < 26; ++c) {
                sheet.setRow(r);
                sheet.setCol(c);
                sheet.setCellBackColor(MarkBack);
                sheet.setCellForeColor(MarkFore);
                // Each cell holds its own position, such as 4,2 for row 4 and column 2, so the
                // text in txtCell tells which cell it came from.
                sheet.setText(QStringLiteral("%1,%2").arg(r).arg(c));
            }
        }
        globals.ActiveSheet = &sheet;
    }

    ColorPalette &palette(Which which)
    {
        // The two palette classes are siblings, so one branch is cast to the common base; without
        // the cast the conditional would have no common type.
        return which == Which::Back ? static_cast<ColorPalette &>(back) : fore;
    }

    // The user drags a selection, then opens a palette from the toolbar,
    // which saves the selection.
    void selectAndOpen(int row, int col, int rowSel, int colSel)
    {
        sheet.setRow(row);
        sheet.setCol(col);
        sheet.setRowSel(rowSel);
        sheet.setColSel(colSel);
        // The selection is saved once, at this moment; later moves in the sheet do not change it,
        // which the test of the saved anchor uses.
        globals.SavedSelection = selectionOf(sheet);
    }

    std::int32_t cellColor(Which which, int row, int col) const
    {
        // Read from the grid's data and not through the current cell, so looking at a colour
        // leaves the selection alone.
        const GridCell &cell = sheet.data().cell(row, col);
        return which == Which::Back ? cell.backColor : cell.foreColor;
    }

    std::int32_t palPixel(int x, int y) const
    {
        return bgrFromColor(editor.picPalSurface()->Image().pixelColor(x, y));
    }
};

std::int32_t areaColor()
{
    // ButtonFaceColorRef refers to the button face rather than giving its BGR value. The round
    // trip through QColor yields the colour painted for it, which is what a pixel can be compared
    // with.
    return bgrFromColor(colorFromBgr(ButtonFaceColorRef));
}

bool inside(int row, int col, int r1, int c1, int r2, int c2)
{
    // The anchor may be any corner, so the bounds are sorted first. D2..B4 gives rows 2 to 4 and
    // columns 4 to 2, read as 2 to 4.
    return row >= std::min(r1, r2) && row <= std::max(r1, r2) && col >= std::min(c1, c2) &&
           col <= std::max(c1, c2);
}

// The pixel at the middle of the left edge of the selection frame around
// editor swatch index, from the frame's corners in twips.
QPoint frameLeftEdge(int index)
{
    // Six swatches to a row, 480 twips apart. Index 9 is column 3 in row 1: left 120 + 1440 =
    // 1560, top 120 + 480 = 600.
    const int left = 120 + 480 * (index % 6);
    const int top = 120 + 480 * (index / 6);
    // For swatch 0 this is 120 - 52 = 68 twips across and 120 + 187 = 307 down, which round to
    // pixel (5, 20).
    return QPoint(twipsToPixels(left - 52), twipsToPixels(top + 187));
}

QPoint swatchCentre(int index)
{
    const int left = 120 + 480 * (index % 6);
    const int top = 120 + 480 * (index / 6);
    return QPoint(twipsToPixels(left + 187), twipsToPixels(top + 187));
}

} // namespace

// Lets the test tables carry Which as a column type. The macro specializes a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Which)

class tst_Palettes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again for each data row, so no flag,
    // mixed colour or running timer reaches the next case.
    void init() { m_bench = std::make_unique<Workbench>(); }
    void cleanup() { m_bench.reset(); }

    void swatchClickColoursSelection_data();
    void swatchClickColoursSelection();
    void swatchClickKeepsAnchorSavedByToolbar();
    void mouseClickOnTextSwatch19AppliesButtonFace();
    void timerHidesAfterEighthTick();
    void timerHidesPaletteShortlyAfterClick();
    void startColoursDifferOnlyAt19And21();
    void windowLayout_data();
    void windowLayout();
    void editColorsCopiesSwatchesAndSetsFlag_data();
    void editColorsCopiesSwatchesAndSetsFlag();
    void barsMixSelectedSwatchOnly();
    void clickOnSwatchAreaSelectsSwatchUnderMouse();
    void activateShowsMixedColour();
    void updateWritesBackToOpeningPalette_data();
    void updateWritesBackToOpeningPalette();
    void closeWithoutUpdateChangesNothing();
    void updateAfterOpeningFromBothWritesBackground();
    void selectionFrameAroundSwatch0();
    void selectionFrameGoneAfterRepaint();

private:
    std::unique_ptr<Workbench> m_bench;
};

void tst_Palettes::swatchClickColoursSelection_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<std::int32_t>("color");

    // Rows and columns are grid indexes with the headings at 0, so B2 is (2, 2) and E3 is (3, 5).
    // The table drags in four directions, since the cell pressed first, not the top left one, is
    // the anchor to be restored.
    QTest::newRow("back 20, B2..D4 down-right")
        << Which::Back << 20 << 2 << 2 << 4 << 4 << 0x00FFFFFF;
    QTest::newRow("back 20, D4..B2 up-left") << Which::Back << 20 << 4 << 4 << 2 << 2 << 0x00FFFFFF;
    QTest::newRow("back 21, D2..B4 down-left")
        << Which::Back << 21 << 2 << 4 << 4 << 2 << 0x00404040;
    QTest::newRow("back 9, B4..D2 up-right") << Which::Back << 9 << 4 << 2 << 2 << 4 << 0x00C00000;
    QTest::newRow("back 0, single cell C3") << Which::Back << 0 << 3 << 3 << 3 << 3 << 0x000000FF;
    QTest::newRow("back 5, one row B3..E3") << Which::Back << 5 << 3 << 5 << 3 << 2 << 0x0000FFFF;
    QTest::newRow("fore 9, B2..D4 down-right")
        << Which::Fore << 9 << 2 << 2 << 4 << 4 << 0x00C00000;
    QTest::newRow("fore 21, D4..B2 up-left") << Which::Fore << 21 << 4 << 4 << 2 << 2 << Black;
    QTest::newRow("fore 14, Y25..X24 corner")
        << Which::Fore << 14 << 25 << 25 << 24 << 24 << 0x00F369BC;
}

void tst_Palettes::swatchClickColoursSelection()
{
    QFETCH(Which, which);
    QFETCH(int, swatch);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, rowSel);
    QFETCH(int, colSel);
    QFETCH(std::int32_t, color);

    Workbench &b = *m_bench;
    b.selectAndOpen(row, col, rowSel, colSel);
    if (which == Which::Back)
        b.back.picColor_Click(swatch);
    else
        b.fore.picColor1_Click(swatch);

    // The selection is as it was, and the cell editor shows the anchor's text.
    QCOMPARE(b.sheet.Row(), row);
    QCOMPARE(b.sheet.Col(), col);
    QCOMPARE(b.sheet.RowSel(), rowSel);
    QCOMPARE(b.sheet.ColSel(), colSel);
    // For B4..D2 the expected text is 4,2, although the top left cell of the block is 2,2.
    QCOMPARE(b.txtCell.text(), QStringLiteral("%1,%2").arg(row).arg(col));

    // The other palette's colour is checked over the whole sheet as well, so a click that set both
    // text and background would fail.
    const Which other = which == Which::Back ? Which::Fore : Which::Back;
    const std::int32_t otherMark = other == Which::Back ? MarkBack : MarkFore;
    const std::int32_t mark = which == Which::Back ? MarkBack : MarkFore;
    for (int r = 0; r < 26; ++r) {
        for (int c = 0; c < 26; ++c) {
            const std::int32_t expected = inside(r, c, row, col, rowSel, colSel) ? color : mark;
            if (b.cellColor(which, r, c) != expected || b.cellColor(other, r, c) != otherMark)
                QFAIL(qPrintable(QStringLiteral("cell %1,%2 has the wrong colours").arg(r).arg(c)));
        }
    }

    // The click has started the countdown, but the event loop has not run since, so the count is
    // still 0. The palette that was not clicked stays idle.
    QVERIFY(b.palette(which).Timer1()->isActive());
    QCOMPARE(b.palette(which).tickCount(), std::int16_t(0));
    QVERIFY(!b.palette(other).Timer1()->isActive());
}

void tst_Palettes::swatchClickKeepsAnchorSavedByToolbar()
{
    // The palette was opened over B2..D4; the user then selects F6..G7 in
    // the sheet and clicks a swatch. The new selection is coloured; the
    // selection left behind has the anchor saved at the toolbar click and
    // the far corner of the new selection.
    Workbench &b = *m_bench;
    b.selectAndOpen(2, 2, 4, 4);
    b.sheet.setRow(6);
    b.sheet.setCol(6);
    b.sheet.setRowSel(7);
    b.sheet.setColSel(7);

    b.back.picColor_Click(8);

    for (int r = 1; r < 26; ++r) {
        for (int c = 1; c < 26; ++c) {
            const std::int32_t expected = inside(r, c, 6, 6, 7, 7) ? 0x0000FF00 : MarkBack;
            QCOMPARE(b.cellColor(Which::Back, r, c), expected);
        }
    }
    // The click rewrites the saved selection: its anchor stays at (2, 2) while its far corner
    // moves from (4, 4) to (7, 7). A cell such as C3 is therefore selected afterwards without
    // having been coloured.
    QCOMPARE(b.globals.SavedSelection.Row, 2);
    QCOMPARE(b.globals.SavedSelection.Col, 2);
    QCOMPARE(b.globals.SavedSelection.RowSel, 7);
    QCOMPARE(b.globals.SavedSelection.ColSel, 7);
    QCOMPARE(b.sheet.Row(), 2);
    QCOMPARE(b.sheet.Col(), 2);
    QCOMPARE(b.sheet.RowSel(), 7);
    QCOMPARE(b.sheet.ColSel(), 7);
    QCOMPARE(b.txtCell.text(), QStringLiteral("2,2"));
}

void tst_Palettes::mouseClickOnTextSwatch19AppliesButtonFace()
{
    Workbench &b = *m_bench;
    b.selectAndOpen(5, 5, 6, 5);
    b.fore.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.fore));

    QTest::mouseClick(b.fore.picColor1(19), Qt::LeftButton);

    // The cell keeps the reference to the button face, not the colour it stands for at the moment.
    // Cell (7, 5), just below the selection, must stay untouched.
    QCOMPARE(b.cellColor(Which::Fore, 5, 5), ButtonFaceColorRef);
    QCOMPARE(b.cellColor(Which::Fore, 6, 5), ButtonFaceColorRef);
    QCOMPARE(b.cellColor(Which::Fore, 7, 5), MarkFore);
    QCOMPARE(b.cellColor(Which::Back, 5, 5), MarkBack);
    // The swatch shows the button face of the palette.
    QCOMPARE(b.fore.picColor1(19)->grab().toImage().pixelColor(12, 12),
             b.fore.palette().color(QPalette::Button));
}

void tst_Palettes::timerHidesAfterEighthTick()
{
    Workbench &b = *m_bench;
    b.selectAndOpen(1, 1, 1, 1);
    b.back.show();
    b.back.picColor_Click(3);
    // The ticks are delivered by hand here; the event loop does not run.
    for (int tick = 1; tick <= 7; ++tick) {
        b.back.Timer1_Timer();
        QVERIFY2(b.back.isVisible(), qPrintable(QStringLiteral("hidden at tick %1").arg(tick)));
        QVERIFY(b.back.Timer1()->isActive());
    }
    // The eighth tick is the limit: it hides the palette and stops the timer in one step.
    b.back.Timer1_Timer();
    QVERIFY(!b.back.isVisible());
    QVERIFY(!b.back.Timer1()->isActive());
    // Hiding leaves the count at 8; it is the next click that sets it to 0. Without that reset the
    // first tick after the click would count as the ninth.
    QCOMPARE(b.back.tickCount(), std::int16_t(8));

    // A new click starts the count again.
    b.back.show();
    b.back.picColor_Click(4);
    QCOMPARE(b.back.tickCount(), std::int16_t(0));
    b.back.Timer1_Timer();
    QVERIFY(b.back.isVisible());
}

void tst_Palettes::timerHidesPaletteShortlyAfterClick()
{
    Workbench &b = *m_bench;
    QVERIFY(!b.fore.Timer1()->isActive());
    QCOMPARE(b.fore.Timer1()->interval(), 10);
    b.selectAndOpen(2, 2, 4, 4);
    b.fore.show();
    b.fore.picColor1_Click(10);
    // Still open here because the timer can fire only in the event loop, which has not run since
    // the click.
    QVERIFY(b.fore.isVisible());
    // Eight ticks of 10 ms take about 80 ms; the long limit leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!b.fore.isVisible(), 5000);
    QVERIFY(!b.fore.Timer1()->isActive());
    QCOMPARE(b.fore.tickCount(), std::int16_t(8));
}

void tst_Palettes::startColoursDifferOnlyAt19And21()
{
    Workbench &b = *m_bench;
    // BGR values with red in the low byte: 0x000000FF is red and 0x00FF0000 is blue.
    const std::int32_t expected[22] = {
        0x000000FF, 0x000080FF, 0x0080C0FF, 0x0000C0C0, 0x003FE2DA, 0x0000FFFF,
        0x004F7E43, 0x0000C000, 0x0000FF00, 0x00C00000, 0x00FF0000, 0x00FF8080,
        0x00AF9E07, 0x00FFFF00, 0x00F369BC, 0x00C000C0, 0x00FF00FF, 0x00FFC0FF,
        0x00808080, 0x00C0C0C0, 0x00FFFFFF, 0x00404040,
    };
    for (int i = 0; i < 22; ++i) {
        QCOMPARE(b.back.swatchColor(i), expected[i]);
        QCOMPARE(b.back.picColor(i)->color(), expected[i]);
        if (i != 19 && i != 21)
            QCOMPARE(b.fore.swatchColor(i), expected[i]);
        QCOMPARE(b.fore.picColor1(i)->color(), b.fore.swatchColor(i));
    }
    // Where the background palette has the greys 0x00C0C0C0 and 0x00404040, the text palette has
    // the button face and black.
    QCOMPARE(b.fore.swatchColor(19), ButtonFaceColorRef);
    QCOMPARE(b.fore.swatchColor(21), Black);
}

void tst_Palettes::windowLayout_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<int>("buttonWidth");

    // 3165 x 2925 and 3165 x 3045 twips at (5750, 1350) and (6250, 1350).
    QTest::newRow("background") << Which::Back << QSize(211, 195) << QPoint(383, 90)
                                << QStringLiteral("BackRound") << QStringLiteral("cmdCol") << 160
                                << 206;
    // 6250 / 15 = 416.67 becomes 417, whereas 5750 / 15 = 383.33 becomes 383, so positions go to
    // the nearest pixel.
    QTest::newRow("text") << Which::Fore << QSize(211, 203) << QPoint(417, 90)
                          << QStringLiteral("ForeColor") << QStringLiteral("cmdEdt") << 168 << 204;
}

void tst_Palettes::windowLayout()
{
    QFETCH(Which, which);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QFETCH(QString, heading);
    QFETCH(QString, buttonName);
    QFETCH(int, buttonTop);
    QFETCH(int, buttonWidth);

    ColorPalette &palette = m_bench->palette(which);
    QVERIFY(palette.windowFlags() & Qt::Tool);
    QVERIFY(palette.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(palette.size(), size);
    QCOMPARE(palette.pos(), position);
    QCOMPARE(palette.heading()->text(), heading);
    QCOMPARE(palette.heading()->x(), 72); // 1080 twips
    QCOMPARE(palette.heading()->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(palette.heading()->font().bold());
    QCOMPARE(palette.editButton()->objectName(), buttonName);
    QCOMPARE(palette.editButton()->text(), QStringLiteral("&Edit Colors"));
    QCOMPARE(palette.editButton()->y(), buttonTop);
    QCOMPARE(palette.editButton()->width(), buttonWidth);
    QCOMPARE(palette.editButton()->font().pointSizeF(), 9.75);

    // Swatch 7 lies in column 1, row 1: (600, 840) twips, 375 square.
    const QWidget *swatch7 = palette.swatch(7);
    QCOMPARE(swatch7->mapTo(&palette, QPoint(0, 0)), QPoint(40, 56));
    QCOMPARE(swatch7->size(), QSize(25, 25));
    const QWidget *swatch21 = palette.swatch(21);
    // Column 3, row 3: 120 + 3 * 480 = 1560 and 360 + 3 * 480 = 1800 twips, which is pixel (104,
    // 120).
    QCOMPARE(swatch21->mapTo(&palette, QPoint(0, 0)), QPoint(104, 120));
}

void tst_Palettes::editColorsCopiesSwatchesAndSetsFlag_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("background") << Which::Back;
    QTest::newRow("text") << Which::Fore;
}

void tst_Palettes::editColorsCopiesSwatchesAndSetsFlag()
{
    QFETCH(Which, which);
    Workbench &b = *m_bench;
    ColorPalette &palette = b.palette(which);
    // No swatch starts with this colour, so finding it in the editor proves a copy of the
    // palette's present swatches.
    palette.setSwatchColor(4, 0x00123456);
    // Opened in both cases, as the text palette's Edit Colors must hide this window while the
    // background palette's own leaves it open.
    b.back.show();
    palette.show();
    // A frame left from an earlier visit to the editor, around swatch 5.
    b.editor.picSamp_Click(5);
    // Makes sure that the old frame is really there; whether it survives is what tells the two
    // palettes apart below.
    QCOMPARE(b.palPixel(frameLeftEdge(5).x(), frameLeftEdge(5).y()), Black);

    QTest::mouseClick(palette.editButton(), Qt::LeftButton);

    for (int k = 0; k < 22; ++k)
        QCOMPARE(b.editor.swatchColor(k), palette.swatchColor(k));
    QCOMPARE(b.palPixel(swatchCentre(4).x(), swatchCentre(4).y()), 0x00123456);
    QVERIFY(b.editor.isVisible());
    // Editing is not choosing: the countdown that follows a swatch click must not start, or the
    // palette would soon hide itself.
    QVERIFY(!palette.Timer1()->isActive());
    // The selected swatch stays the one last clicked in the editor.
    QCOMPARE(b.editor.SelectedSwatch(), std::int16_t(5));

    const QPoint frame0 = frameLeftEdge(0);
    const QPoint frame5 = frameLeftEdge(5);
    if (which == Which::Back) {
        QVERIFY(b.globals.EditingBackPalette);
        QVERIFY(!b.globals.EditingForePalette);
        QVERIFY(b.back.isVisible());
        // Repainted, then swatch 0 framed.
        QCOMPARE(b.palPixel(frame0.x(), frame0.y()), Black);
        QCOMPARE(b.palPixel(frame5.x(), frame5.y()), areaColor());
    } else {
        QVERIFY(b.globals.EditingForePalette);
        QVERIFY(!b.globals.EditingBackPalette);
        QVERIFY(!b.back.isVisible());
        // Neither repainted nor framed.
        QCOMPARE(b.palPixel(frame0.x(), frame0.y()), areaColor());
        QCOMPARE(b.palPixel(frame5.x(), frame5.y()), Black);
        // The text swatch 19 is shown in the button face there too.
        QCOMPARE(b.palPixel(swatchCentre(19).x(), swatchCentre(19).y()), areaColor());
    }
}

void tst_Palettes::barsMixSelectedSwatchOnly()
{
    Workbench &b = *m_bench;
    frmE &e = b.editor;
    b.back.cmdCol_Click();
    QCOMPARE(e.HSRed()->minimum(), 0);
    QCOMPARE(e.HSRed()->maximum(), 255);
    QCOMPARE(e.HSGreen()->singleStep(), 1);
    QCOMPARE(e.HSBlue()->pageStep(), 9);
    QCOMPARE(e.HSRed()->value(), 0);

    e.picSamp_Click(3);
    QCOMPARE(e.SelectedSwatch(), std::int16_t(3));
    // The bars keep their positions when a swatch is selected.
    QCOMPARE(e.swatchColor(3), 0x0000C0C0);

    // Green and blue still stand at 0, so the mix is 255 + 0 + 0 and replaces the old 0x0000C0C0
    // completely.
    e.HSRed()->setValue(255);
    QCOMPARE(e.swatchColor(3), 0x000000FF);
    QCOMPARE(e.lblVRed()->text(), QStringLiteral("255"));
    QCOMPARE(e.picColor()->color(), 0x000000FF);
    QCOMPARE(b.palPixel(swatchCentre(3).x(), swatchCentre(3).y()), 0x000000FF);
    // The frame around swatch 3 stays while the bars move.
    QCOMPARE(b.palPixel(frameLeftEdge(3).x(), frameLeftEdge(3).y()), Black);
    // Mixing stays inside the editor; the palettes keep their colours until Update.
    QCOMPARE(b.back.swatchColor(3), 0x0000C0C0);
    QCOMPARE(b.fore.swatchColor(3), 0x0000C0C0);

    // One large step of the blue bar: 9 units.
    e.HSBlue()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(e.HSBlue()->value(), 9);
    QCOMPARE(e.lblVBlue()->text(), QStringLiteral("9"));
    QCOMPARE(e.swatchColor(3), 0x000000FF + 9 * 65536);

    // Another swatch takes the mixed colour only when a bar moves.
    e.picSamp_Click(4);
    QCOMPARE(e.HSRed()->value(), 255);
    QCOMPARE(e.swatchColor(4), 0x003FE2DA);
    e.HSGreen()->setValue(128);
    QCOMPARE(e.lblVGreen()->text(), QStringLiteral("128"));
    // 255 + 128 * 256 + 9 * 65536 = 0x000980FF. Red and blue come from the bar positions left over
    // from swatch 3.
    QCOMPARE(e.swatchColor(4), bgr(255, 128, 9));
    QCOMPARE(e.swatchColor(3), bgr(255, 0, 9));
    QCOMPARE(e.picColor()->color(), bgr(255, 128, 9));
    QCOMPARE(b.back.swatchColor(4), 0x003FE2DA);
}

void tst_Palettes::clickOnSwatchAreaSelectsSwatchUnderMouse()
{
    Workbench &b = *m_bench;
    b.back.cmdCol_Click();
    QVERIFY(QTest::qWaitForWindowExposed(&b.editor));

    // A real click, to cover the step from a mouse position to a swatch: pixel (116, 52) falls in
    // column 3 of row 1, index 9.
    QTest::mouseClick(b.editor.picPal(), Qt::LeftButton, {}, swatchCentre(9));
    QCOMPARE(b.editor.SelectedSwatch(), std::int16_t(9));
    QCOMPARE(b.palPixel(frameLeftEdge(9).x(), frameLeftEdge(9).y()), Black);
    QCOMPARE(b.palPixel(frameLeftEdge(0).x(), frameLeftEdge(0).y()), areaColor());

    // A click between the swatches selects nothing and leaves the frame.
    QTest::mouseClick(b.editor.picPal(), Qt::LeftButton, {}, QPoint(36, 20));
    // Swatch 0 ends at pixel 32 and swatch 1 starts at 40, so x = 36 hits neither.
    QCOMPARE(b.editor.SelectedSwatch(), std::int16_t(9));
    QCOMPARE(b.palPixel(frameLeftEdge(9).x(), frameLeftEdge(9).y()), Black);
}

void tst_Palettes::activateShowsMixedColour()
{
    frmE &e = m_bench->editor;
    e.HSRed()->setValue(16);
    e.HSGreen()->setValue(32);
    e.HSBlue()->setValue(64);
    // Blanked after the bars are set, because moving a bar writes its label; the texts read below
    // then have to come from Form_Activate().
    e.lblVRed()->setText(QString());
    e.lblVGreen()->setText(QString());
    e.lblVBlue()->setText(QString());
    e.picColor()->setColor(Black);

    e.Form_Activate();

    QCOMPARE(e.picColor()->color(), 16 + 256 * 32 + 65536 * 64);
    QCOMPARE(e.mixedColor(), 16 + 256 * 32 + 65536 * 64);
    QCOMPARE(e.lblVRed()->text(), QStringLiteral("16"));
    QCOMPARE(e.lblVGreen()->text(), QStringLiteral("32"));
    QCOMPARE(e.lblVBlue()->text(), QStringLiteral("64"));
}

void tst_Palettes::updateWritesBackToOpeningPalette_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("background") << Which::Back;
    QTest::newRow("text") << Which::Fore;
}

void tst_Palettes::updateWritesBackToOpeningPalette()
{
    QFETCH(Which, which);
    Workbench &b = *m_bench;
    ColorPalette &palette = b.palette(which);
    ColorPalette &other = b.palette(which == Which::Back ? Which::Fore : Which::Back);
    frmE &e = b.editor;

    palette.editColors();
    e.picSamp_Click(3);
    e.HSRed()->setValue(255);
    QTest::mouseClick(e.cmdUpdate(), Qt::LeftButton);

    QCOMPARE(palette.swatchColor(3), 0x000000FF);
    QCOMPARE(palette.swatch(3)->color(), 0x000000FF);
    QCOMPARE(other.swatchColor(3), 0x0000C0C0);
    // Update uses up the flag, so each write-back needs its own Edit Colors.
    QVERIFY(!b.globals.EditingBackPalette);
    QVERIFY(!b.globals.EditingForePalette);
    QVERIFY(e.isVisible());
    for (int k = 0; k < 22; ++k)
        QCOMPARE(palette.swatchColor(k), e.swatchColor(k));

    // A second update without a new "Edit Colors" changes nothing.
    e.HSGreen()->setValue(255);
    QCOMPARE(e.swatchColor(3), 0x0000FFFF);
    // Both flags are down by now, so there is no palette to write to, and the new colour
    // 0x0000FFFF stays in the editor.
    e.cmdUpdate_Click();
    QCOMPARE(palette.swatchColor(3), 0x000000FF);
    QCOMPARE(other.swatchColor(3), 0x0000C0C0);

    // A swatch click applies the colour written back.
    b.selectAndOpen(2, 2, 4, 4);
    palette.clickSwatch(3);
    for (int r = 2; r <= 4; ++r) {
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(b.cellColor(which, r, c), 0x000000FF);
    }
}

void tst_Palettes::closeWithoutUpdateChangesNothing()
{
    Workbench &b = *m_bench;
    frmE &e = b.editor;
    b.fore.cmdEdt_Click();
    e.picSamp_Click(7);
    e.HSBlue()->setValue(200);
    QCOMPARE(e.swatchColor(7), 200 * 65536);

    QTest::mouseClick(e.cmdClose(), Qt::LeftButton);

    QVERIFY(!e.isVisible());
    QCOMPARE(b.fore.swatchColor(7), 0x0000C000);
    QCOMPARE(b.back.swatchColor(7), 0x0000C000);
    // Closing does not lower the flag; it stays up for a later Update, which is what the next test
    // builds on.
    QVERIFY(b.globals.EditingForePalette);

    b.selectAndOpen(1, 1, 1, 1);
    b.fore.picColor1_Click(7);
    QCOMPARE(b.cellColor(Which::Fore, 1, 1), 0x0000C000);
}

void tst_Palettes::updateAfterOpeningFromBothWritesBackground()
{
    Workbench &b = *m_bench;
    frmE &e = b.editor;
    // Leaves the text palette's flag up, since the editor is closed without an update.
    b.fore.cmdEdt_Click();
    e.cmdClose_Click();
    b.back.cmdCol_Click();
    QVERIFY(b.globals.EditingBackPalette && b.globals.EditingForePalette);
    e.picSamp_Click(0);
    e.HSBlue()->setValue(255);
    e.cmdUpdate_Click();
    // With both flags up the background palette wins, and one update lowers both. Swatch 0 becomes
    // 0x00FF0000 because just the blue bar was moved, while the text palette keeps its red.
    QCOMPARE(b.back.swatchColor(0), 0x00FF0000);
    QCOMPARE(b.fore.swatchColor(0), 0x000000FF);
    QVERIFY(!b.globals.EditingBackPalette && !b.globals.EditingForePalette);
}

void tst_Palettes::selectionFrameAroundSwatch0()
{
    Workbench &b = *m_bench;
    b.back.cmdCol_Click();
    const Surface *surface = b.editor.picPalSurface();
    // What is drawn here is not kept by the surface, so a refresh wipes the frame; the last test
    // depends on this.
    QVERIFY(!surface->persistentDrawing());
    QCOMPARE(surface->DrawWidth(), 3);
    QCOMPARE(surface->Width(), 3135);
    QCOMPARE(surface->Height(), 2055);

    // The frame runs from (68, 68) to (520, 520) twips, that is pixels 5 and
    // 35, three pixels wide; swatch 0 covers pixels 8..32.
    const std::int32_t area = areaColor();
    const std::int32_t red = 0x000000FF;
    for (int p : {4, 5, 6, 34, 35, 36}) {
        QCOMPARE(b.palPixel(p, 20), Black);
        QCOMPARE(b.palPixel(20, p), Black);
    }
    // The nearest pixels on either side of the lines: 3 and 37 lie outside the frame, 7 and 33 in
    // the gap between frame and swatch.
    for (int p : {3, 7, 33, 37}) {
        QCOMPARE(b.palPixel(p, 20), area);
        QCOMPARE(b.palPixel(20, p), area);
    }
    // 8 and 32 are the first and last pixel of the swatch, so the frame does not reach into it.
    for (int p : {8, 20, 32}) {
        QCOMPARE(b.palPixel(p, p), red);
        QCOMPARE(b.palPixel(p, 20), red);
    }
    // No frame around the neighbouring swatch.
    QCOMPARE(b.palPixel(frameLeftEdge(6).x(), frameLeftEdge(6).y()), area);
}

void tst_Palettes::selectionFrameGoneAfterRepaint()
{
    Workbench &b = *m_bench;
    b.back.cmdCol_Click();
    QCOMPARE(b.palPixel(5, 20), Black);

    // Draws the swatches afresh without a frame; that is added separately, by a click or by the
    // background palette's Edit Colors.
    b.editor.repaintSwatchArea();
    QCOMPARE(b.palPixel(5, 20), areaColor());
    QCOMPARE(b.palPixel(35, 20), areaColor());
    QCOMPARE(b.palPixel(20, 20), 0x000000FF);
    for (int k = 0; k < 22; ++k)
        QCOMPARE(b.palPixel(swatchCentre(k).x(), swatchCentre(k).y()),
                 bgrFromColor(colorFromBgr(b.back.swatchColor(k))));

    // A click on another editor swatch moves the frame there.
    b.back.cmdCol_Click();
    b.editor.picSamp_Click(1);
    QCOMPARE(b.palPixel(frameLeftEdge(1).x(), frameLeftEdge(1).y()), Black);
    // The second Edit Colors had framed swatch 0; the click on swatch 1 has taken that frame away,
    // so the two do not show together.
    QCOMPARE(b.palPixel(5, 20), areaColor());

    // The surface's own Refresh erases the frame as well.
    b.editor.picPalSurface()->Refresh();
    QCOMPARE(b.palPixel(frameLeftEdge(1).x(), frameLeftEdge(1).y()), areaColor());
}

QTEST_MAIN(tst_Palettes)
#include "tst_palettes.moc"
