/*
 * Tests the dialog that changes row heights and column widths, working on a bare sheet without a
 * main window. A menu command sets the mode, fills the entry from the current cell's row or column
 * and shows the dialog; OK then reads the entry, converts it to twips and applies it to the
 * selected rows or columns. An accepted OK clears the mode, a refused one keeps it, and Cancel
 * drops it. Sheet, globals and dialog share one Fixture, so a test can change the selection
 * between opening and OK. In the expected values one unit is 30 twips for rows and 96 for columns.
 */
#include "gui/sheets/frmedit.h"

#include "core/common/twips.h"
#include "core/workbook/workbook.h"
#include "gui/kit/globals.h"
#include "gui/sheets/flexgrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Lets the enum serve as a column type in the test data tables, where values are stored by their
// meta type.
Q_DECLARE_METATYPE(SizeEditMode)

namespace {

// A sheet of 25 x 25 data cells with the default sizes, active in globals,
// and the dialog working on it.
struct Fixture {
    Fixture()
    {
        // One more than 25 in both directions, because the data cells are counted from 1 and index
        // 0 lies outside them.
        sheet.setRows(26);
        sheet.setCols(26);
        globals.ActiveSheet = &sheet;
        dialog = std::make_unique<frmEdit>(globals, workbook);
    }

    // Sets the anchor first and the far corner last, so that a collapse of the selection onto the
    // current cell, as passes() observes, cannot undo the corner.
    void select(int row, int col, int rowSel, int colSel)
    {
        sheet.setRow(row);
        sheet.setCol(col);
        sheet.setRowSel(rowSel);
        sheet.setColSel(colSel);
    }

    void open(SizeEditMode mode)
    {
        if (mode == SizeEditMode::RowHeight)
            dialog->mnuRHeight_Click();
        else
            dialog->mnuCWidth_Click();
    }

    // Reads an inclusive range, so rows 3 to 5 give a list of three. The result starts at index 0
    // whatever the first row is.
    QList<int> rowHeights(int first, int last) const
    {
        QList<int> heights;
        for (int r = first; r <= last; ++r)
            heights << sheet.RowHeight(r);
        return heights;
    }

    QList<int> colWidths(int first, int last) const
    {
        QList<int> widths;
        for (int c = first; c <= last; ++c)
            widths << sheet.ColWidth(c);
        return widths;
    }

    FlexGrid sheet;
    Globals globals;
    Workbook workbook;
    // Declared last and so destroyed first, while the sheet, globals and workbook it was set up
    // with still exist.
    std::unique_ptr<frmEdit> dialog;
};

QList<int> repeated(int value, int count)
{
    return QList<int>(count, value);
}

constexpr int DefaultHeight = GridData::DefaultRowHeight;
constexpr int DefaultWidth = GridData::DefaultColWidth;

} // namespace

class tst_FrmEdit : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void opening_data();
    void opening();
    void placedOnEveryActivation();
    void readingTheEntry_data();
    void readingTheEntry();
    void passes_data();
    void passes();
    void lastMenuCommandWins();
    void cancelForgetsTheCommand();
    void secondOkChangesNothing();
    void okUsesTheSelectionOfTheMoment();
};

void tst_FrmEdit::layout()
{
    Fixture f;
    frmEdit &d = *f.dialog;

    QVERIFY(!d.isModal());
    QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Sizes are given in twips and go through the same conversion helper, so no pixel counts are
    // written into the test.
    QCOMPARE(d.size(), twipsSizeToPixels(4530, 1065));
    QCOMPARE(d.txtENum()->size(), twipsSizeToPixels(1095, 335));
    QCOMPARE(d.cmdOK()->size(), twipsSizeToPixels(1215, 375));
    QCOMPARE(d.cmdCancel()->size(), twipsSizeToPixels(1215, 375));
    QCOMPARE(d.cmdOK()->text(), u"&OK"_s);
    QCOMPARE(d.cmdCancel()->text(), u"&Cancel"_s);

    // Label at the left, entry in the middle, OK above Cancel at the right,
    // the status line under the entry; everything inside the dialog.
    QVERIFY(d.lblW()->geometry().right() < d.txtENum()->geometry().left());
    QVERIFY(d.txtENum()->geometry().right() < d.cmdOK()->geometry().left());
    QVERIFY(d.cmdOK()->geometry().bottom() < d.cmdCancel()->geometry().top());
    QCOMPARE(d.cmdOK()->geometry().left(), d.cmdCancel()->geometry().left());
    QVERIFY(d.lblStatus()->geometry().top() > d.txtENum()->geometry().bottom());
    // The widgets have different classes, and the casts give the list one element type. Their
    // geometry is relative to the parent, which makes it comparable with the dialog's own rect. On
    // failure the message names the widget that sticks out.
    for (QWidget *w : {static_cast<QWidget *>(d.lblW()), static_cast<QWidget *>(d.txtENum()),
                       static_cast<QWidget *>(d.cmdOK()), static_cast<QWidget *>(d.cmdCancel()),
                       static_cast<QWidget *>(d.lblStatus())})
        QVERIFY2(d.rect().contains(w->geometry()), qPrintable(w->objectName()));

    QCOMPARE(d.lblW()->font().family(), u"Arial"_s);
    QCOMPARE(d.lblW()->font().pointSizeF(), 8.25);
    QVERIFY(d.lblW()->font().bold());
    // A dialog that no menu command has opened yet has no command pending.
    QCOMPARE(d.sizeEditMode(), SizeEditMode::None);
}

void tst_FrmEdit::opening_data()
{
    QTest::addColumn<SizeEditMode>("mode");
    QTest::addColumn<int>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");

    const QString width = u"Edit Column Width"_s;
    const QString height = u"Edit Row Height"_s;
    // The text is the size divided by the unit: 600 / 96 = 6.25 for a column, 300 / 30 = 10 for a
    // row. 1000 / 30 has no finite decimal form and shows many digits, so the entry is not
    // shortened to two places. A size of 0 shows as "0", not as an empty entry.
    QTest::newRow("column of 600")
        << SizeEditMode::ColumnWidth << 600 << u"6.25"_s << width << u"Column Width"_s;
    QTest::newRow("column of 960")
        << SizeEditMode::ColumnWidth << 960 << u"10"_s << width << u"Column Width"_s;
    QTest::newRow("column of 0") << SizeEditMode::ColumnWidth << 0 << u"0"_s << width
                                 << u"Column Width"_s;
    QTest::newRow("row of 300") << SizeEditMode::RowHeight << 300 << u"10"_s << height
                                << u"Row Height"_s;
    QTest::newRow("row of 1000") << SizeEditMode::RowHeight << 1000 << u"33.3333333333333"_s
                                 << height << u"Row Height"_s;
}

void tst_FrmEdit::opening()
{
    QFETCH(SizeEditMode, mode);
    QFETCH(int, twips);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, label);

    Fixture f;
    // The current cell is (4, 3); sizes of its neighbours must not count.
    f.select(4, 3, 4, 3);
    if (mode == SizeEditMode::ColumnWidth)
        f.sheet.setColWidth(3, twips);
    else
        f.sheet.setRowHeight(4, twips);
    // Gives a neighbouring column and row odd sizes after the real one is set, so that an index
    // off by one would show in the text.
    f.sheet.setColWidth(2, 123);
    f.sheet.setRowHeight(5, 456);

    f.open(mode);
    frmEdit &d = *f.dialog;
    QCOMPARE(d.sizeEditMode(), mode);
    QVERIFY(d.isVisible());
    QVERIFY(!d.isModal());
    QCOMPARE(d.txtENum()->text(), text);
    // The whole text is selected and the entry has focus, so typing replaces the old value at
    // once.
    QCOMPARE(d.txtENum()->selectedText(), text);
    QCOMPARE(d.txtENum()->selectionStart(), 0);
    QCOMPARE(d.focusWidget(), d.txtENum());
    QCOMPARE(d.windowTitle(), caption);
    QCOMPARE(d.lblW()->text(), label);
    // Opening changes no size.
    QCOMPARE(f.sheet.ColWidth(3), mode == SizeEditMode::ColumnWidth ? twips : DefaultWidth);
    QCOMPARE(f.sheet.RowHeight(4), mode == SizeEditMode::RowHeight ? twips : DefaultHeight);
}

void tst_FrmEdit::placedOnEveryActivation()
{
    Fixture f;
    f.open(SizeEditMode::RowHeight);
    frmEdit &d = *f.dialog;
    // The expected place is measured from the corner of the screen the dialog is on, which need
    // not be at (0, 0) with several screens.
    const QPoint place = d.screen()->geometry().topLeft() + twipsToPixels(1000, 1000);
    QCOMPARE(d.pos(), place);

    d.move(place + QPoint(200, 150));
    // Confirms that the move took effect; otherwise the last comparison would hold even if
    // activation did nothing.
    QCOMPARE(d.pos(), place + QPoint(200, 150));
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the event before it returns, so the position can be compared straight
    // away.
    QApplication::sendEvent(&d, &activate);
    QCOMPARE(d.pos(), place);
}

// Rows 3..5 or columns 2..4 selected; the entry is typed and OK pressed.
void tst_FrmEdit::readingTheEntry_data()
{
    QTest::addColumn<SizeEditMode>("mode");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("size");

    const auto rows = SizeEditMode::RowHeight;
    const auto cols = SizeEditMode::ColumnWidth;
    // The size is the entry times the unit: 20 * 30 = 600 for rows and 12.5 * 96 = 1200 for
    // columns.
    QTest::newRow("rows 20") << rows << u"20"_s << true << 600;
    QTest::newRow("columns 12.5") << cols << u"12.5"_s << true << 1200;
    // The entry is read as a leading number: " 7x" counts as 7 and gives 210, while text without a
    // number, or no text, counts as 0 and is accepted.
    QTest::newRow("rows abc") << rows << u"abc"_s << true << 0;
    QTest::newRow("columns abc") << cols << u"abc"_s << true << 0;
    QTest::newRow("rows blank then 7x") << rows << u" 7x"_s << true << 210;
    QTest::newRow("rows empty") << rows << QString() << true << 0;
    QTest::newRow("rows half to even down") << rows << u"0.75"_s << true << 22;  // 22.5
    QTest::newRow("rows half to even up") << rows << u"0.25"_s << true << 8;     // 7.5
    QTest::newRow("columns half to even") << cols << u"0.046875"_s << true << 4; // 4.5
    // The sign is judged after rounding: -0.01 * 30 = -0.3 becomes 0 and passes, whereas -3 gives
    // -90 and is refused.
    QTest::newRow("rows tiny negative rounds to 0") << rows << u"-0.01"_s << true << 0;
    // The limit lies between neighbouring whole entries: 1092 * 30 = 32760 is accepted and 1093 *
    // 30 = 32790 refused; for columns 341 * 96 = 32736 passes and 342 * 96 = 32832 does not.
    QTest::newRow("rows largest") << rows << u"1092"_s << true << 32760;
    QTest::newRow("columns largest") << cols << u"341"_s << true << 32736;
    QTest::newRow("rows -3") << rows << u"-3"_s << false << 0;
    QTest::newRow("columns -3") << cols << u"-3"_s << false << 0;
    QTest::newRow("rows 99999999") << rows << u"99999999"_s << false << 0;
    QTest::newRow("columns 99999999") << cols << u"99999999"_s << false << 0;
    QTest::newRow("rows just too large") << rows << u"1093"_s << false << 0;
    QTest::newRow("columns just too large") << cols << u"342"_s << false << 0;
}

void tst_FrmEdit::readingTheEntry()
{
    QFETCH(SizeEditMode, mode);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QFETCH(int, size);

    Fixture f;
    const bool heights = mode == SizeEditMode::RowHeight;
    // Covers three rows and three columns at once, so both modes can be compared with lists of
    // three.
    f.select(3, 2, 5, 4);
    f.open(mode);
    frmEdit &d = *f.dialog;
    d.txtENum()->setText(entry);
    // A marker that matches none of the selected corners. It is overwritten when the entry is
    // accepted and still reads 9 when it is refused, which tells whether OK got as far as saving
    // the selection.
    f.globals.SavedSelection = SelectionRect{9, 9, 9, 9};
    d.cmdOK()->click();

    const int unchanged = heights ? DefaultHeight : DefaultWidth;
    const QList<int> sizes = heights ? f.rowHeights(3, 5) : f.colWidths(2, 4);
    QCOMPARE(sizes, repeated(accepted ? size : unchanged, 3));
    // The other kind of size is never touched.
    QCOMPARE(heights ? f.colWidths(2, 4) : f.rowHeights(3, 5),
             repeated(heights ? DefaultWidth : DefaultHeight, 3));
    // OK leaves the dialog open with the typed text in place, whether or not the entry was
    // accepted.
    QVERIFY(d.isVisible());
    QCOMPARE(d.txtENum()->text(), entry);

    if (accepted) {
        QCOMPARE(d.sizeEditMode(), SizeEditMode::None);
        QVERIFY(d.lblStatus()->text().isEmpty());
        QCOMPARE(f.globals.SavedSelection.Row, 3);
        QCOMPARE(f.globals.SavedSelection.RowSel, 5);
    } else {
        // Nothing changed, the command is kept for a corrected entry, and
        // the dialog says what it takes.
        QCOMPARE(d.sizeEditMode(), mode);
        QCOMPARE(d.lblStatus()->text(),
                 heights ? u"Enter a size from 0 to 1092."_s : u"Enter a size from 0 to 341."_s);
        QCOMPARE(f.globals.SavedSelection.Row, 9);
        // The far corner is still row 5: a refused entry does not collapse the selection, so the
        // corrected one reaches the same rows or columns.
        QCOMPARE(f.sheet.RowSel(), 5);

        // Corrects the entry without a new menu command. 2 gives 60 for rows or 192 for columns,
        // and the message disappears.
        d.txtENum()->setText(u"2"_s);
        d.cmdOK()->click();
        QCOMPARE(heights ? f.rowHeights(3, 5) : f.colWidths(2, 4), repeated(heights ? 60 : 192, 3));
        QVERIFY(d.lblStatus()->text().isEmpty());
    }
}

// Every row or column between the corners gets the size whichever way the
// selection was dragged; afterwards the current row (column) is the last one
// visited and the selection has collapsed onto it.
void tst_FrmEdit::passes_data()
{
    QTest::addColumn<SizeEditMode>("mode");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("farCorner");
    QTest::addColumn<int>("currentAfter");

    // Dragging down or up over 3 to 7 ends on row 3 both times, so the pass runs from the highest
    // index to the lowest. Column 25 is the last one in the sheet and tests the upper edge.
    QTest::newRow("rows 3..7 dragged down") << SizeEditMode::RowHeight << 3 << 7 << 3;
    QTest::newRow("rows 3..7 dragged up") << SizeEditMode::RowHeight << 7 << 3 << 3;
    QTest::newRow("row 6 alone") << SizeEditMode::RowHeight << 6 << 6 << 6;
    QTest::newRow("columns 2..4 dragged right") << SizeEditMode::ColumnWidth << 2 << 4 << 2;
    QTest::newRow("columns 2..4 dragged left") << SizeEditMode::ColumnWidth << 4 << 2 << 2;
    QTest::newRow("column 25 alone") << SizeEditMode::ColumnWidth << 25 << 25 << 25;
}

void tst_FrmEdit::passes()
{
    QFETCH(SizeEditMode, mode);
    QFETCH(int, anchor);
    QFETCH(int, farCorner);
    QFETCH(int, currentAfter);

    Fixture f;
    const bool heights = mode == SizeEditMode::RowHeight;
    // The other axis of the selection spans 10..12, so a collapse shows.
    if (heights)
        f.select(anchor, 10, farCorner, 12);
    else
        f.select(10, anchor, 12, farCorner);
    f.open(mode);
    f.dialog->txtENum()->setText(u"20"_s);
    f.dialog->cmdOK_Click();

    const int first = std::min(anchor, farCorner);
    const int last = std::max(anchor, farCorner);
    const int size = heights ? 600 : 1920;
    const int unchanged = heights ? DefaultHeight : DefaultWidth;
    const QList<int> sizes = heights ? f.rowHeights(1, 25) : f.colWidths(1, 25);
    // Checks all 25 sizes, so one applied just before or after the range is caught. The list
    // counts from 0 and the rows and columns from 1, hence i - 1.
    for (int i = 1; i <= 25; ++i)
        QCOMPARE(sizes[i - 1], i >= first && i <= last ? size : unchanged);

    if (heights) {
        QCOMPARE(f.sheet.Row(), currentAfter);
        QCOMPARE(f.sheet.RowSel(), currentAfter);
        // The axis that was not resized keeps its anchor, 10, but its far corner has moved from 12
        // to 10 as well.
        QCOMPARE(f.sheet.Col(), 10);
        QCOMPARE(f.sheet.ColSel(), 10);
    } else {
        QCOMPARE(f.sheet.Col(), currentAfter);
        QCOMPARE(f.sheet.ColSel(), currentAfter);
        QCOMPARE(f.sheet.Row(), 10);
        QCOMPARE(f.sheet.RowSel(), 10);
    }
}

void tst_FrmEdit::lastMenuCommandWins()
{
    Fixture f;
    f.select(3, 2, 4, 5);
    f.dialog->mnuCWidth_Click();
    // The second command replaces the first while the dialog is already open: title, entry and
    // mode all switch to the row. 20 therefore means a height of 600, and no column changes.
    f.dialog->mnuRHeight_Click();
    QCOMPARE(f.dialog->windowTitle(), u"Edit Row Height"_s);
    QCOMPARE(f.dialog->txtENum()->text(), u"10"_s);
    f.dialog->txtENum()->setText(u"20"_s);
    f.dialog->cmdOK_Click();

    QCOMPARE(f.rowHeights(3, 4), repeated(600, 2));
    QCOMPARE(f.colWidths(1, 25), repeated(DefaultWidth, 25));
}

void tst_FrmEdit::cancelForgetsTheCommand()
{
    Fixture f;
    f.select(3, 2, 4, 5);
    f.dialog->mnuCWidth_Click();
    f.dialog->txtENum()->setText(u"20"_s);
    f.dialog->cmdCancel()->click();
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->sizeEditMode(), SizeEditMode::None);

    // OK without an opening command does nothing.
    f.dialog->cmdOK_Click();
    QCOMPARE(f.colWidths(1, 25), repeated(DefaultWidth, 25));

    // The dialog is hidden by Cancel, not used up: a new command shows it again with the row's own
    // height, 10, instead of the 20 typed before.
    f.dialog->mnuRHeight_Click();
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.dialog->txtENum()->text(), u"10"_s);
    f.dialog->txtENum()->setText(u"20"_s);
    f.dialog->cmdOK_Click();
    QCOMPARE(f.rowHeights(3, 4), repeated(600, 2));
    QCOMPARE(f.colWidths(1, 25), repeated(DefaultWidth, 25));

    // Escape acts as Cancel.
    f.dialog->mnuCWidth_Click();
    // The key is sent to the entry, which holds the focus after opening, so Escape has to work
    // from there and not just on the dialog itself.
    QTest::keyClick(f.dialog->txtENum(), Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->sizeEditMode(), SizeEditMode::None);
}

void tst_FrmEdit::secondOkChangesNothing()
{
    Fixture f;
    f.select(3, 1, 4, 1);
    f.dialog->mnuRHeight_Click();
    f.dialog->txtENum()->setText(u"20"_s);
    f.dialog->cmdOK_Click();
    QCOMPARE(f.rowHeights(3, 4), repeated(600, 2));

    // Selects other rows and types another size without a new menu command. The first OK has
    // cleared the mode, so neither the old rows nor the new ones may take the 30.
    f.select(8, 1, 9, 1);
    f.dialog->txtENum()->setText(u"30"_s);
    f.dialog->cmdOK_Click();
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.rowHeights(3, 4), repeated(600, 2));
    QCOMPARE(f.rowHeights(8, 9), repeated(DefaultHeight, 2));
    // The selection is still saved, as every OK does.
    QCOMPARE(f.globals.SavedSelection.Row, 8);
    QCOMPARE(f.globals.SavedSelection.RowSel, 9);
}

// The sheet stays usable while the dialog is open: OK takes the selection of
// the moment it is pressed, not the one at opening.
void tst_FrmEdit::okUsesTheSelectionOfTheMoment()
{
    Fixture f;
    f.select(2, 2, 2, 2);
    f.dialog->mnuCWidth_Click();
    // Moves the selection to columns 6 to 8 after opening on column 2. The entry 5 gives 5 * 96 =
    // 480 for the new columns, and column 2 keeps its default width.
    f.select(5, 6, 5, 8);
    f.dialog->txtENum()->setText(u"5"_s);
    f.dialog->cmdOK_Click();
    QCOMPARE(f.sheet.ColWidth(2), DefaultWidth);
    QCOMPARE(f.colWidths(6, 8), repeated(480, 3));
    // The saved corners are those from before the pass, 6 and 8, even though applying the widths
    // collapses the sheet's own selection.
    QCOMPARE(f.globals.SavedSelection.Col, 6);
    QCOMPARE(f.globals.SavedSelection.ColSel, 8);
}

// The test class is declared in a source file, not a header, so its moc output has to be included
// after it for the Q_OBJECT code to be compiled.
QTEST_MAIN(tst_FrmEdit)
#include "tst_frmedit.moc"
