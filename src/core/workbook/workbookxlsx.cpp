/*
 * Turns a WorkbookContent into worksheets, cell formats and native charts with libxlsxwriter.
 * exportWorkbookXlsx passes saveXlsxFile a callback that builds a WorkbookXlsxWriter for the
 * workbook and runs write(). That goes sheet by sheet: the cells first, then, for a sheet flagged
 * as having a chart, a table of the chart's values and the chart whose series point at that table.
 * The cells of all sheets share formats through one cache, and the first library error ends the
 * work and is handed back as the result.
 */
#include "workbookxlsx.h"

#include "core/common/colors.h"
#include "core/common/enterednumber.h"
#include "core/document/workbookcontent.h"
#include "core/engine/xlsxfile.h"
#include "core/engine/xlsxlibrary.h"
#include "workbook.h"

#include <QLocale>
#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

namespace {

// The chart stands a row below the cells, its values' table two rows below
// the chart (rows counted from 0, as the library counts them).
constexpr lxw_row_t ChartRow = SheetRows;
// The library's default chart is 480 x 288 pixels.
constexpr double DefaultChartWidth = 480;
constexpr double DefaultChartHeight = 288;
// 15 twips make one pixel at 96 dots per inch, the same measure widthCharacters uses.
constexpr int ChartPictureWidthPixels = Workbook::ChartPictureWidth / 15;
constexpr int ChartPictureHeightPixels = Workbook::ChartPictureHeight / 15;
// Rows of the default 20 pixels the chart covers, and two more.
constexpr lxw_row_t TableRow = ChartRow + (ChartPictureHeightPixels + 19) / 20 + 2;

// A width in twips as the library's characters: it shows w characters as
// w * 7 + 5 pixels (w * 12 pixels below one character).
double widthCharacters(int twips)
{
    // 600 twips are 40 pixels, so (40 - 5) / 7 = 5 characters; 150 twips are 10 pixels, so 10 / 12
    // = 0.83. Both formulas give 1 at 12 pixels, so the width does not jump there.
    const double pixels = twips / 15.0;
    return pixels >= 12 ? (pixels - 5) / 7 : pixels / 12;
}

// Serves a single workbook: the cached formats belong to the workbook they were added to and
// cannot be used in another.
class WorkbookXlsxWriter {
public:
    explicit WorkbookXlsxWriter(lxw_workbook *workbook) : m_workbook(workbook) {}

    lxw_error write(const WorkbookContent &book);

private:
    lxw_format *formatOf(const GridData &sheet, const GridCell &cell, const QString &numberFormat);
    lxw_error writeCells(lxw_worksheet *target, const GridData &sheet);
    lxw_error writeChart(lxw_worksheet *target, const char *sheetName,
                         const ChartDefinition &definition);
    lxw_chart_font *fontOf(const TitleStyle &style);

    lxw_workbook *m_workbook;
    LibraryTexts m_texts;
    // A deque, since push_back leaves its elements where they are: the pointers fontOf returns
    // stay valid while more fonts are added. A vector could move them.
    std::deque<lxw_chart_font> m_fonts;
    // The key holds every property formatOf sets. A new property must join the key too, or cells
    // that differ only in it would share one format.
    std::map<std::tuple<QString, float, std::int32_t, std::int32_t, bool, bool, bool, int, QString>,
             lxw_format *>
        m_formats;
    const QLocale m_locale;
};

// Returns the one format for this look, creating it at its first use. The key is built from
// resolved values, so an empty font name and the sheet's default name written out give the same
// format, as do a white background and none.
lxw_format *WorkbookXlsxWriter::formatOf(const GridData &sheet, const GridCell &cell,
                                         const QString &numberFormat)
{
    const QString fontName = cell.fontName.isEmpty() ? sheet.defaultFontName() : cell.fontName;
    // The grid's white is its default background: no fill, so that the
    // reader's grid lines show.
    const std::int32_t fill = cell.backColor == White ? 0 : cell.backColor;
    // The group, not the cell's own alignment value, goes into the key, because the horizontal
    // group is all that the format carries.
    const auto group = int(alignmentGroup(cell.alignment));
    const auto key = std::tuple(fontName, cell.fontSize, cell.foreColor, fill, cell.bold,
                                cell.italic, cell.underline, group, numberFormat);
    if (const auto it = m_formats.find(key); it != m_formats.end())
        return it->second;
    lxw_format *format = workbook_add_format(m_workbook);
    format_set_font_name(format, m_texts.keep(fontName));
    format_set_font_size(format, cell.fontSize);
    if (cell.foreColor != 0)
        format_set_font_color(format, libraryColor(cell.foreColor));
    if (fill != 0) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, libraryColor(fill));
    }
    if (cell.bold)
        format_set_bold(format);
    if (cell.italic)
        format_set_italic(format);
    if (cell.underline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    switch (alignmentGroup(cell.alignment)) {
    case AlignmentGroup::Left:
        format_set_align(format, LXW_ALIGN_LEFT);
        break;
    case AlignmentGroup::Center:
        format_set_align(format, LXW_ALIGN_CENTER);
        break;
    case AlignmentGroup::Right:
        format_set_align(format, LXW_ALIGN_RIGHT);
        break;
    // With no alignment set, the reader applies its own rule: numbers to the right, texts to the
    // left.
    case AlignmentGroup::General:
        break;
    }
    if (!numberFormat.isEmpty())
        format_set_num_format(format, m_texts.keep(numberFormat));
    m_formats.emplace(key, format);
    return format;
}

lxw_error WorkbookXlsxWriter::writeCells(lxw_worksheet *target, const GridData &sheet)
{
    // Row 0 and column 0 of the grid are its headers and are left out, so grid cell (1, 1) becomes
    // A1 at the library's (0, 0).
    for (int r = 1; r < sheet.rows(); ++r) {
        for (int c = 1; c < sheet.cols(); ++c) {
            const GridCell &cell = sheet.cell(r, c);
            const auto row = lxw_row_t(r - 1);
            const auto col = lxw_col_t(c - 1);
            lxw_error result = LXW_NO_ERROR;
            // The number is tried before the string, so a text that reads as one can be calculated
            // with in the reader. Its format code becomes part of the format key; strings and
            // blanks pass an empty code.
            if (const auto number = enteredNumber(cell.text, m_locale)) {
                result = worksheet_write_number(target, row, col, number->value,
                                                formatOf(sheet, cell, number->formatCode));
            } else if (!cell.text.isEmpty()) {
                result = worksheet_write_string(target, row, col, m_texts.keep(cell.text),
                                                formatOf(sheet, cell, QString()));
            } else {
                // An empty cell is written only for a format a reader shows.
                const bool shown = (cell.backColor != 0 && cell.backColor != White) || cell.bold ||
                                   cell.italic || cell.underline || cell.foreColor != 0;
                // A font name, font size or alignment alone shows nothing in an empty cell, so
                // such a cell is not written.
                if (shown)
                    result =
                        worksheet_write_blank(target, row, col, formatOf(sheet, cell, QString()));
            }
            if (result != LXW_NO_ERROR)
                return result;
        }
    }
    // Heights go from twips to points, 20 to a point: 300 twips become 15 points. LXW_NO_ERROR is
    // 0, so the condition holds only for a failure.
    for (int r = 1; r < sheet.rows(); ++r)
        if (const lxw_error result =
                worksheet_set_row(target, lxw_row_t(r - 1), sheet.rowHeight(r) / 20.0, nullptr))
            return result;
    for (int c = 1; c < sheet.cols(); ++c) {
        const auto col = lxw_col_t(c - 1);
        if (const lxw_error result =
                worksheet_set_column(target, col, col, widthCharacters(sheet.colWidth(c)), nullptr))
            return result;
    }
    return LXW_NO_ERROR;
}

// Fields left at zero by the initialization leave the choice to the library, so a title without a
// font name, size or colour gets the defaults.
lxw_chart_font *WorkbookXlsxWriter::fontOf(const TitleStyle &style)
{
    lxw_chart_font font{};
    if (style.FontName && !style.FontName->isEmpty())
        font.name = const_cast<char *>(m_texts.keep(*style.FontName));
    // A missing size, one that gives no number, and one of 0 or less all leave the size unset.
    if (const std::optional<double> size = style.FontSize ? style.FontSize->number() : std::nullopt;
        size && *size > 0)
        font.size = *size;
    font.bold = style.Bold;
    font.italic = style.Italic;
    font.underline = style.Underline;
    if (const std::optional<std::int32_t> color = style.Color.number())
        font.color = libraryColor(*color);
    m_fonts.push_back(font);
    return &m_fonts.back();
}

lxw_error WorkbookXlsxWriter::writeChart(lxw_worksheet *target, const char *sheetName,
                                         const ChartDefinition &definition)
{
    // The counts are used as indexes into the names and values below, so both are held within
    // 0..MaxCount; a missing row count is taken as 0.
    const int series =
        std::clamp(definition.DataRowCount.value_or(0), 0, ChartDefinition::MaxCount);
    const int categories = std::clamp(int(definition.DataColCount), 0, ChartDefinition::MaxCount);
    // Leaving before workbook_add_chart keeps a chart that is never inserted out of the workbook.
    if (series == 0 || categories == 0)
        return LXW_NO_ERROR; // a chart without values has nothing to show
    // An empty type equals none of the kinds compared below, so it gives lines without markers.
    const std::optional<ChartType> type = definition.ExcelChartType;
    lxw_chart *chart =
        workbook_add_chart(m_workbook, type == ChartType::Bar ? LXW_CHART_COLUMN : LXW_CHART_LINE);

    // The values' table: the category names in its first row, a series per
    // row below with its name first.
    for (int c = 1; c <= categories; ++c)
        if (lxw_error result = worksheet_write_string(
                target, TableRow, lxw_col_t(c),
                m_texts.keep(definition.CategoryTitles[std::size_t(c)]), nullptr))
            return result;
    // With 2 series and 3 categories the table takes three rows: the category names in B..D of the
    // first, then for each series its name in column A and its values in B..D. The top left cell
    // stays empty.
    for (int r = 1; r <= series; ++r) {
        const auto row = lxw_row_t(TableRow + r);
        if (lxw_error result = worksheet_write_string(
                target, row, 0, m_texts.keep(definition.SeriesNames[std::size_t(r)]), nullptr))
            return result;
        for (int c = 1; c <= categories; ++c)
            if (lxw_error result = worksheet_write_number(
                    target, row, lxw_col_t(c), definition.Values[std::size_t(r)][std::size_t(c)],
                    nullptr))
                return result;
    }

    for (int r = 1; r <= series; ++r) {
        const auto row = lxw_row_t(TableRow + r);
        // The series starts without ranges; the calls below set them by row and column numbers.
        // They refer to the sheet by name, so sheetName must be the name of target, where the
        // table stands.
        lxw_chart_series *out = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(out, sheetName, TableRow, 1, TableRow, lxw_col_t(categories));
        chart_series_set_values(out, sheetName, row, 1, row, lxw_col_t(categories));
        chart_series_set_name_range(out, sheetName, row, 0);
        // Series are counted from 1 here and their colours from 0.
        colorSeries(out, seriesLibraryColor(r - 1), type == ChartType::Bar,
                    type == ChartType::LineWithMarkers);
    }

    // TitleStyles holds the chart's title at 1, the x axis title at 2 and the y axis title at 3;
    // entry 0 is not used.
    const TitleStyle &title = definition.TitleStyles[1];
    if (title.Text && !title.Text->isEmpty()) {
        chart_title_set_name(chart, m_texts.keep(*title.Text));
        chart_title_set_name_font(chart, fontOf(title));
    } else {
        // Switched off explicitly, because a spreadsheet program otherwise gives a chart with a
        // single named series that name as an automatic title.
        chart_title_off(chart);
    }
    lxw_chart_axis *axes[] = {chart->x_axis, chart->y_axis};
    for (std::size_t a = 0; a < 2; ++a) {
        const TitleStyle &axisTitle = definition.TitleStyles[a + 2];
        if (axisTitle.Text && !axisTitle.Text->isEmpty()) {
            chart_axis_set_name(axes[a], m_texts.keep(*axisTitle.Text));
            chart_axis_set_name_font(axes[a], fontOf(axisTitle));
        }
    }
    lxw_chart_options options{};
    // The chart is sized by scaling the default: a picture 720 pixels wide would give 720 / 480 =
    // 1.5. The default sizes are doubles, so the division keeps its fraction.
    options.x_scale = ChartPictureWidthPixels / DefaultChartWidth;
    options.y_scale = ChartPictureHeightPixels / DefaultChartHeight;
    return worksheet_insert_chart_opt(target, ChartRow, 0, chart, &options);
}

lxw_error WorkbookXlsxWriter::write(const WorkbookContent &book)
{
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        // The same name goes to the new worksheet and to the chart's ranges, which keeps the two
        // in step.
        const char *name = m_texts.keep(QStringLiteral("Sheet%1").arg(s));
        lxw_worksheet *target = workbook_add_worksheet(m_workbook, name);
        // The library returns only a null pointer here and no code, so an error code is chosen for
        // it.
        if (!target)
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        const auto slot = std::size_t(s);
        if (lxw_error result = writeCells(target, book.Sheets[slot]))
            return result;
        if (book.SheetHasChart[slot])
            if (lxw_error result = writeChart(target, name, book.Charts[slot]))
                return result;
    }
    return LXW_NO_ERROR;
}

} // namespace

bool exportWorkbookXlsx(const WorkbookContent &book, const QString &path, QString *error)
{
    return saveXlsxFile(
        path, [&book](lxw_workbook *workbook) { return WorkbookXlsxWriter(workbook).write(book); },
        error);
}
