#include "core/chart/surface.h"
#include "core/sheet/numberformats.h"
#include "core/workbook/stepscope.h"
#include "core/workbook/workbook.h"
#include "filledworkbook.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

using Edit = std::function<void(Workbook &)>;

// The filled workbook, counted as saved.
void fill(Workbook &book)
{
    fillWorkbook(book);
    book.markUnchanged();
}

// Everything a step may change, the pictures of sheets without a chart too.
struct Shown {
    WorkbookContent Whole;
    PerSheet<QImage> Pictures;

    explicit Shown(const Workbook &book) : Whole(book.snapshot())
    {
        for (int s = FirstSheet; s <= LastSheet; ++s)
            Pictures[std::size_t(s)] = book.chartPicture(s)->wholeImage();
    }
    bool operator==(const Shown &other) const = default;
};

void forBlock(Workbook &book, int sheet, const SelectionRect &block,
              const std::function<void(SheetModel &, int, int)> &cell)
{
    for (int r = block.Row; r <= block.RowSel; ++r)
        for (int c = block.Col; c <= block.ColSel; ++c)
            cell(*book.sheet(sheet), r, c);
}

// Remembers where it was told the user stands and where it was asked to
// put them.
class FakePlaces : public StepPlaces {
public:
    StepPlace current;
    QList<StepPlace> shown;

    StepPlace currentPlace() const override { return current; }
    void showPlace(const StepPlace &place) override
    {
        shown << place;
        current = place;
    }
};

} // namespace

// The workbook's undo stack on its own: each command is one step, undo and
// redo give back exactly what it changed, and the changed flag is the
// stack's clean state.
class tst_WorkbookSteps : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoGiveBackTheStep_data();
    void undoAndRedoGiveBackTheStep();
    void anEntryIsOneStepUntilItEnds();
    void stepsPutTheUserBack();
    void changedFlagFollowsTheCleanState();
    void stepsThatChangeNothingAreNotPushed_data();
    void stepsThatChangeNothingAreNotPushed();
    void theOldestStepsAreDropped();
    void openStartsAFreshStack();
    void drawingOverAnOpenedPictureIsUndone();
    void aSpreadsheetReadKeepsTheHeadersAndStartsAFreshStackUnsaved();
};

void tst_WorkbookSteps::undoAndRedoGiveBackTheStep_data()
{
    QTest::addColumn<Edit>("edit");

    QTest::newRow("bold over a block") << Edit([](Workbook &b) {
        forBlock(b, 2, {1, 1, 4, 3},
                 [](SheetModel &s, int r, int c) { s.setCellField(r, c, &GridCell::bold, true); });
    });
    QTest::newRow("font name and size") << Edit([](Workbook &b) {
        forBlock(b, 1, {2, 2, 3, 3}, [](SheetModel &s, int r, int c) {
            s.setCellField(r, c, &GridCell::fontName, QStringLiteral("Arial"));
            s.setCellField(r, c, &GridCell::fontSize, 14.0f);
            s.setRowHeight(r, 14 * 38);
        });
    });
    QTest::newRow("alignment") << Edit([](Workbook &b) {
        b.sheet(2)->setCellField(1, 1, &GridCell::alignment, std::int16_t(AlignCenterCenter));
    });
    QTest::newRow("currency") << Edit([](Workbook &b) {
        forBlock(b, 2, {2, 1, 4, 1}, [](SheetModel &s, int r, int c) {
            s.setCellField(r, c, &GridCell::text, s.data().cell(r, c).text + "$");
        });
    });
    QTest::newRow("colour") << Edit([](Workbook &b) {
        forBlock(b, 3, {1, 1, 25, 25}, [](SheetModel &s, int r, int c) {
            s.setCellField(r, c, &GridCell::foreColor, std::int32_t(0x00FF00FF));
        });
    });
    QTest::newRow("row height and column width") << Edit([](Workbook &b) {
        b.sheet(2)->setRowHeight(4, 1200);
        b.sheet(2)->setColWidth(1, 300);
    });
    QTest::newRow("sort") << Edit([](Workbook &b) {
        b.sheet(2)->sortRows({1, 1, 25, 25}, SortOrder::GenericDescending);
    });
    QTest::newRow("paste a full block") << Edit([](Workbook &b) {
        QStringList rows;
        for (int r = 0; r < 25; ++r) {
            QStringList cells;
            for (int c = 0; c < 25; ++c)
                cells << QString::number(r * 25 + c);
            rows << cells.join(u'\t');
        }
        b.sheet(1)->setClipText({1, 1, 25, 25}, rows.join(QStringLiteral("\r\n")));
    });
    QTest::newRow("texts of every script over formatted cells") << Edit([](Workbook &b) {
        const QChar loneSurrogate(0xD83D);
        const QStringList texts{QStringLiteral("1.234,50 €"),
                                QStringLiteral("季度销售"),
                                QStringLiteral("up 📈"),
                                QString(255, u'w'),
                                QStringLiteral("a") + loneSurrogate,
                                QChar(0xFEFF) + u'x'};
        for (int r = 1; r <= 3; ++r)
            b.sheet(2)->setClipText({r, 1, r, 2}, texts.mid(2 * (r - 1), 2).join(u'\t'));
        b.sheet(2)->setCellField(3, 1, &GridCell::bold, true);
    });
    QTest::newRow("the text and the format of one cell") << Edit([](Workbook &b) {
        b.sheet(2)->setCellField(2, 1, &GridCell::text, QStringLiteral("12.75"));
        b.sheet(2)->setCellField(2, 1, &GridCell::italic, true);
        b.sheet(2)->setCellField(2, 2, &GridCell::underline, true);
        b.sheet(2)->setCellField(3, 2, &GridCell::text, QStringLiteral("new"));
    });
    QTest::newRow("cut") << Edit([](Workbook &b) {
        forBlock(b, 2, {1, 1, 4, 1}, [](SheetModel &s, int r, int c) {
            s.setCellField(r, c, &GridCell::text, QString());
        });
    });
    QTest::newRow("new") << Edit([](Workbook &b) { b.newWorkbook({}); });
    QTest::newRow("finish over a chart") << Edit([](Workbook &b) {
        ChartDefinition chart = b.chartDefinition(2);
        chart.ExcelChartType = ChartType::Line;
        b.setChartDefinition(2, chart);
        b.chartPicture(2)->setPicture(QImage());
        b.chartPicture(2)->setBackColor(0x00FF0000);
    });
    QTest::newRow("first chart of a sheet") << Edit([](Workbook &b) {
        ChartDefinition chart = ChartDefinition::startupState();
        chart.ExcelChartType = ChartType(57);
        b.setChartDefinition(3, chart);
        b.setSheetHasChart(3, true);
        b.chartPicture(3)->setBackColor(0x000000FF);
        b.chartPicture(3)->Line(0, 0, 3000, 3000);
    });
}

void tst_WorkbookSteps::undoAndRedoGiveBackTheStep()
{
    QFETCH(Edit, edit);
    Workbook book;
    fill(book);
    const Shown before(book);
    book.beginStep(QStringLiteral("Command"));
    edit(book);
    book.endStep();
    const Shown after(book);
    QVERIFY(!(after == before));
    QVERIFY(book.canUndo());
    QVERIFY(!book.canRedo());
    QCOMPARE(book.undoText(), QStringLiteral("Command"));

    QSignalSpy announced(&book, &Workbook::contentChanged);
    book.undo();
    QVERIFY(Shown(book) == before);
    QVERIFY(!announced.isEmpty()); // the grids and the chart window follow
    QVERIFY(!book.canUndo());
    QCOMPARE(book.redoText(), QStringLiteral("Command"));
    book.redo();
    QVERIFY(Shown(book) == after);
    book.undo();
    QVERIFY(Shown(book) == before);
}

void tst_WorkbookSteps::anEntryIsOneStepUntilItEnds()
{
    Workbook book;
    fill(book);
    const WorkbookContent before = book.snapshot();
    for (const QString text : {"4", "42", "425"}) {
        book.beginEntry();
        book.sheet(1)->setCellField(3, 3, &GridCell::text, text);
    }
    // Undoable while it goes on, not yet on the stack.
    QVERIFY(book.canUndo());
    QCOMPARE(book.undoText(), QStringLiteral("Entry"));
    QCOMPARE(book.undoStack().count(), 0);
    // Another command ends the entry first: two steps.
    {
        const StepScope bold(book, QStringLiteral("Bold"));
        book.sheet(1)->setCellField(3, 3, &GridCell::bold, true);
    }
    QCOMPARE(book.undoStack().count(), 2);
    QCOMPARE(book.undoText(), QStringLiteral("Bold"));
    book.undo();
    QVERIFY(!book.sheet(1)->data().cell(3, 3).bold);
    QCOMPARE(book.sheet(1)->data().cell(3, 3).text, QStringLiteral("425"));
    book.undo();
    QVERIFY(book.snapshot() == before);

    // An entry undone while it goes on ends first, then goes back whole.
    book.redo();
    book.redo();
    book.beginEntry();
    book.sheet(1)->setCellField(4, 4, &GridCell::text, QStringLiteral("a"));
    book.beginEntry();
    book.sheet(1)->setCellField(4, 4, &GridCell::text, QStringLiteral("ab"));
    book.undo();
    QCOMPARE(book.sheet(1)->data().cell(4, 4).text, QString());
    QVERIFY(book.sheet(1)->data().cell(3, 3).bold);
    QCOMPARE(book.redoText(), QStringLiteral("Entry"));
}

void tst_WorkbookSteps::stepsPutTheUserBack()
{
    Workbook book;
    FakePlaces places;
    book.setStepPlaces(&places);
    const StepPlace begun{2, {3, 1, 5, 4}};
    const StepPlace ended{2, {5, 1, 5, 1}};
    places.current = begun;
    book.beginStep(QStringLiteral("Paste"));
    book.sheet(2)->setClipText({3, 1, 4, 2}, QStringLiteral("a\tb\r\nc\td"));
    places.current = ended;
    book.endStep();
    places.current = {1, {1, 1, 1, 1}}; // the user went elsewhere
    book.undo();
    QCOMPARE(places.shown, QList<StepPlace>{begun});
    book.redo();
    QCOMPARE(places.shown, (QList<StepPlace>{begun, ended}));
    book.setStepPlaces(nullptr);
    book.undo(); // without a view nobody is moved
    QCOMPARE(places.shown.size(), 2);
}

void tst_WorkbookSteps::changedFlagFollowsTheCleanState()
{
    Workbook book;
    fill(book);
    QSignalSpy flag(&book, &Workbook::changed);
    const auto bold = [&book](int row) {
        const StepScope step(book, QStringLiteral("Bold"));
        book.sheet(1)->setCellField(row, 1, &GridCell::bold, true);
    };
    bold(1);
    QVERIFY(book.isChanged());
    book.undo();
    QVERIFY(!book.isChanged());
    book.redo();
    QVERIFY(book.isChanged());
    QCOMPARE(flag.count(), 3);

    // A save marks the stack clean wherever it stands.
    book.markUnchanged();
    bold(2);
    book.undo();
    QVERIFY(!book.isChanged());
    book.undo();
    QVERIFY(book.isChanged());
    book.redo();
    QVERIFY(!book.isChanged());

    // An entry under way changes the workbook; one that gave its text back
    // does not.
    book.beginEntry();
    book.sheet(1)->setCellField(9, 9, &GridCell::text, QStringLiteral("x"));
    QVERIFY(book.isChanged());
    book.beginEntry();
    book.sheet(1)->setCellField(9, 9, &GridCell::text, QString());
    book.endEntry();
    QVERIFY(!book.isChanged());

    // New counts as saved; undoing it gives back the unsaved workbook.
    book.newWorkbook({});
    QVERIFY(!book.isChanged());
    book.undo();
    QVERIFY(book.isChanged());
    QCOMPARE(book.sheet(2)->data().cell(1, 1).text, QStringLiteral("Sales"));
}

void tst_WorkbookSteps::stepsThatChangeNothingAreNotPushed_data()
{
    QTest::addColumn<Edit>("edit");

    QTest::newRow("bold on bold cells") << Edit([](Workbook &b) {
        const StepScope step(b, QStringLiteral("Bold"));
        b.sheet(2)->setCellField(2, 1, &GridCell::bold, true);
    });
    QTest::newRow("entry back to its text") << Edit([](Workbook &b) {
        for (const QString text : {"Sale", "Sal", "Sales"}) {
            b.beginEntry();
            b.sheet(2)->setCellField(1, 1, &GridCell::text, text);
        }
        b.endEntry();
    });
    QTest::newRow("sort of a sorted column") << Edit([](Workbook &b) {
        const StepScope step(b, QStringLiteral("Sort"));
        b.sheet(3)->sortRows({1, 25, 25, 25}, SortOrder::GenericAscending);
        b.sheet(3)->sortRows({1, 25, 25, 25}, SortOrder::GenericAscending);
    });
    QTest::newRow("the same size") << Edit([](Workbook &b) {
        const StepScope step(b, QStringLiteral("Row Height"));
        b.sheet(2)->setRowHeight(4, 600);
    });
}

void tst_WorkbookSteps::stepsThatChangeNothingAreNotPushed()
{
    QFETCH(Edit, edit);
    Workbook book;
    fill(book);
    {
        const StepScope step(book, QStringLiteral("Italic"));
        book.sheet(1)->setCellField(1, 1, &GridCell::italic, true);
    }
    QSignalSpy flag(&book, &Workbook::changed);
    edit(book);
    QCOMPARE(book.undoStack().count(), 1);
    QCOMPARE(book.undoText(), QStringLiteral("Italic"));
    book.undo();
    QVERIFY(!book.isChanged());
}

void tst_WorkbookSteps::theOldestStepsAreDropped()
{
    Workbook book;
    const int extra = 5;
    for (int i = 0; i < Workbook::UndoLimit + extra; ++i) {
        book.beginEntry();
        book.sheet(1)->setCellField(1 + i % 25, 1 + i / 25 % 25, &GridCell::text,
                                    QString::number(i));
        book.endEntry();
    }
    QCOMPARE(book.undoStack().count(), Workbook::UndoLimit);
    while (book.canUndo())
        book.undo();
    // The first entries stay: their steps were dropped.
    for (int i = 0; i < extra; ++i)
        QCOMPARE(book.sheet(1)->data().cell(1 + i, 1).text, QString::number(i));
    QCOMPARE(book.sheet(1)->data().cell(1 + extra, 1).text, QString());
    // Nothing reaches back to the start any more.
    QVERIFY(book.isChanged());
}

void tst_WorkbookSteps::openStartsAFreshStack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    Workbook book;
    fill(book);
    QString error;
    QVERIFY2(book.save(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    {
        const StepScope step(book, QStringLiteral("Bold"));
        book.sheet(1)->setCellField(1, 1, &GridCell::bold, true);
    }
    book.undo();
    QVERIFY(book.canRedo());
    QSignalSpy state(&book, &Workbook::undoStateChanged);
    QVERIFY2(book.open(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    QVERIFY(!state.isEmpty());
    QVERIFY(!book.canUndo());
    QVERIFY(!book.canRedo());
    QVERIFY(!book.isChanged());
    QCOMPARE(book.undoStack().count(), 0);
}

// An opened chart picture is held compact; a drawing over it, its undo and
// its redo give back exactly the pictures and bitmaps before and after.
void tst_WorkbookSteps::drawingOverAnOpenedPictureIsUndone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.grd");
    Workbook book;
    fill(book);
    Surface &picture = *book.chartPicture(2);
    picture.setFillStyle(FillStyle::Solid);
    picture.setFillColor(0x00336699);
    picture.LineBox(600, 600, 6000, 4000, 0x00000000);
    picture.Circle(3000, 2000, 900, 0x0000FF00);
    QString error;
    QVERIFY2(book.save(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    auto bitmap = [&dir] {
        QFile file(dir.filePath("book2.bmp"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray savedBitmap = bitmap();
    QVERIFY(!savedBitmap.isEmpty());
    QVERIFY2(book.open(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    QVERIFY(book.chartPicture(2)->isCompact());
    const Shown opened(book);

    {
        const StepScope step(book, QStringLiteral("Chart"));
        book.chartPicture(2)->Line(0, 0, 9000, 6000, 0x000000FF);
    }
    QVERIFY(!book.chartPicture(2)->isCompact());
    const Shown drawn(book);
    QVERIFY(!(drawn == opened));
    book.undo();
    QVERIFY(book.chartPicture(2)->isCompact()); // held as it was before the step
    QVERIFY(Shown(book) == opened);
    book.redo();
    QVERIFY(Shown(book) == drawn);
    book.undo();
    QVERIFY2(book.save(path, {}, ErrorSink::keepingIn(error)), qPrintable(error));
    QCOMPARE(bitmap(), savedBitmap);
    QVERIFY(book.chartPicture(2)->isCompact()); // saving leaves it compact
}

// A file of another program is read like a document is opened, but what it
// brought in is not saved anywhere yet, and it brings only cells: the column
// letters and row numbers stay.
void tst_WorkbookSteps::aSpreadsheetReadKeepsTheHeadersAndStartsAFreshStackUnsaved()
{
    Workbook book;
    fill(book);
    {
        const StepScope step(book, QStringLiteral("Bold"));
        book.sheet(1)->setCellField(1, 1, &GridCell::bold, true);
    }
    QVERIFY(book.canUndo());
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        book.sheet(s)->setCellField(0, 3, &GridCell::text, QStringLiteral("C"));
        book.sheet(s)->setCellField(0, 3, &GridCell::bold, true);
        book.sheet(s)->setCellField(7, 0, &GridCell::text, QStringLiteral("7"));
        book.sheet(s)->setColWidth(0, 400);
    }
    QString error;
    QString leftOut;
    QVERIFY2(book.importSpreadsheet(QStringLiteral(TABRO_TEST_DATA "/interchange/sales.csv"), {},
                                    ErrorSink::keepingIn(error), &leftOut),
             qPrintable(error));
    QVERIFY(!book.canUndo());
    QVERIFY(!book.canRedo());
    QVERIFY(book.isChanged());
    QCOMPARE(book.undoStack().count(), 0);
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        const GridData &sheet = book.sheet(s)->data();
        QCOMPARE(sheet.cell(0, 3).text, QString("C"));
        QVERIFY(sheet.cell(0, 3).bold);
        QCOMPARE(sheet.cell(7, 0).text, QString("7"));
        QCOMPARE(sheet.colWidth(0), 400);
    }
    QCOMPARE(book.sheet(1)->data().cell(1, 1).text, QString("Region"));
    // A step after it can be undone back to what was read, which still
    // counts as unsaved.
    const QString read = book.sheet(1)->data().cell(1, 1).text;
    {
        const StepScope step(book, QStringLiteral("Entry"));
        book.sheet(1)->setCellField(1, 1, &GridCell::text, QStringLiteral("changed"));
    }
    book.undo();
    QCOMPARE(book.sheet(1)->data().cell(1, 1).text, read);
    QVERIFY(book.isChanged());
}

QTEST_GUILESS_MAIN(tst_WorkbookSteps)
#include "tst_workbooksteps.moc"
