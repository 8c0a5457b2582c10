/*
 * Checks how opening a document changes an existing workbook snapshot. One helper builds the
 * snapshot held before, another the opened workbook, and the data rows vary which sheets have a
 * chart flag in each. The test then expects sheets and chart settings to come from the document,
 * flags to be the union of both sides, and a chart picture to be replaced only where the document
 * flags one.
 */
#include "workbook/workbooksnapshot.h"

#include "document/griddocument.h"

#include <QTest>

namespace {

QImage filled(QRgb colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A workbook whose sheets, charts and pictures tell where they came from.
WorkbookSnapshot before(std::array<bool, 4> flags)
{
    WorkbookSnapshot whole;
    for (std::size_t s = 1; s <= 3; ++s) {
        whole.Sheets[s] = GridData(26, 26);
        whole.Sheets[s].cell(1, 1).text = QStringLiteral("before %1").arg(s);
        whole.Charts[s].ExcelChartType = QStringLiteral("51");
        // Pictures are set whatever the flags say, so a kept picture can be checked on unflagged
        // sheets too. Red marks the old state, green the document's, and the channel's value is
        // the sheet number.
        whole.ChartPictures[s] = filled(qRgb(int(s), 0, 0));
    }
    whole.SheetHasChart = flags;
    return whole;
}

OpenedWorkbook document(std::array<bool, 4> flags)
{
    OpenedWorkbook opened;
    for (std::size_t s = 1; s <= 3; ++s) {
        opened.Content.Sheets[s].cell(1, 1).text = QStringLiteral("opened %1").arg(s);
        opened.Content.Charts[s].ExcelChartType = QStringLiteral("4");
        // An unflagged sheet keeps its default image here, which must not overwrite the earlier
        // picture.
        if (flags[s])
            opened.ChartImages[s] = filled(qRgb(0, int(s), 0));
    }
    opened.Content.SheetHasChart = flags;
    return opened;
}

} // namespace

class tst_WorkbookSnapshot : public QObject {
    Q_OBJECT

private slots:
    void openedKeepsUnflaggedCharts_data();
    void openedKeepsUnflaggedCharts();
};

void tst_WorkbookSnapshot::openedKeepsUnflaggedCharts_data()
{
    using Flags = std::array<bool, 4>;
    QTest::addColumn<Flags>("flagsBefore");
    QTest::addColumn<Flags>("flagsInDocument");
    QTest::addColumn<Flags>("flagsAfter");
    QTest::newRow("none before, none in the document") << Flags{} << Flags{} << Flags{};
    QTest::newRow("sheet 2 in the document")
        << Flags{} << Flags{false, false, true, false} << Flags{false, false, true, false};
    QTest::newRow("sheet 1 before, sheet 3 in the document")
        << Flags{false, true, false, false} << Flags{false, false, false, true}
        << Flags{false, true, false, true};
    QTest::newRow("all before, none in the document")
        << Flags{false, true, true, true} << Flags{} << Flags{false, true, true, true};
}

void tst_WorkbookSnapshot::openedKeepsUnflaggedCharts()
{
    using Flags = std::array<bool, 4>;
    // The alias is needed because the comma in std::array<bool, 4> would split the macro's
    // arguments.
    QFETCH(Flags, flagsBefore);
    QFETCH(Flags, flagsInDocument);
    QFETCH(Flags, flagsAfter);

    const WorkbookSnapshot previous = before(flagsBefore);
    const OpenedWorkbook opened = document(flagsInDocument);
    const WorkbookSnapshot after = previous.opened(opened);

    QCOMPARE(after.SheetHasChart, flagsAfter);
    for (std::size_t s = 1; s <= 3; ++s) {
        QCOMPARE(after.Sheets[s], opened.Content.Sheets[s]);
        QCOMPARE(after.Charts[s], opened.Content.Charts[s]);
        // With sheet 1 flagged before and sheet 3 in the document, sheets 1 and 2 keep red 1 and
        // 2, while sheet 3 becomes green 3.
        const QImage &expected =
            flagsInDocument[s] ? opened.ChartImages[s] : previous.ChartPictures[s];
        QCOMPARE(after.ChartPictures[s], expected);
    }
}

QTEST_GUILESS_MAIN(tst_WorkbookSnapshot)
#include "tst_workbooksnapshot.moc"
