#include "core/workbook/workbooksnapshot.h"

#include "core/document/griddocument.h"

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
    void openedTakesTheDocumentsCharts_data();
    void openedTakesTheDocumentsCharts();
};

void tst_WorkbookSnapshot::openedTakesTheDocumentsCharts_data()
{
    using Flags = std::array<bool, 4>;
    // A sheet without a chart in the document has none afterwards, so that
    // no later save claims the earlier workbook's chart.
    QTest::addColumn<Flags>("flagsBefore");
    QTest::addColumn<Flags>("flagsInDocument");
    QTest::newRow("none before, none in the document") << Flags{} << Flags{};
    QTest::newRow("sheet 2 in the document") << Flags{} << Flags{false, false, true, false};
    QTest::newRow("sheet 1 before, sheet 3 in the document")
        << Flags{false, true, false, false} << Flags{false, false, false, true};
    QTest::newRow("all before, none in the document") << Flags{false, true, true, true} << Flags{};
    QTest::newRow("all before, sheet 2 in the document")
        << Flags{false, true, true, true} << Flags{false, false, true, false};
}

void tst_WorkbookSnapshot::openedTakesTheDocumentsCharts()
{
    using Flags = std::array<bool, 4>;
    QFETCH(Flags, flagsBefore);
    QFETCH(Flags, flagsInDocument);

    const WorkbookSnapshot previous = before(flagsBefore);
    const OpenedWorkbook opened = document(flagsInDocument);
    const WorkbookSnapshot after = previous.opened(opened);

    QCOMPARE(after.SheetHasChart, flagsInDocument);
    for (std::size_t s = 1; s <= 3; ++s) {
        QCOMPARE(after.Sheets[s], opened.Content.Sheets[s]);
        QCOMPARE(after.Charts[s], opened.Content.Charts[s]);
        QCOMPARE(after.ChartPictures[s], flagsInDocument[s] ? opened.ChartImages[s] : QImage());
    }
}

QTEST_GUILESS_MAIN(tst_WorkbookSnapshot)
#include "tst_workbooksnapshot.moc"
