#include "spreadsheetimport.h"

#include "core/common/colors.h"
#include "core/common/printabletext.h"
#include "core/common/regularfile.h"
#include "core/common/valuelimits.h"
#include "odsshowntexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <ixion/address.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_csv.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

namespace ss = orcus::spreadsheet;

// A spreadsheet file is read whole into memory first; larger ones are not
// workbooks of this program's size.
constexpr qint64 MaxSpreadsheetBytes = 64 * 1024 * 1024;
// The rows and columns a spreadsheet file can have. The reader sets up every
// column of every sheet at once, so a file is read with the columns of the
// older files (A..IV) first, in a third of the time; only a file with a
// cell beyond them is read again with all columns.
constexpr ss::row_t ReadRows = 1048576;
constexpr ss::col_t FewColumns = 256;
constexpr ss::col_t AllColumns = 16384;

std::unique_ptr<orcus::iface::import_filter> filterFor(SpreadsheetKind kind,
                                                       ss::import_factory &factory)
{
    switch (kind) {
    case SpreadsheetKind::Xlsx:
        return std::make_unique<orcus::orcus_xlsx>(&factory);
    case SpreadsheetKind::Ods:
        return std::make_unique<orcus::orcus_ods>(&factory);
    case SpreadsheetKind::Csv:
        break;
    }
    return std::make_unique<orcus::orcus_csv>(&factory);
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The codes of the number formats every .xlsx reader knows without the
// file naming them.
QString builtInFormatCode(std::size_t identifier)
{
    switch (identifier) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 9:
        return QStringLiteral("0%");
    case 10:
        return QStringLiteral("0.00%");
    default:
        return QString();
    }
}

QString formatCodeOf(const ss::styles &styles, std::size_t identifier)
{
    for (std::size_t i = 0; i < styles.get_number_format_count(); ++i) {
        const ss::number_format_t *format = styles.get_number_format(i);
        if (format && format->identifier == identifier && !format->format_string.empty())
            return fromUtf8(format->format_string);
    }
    return builtInFormatCode(identifier);
}

// The C locale that writes group separators (its own default omits them).
const QLocale &groupingLocale()
{
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::DefaultNumberOptions);
        return c;
    }();
    return locale;
}

// A number as a cell of the file shows it under the number format code: the
// decimals the code asks for, grouped where it groups, as a percentage
// where it has a percent sign, with the currency symbol it puts before the
// amount. A code this reader does not know, and the general format, show
// the number with up to 15 significant digits, the way spreadsheets do.
QString shownNumber(double value, const QString &formatCode)
{
    // Only the section for positive numbers matters for the digits.
    const QString code = formatCode.section(u';', 0, 0);
    const qsizetype zero = code.indexOf(u'0');
    if (code.isEmpty() || zero < 0 || code.contains(u"General", Qt::CaseInsensitive))
        return QString::number(value, 'g', 15);
    const qsizetype point = code.indexOf(u'.', zero);
    int decimals = 0;
    if (point >= 0)
        while (point + 1 + decimals < code.size() && code.at(point + 1 + decimals) == u'0')
            ++decimals;
    const bool percent = code.contains(u'%');
    const bool grouped = code.contains(u"#,##");
    QString symbol;
    for (const QChar ch : code.left(zero)) {
        if (ch.category() == QChar::Symbol_Currency)
            symbol = ch;
    }
    // The zeros before the point are the integer digits always shown.
    const QString integerPart = code.mid(zero, point >= 0 ? point - zero : -1);
    const int integerDigits = int(integerPart.count(u'0'));
    const double shown = percent ? value * 100 : value;
    QString digits = grouped ? groupingLocale().toString(std::fabs(shown), 'f', decimals)
                             : QString::number(std::fabs(shown), 'f', decimals);
    const qsizetype pointAt = digits.indexOf(u'.');
    const qsizetype shownIntegers = pointAt >= 0 ? pointAt : digits.size();
    if (!grouped && shownIntegers < integerDigits)
        digits.prepend(QString(integerDigits - shownIntegers, u'0'));
    const bool negative = shown < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negative ? QStringLiteral("-") : QString()) + symbol + digits +
           (percent ? QStringLiteral("%") : QString());
}

std::int32_t bgrOf(const ss::color_t &color)
{
    return bgr(color.red, color.green, color.blue);
}

int clampedTwips(int twips)
{
    return std::clamp(twips, 1, GridData::MaxSizeTwips);
}

// Puts the formats of the file's cell into the grid's cell, and its number
// format code into *formatCode when numberFormats (the reader links the
// cells of an .xlsx file to their number formats, not those of an .ods file,
// whose cells take the texts the file shows for them instead).
void takeFormat(const ss::styles &styles, std::size_t formatIndex, bool numberFormats,
                GridCell &cell, QString *formatCode)
{
    const ss::cell_format_t *format = styles.get_cell_format(formatIndex);
    if (!format)
        return;
    if (const ss::font_t *font = styles.get_font(format->font)) {
        if (!font->name.empty())
            cell.fontName = fromUtf8(font->name);
        if (font->size > 0)
            cell.fontSize = float(font->size);
        cell.bold = font->bold;
        cell.italic = font->italic;
        cell.underline = font->underline_style != ss::underline_t::none;
        if (const auto *state = styles.get_font_state(format->font); state && state->second.color)
            cell.foreColor = bgrOf(font->color);
    }
    if (const ss::fill_t *fill = styles.get_fill(format->fill);
        fill && fill->pattern_type == ss::fill_pattern_t::solid)
        cell.backColor = bgrOf(fill->fg_color);
    switch (format->hor_align) {
    case ss::hor_alignment_t::left:
        cell.alignment = AlignLeftCenter;
        break;
    case ss::hor_alignment_t::center:
        cell.alignment = AlignCenterCenter;
        break;
    case ss::hor_alignment_t::right:
        cell.alignment = AlignRightCenter;
        break;
    default:
        break;
    }
    if (numberFormats)
        *formatCode = formatCodeOf(styles, format->number_format);
}

// The text a cell of the file shows; empty for an empty cell.
QString shownText(const ixion::model_context &cells, const ixion::abs_address_t &address,
                  const QString &formatCode)
{
    switch (cells.get_celltype(address)) {
    case ixion::celltype_t::string:
        return fromUtf8(cells.get_string_value(address));
    case ixion::celltype_t::numeric:
        return shownNumber(cells.get_numeric_value(address), formatCode);
    case ixion::celltype_t::boolean:
        return cells.get_boolean_value(address) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ixion::celltype_t::formula: {
        const ixion::formula_result result = cells.get_formula_result(address);
        switch (result.get_type()) {
        case ixion::formula_result::result_type::value:
            return shownNumber(result.get_value(), formatCode);
        case ixion::formula_result::result_type::string:
            return QString::fromStdString(result.get_string());
        default:
            return QString();
        }
    }
    default:
        return QString();
    }
}

// A sheet as New leaves it.
GridData emptySheet()
{
    GridData grid(SheetRows, SheetCols);
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c)
            grid.cell(r, c).backColor = White;
    return grid;
}

// The sheet of the file as a grid of the workbook's shape; the cells with
// content outside it are counted in *leftOut. The cells of an .ods file
// take the texts it shows, which also tell what lies outside.
GridData gridOf(const ss::document &document, ss::sheet_t index, bool numberFormats,
                const OdsShownTexts::Table *shown, qint64 *leftOut)
{
    GridData grid = emptySheet();
    const ss::sheet *sheet = document.get_sheet(index);
    const ixion::model_context &cells = document.get_model_context();
    const ss::styles &styles = document.get_styles();
    const ixion::abs_range_t used = sheet->get_data_range();
    if (used.valid()) {
        for (ss::row_t row = used.first.row; row <= used.last.row; ++row) {
            for (ss::col_t col = used.first.column; col <= used.last.column; ++col) {
                const ixion::abs_address_t address(index, row, col);
                const bool inside = row < SheetRows - 1 && col < SheetCols - 1;
                if (!inside) {
                    if (!cells.is_empty(address))
                        ++*leftOut;
                    continue;
                }
                GridCell &cell = grid.cell(int(row) + 1, int(col) + 1);
                QString formatCode;
                takeFormat(styles, sheet->get_cell_format(row, col), numberFormats, cell,
                           &formatCode);
                cell.text = shownText(cells, address, formatCode).left(MaxTextLength);
            }
        }
    }
    if (shown) {
        *leftOut = shown->CellsOutside;
        for (const OdsShownTexts::Cell &value : shown->ValueCells) {
            GridCell &cell = grid.cell(value.Row + 1, value.Col + 1);
            takeFormat(styles, sheet->get_cell_format(value.Row, value.Col), false, cell, nullptr);
            cell.text = value.Text;
        }
    }
    const ss::col_width_t defaultWidth = ss::get_default_column_width();
    for (int c = 1; c < grid.cols(); ++c) {
        const ss::col_width_t width = sheet->get_col_width(c - 1, nullptr, nullptr);
        if (width != defaultWidth)
            grid.setColWidth(c, clampedTwips(width));
    }
    const ss::row_height_t defaultHeight = ss::get_default_row_height();
    for (int r = 1; r < grid.rows(); ++r) {
        const ss::row_height_t height = sheet->get_row_height(r - 1, nullptr, nullptr);
        if (height != defaultHeight)
            grid.setRowHeight(r, clampedTwips(height));
    }
    return grid;
}

qint64 usedCellCount(const ss::document &document, ss::sheet_t index)
{
    const ixion::abs_range_t used = document.get_sheet(index)->get_data_range();
    if (!used.valid())
        return 0;
    const ixion::model_context &cells = document.get_model_context();
    qint64 count = 0;
    for (ss::row_t row = used.first.row; row <= used.last.row; ++row)
        for (ss::col_t col = used.first.column; col <= used.last.column; ++col)
            count += cells.is_empty(ixion::abs_address_t(index, row, col)) ? 0 : 1;
    return count;
}

std::nullopt_t cannotRead(const QString &path, const QString &reason, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("SpreadsheetImport", "Cannot open %1:\n%2")
                     .arg(printableText(QDir::toNativeSeparators(path)), reason);
    return std::nullopt;
}

} // namespace

std::optional<ImportedSpreadsheet> importSpreadsheet(const QString &path, QString *error)
{
    const std::optional<SpreadsheetKind> kind = spreadsheetKindOf(path);
    if (!kind)
        return cannotRead(path,
                          QCoreApplication::translate("SpreadsheetImport",
                                                      "It is not an .xlsx, .ods or .csv file."),
                          error);
    QString reason;
    const std::optional<QByteArray> bytes =
        readRegularFile(path, MaxSpreadsheetBytes,
                        QCoreApplication::translate("SpreadsheetImport", "spreadsheet"), &reason);
    if (!bytes)
        return cannotRead(path, reason, error);

    std::unique_ptr<ss::document> read;
    for (const ss::col_t columns : {FewColumns, AllColumns}) {
        read = std::make_unique<ss::document>(ss::range_size_t{ReadRows, columns});
        ss::import_factory factory(*read);
        try {
            filterFor(*kind, factory)
                ->read_stream(std::string_view(bytes->constData(), bytes->size()));
            break;
        } catch (const std::out_of_range &) {
            if (columns == AllColumns)
                return cannotRead(path,
                                  QCoreApplication::translate(
                                      "SpreadsheetImport", "It has a cell beyond the last column."),
                                  error);
        } catch (const std::exception &failure) {
            return cannotRead(path,
                              QCoreApplication::translate(
                                  "SpreadsheetImport", "It cannot be read as a spreadsheet (%1).")
                                  .arg(printableBytes(failure.what())),
                              error);
        }
    }
    const ss::document &document = *read;
    if (document.get_sheet_count() == 0)
        return cannotRead(
            path, QCoreApplication::translate("SpreadsheetImport", "It holds no sheet."), error);

    std::optional<OdsShownTexts> shown;
    if (*kind == SpreadsheetKind::Ods)
        shown = odsShownTexts(*bytes, SheetRows - 1, SheetCols - 1);
    if (shown && shown->Tables.size() != document.get_sheet_count())
        shown.reset();

    ImportedSpreadsheet imported;
    QStringList leftOut;
    for (ss::sheet_t index = 0; index < ss::sheet_t(document.get_sheet_count()); ++index) {
        const int number = int(index) + FirstSheet;
        const OdsShownTexts::Table *shownTable =
            shown ? &shown->Tables[std::size_t(index)] : nullptr;
        qint64 outside = 0;
        if (isSheetNumber(number))
            imported.Sheets[std::size_t(number)] =
                gridOf(document, index, *kind == SpreadsheetKind::Xlsx, shownTable, &outside);
        else
            outside = shownTable ? shownTable->CellsInside + shownTable->CellsOutside
                                 : usedCellCount(document, index);
        // A CSV file's one sheet is known by the file's name.
        const QString sheetName = *kind == SpreadsheetKind::Csv
                                      ? QFileInfo(path).fileName()
                                      : fromUtf8(document.get_sheet_name(index));
        if (outside > 0)
            leftOut.append(
                (outside == 1 ? QCoreApplication::translate("SpreadsheetImport", "%1 cell of %2")
                              : QCoreApplication::translate("SpreadsheetImport", "%1 cells of %2"))
                    .arg(outside)
                    .arg(printableText(sheetName)));
    }
    for (int s = int(document.get_sheet_count()) + FirstSheet; s <= LastSheet; ++s)
        imported.Sheets[std::size_t(s)] = emptySheet();
    imported.LeftOut = leftOut.join(QStringLiteral(", "));
    return imported;
}
