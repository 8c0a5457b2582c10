// Tables that other programs put on the clipboard, as HTML or as
// tab-separated text, read into rows of cells.

#include "core/sheet/foreigntable.h"

#include <QMimeData>
#include <QtTest>

using Rows = QList<QStringList>;

// The two readers are tested on their own, and the choice between them through foreignTable on a
// whole clipboard. A reader returns an optional, so text that holds no table differs from an empty
// table.
class tst_ForeignTable : public QObject {
    Q_OBJECT

private slots:
    void htmlTables_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("plain")
            << "<table><tr><td>a</td><td>b</td></tr><tr><td>1</td><td>2</td></tr>"
               "</table>"
            << Rows{{"a", "b"}, {"1", "2"}};
        // Text outside the table gives no row, and header cells count as ordinary cells of the
        // first row. Entities are decoded into cell text, so "&lt;x&gt;" ends as "<x>" and is not
        // taken for a tag. Blanks around "1,234.50" are cut.
        QTest::newRow("document around it, headers, entities")
            << "<html><body><p>before</p><table border=1><thead><tr><th>Name</th><th>Q&amp;A"
               "</th></tr></thead><tbody><tr><td>&lt;x&gt;</td><td> 1,234.50 </td></tr></tbody>"
               "</table></body></html>"
            << Rows{{"Name", "Q&A"}, {"<x>", "1,234.50"}};
        // A cell spanning two columns puts its text in the first and leaves the second empty,
        // which keeps "c" in column 3 above "f". The break becomes a space, so a cell holds no
        // line break.
        QTest::newRow("break inside a cell, spanning cell")
            << "<table><tr><td colspan=2>wide</td><td>c</td></tr><tr><td>two<br>lines</td>"
               "<td>e</td><td>f</td></tr></table>"
            << Rows{{"wide", "", "c"}, {"two lines", "e", "f"}};
        QTest::newRow("short row padded")
            << "<table><tr><td>a</td><td>b</td><td>c</td></tr><tr><td>d</td></tr></table>"
            << Rows{{"a", "b", "c"}, {"d", "", ""}};
    }

    void htmlTables()
    {
        QFETCH(QString, html);
        QFETCH(Rows, rows);
        const std::optional<ForeignTable> table = htmlTableCells(html);
        // QVERIFY leaves the function when it fails, so the empty optional is not dereferenced
        // below.
        QVERIFY(table);
        QCOMPARE(table->rows, rows);
    }

    void tabSeparatedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("LF rows") << "a\tb\n1\t2" << Rows{{"a", "b"}, {"1", "2"}};
        // The final break ends the second row and opens no third, and no CR stays behind in "b" or
        // "2".
        QTest::newRow("CR LF rows, break at the end") << "a\tb\r\n1\t2\r\n"
                                                      << Rows{{"a", "b"}, {"1", "2"}};
        // Without a tab, the line break alone makes this a table. The plain words in noTable have
        // neither and are refused.
        QTest::newRow("one column") << "x\ny\n" << Rows{{"x"}, {"y"}};
        // Two tabs in a row enclose an empty cell, and "d" is padded to the three columns of the
        // widest row.
        QTest::newRow("empty cells, ragged rows")
            << "a\t\tc\nd" << Rows{{"a", "", "c"}, {"d", "", ""}};
    }

    void tabSeparatedTexts()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        const std::optional<ForeignTable> table = tabSeparatedCells(text);
        QVERIFY(table);
        QCOMPARE(table->rows, rows);
        QCOMPARE(table->rowCount(), rows.size());
        QCOMPARE(table->colCount(), rows.first().size());
    }

    void noTable_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("a word") << QString() << "hello world";
        QTest::newRow("HTML without a table") << "<p>just <b>words</b></p>"
                                              << "just words";
        QTest::newRow("empty") << QString() << QString();
    }

    void noTable()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QMimeData contents;
        // An empty html column leaves the HTML format unset, so the clipboard then offers text
        // alone.
        if (!html.isEmpty())
            contents.setHtml(html);
        contents.setText(text);
        QVERIFY(!foreignTable(contents));
    }

    void htmlBeforeText()
    {
        // Programs give both; the table of the HTML keeps its cells apart.
        QMimeData contents;
        contents.setHtml("<table><tr><td>a b</td><td>c</td></tr></table>");
        contents.setText("a b c");
        const std::optional<ForeignTable> table = foreignTable(contents);
        QVERIFY(table);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(table->rows, (Rows{{"a b", "c"}}));
        QCOMPARE(table->blockText(), QString("a b\tc"));
    }
};

QTEST_MAIN(tst_ForeignTable)
#include "tst_foreigntable.moc"
