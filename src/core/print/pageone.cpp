#include "pageone.h"

#include "core/engine/spreadsheetmodel.h"

#include <QLocale>
#include <QMarginsF>
#include <algorithm>

QPageLayout spreadsheetPageLayout(const QPageSize &paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(50.4, 54, 50.4, 54),
                       QPageLayout::Point);
}

namespace {

// The locale that names the paper, as the C library chooses it: LC_ALL,
// else LC_PAPER, else LANG; the C locale when none is set.
QLocale paperLocale()
{
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name);
    }
    return QLocale::c();
}

} // namespace

QPageSize localePaper()
{
    static constexpr QLocale::Territory LetterTerritories[] = {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::CostaRica,
        QLocale::DominicanRepublic,
        QLocale::ElSalvador,
        QLocale::Guatemala,
        QLocale::Nicaragua,
        QLocale::Panama,
        QLocale::PuertoRico,
        QLocale::Venezuela,
        QLocale::Philippines,
    };
    const QLocale::Territory territory = paperLocale().territory();
    const bool letter = std::find(std::begin(LetterTerritories), std::end(LetterTerritories),
                                  territory) != std::end(LetterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

namespace {

// Cumulative edges of the lines (columns or rows) while they fit in length;
// at least one line. extent(n) gives the size of line n (from 1).
template <class Extent> std::vector<double> edgesWithin(double length, Extent extent, int maxLines)
{
    std::vector<double> edges{0};
    for (int n = 1; n <= maxLines; ++n) {
        const double next = edges.back() + extent(n);
        if (next > length && n > 1)
            break;
        edges.push_back(next);
    }
    return edges;
}

// The edge of the first line whose far edge reaches position.
template <class Extent> double edgeReaching(double position, Extent extent, int maxLines)
{
    double edge = 0;
    for (int n = 1; n <= maxLines && edge < position; ++n)
        edge += extent(n);
    return edge;
}

} // namespace

PageOne pageOneOf(const Worksheet &sheet, const QSizeF &printable)
{
    const auto columnWidth = [&](int c) { return columnWidthPoints(sheet.columnWidth(c)); };
    const auto rowHeight = [&](int r) { return sheet.rowHeight(r); };

    PageOne page;
    // The sheet width and height the page must show for every chart to be whole.
    double needWidth = 0;
    double needHeight = 0;
    for (const ChartObject &object : sheet.chartObjects) {
        needWidth = std::max(
            needWidth, edgeReaching(object.left + object.width, columnWidth, MaxSheetColumns));
        needHeight =
            std::max(needHeight, edgeReaching(object.top + object.height, rowHeight, MaxSheetRows));
    }
    if (needWidth > 0 && needHeight > 0) {
        page.scale =
            std::min({1.0, printable.width() / needWidth, printable.height() / needHeight});
    }
    // A hair of tolerance so that a scale chosen to fit exactly keeps the last line.
    const double slack = 1e-9;
    page.columnEdges =
        edgesWithin(printable.width() / page.scale + slack, columnWidth, MaxSheetColumns);
    page.rowEdges = edgesWithin(printable.height() / page.scale + slack, rowHeight, MaxSheetRows);
    return page;
}
