/*
 * Turns an engine workbook into libxlsxwriter calls: saveWorkbookXlsx gives saveXlsxFile a
 * callback that runs one XlsxWriter on the library's open workbook. The writer adds the book's
 * worksheets first, then goes through them again for cells, sizes and charts, and the first error
 * code returned by one of these steps ends the work and becomes the result. Texts, cell formats
 * and chart fonts are held in the writer and shared by its methods. Chart names and titles that
 * begin with an equals sign take a detour through a hidden worksheet, made when the first such
 * text turns up.
 */
#include "xlsxexport.h"

#include "core/common/enterednumber.h"
#include "core/common/printabletext.h"
#include "core/common/rounding.h"
#include "spreadsheetmodel.h"
#include "xlsxfile.h"
#include "xlsxlibrary.h"

#include <QLocale>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace {

// The default chart of the library is 480 x 288 pixels, 360 x 216 points.
constexpr double DefaultChartWidth = 360;
constexpr double DefaultChartHeight = 216;

// The place of a point along rows or columns: the line (from 0) where it
// falls and how far into that line, in pixels as the library counts them.
template <class Extent> std::pair<int, int> anchorOf(double position, Extent extent, int maxLines)
{
    double start = 0;
    int line = 0;
    // A position exactly on a boundary belongs to the line that starts there, with offset 0. The
    // first test stops at the last line of the sheet, so a position beyond it ends up in the
    // offset. The extent function counts lines from 1, hence line + 1.
    while (line + 1 < maxLines && start + extent(line + 1) <= position) {
        start += extent(line + 1);
        ++line;
    }
    return {line, int(roundHalfEven((position - start) / 0.75))};
}

// Writes one workbook. The state that the methods share builds up during the run: formats are
// reused across sheets, and the rows of the hidden text sheet are counted across all charts.
class XlsxWriter {
public:
    explicit XlsxWriter(lxw_workbook *workbook) : m_workbook(workbook) {}

    lxw_error writeBook(const EngineWorkbook &book);

private:
    // numberFormat: a format code, empty for the general format.
    lxw_format *formatOf(const CellFormat &format, const QString &numberFormat = QString());
    // rotation: degrees of tick labels; none for titles, which keep the
    // library's own direction (the value axis title runs upwards).
    lxw_chart_font *fontOf(const FontStyle &fontStyle, std::optional<int> rotation = std::nullopt);
    lxw_error writeCells(lxw_worksheet *target, const Worksheet &sheet);
    lxw_error writeChart(lxw_worksheet *target, const Worksheet &sheet, const ChartObject &object);
    // Where a literal name that the library would take as a formula is kept.
    std::pair<const char *, lxw_row_t> literalCell(const QString &text);

    template <class SetName, class SetRange>
    void setLiteralName(const QString &text, SetName setName, SetRange setRange)
    {
        // Exactly one of the two callbacks runs. A text such as "=A" is written to a cell as a
        // plain string and the chart refers to that cell, so it shows as text and isn't evaluated.
        if (text.startsWith(u'=')) {
            const auto [sheet, row] = literalCell(text);
            setRange(sheet, row);
        } else {
            setName(m_texts.keep(text));
        }
    }

    lxw_workbook *m_workbook;
    LibraryTexts m_texts;
    // A deque leaves its elements in place when more are added at the end, so pointers handed out
    // by fontOf stay valid while the writer lives. A vector would move the fonts as it grows.
    std::deque<lxw_chart_font> m_fonts;
    // The formats already made, by every property that formatOf applies. A property added to
    // formatOf must join this key too, or cells that differ only in it would share one format.
    std::map<std::tuple<bool, int, QString, double, int, bool, bool, bool, int, QString>,
             lxw_format *>
        m_formats;
    // Null until literalCell needs the sheet, so a book without such texts gets no extra
    // worksheet.
    lxw_worksheet *m_literals = nullptr;
    const char *m_literalsName = nullptr;
    lxw_row_t m_literalRows = 0;
    // Set at the start of writeBook; literalCell reads it to find a free sheet name, so it must
    // not run before.
    const EngineWorkbook *m_book = nullptr;
};

// Gives the library format for a cell's look, creating it the first time this combination is asked
// for. A cell whose text is entered as a number asks with a number format and so gets a format
// apart from its plain neighbours.
lxw_format *XlsxWriter::formatOf(const CellFormat &format, const QString &numberFormat)
{
    const FontStyle &font = format.font;
    // The leading bool keeps "no fill" apart from a fill of value 0, which is black; value_or(0)
    // alone would make them equal.
    const auto key = std::tuple(bool(format.interior), format.interior.value_or(0), font.name,
                                font.size, font.color, font.bold, font.italic, font.underline,
                                format.horizontalAlignment, numberFormat);
    if (const auto it = m_formats.find(key); it != m_formats.end())
        return it->second;
    lxw_format *result = workbook_add_format(m_workbook);
    format_set_font_name(result, m_texts.keep(font.name));
    format_set_font_size(result, font.size);
    format_set_font_color(result, libraryColor(font.color));
    if (font.bold)
        format_set_bold(result);
    if (font.italic)
        format_set_italic(result);
    if (font.underline)
        format_set_underline(result, LXW_UNDERLINE_SINGLE);
    if (format.interior)
        format_set_bg_color(result, libraryColor(*format.interior));
    if (!numberFormat.isEmpty())
        format_set_num_format(result, m_texts.keep(numberFormat));
    // Other alignment codes set nothing, which leaves the library's default: the reader aligns by
    // the kind of value.
    if (format.horizontalAlignment == AlignLeftCode)
        format_set_align(result, LXW_ALIGN_LEFT);
    else if (format.horizontalAlignment == AlignCenterCode)
        format_set_align(result, LXW_ALIGN_CENTER);
    else if (format.horizontalAlignment == AlignRightCode)
        format_set_align(result, LXW_ALIGN_RIGHT);
    m_formats.emplace(key, result);
    return result;
}

// Builds a font record in m_fonts and returns its address. Unlike cell formats, equal fonts are
// not shared; each call adds a record.
lxw_chart_font *XlsxWriter::fontOf(const FontStyle &fontStyle, std::optional<int> rotation)
{
    lxw_chart_font font{};
    font.name = const_cast<char *>(m_texts.keep(fontStyle.name));
    font.size = fontStyle.size;
    font.bold = fontStyle.bold;
    font.italic = fontStyle.italic;
    font.underline = fontStyle.underline;
    // 360 is the library's explicit "no rotation".
    if (rotation)
        font.rotation = *rotation == 0 ? 360 : *rotation;
    font.color = libraryColor(fontStyle.color);
    m_fonts.push_back(font);
    return &m_fonts.back();
}

// Writes the text into the first column of the next free row of the hidden sheet and returns where
// it is, as sheet name and row from 0.
std::pair<const char *, lxw_row_t> XlsxWriter::literalCell(const QString &text)
{
    if (!m_literals) {
        QString name = QStringLiteral("Texts");
        // Tries "Texts", then "Texts2", "Texts3" and so on until the book has no sheet of that
        // name, as two sheets can't share one.
        for (int n = 2; m_book->findSheet(name); ++n)
            name = QStringLiteral("Texts%1").arg(n);
        m_literalsName = m_texts.keep(name);
        // Charts are written after the book's own sheets have been added, so this one comes last
        // in tab order and shifts none of them.
        m_literals = workbook_add_worksheet(m_workbook, m_literalsName);
        worksheet_hide(m_literals);
    }
    worksheet_write_string(m_literals, m_literalRows, 0, m_texts.keep(text), nullptr);
    // Returns the row just written and moves on to the next: the first text gives row 0, the
    // second row 1.
    return {m_literalsName, m_literalRows++};
}

lxw_error XlsxWriter::writeCells(lxw_worksheet *target, const Worksheet &sheet)
{
    for (const auto &[key, cell] : sheet.cells) {
        // Cell keys count rows and columns from 1, the library from 0: row 1, column 3 becomes 0,
        // 2.
        const auto row = lxw_row_t(Worksheet::rowOfKey(key) - 1);
        const auto column = lxw_col_t(Worksheet::columnOfKey(key) - 1);
        lxw_format *format = formatOf(cell.format);
        lxw_error result = LXW_NO_ERROR;
        switch (cell.value.typeId()) {
        case QMetaType::QString: {
            // A text that reads as a number is entered as one, with the
            // number format that shows it as the text did.
            const QString text = cell.value.toString();
            if (const auto number = enteredNumber(text, QLocale()))
                result = worksheet_write_number(target, row, column, number->value,
                                                formatOf(cell.format, number->formatCode));
            else
                result = worksheet_write_string(target, row, column, m_texts.keep(text), format);
            break;
        }
        case QMetaType::Double:
            result = worksheet_write_number(target, row, column, cell.value.toDouble(), format);
            break;
        case QMetaType::Bool:
            result = worksheet_write_boolean(target, row, column, cell.value.toBool(), format);
            break;
        // Value types without a case of their own, an empty value among them, become a blank cell
        // that still carries its fill and font.
        default:
            result = worksheet_write_blank(target, row, column, format);
            break;
        }
        if (result != LXW_NO_ERROR)
            return result;
    }
    for (const auto &[row, points] : sheet.rowHeights) {
        // LXW_NO_ERROR is 0, so the condition holds only for an error. The null format leaves the
        // row without a format of its own; cells bring theirs.
        if (const lxw_error result = worksheet_set_row(target, lxw_row_t(row - 1), points, nullptr))
            return result;
    }
    for (const auto &[column, characters] : sheet.columnWidths) {
        const auto index = lxw_col_t(column - 1);
        if (const lxw_error result =
                worksheet_set_column(target, index, index, characters, nullptr))
            return result;
    }
    return LXW_NO_ERROR;
}

// Builds the chart from references to cells of its source sheet, which may differ from the sheet
// it is placed on, so a reader can redraw it when those cells change. Chart data is taken from the
// source; row heights and column widths for the placement come from the target's sheet.
lxw_error XlsxWriter::writeChart(lxw_worksheet *target, const Worksheet &sheet,
                                 const ChartObject &object)
{
    const Chart &chart = *object.chart;
    const ChartData data = chartData(chart);
    // The chart holds its source weakly; the lock keeps the sheet alive through this method and is
    // null when the sheet is gone.
    const auto source = chart.source.lock();
    if (data.series.empty() || !source)
        return LXW_NO_ERROR; // a chart without data has nothing to show
    lxw_chart *result = workbook_add_chart(
        m_workbook, chart.type == ColumnClusteredChart ? LXW_CHART_COLUMN : LXW_CHART_LINE);
    const char *sourceName = m_texts.keep(source->name);
    for (std::size_t i = 0; i < data.series.size(); ++i) {
        const ChartSeries &series = data.series[i];
        // Null for both ranges because they are set below by row and column numbers, which spares
        // building and quoting formula strings.
        lxw_chart_series *out = chart_add_series(result, nullptr, nullptr);
        if (data.categoryCells) {
            const CellBlock &c = *data.categoryCells;
            chart_series_set_categories(out, sourceName, lxw_row_t(c.top - 1),
                                        lxw_col_t(c.left - 1), lxw_row_t(c.bottom - 1),
                                        lxw_col_t(c.right - 1));
        }
        const CellBlock &v = series.valueCells;
        chart_series_set_values(out, sourceName, lxw_row_t(v.top - 1), lxw_col_t(v.left - 1),
                                lxw_row_t(v.bottom - 1), lxw_col_t(v.right - 1));
        // A name counts when the chart sets one for this series or it comes from a cell. A series
        // name from neither is left out of the file, and the reader then labels the series itself.
        const bool named = (i < chart.seriesNames.size() && chart.seriesNames[i]) ||
                           (series.nameCell && !series.name.isEmpty());
        if (named && !series.name.isEmpty()) {
            setLiteralName(
                series.name, [&](const char *name) { chart_series_set_name(out, name); },
                [&](const char *sheetName, lxw_row_t row) {
                    chart_series_set_name_range(out, sheetName, row, 0);
                });
        }
        // The series in the colours of the printed chart.
        colorSeries(out, seriesLibraryColor(int(i)), chart.type == ColumnClusteredChart,
                    chart.type == LineMarkersChart);
    }
    if (!chart.hasLegend)
        chart_legend_set_position(result, LXW_CHART_LEGEND_NONE);
    if (chart.hasTitle && !chart.title.text.isEmpty()) {
        setLiteralName(
            chart.title.text, [&](const char *name) { chart_title_set_name(result, name); },
            [&](const char *sheetName, lxw_row_t row) {
                chart_title_set_name_range(result, sheetName, row, 0);
            });
        chart_title_set_name_font(result, fontOf(chart.title.font));
    } else {
        // Needed even though no title was set: spreadsheet programs otherwise title a chart with a
        // single series by that series' name.
        chart_title_off(result);
    }
    // In the order of chart.axes: 0 is the category axis, 1 the value axis.
    lxw_chart_axis *axes[] = {result->x_axis, result->y_axis};
    for (std::size_t a = 0; a < 2; ++a) {
        const ChartAxis &axis = chart.axes[a];
        if (axis.hasTitle && !axis.title.text.isEmpty()) {
            setLiteralName(
                axis.title.text, [&](const char *name) { chart_axis_set_name(axes[a], name); },
                [&](const char *sheetName, lxw_row_t row) {
                    chart_axis_set_name_range(axes[a], sheetName, row, 0);
                });
            chart_axis_set_name_font(axes[a], fontOf(axis.title.font));
        }
        chart_axis_set_num_font(axes[a], fontOf(axis.tickFont, axis.tickOrientation));
    }
    if (chart.plotArea) {
        lxw_chart_fill fill{};
        fill.color = libraryColor(*chart.plotArea);
        chart_plotarea_set_fill(result, &fill);
    }
    if (chart.chartArea) {
        lxw_chart_fill fill{};
        fill.color = libraryColor(*chart.chartArea);
        chart_chartarea_set_fill(result, &fill);
    }
    const auto [row, yOffset] = anchorOf(
        object.top, [&](int r) { return sheet.rowHeight(r); }, MaxSheetRows);
    const auto [column, xOffset] = anchorOf(
        object.left, [&](int c) { return columnWidthPoints(sheet.columnWidth(c)); },
        MaxSheetColumns);
    lxw_chart_options options{};
    options.x_offset = xOffset;
    options.y_offset = yOffset;
    // The library takes sizes as factors of its default chart: a width of 720 points gives 2, a
    // height of 108 gives 0.5.
    options.x_scale = object.width / DefaultChartWidth;
    options.y_scale = object.height / DefaultChartHeight;
    return worksheet_insert_chart_opt(target, lxw_row_t(row), lxw_col_t(column), result, &options);
}

lxw_error XlsxWriter::writeBook(const EngineWorkbook &book)
{
    m_book = &book;
    // Holds the library sheets in the order of book.sheets, so that index i means the same sheet
    // in both. All of them exist before the first chart is written, which lets a chart refer to a
    // later sheet.
    std::vector<lxw_worksheet *> targets;
    for (const auto &sheet : book.sheets) {
        lxw_worksheet *target = workbook_add_worksheet(m_workbook, m_texts.keep(sheet->name));
        // The library answers a refused name with null and no code, so this one is returned for
        // it.
        if (!target)
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        targets.push_back(target);
        if (sheet == book.activeSheet)
            worksheet_activate(target);
    }
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        if (const lxw_error result = writeCells(targets[i], *book.sheets[i]))
            return result;
        for (const ChartObject &object : book.sheets[i]->chartObjects) {
            // An object without a chart is passed over, as writeChart dereferences it.
            if (!object.chart)
                continue;
            if (const lxw_error result = writeChart(targets[i], *book.sheets[i], object))
                return result;
        }
    }
    return LXW_NO_ERROR;
}

} // namespace

bool saveWorkbookXlsx(const EngineWorkbook &book, const QString &path, QString *error)
{
    return saveXlsxFile(
        path, [&book](lxw_workbook *workbook) { return XlsxWriter(workbook).writeBook(book); },
        error);
}
