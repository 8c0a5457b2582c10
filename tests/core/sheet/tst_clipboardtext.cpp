/*
 * Checks the text and HTML made from a block of cells, and the reading of such text back into a
 * block. clipboardText() appends the row and column counts to the block, and readPasteText() takes
 * them off the end again or refuses the text. htmlTable() builds a table from the block alone, and
 * clipboardMimeData() carries both forms. Blocks compared here have tabs between cells and
 * carriage returns between rows.
 */
#include "core/sheet/clipboardtext.h"

#include <QMimeData>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// A block of rowCount x colCount cells holding "r<row>c<col>", as a grid's
// Clip gives it: tabs between cells, carriage returns between rows.
static QString sampleBlock(int rowCount, int colCount)
{
    QStringList rows;
    for (int r = 1; r <= rowCount; ++r) {
        QStringList cells;
        for (int c = 1; c <= colCount; ++c)
            cells << u"r%1c%2"_s.arg(r).arg(c);
        rows << cells.join(u'\t');
    }
    // join() puts separators only between items, so a block has none at its end: 2 x 2 gives
    // "r1c1\tr1c2\rr2c1\tr2c2".
    return rows.join(u'\r');
}

class tst_ClipboardText : public QObject {
    Q_OBJECT

private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void roundTrip_data();
    void roundTrip();
    void html_data();
    void html();
    void mimeData();
};

void tst_ClipboardText::writing_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("colCount");
    QTest::addColumn<QString>("expected");

    // Four spaces stand before each count whatever its number of digits, so the ending is 10
    // characters long here and 12 for 25 x 25.
    QTest::newRow("two rows of three")
        << u"a\tb\tc\rd\te\tf"_s << 2 << 3 << u"a\tb\tc\rd\te\tf    2    3"_s;
    // The counts are written as given and not compared with the block: a single cell goes out as
    // 12 x 3.
    QTest::newRow("two-digit rows") << u"x"_s << 12 << 3 << u"x    12    3"_s;
    QTest::newRow("two-digit columns") << u"x"_s << 4 << 10 << u"x    4    10"_s;
    QTest::newRow("whole sheet") << sampleBlock(25, 25) << 25 << 25
                                 << sampleBlock(25, 25) + u"    25    25"_s;
    QTest::newRow("empty cell") << QString() << 1 << 1 << u"    1    1"_s;
}

void tst_ClipboardText::writing()
{
    QFETCH(QString, block);
    QFETCH(int, rowCount);
    QFETCH(int, colCount);
    QFETCH(QString, expected);

    QCOMPARE(clipboardText(block, rowCount, colCount), expected);
}

void tst_ClipboardText::reading_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("colCount");

    QTest::newRow("two rows of three")
        << u"a\tb\tc\rd\te\tf    2    3"_s << true << u"a\tb\tc\rd\te\tf"_s << 2 << 3;
    // Reading does not compare them either; two cells marked as 1 x 12 are accepted.
    QTest::newRow("one-digit rows, two-digit columns")
        << u"a\tb    1    12"_s << true << u"a\tb"_s << 1 << 12;
    QTest::newRow("two-digit rows, one-digit column")
        << u"x\ry    12    1"_s << true << u"x\ry"_s << 12 << 1;
    QTest::newRow("whole sheet") << sampleBlock(25, 25) + u"    25    25"_s << true
                                 << sampleBlock(25, 25) << 25 << 25;
    QTest::newRow("one cell") << u"7    1    1"_s << true << u"7"_s << 1 << 1;
    // Empty cells at the start survive because only spaces are stripped from the block, not the
    // tabs and carriage returns that give it its shape.
    QTest::newRow("empty cells of a row") << u"\t\tz    1    3"_s << true << u"\t\tz"_s << 1 << 3;
    QTest::newRow("empty column of two rows") << u"\r    2    1"_s << true << u"\r"_s << 2 << 1;
    // Spaces ending the last cell run into those before the counts, so they are lost on the way
    // back.
    QTest::newRow("last cell ending in spaces")
        << u"a\tb  "_s + u"    1    2"_s << true << u"a\tb"_s << 1 << 2;
    QTest::newRow("spaces around the text") << u"   a    1    1   "_s << true << u"a"_s << 1 << 1;
    QTest::newRow("trailing CR LF") << u"a\tb    1    2\r\n"_s << true << u"a\tb"_s << 1 << 2;
    QTest::newRow("trailing LF") << u"a\rb    2    1\n"_s << true << u"a\rb"_s << 2 << 1;
    // Either kind of line end inside the block comes back as a single carriage return.
    QTest::newRow("rows ended by CR LF") << u"a\r\nb    2    1"_s << true << u"a\rb"_s << 2 << 1;
    QTest::newRow("rows ended by LF") << u"a\nb\nc    3    1"_s << true << u"a\rb\rc"_s << 3 << 1;

    // From here on the text is refused. The empty block and zero counts only fill the columns, as
    // reading() returns before it compares them.
    QTest::newRow("word") << u"hello"_s << false << QString() << 0 << 0;
    QTest::newRow("empty") << QString() << false << QString() << 0 << 0;
    QTest::newRow("only spaces") << u"            "_s << false << QString() << 0 << 0;
    QTest::newRow("seven characters") << u"1234567"_s << false << QString() << 0 << 0;
    QTest::newRow("letters in the count windows")
        << u"abc    x    y"_s << false << QString() << 0 << 0;
    QTest::newRow("row count 0") << u"a    0    1"_s << false << QString() << 0 << 0;
    QTest::newRow("column count 0") << u"a    1    0"_s << false << QString() << 0 << 0;
    // A plain number parser would take the sign, so the counts have to be checked for digits.
    QTest::newRow("signed count") << u"a    -1    1"_s << false << QString() << 0 << 0;
    QTest::newRow("tab instead of spaces")
        << u"a\t\t\t\t2\t\t\t\t3"_s << false << QString() << 0 << 0;
    // The text ends in digits, but no spaces set two counts apart.
    QTest::newRow("digits run together") << u"Total 12345678"_s << false << QString() << 0 << 0;
    // Copy of one empty cell writes "    1    1"; without its leading spaces
    // it is too short to carry both counts.
    QTest::newRow("one empty cell") << u"    1    1"_s << false << QString() << 0 << 0;
}

void tst_ClipboardText::reading()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, accepted);
    QFETCH(QString, block);
    QFETCH(int, rowCount);
    QFETCH(int, colCount);

    const std::optional<PasteBlock> read = readPasteText(clipboard);
    QCOMPARE(read.has_value(), accepted);
    // Whether a refusal was expected has just been checked, and an empty result has no block to
    // look at.
    if (!read)
        return;
    QCOMPARE(read->block, block);
    QCOMPARE(read->rowCount, rowCount);
    QCOMPARE(read->colCount, colCount);
}

// The counts are read from fixed places at the end of the text; every mix of
// one- and two-digit counts must come back whole, with the block intact.
void tst_ClipboardText::roundTrip_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("colCount");

    // The values lie on both sides of the step to two digits. 10 x 9 and 9 x 10 both end in 11
    // characters, so the reader has to find out which of the two counts is the longer one.
    for (int rows : {1, 2, 9, 10, 25}) {
        for (int cols : {1, 3, 9, 10, 25})
            QTest::addRow("%d x %d", rows, cols) << rows << cols;
    }
}

void tst_ClipboardText::roundTrip()
{
    QFETCH(int, rowCount);
    QFETCH(int, colCount);

    // The sample cells are never empty and hold no spaces, so stripping takes nothing from the
    // block and even 1 x 1 is long enough to be read.
    const QString block = sampleBlock(rowCount, colCount);
    const std::optional<PasteBlock> read = readPasteText(clipboardText(block, rowCount, colCount));
    // QVERIFY leaves the test on failure, so the lines below are reached only with a value.
    QVERIFY(read);
    QCOMPARE(read->block, block);
    QCOMPARE(read->rowCount, rowCount);
    QCOMPARE(read->colCount, colCount);
}

void tst_ClipboardText::html_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one cell") << u"a"_s << u"<table><tr><td>a</td></tr></table>"_s;
    // An empty block is still one empty cell, so the table keeps its row and cell.
    QTest::newRow("empty block") << QString() << u"<table><tr><td></td></tr></table>"_s;
    QTest::newRow("two rows of two")
        << u"a\tb\rc\td"_s
        << u"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>"_s;
    // Each row has one tab and therefore two cells; the empty one after the last tab must not be
    // dropped.
    QTest::newRow("empty cells kept")
        << u"\tx\r\t"_s
        << u"<table><tr><td></td><td>x</td></tr><tr><td></td><td></td></tr></table>"_s;
    QTest::newRow("escaping") << u"<b>\tx & y\r\"q\"\t1 > 0"_s
                              << u"<table><tr><td>&lt;b&gt;</td><td>x &amp; y</td></tr>"
                                 "<tr><td>&quot;q&quot;</td><td>1 &gt; 0</td></tr></table>"_s;
}

void tst_ClipboardText::html()
{
    QFETCH(QString, block);
    QFETCH(QString, expected);

    QCOMPARE(htmlTable(block), expected);
}

void tst_ClipboardText::mimeData()
{
    // The caller owns the returned object, which the unique_ptr deletes even when a check leaves
    // the test early.
    const std::unique_ptr<QMimeData> data(clipboardMimeData(u"a\tb\r<c>\td"_s, 2, 2));
    QCOMPARE(data->text(), u"a\tb\r<c>\td    2    2"_s);
    QVERIFY(data->hasHtml());
    // The counts belong to the plain text only; the HTML is built from the bare block.
    QCOMPARE(data->html(), htmlTable(u"a\tb\r<c>\td"_s));
    QVERIFY(data->html().contains(u"<td>&lt;c&gt;</td>"_s));
}

// Runs without an application object: the tests handle strings and a QMimeData, never the system
// clipboard.
QTEST_APPLESS_MAIN(tst_ClipboardText)
#include "tst_clipboardtext.moc"
