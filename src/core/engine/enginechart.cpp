/*
 * Gives callers the chart side of the engine: making charts, placing them on worksheets and
 * formatting their parts. Each target struct is a small handle on part of the model, and its
 * members table holds the functions that EngineObject finds by name and runs. Add builds a chart
 * from the active sheet's selection and keeps it in the workbook's pendingCharts until Location
 * moves it into a worksheet's chartObjects. A chart then hands out objects for its series, axes,
 * titles and areas, which share the chart instead of copying it, so writes land in the model. Add,
 * Location and Activate also set the application's activeChart.
 */
#include "enginechart.h"

#include "engineformat.h"
#include "engineobject.h"

#include <algorithm>

namespace {

// The largest chart object the sheet takes, in points.
constexpr double MaxObjectPoints = 169056;

// Holds only the application, so the workbook is looked up when a member runs and not when the
// collection was fetched.
struct ChartsTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    static std::span<const EngineMember<ChartsTarget>> members();
};

struct ChartTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    std::shared_ptr<Chart> chart;
    static std::span<const EngineMember<ChartTarget>> members();
};

// The index counts from 0 and is checked when the object is made. The chart's data can change
// afterwards, so members must not assume that the series still exists.
struct SeriesTarget {
    std::shared_ptr<Chart> chart;
    std::size_t index;
    static std::span<const EngineMember<SeriesTarget>> members();
};

struct AxisTarget {
    std::shared_ptr<Chart> chart;
    std::size_t index; // 0 category, 1 value
    static std::span<const EngineMember<AxisTarget>> members();
};

// A chart title or an axis title, and its Characters (the whole text).
struct TitleTarget {
    std::shared_ptr<ChartText> text;
    static std::span<const EngineMember<TitleTarget>> members();
};

struct TickLabelsTarget {
    std::shared_ptr<ChartAxis> axis;
    static std::span<const EngineMember<TickLabelsTarget>> members();
};

// Serves the plot area and the chart area alike, since the fill pointer alone tells which one is
// meant.
struct AreaTarget {
    std::shared_ptr<FillColor> fill;
    static std::span<const EngineMember<AreaTarget>> members();
};

// Names a chart object by its position in the sheet's list. When an earlier entry is removed, the
// same index means the next chart object.
struct ChartObjectTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    std::shared_ptr<Worksheet> sheet;
    int index;
    static std::span<const EngineMember<ChartObjectTarget>> members();

    // Looks the entry up afresh on each use, so a deleted worksheet or a position that is no
    // longer filled raises an error. Use the reference before the sheet's list changes.
    ChartObject &object(const QString &member) const
    {
        Worksheet &s = liveSheet(sheet, member);
        if (index < 0 || std::size_t(index) >= s.chartObjects.size())
            throw AutomationError::outOfRange(member);
        return s.chartObjects[std::size_t(index)];
    }
};

// A property of a bool field, read and written as a boolean.
template <class T, auto Owner, auto Field> EngineMember<T> booleanProperty(const char *name)
{
    // Owner picks the target's shared pointer and Field the flag behind it. Both are template
    // arguments, so the lambdas capture nothing and convert to the plain function pointers that
    // EngineMember stores.
    return {name, [](T &t, const CallArguments &a) -> QVariant { return (*(t.*Owner)).*Field; },
            [](T &t, const QVariant &v, const CallArguments &a) {
                (*(t.*Owner)).*Field = booleanValue(v, a.member());
            }};
}

// A chart object's place or size in points.
template <auto Field> EngineMember<ChartObjectTarget> placeProperty(const char *name)
{
    return {name,
            [](ChartObjectTarget &t, const CallArguments &a) -> QVariant {
                return t.object(a.member()).*Field;
            },
            [](ChartObjectTarget &t, const QVariant &v, const CallArguments &a) {
                // Positions and sizes share one range, so a negative left or top is refused just
                // like a negative width.
                t.object(a.member()).*Field = numberWithin(v, a.member(), 0, MaxObjectPoints);
            }};
}

// The spreadsheet's default orientation codes, and degrees from -90 to 90.
int tickOrientation(const QVariant &value, const QString &member)
{
    // The codes lie far outside -90 to 90, so they cannot be mistaken for degrees. They must be
    // compared first, because the range check at the end would refuse them.
    const double code = numberValue(value, member);
    if (code == -4128) // horizontal
        return 0;
    if (code == -4170) // upward
        return 90;
    if (code == -4171) // downward
        return -90;
    return wholeNumberWithin(value, member, -90, 90);
}

// Moves the chart into the named worksheet of the workbook it was made in. All checks come before
// the first change, so a failed call leaves the chart where it was.
void locate(ChartTarget &t, const CallArguments &a)
{
    a.expect(1, 2, {QStringLiteral("Where"), QStringLiteral("Name")});
    const int where = int(numberValue(a.at(0, QStringLiteral("Where")), a.member()));
    if (where != 2) {
        throw AutomationError::limitPassed(
            a.member(), QStringLiteral("a chart can only be placed as an object in a worksheet"));
    }
    const QString name = textValue(a.at(1, QStringLiteral("Name")), a.member());
    // The chart holds its source sheet weakly, and the sheet its workbook. If either is gone, the
    // search ends without a sheet and fails like an unknown name.
    const auto source = t.chart->source.lock();
    const auto book = source ? source->book.lock() : nullptr;
    const auto sheet = book ? book->findSheet(name) : nullptr;
    if (!sheet)
        throw AutomationError{a.member(), QStringLiteral("No worksheet is named ") + name};
    // Removing the chart from the pending list and from every sheet before adding it keeps it in
    // one place, even when it is located a second time.
    std::erase(book->pendingCharts, t.chart);
    for (const auto &other : book->sheets) {
        std::erase_if(other->chartObjects,
                      [&](const ChartObject &object) { return object.chart == t.chart; });
    }
    // A chart that is located again starts over with these values; a place or size set earlier
    // goes with the erased entry.
    sheet->chartObjects.push_back(ChartObject{0, 0, 360, 216, t.chart});
    book->activeSheet = sheet;
    t.app->activeChart = t.chart;
}

} // namespace

std::span<const EngineMember<ChartsTarget>> ChartsTarget::members()
{
    // The table is static because EngineObject keeps references to its entries while a member
    // runs, and the returned span owns nothing.
    static const EngineMember<ChartsTarget> table[] = {
        {"Add", nullptr, nullptr,
         [](ChartsTarget &t, const CallArguments &a) -> QVariant {
             const auto book = t.app->activeWorkbook;
             if (!book)
                 throw AutomationError{a.member(), QStringLiteral("No workbook is open")};
             auto chart = std::make_shared<Chart>();
             chart->source = book->activeSheet;
             // The shape of this block decides the plotting: 3 rows by 4 columns gives one series
             // per row, 5 by 2 one per column, and a square block counts as rows.
             chart->block = book->activeSheet->selection;
             // More rows than columns: one series per column.
             chart->plotByRows = chart->block.rowCount() <= chart->block.columnCount();
             // The workbook keeps the chart here while no worksheet holds it; locate takes it out
             // again.
             book->pendingCharts.push_back(chart);
             t.app->activeChart = chart;
             return chartObject(t.app, chart);
         }},
    };
    return table;
}

std::span<const EngineMember<ChartTarget>> ChartTarget::members()
{
    using T = ChartTarget;
    static const EngineMember<T> table[] = {
        {"ChartType", [](T &t, const CallArguments &a) -> QVariant { return t.chart->type; },
         [](T &t, const QVariant &v, const CallArguments &a) {
             // Comparing before the conversion to int refuses 51.5 instead of cutting it to 51.
             const double type = numberValue(v, a.member());
             if (type != ColumnClusteredChart && type != LineChartCode &&
                 type != LineMarkersChart) {
                 throw AutomationError::limitPassed(
                     a.member(), QStringLiteral("the chart type must be 51, 4 or 65"));
             }
             t.chart->type = int(type);
         }},
        {"Location", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             locate(t, a);
             // The result is a new object for the same chart, so callers can go on with it or with
             // the one they had.
             return chartObject(t.app, t.chart);
         },
         MemberArguments::own()},
        {"ChartWizard", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             a.expect(0, 1, {QStringLiteral("PlotBy")});
             // 1 plots by rows and 2 by columns. Without the argument the choice made by Add
             // stays.
             if (const QVariant plotBy = a.at(0, QStringLiteral("PlotBy")); plotBy.isValid())
                 t.chart->plotByRows = wholeNumberWithin(plotBy, a.member(), 1, 2) == 1;
             return {};
         },
         MemberArguments::own()},
        booleanProperty<T, &T::chart, &Chart::hasLegend>("HasLegend"),
        booleanProperty<T, &T::chart, &Chart::hasTitle>("HasTitle"),
        {"SeriesCollection",
         [](T &t, const CallArguments &a) -> QVariant {
             a.expect(1, 1, {QStringLiteral("Index")});
             const double index = numberValue(a.at(0, QStringLiteral("Index")), a.member());
             // The count comes from the chart's data as it is now, not from the names that have
             // been set.
             const auto count = chartData(*t.chart).series.size();
             // Written as a negation so that NaN, for which both comparisons are false, is refused
             // too.
             if (!(index >= 1 && index <= double(count)))
                 throw AutomationError::outOfRange(a.member());
             return engineObject(SeriesTarget{t.chart, std::size_t(index) - 1});
         },
         nullptr, nullptr, MemberArguments::own()},
        {"Axes",
         [](T &t, const CallArguments &a) -> QVariant {
             a.expect(1, 2, {QStringLiteral("Type"), QStringLiteral("AxisGroup")});
             const double type = numberValue(a.at(0, QStringLiteral("Type")), a.member());
             const QVariant group = a.at(1, QStringLiteral("AxisGroup"));
             // Type 1 leads to axes[0] and type 2 to axes[1]. A group may be left out, but if
             // given it must be 1.
             if ((type != 1 && type != 2) ||
                 (group.isValid() && numberValue(group, a.member()) != 1))
                 throw AutomationError::outOfRange(a.member());
             return engineObject(AxisTarget{t.chart, std::size_t(type) - 1});
         },
         nullptr, nullptr, MemberArguments::own()},
        {"ChartTitle",
         [](T &t, const CallArguments &a) -> QVariant {
             if (!t.chart->hasTitle)
                 throw AutomationError{a.member(), QStringLiteral("The chart has no title")};
             // This pointer addresses the title but shares ownership of the whole chart, so the
             // title object stays valid after the caller drops the chart. The axis, font and area
             // objects are made the same way.
             return engineObject(TitleTarget{std::shared_ptr<ChartText>(t.chart, &t.chart->title)});
         }},
        {"PlotArea",
         [](T &t, const CallArguments &a) -> QVariant {
             return engineObject(
                 AreaTarget{std::shared_ptr<FillColor>(t.chart, &t.chart->plotArea)});
         }},
        {"ChartArea",
         [](T &t, const CallArguments &a) -> QVariant {
             return engineObject(
                 AreaTarget{std::shared_ptr<FillColor>(t.chart, &t.chart->chartArea)});
         }},
    };
    return table;
}

std::span<const EngineMember<SeriesTarget>> SeriesTarget::members()
{
    static const EngineMember<SeriesTarget> table[] = {
        {"Name",
         [](SeriesTarget &t, const CallArguments &a) -> QVariant {
             const auto data = chartData(*t.chart);
             // The data may have fewer series than when this object was made; the name then reads
             // as empty.
             return t.index < data.series.size() ? data.series[t.index].name : QString();
         },
         [](SeriesTarget &t, const QVariant &v, const CallArguments &a) {
             // Names are stored by series position, so naming the third series first grows the
             // list to 3 and leaves the new entries before it empty.
             if (t.chart->seriesNames.size() <= t.index)
                 t.chart->seriesNames.resize(t.index + 1);
             t.chart->seriesNames[t.index] = textValue(v, a.member());
         }},
    };
    return table;
}

std::span<const EngineMember<AxisTarget>> AxisTarget::members()
{
    using T = AxisTarget;
    static const EngineMember<T> table[] = {
        {"HasTitle",
         [](T &t, const CallArguments &a) -> QVariant { return t.chart->axes[t.index].hasTitle; },
         [](T &t, const QVariant &v, const CallArguments &a) {
             t.chart->axes[t.index].hasTitle = booleanValue(v, a.member());
         }},
        {"AxisTitle",
         [](T &t, const CallArguments &a) -> QVariant {
             // A reference is needed here: the title object must point into the chart's own axis,
             // not into a copy.
             ChartAxis &axis = t.chart->axes[t.index];
             if (!axis.hasTitle)
                 throw AutomationError{a.member(), QStringLiteral("The axis has no title")};
             return engineObject(TitleTarget{std::shared_ptr<ChartText>(t.chart, &axis.title)});
         }},
        {"TickLabels",
         [](T &t, const CallArguments &a) -> QVariant {
             return engineObject(
                 TickLabelsTarget{std::shared_ptr<ChartAxis>(t.chart, &t.chart->axes[t.index])});
         }},
    };
    return table;
}

std::span<const EngineMember<TitleTarget>> TitleTarget::members()
{
    using T = TitleTarget;
    static const EngineMember<T> table[] = {
        {"Characters",
         [](T &t, const CallArguments &a) -> QVariant {
             // The new object shares the same text, so a font or text set through Characters
             // changes the title itself.
             return engineObject(TitleTarget{t.text});
         }},
        {"Text", [](T &t, const CallArguments &a) -> QVariant { return t.text->text; },
         [](T &t, const QVariant &v, const CallArguments &a) {
             t.text->text = textValue(v, a.member());
         }},
        {"Font",
         [](T &t, const CallArguments &a) -> QVariant {
             // With single set, the font code never touches the sheet or the block, so both stay
             // empty here.
             return fontObject(
                 FontTarget{nullptr, {}, std::shared_ptr<FontStyle>(t.text, &t.text->font)});
         }},
    };
    return table;
}

std::span<const EngineMember<TickLabelsTarget>> TickLabelsTarget::members()
{
    using T = TickLabelsTarget;
    static const EngineMember<T> table[] = {
        {"Font",
         [](T &t, const CallArguments &a) -> QVariant {
             return fontObject(
                 FontTarget{nullptr, {}, std::shared_ptr<FontStyle>(t.axis, &t.axis->tickFont)});
         }},
        {"Orientation",
         [](T &t, const CallArguments &a) -> QVariant {
             // Only horizontal reads back as its code. Writing -4170 stores 90, and reading then
             // gives 90.
             return t.axis->tickOrientation == 0 ? -4128 : t.axis->tickOrientation;
         },
         [](T &t, const QVariant &v, const CallArguments &a) {
             t.axis->tickOrientation = tickOrientation(v, a.member());
         }},
    };
    return table;
}

std::span<const EngineMember<AreaTarget>> AreaTarget::members()
{
    static const EngineMember<AreaTarget> table[] = {
        {"Interior",
         [](AreaTarget &t, const CallArguments &a) -> QVariant {
             // The fill pointer goes into single, which makes the interior object work on this
             // area instead of on cells.
             return interiorObject(InteriorTarget{nullptr, {}, t.fill});
         }},
    };
    return table;
}

std::span<const EngineMember<ChartObjectTarget>> ChartObjectTarget::members()
{
    using T = ChartObjectTarget;
    static const EngineMember<T> table[] = {
        {"Activate", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             // Fetching the entry first reports a deleted sheet or a bad index before the check
             // for the active sheet.
             const ChartObject &object = t.object(a.member());
             const auto book = t.sheet->book.lock();
             if (book != t.app->activeWorkbook || book->activeSheet != t.sheet) {
                 throw AutomationError{
                     a.member(),
                     QStringLiteral("Only charts of the active sheet can be activated")};
             }
             t.app->activeChart = object.chart;
             return {};
         }},
        placeProperty<&ChartObject::left>("Left"),
        placeProperty<&ChartObject::top>("Top"),
        placeProperty<&ChartObject::width>("Width"),
        placeProperty<&ChartObject::height>("Height"),
    };
    return table;
}

QVariant chartsObject(const std::shared_ptr<SpreadsheetApplication> &app)
{
    return engineObject(ChartsTarget{app});
}

QVariant chartObject(const std::shared_ptr<SpreadsheetApplication> &app,
                     const std::shared_ptr<Chart> &chart)
{
    return engineObject(ChartTarget{app, chart});
}

QVariant chartObjectObject(const std::shared_ptr<SpreadsheetApplication> &app,
                           const std::shared_ptr<Worksheet> &sheet, int index)
{
    // The index is not checked here; a wrong one fails when a member is first used.
    return engineObject(ChartObjectTarget{app, sheet, index});
}
