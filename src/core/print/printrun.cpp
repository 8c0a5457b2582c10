/*
 * Prints the checked sheets of a workbook by driving a spreadsheet engine through members called
 * by name. StartExcel() comes first: it starts or reuses the engine and gives it a workbook cut
 * down to one sheet. printSheets() then refuses charts it cannot rebuild and, for each checked
 * sheet, adds a worksheet, transfers the cells, rebuilds the chart and prints page 1. ExcelApp,
 * ExcelSheet and PrintingSlot carry the state from step to step, and the steps rely on the added
 * sheet being the active one. Engine failures travel as AutomationError and become error texts at
 * the two public entry points.
 */
#include "printrun.h"

#include "core/common/colors.h"
#include "core/common/numbertext.h"
#include "core/common/printabletext.h"
#include "core/common/valuelimits.h"
#include "core/engine/automationvalue.h"
#include "core/engine/celladdress.h"
#include "core/engine/createobject.h"
#include "sheettransfer.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The plot area of a printed chart is light grey, as spreadsheet programs show it.
constexpr std::int32_t PlotAreaGrey = 0x00C0C0C0;

// Where the chart's data block starts, below the transferred rows.
constexpr int ChartBlockRow = 39;

const QString ProgId = QStringLiteral("Excel.Application");

QString sheetName(int sheet)
{
    return QStringLiteral("Sheet%1").arg(sheet);
}

// A reason as it reads inside a sentence: without a closing full stop.
QString reasonOf(const AutomationError &error)
{
    QString reason = error.reason.trimmed();
    // The message around the reason adds its own full stop: "No paper." from PrintOut reads "No
    // paper (PrintOut)".
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return error.member.isEmpty() ? reason : reason + QStringLiteral(" (") + error.member + u')';
}

// A name count within 0..26.
int listCount(int count)
{
    // The result bounds loops over the title and name arrays, so 30 becomes 26 and -1 becomes 0.
    return std::clamp(count, 0, ChartDefinition::MaxCount);
}

// A stored number as a message shows it: as the document wrote it, where it
// came from one.
template <typename Number> QString shownText(const StoredNumber<Number> &value)
{
    if (value.documentText())
        return printableText(*value.documentText());
    return value.number() ? decimalText(*value.number()) : QString();
}

// Whether a stored number is usable and, where it holds a number, lies
// within low..high; a value without a number is left to the engine.
template <typename Number> bool fits(const StoredNumber<Number> &value, double low, double high)
{
    if (!value.isUsable())
        return false;
    return !value.number() || (*value.number() >= low && *value.number() <= high);
}

// The titles as a message names them.
const char *const TitleNames[] = {"", QT_TRANSLATE_NOOP("PrintRun", "chart"),
                                  QT_TRANSLATE_NOOP("PrintRun", "X axis"),
                                  QT_TRANSLATE_NOOP("PrintRun", "Y axis")};

} // namespace

// The defaults do nothing, so an observer overrides just the steps it wants to follow.
void PrintRunObserver::sheetStarted(int, const QString &) {}
void PrintRunObserver::transferRow(int) {}
void PrintRunObserver::transferEnded() {}

// Takes the caller's flag by reference; when it is already set, startEngine() tries the engine at
// hand before it creates one.
PrintRun::PrintRun(bool &excelStarted) : m_excelStarted(excelStarted) {}

QString PrintRun::waitCaption(int sheet)
{
    return QCoreApplication::translate(
               "PrintRun", "Please wait.....while Data is being Transfered from Sheet%1 to Print.")
        .arg(sheet);
}

// Returns the first fault found, worded as a clause for the message of printSheets(), or an empty
// text when the chart can be rebuilt.
QString PrintRun::chartFault(const ChartDefinition &chart)
{
    // An unset type equals none of the three, so it is refused too and shown as an empty text.
    const std::optional<ChartType> type = chart.ExcelChartType;
    if (type != ChartType::Bar && type != ChartType::Line && type != ChartType::LineWithMarkers) {
        return QCoreApplication::translate("PrintRun",
                                           "its chart type \"%1\" is none of 51, 4 and 65")
            .arg(type ? QString::number(std::int16_t(*type)) : QString());
    }
    // An unset count reads as 0 and is refused. The limits on series and categories also keep the
    // array indexes of CreateChart() in range.
    const int series = chart.DataRowCount.value_or(0);
    if (series < 1 || series > ChartDefinition::MaxCount)
        return QCoreApplication::translate("PrintRun", "it has %1 series, not 1 to 26").arg(series);
    if (chart.DataColCount < 1 || chart.DataColCount > ChartDefinition::MaxCount)
        return QCoreApplication::translate("PrintRun", "it has %1 categories, not 1 to 26")
            .arg(chart.DataColCount);
    // Slots 1 to 3 are the chart, X axis and Y axis titles; the empty entry at the head of
    // TitleNames keeps both arrays on the same index.
    for (int k = 1; k <= 3; ++k) {
        const TitleStyle &style = chart.TitleStyles[std::size_t(k)];
        const StoredNumber<double> size = style.FontSize.value_or(StoredNumber<double>());
        if (!fits(size, MinFontPoints, MaxFontPoints)) {
            return QCoreApplication::translate(
                       "PrintRun",
                       "the font size \"%1\" of the %2 title is no size of 1 to 409 points")
                .arg(shownText(size), QCoreApplication::translate("PrintRun", TitleNames[k]));
        }
        if (!fits(style.Color, 0, MaxColorValue)) {
            return QCoreApplication::translate(
                       "PrintRun", "the colour \"%1\" of the %2 title is no colour number")
                .arg(shownText(style.Color),
                     QCoreApplication::translate("PrintRun", TitleNames[k]));
        }
    }
    return QString();
}

// Turns a failed start into false and a message, so that no AutomationError leaves this method.
bool PrintRun::StartExcel(QString *error)
{
    try {
        startEngine();
        return true;
    } catch (const AutomationError &failure) {
        *error = QCoreApplication::translate("PrintRun", "Printing could not start: %1.")
                     .arg(reasonOf(failure));
        return false;
    }
}

void PrintRun::startEngine()
{
    if (!m_excelStarted)
        ExcelApp = AutomationObject(CreateObject(ProgId));
    try {
        ExcelWorkbook =
            ExcelApp.object(QStringLiteral("Workbooks")).callObject(QStringLiteral("Add"));
    } catch (const AutomationError &) {
        // An engine created just now gets no second try; its failure goes on to StartExcel().
        if (!m_excelStarted)
            throw;
        // The engine started by an earlier command is gone: start a new one.
        m_excelStarted = false;
        ExcelApp = AutomationObject(CreateObject(ProgId));
        ExcelWorkbook =
            ExcelApp.object(QStringLiteral("Workbooks")).callObject(QStringLiteral("Add"));
    }
    // Without this, deleting a sheet could stop the run with a question to the user.
    ExcelApp.set(QStringLiteral("DisplayAlerts"), false);
    // From the last sheet down, so that every index still names a sheet.
    const int count = int(numberValue(
        ExcelWorkbook.object(QStringLiteral("Worksheets")).value(QStringLiteral("Count")),
        QStringLiteral("Count")));
    // With three sheets, 3 goes first, then 2, and sheet 1 stays; a workbook of one sheet skips
    // the loop.
    for (int i = count; i >= 2; --i)
        ExcelApp.object(QStringLiteral("Sheets"), {i}).call(QStringLiteral("Delete"));
    ExcelApp.set(QStringLiteral("DisplayAlerts"), false);
    // Set last, so that a first start that fails half-way is not taken for a running engine.
    m_excelStarted = true;
}

bool PrintRun::printSheets(const WorkbookContent &book, const std::array<bool, 4> &checked,
                           PrintRunObserver &observer, QString *error)
{
    // The charts are checked before anything is sent, so a bad chart on Sheet3 is found while
    // Sheet1 is still unprinted. A bad chart on an unchecked sheet stops nothing.
    for (int s = 1; s <= 3; ++s) {
        if (!checked[std::size_t(s)] || !book.SheetHasChart[std::size_t(s)])
            continue;
        if (const QString fault = chartFault(book.Charts[std::size_t(s)]); !fault.isEmpty()) {
            *error =
                QCoreApplication::translate(
                    "PrintRun", "The chart of Sheet%1 cannot be rebuilt: %2. Nothing was printed.")
                    .arg(s)
                    .arg(fault);
            return false;
        }
    }
    for (int s = 1; s <= 3; ++s) {
        if (!checked[std::size_t(s)])
            continue;
        try {
            printSheet(book, s, observer);
        } catch (const AutomationError &failure) {
            // CreateSheet() may have thrown before it could report the end of the transfer, so it
            // is reported here. After a failure in the chart or in printing, the observer gets
            // this call a second time.
            observer.transferEnded();
            *error = QCoreApplication::translate("PrintRun", "Printing stopped at Sheet%1: %2.")
                         .arg(s)
                         .arg(reasonOf(failure));
            // Sheets before this one have been printed already and are not taken back.
            return false;
        }
    }
    return true;
}

void PrintRun::printSheet(const WorkbookContent &book, int s, PrintRunObserver &observer)
{
    observer.sheetStarted(s, waitCaption(s));
    // Must be set before CreateChart(), which derives the name of the chart's target sheet from
    // it.
    PrintingSlot = s;
    ExcelApp.object(QStringLiteral("Sheets")).call(QStringLiteral("Add"));
    // Adding a sheet makes it the active one, which is how the new sheet is found.
    ExcelSheet = ExcelApp.object(QStringLiteral("ActiveSheet"));
    // Slots 1 to 3 become Sheet4 to Sheet6. CreateChart() uses the same offset of 3, so the two
    // must change together.
    ExcelSheet.set(QStringLiteral("Name"), sheetName(s + 3));
    CreateSheet(book.Sheets[std::size_t(s)], observer);
    if (book.SheetHasChart[std::size_t(s)])
        CreateChart(book.Charts[std::size_t(s)]);
    PrintSheet();
}

void PrintRun::CreateSheet(const GridData &sheet, PrintRunObserver &observer)
{
    // Row 0 tells the observer that the transfer begins, before any cell is written.
    observer.transferRow(0);
    // Row 0 and column 0 of the grid are not transferred. The other indexes match the engine's,
    // which count from 1: grid cell (2, 3) lands in C2.
    for (int i = 1; i < sheet.rows(); ++i) {
        observer.transferRow(i);
        for (int j = 1; j < sheet.cols(); ++j) {
            const GridCell &cell = sheet.cell(i, j);
            const AutomationObject target = ExcelSheet.object(QStringLiteral("Cells"), {i, j});
            target.set(QStringLiteral("Value"), cell.text);
            target.object(QStringLiteral("Interior"))
                .set(QStringLiteral("Color"), engineBackColor(cell.backColor));
            const AutomationObject font = target.object(QStringLiteral("Font"));
            font.set(QStringLiteral("Color"), engineForeColor(cell.foreColor));
            font.set(QStringLiteral("Size"), double(cell.fontSize));
            // A cell without a font name of its own takes the sheet's default.
            font.set(QStringLiteral("Name"),
                     cell.fontName.isEmpty() ? sheet.defaultFontName() : cell.fontName);
            target.set(QStringLiteral("HorizontalAlignment"), engineAlignment(cell.alignment));
            // Height and width apply to the cell's whole row and column. They depend on i or j
            // alone, so setting them again at the next cell changes nothing.
            target.set(QStringLiteral("RowHeight"), engineRowHeight(sheet.rowHeight(i)));
            target.set(QStringLiteral("ColumnWidth"), engineColumnWidth(sheet.colWidth(j)));
            font.set(QStringLiteral("Bold"), cell.bold);
            font.set(QStringLiteral("Italic"), cell.italic);
            font.set(QStringLiteral("Underline"), cell.underline);
        }
    }
    observer.transferEnded();
}

namespace {

// The side of the bold, italic and underline calls on which the colour is set.
enum ColorPlace { ColorBeforeMarks, ColorAfterMarks };

// A title style's font: its name, size and colour only where the style gives
// one (the engine keeps its own otherwise), and its marks. The chart title
// sets the colour before the marks, the axes after them.
void setTitleFont(const AutomationObject &font, const TitleStyle &style, ColorPlace colorPlace)
{
    // The engine takes the size and colour as decimal texts, as it takes
    // what the user types.
    const auto setWhenGiven = [&](const char *member, const std::optional<double> &value) {
        if (value)
            font.set(QLatin1String(member), decimalText(*value));
    };
    // A name of blanks counts as none given; any other name is passed on untrimmed.
    if (style.FontName && !style.FontName->trimmed().isEmpty())
        font.set(QStringLiteral("Name"), *style.FontName);
    // The size may be absent, or present without a number; both leave the engine's size alone.
    setWhenGiven("Size", style.FontSize ? style.FontSize->number() : std::nullopt);
    const std::optional<double> color = style.Color.number();
    if (colorPlace == ColorBeforeMarks)
        setWhenGiven("Color", color);
    // The marks are sent even when false, so that a mark the engine sets by default is switched
    // off.
    font.set(QStringLiteral("Bold"), style.Bold);
    font.set(QStringLiteral("Italic"), style.Italic);
    font.set(QStringLiteral("Underline"), style.Underline);
    if (colorPlace == ColorAfterMarks)
        setWhenGiven("Color", color);
}

} // namespace

// Writes the data block into the sheet, lets the engine chart the selected block, moves the chart
// into the sheet and styles it there. The series and category counts index the arrays without a
// further check, so chartFault() must have passed the chart.
void PrintRun::CreateChart(const ChartDefinition &chart)
{
    const int series = chart.DataRowCount.value_or(0);
    const int categories = chart.DataColCount;
    const auto &titles = chart.TitleStyles;
    const auto text = [](const TitleStyle &style) { return style.Text.value_or(QString()); };

    ExcelApp.object(QStringLiteral("ActiveSheet"))
        .object(QStringLiteral("Range"), {QStringLiteral("B39:B39")})
        .call(QStringLiteral("Select"));
    // Category titles run along row 39 from column B: title 1 goes to B39, title 2 to C39.
    for (int k = 1; k <= listCount(chart.CategoryTitleCount); ++k) {
        ExcelSheet.object(QStringLiteral("Cells"), {ChartBlockRow, k + 1})
            .set(QStringLiteral("Value"), chart.CategoryTitles[std::size_t(k)]);
    }
    // Each series fills one row below the titles: value 3 of series 2 goes to row 41, column D.
    for (int r = 1; r <= series; ++r) {
        for (int c = 1; c <= categories; ++c) {
            ExcelSheet.object(QStringLiteral("Cells"), {ChartBlockRow + r, c + 1})
                .set(QStringLiteral("Value"), chart.Values[std::size_t(r)][std::size_t(c)]);
        }
    }
    // The selection includes column A, which this method leaves unwritten, as the series names are
    // set on the chart itself. Three series of four categories select A39:E42.
    ExcelSheet
        .object(QStringLiteral("Range"), {cellName(ChartBlockRow, 1) + u':' +
                                          cellName(ChartBlockRow + series, categories + 1)})
        .call(QStringLiteral("Select"));
    // The new chart is built from the current selection, so the block must be selected before this
    // call.
    ExcelApp.object(QStringLiteral("Charts")).call(QStringLiteral("Add"));
    // Asked for anew at each use, because Location moves the chart into another sheet and a
    // reference taken earlier would belong to its former place.
    const auto activeChart = [this] { return ExcelApp.object(QStringLiteral("ActiveChart")); };
    // The type goes as a decimal text, such as "51"; chartFault() has made sure that one is set.
    activeChart().set(QStringLiteral("ChartType"),
                      QString::number(std::int16_t(chart.ExcelChartType.value_or(ChartType()))));
    // Moves the chart into the sheet being printed, Sheet4 for slot 1, where ChartObjects finds it
    // below.
    activeChart().call(
        QStringLiteral("Location"), {},
        {{QStringLiteral("Where"), 2}, {QStringLiteral("Name"), sheetName(PrintingSlot + 3)}});
    activeChart().call(QStringLiteral("ChartWizard"), {}, {{QStringLiteral("PlotBy"), 1}});
    activeChart().set(QStringLiteral("HasLegend"), true);
    activeChart().set(QStringLiteral("HasTitle"), true);
    // Names beyond the plotted series are left out, as there is no series to take them: five names
    // for three series set three. A series without a name keeps the engine's.
    const int names = std::min(listCount(chart.SeriesNameCount), series);
    for (int i = 1; i <= names; ++i) {
        activeChart()
            .object(QStringLiteral("SeriesCollection"), {i})
            .set(QStringLiteral("Name"), chart.SeriesNames[std::size_t(i)]);
    }
    activeChart().set(QStringLiteral("HasTitle"), true);
    // An axis has no title object until HasTitle is set, so this comes before the texts and fonts
    // below.
    activeChart().object(QStringLiteral("Axes"), {1, 1}).set(QStringLiteral("HasTitle"), true);
    activeChart().object(QStringLiteral("Axes"), {2, 1}).set(QStringLiteral("HasTitle"), true);

    const auto titleCharacters = [&] {
        return activeChart()
            .object(QStringLiteral("ChartTitle"))
            .object(QStringLiteral("Characters"));
    };
    // A style without a text gives an empty title.
    titleCharacters().set(QStringLiteral("Text"), text(titles[1]));
    setTitleFont(titleCharacters().object(QStringLiteral("Font")), titles[1], ColorBeforeMarks);

    const auto axisCharacters = [&](int type) {
        return activeChart()
            .object(QStringLiteral("Axes"), {type, 1})
            .object(QStringLiteral("AxisTitle"))
            .object(QStringLiteral("Characters"));
    };
    // The X style goes to the category axis' tick labels.
    axisCharacters(1).set(QStringLiteral("Text"), text(titles[2]));
    const auto tickLabels = [&] {
        return activeChart()
            .object(QStringLiteral("Axes"), {1})
            .object(QStringLiteral("TickLabels"));
    };
    // The X axis title gets its text alone from titles[2] and keeps the engine's font; the rest of
    // the style goes to the labels here.
    setTitleFont(tickLabels().object(QStringLiteral("Font")), titles[2], ColorAfterMarks);
    tickLabels().set(QStringLiteral("Orientation"), -4128);
    setTitleFont(axisCharacters(2).object(QStringLiteral("Font")), titles[3], ColorAfterMarks);
    axisCharacters(2).set(QStringLiteral("Text"), text(titles[3]));

    activeChart()
        .object(QStringLiteral("PlotArea"))
        .object(QStringLiteral("Interior"))
        .set(QStringLiteral("Color"), PlotAreaGrey);
    activeChart()
        .object(QStringLiteral("ChartArea"))
        .object(QStringLiteral("Interior"))
        .set(QStringLiteral("Color"), White);

    // The sheet was added for this print, so its first chart object is the chart made above.
    ExcelSheet.object(QStringLiteral("ChartObjects"), {1}).call(QStringLiteral("Activate"));
    const AutomationObject chartObject = ExcelSheet.object(QStringLiteral("ChartObjects"), {1});
    // In points from the sheet's corner, the chart spans 0 to 475 across and 400 to 660 down,
    // whatever heights the transferred rows have.
    chartObject.set(QStringLiteral("Left"), 0);
    chartObject.set(QStringLiteral("Top"), 400);
    chartObject.set(QStringLiteral("Width"), 475);
    chartObject.set(QStringLiteral("Height"), 260);
}

// Relies on the sheet added by printSheet() still being active, with its chart, if any, already in
// place.
void PrintRun::PrintSheet()
{
    const AutomationObject activeSheet = ExcelApp.object(QStringLiteral("ActiveSheet"));
    // Takes the selection off the chart that CreateChart() activated and back to the cells.
    activeSheet.object(QStringLiteral("Range"), {QStringLiteral("A1:A1")})
        .call(QStringLiteral("Select"));
    // Asks for page 1 alone, so rows that do not fit on it are not printed. A page that cannot be
    // printed comes back as an AutomationError, which printSheets() reports.
    activeSheet.call(QStringLiteral("PrintOut"), {},
                     {{QStringLiteral("From"), 1}, {QStringLiteral("To"), 1}});
}
