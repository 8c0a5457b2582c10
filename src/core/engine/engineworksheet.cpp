/*
 * Carries out the automation members of a worksheet and of its cell ranges, using two static
 * tables that map a member name to a getter, a setter or a method. A worksheet object hands out
 * range objects through Cells and Range; each shares the application and sheet pointers and holds
 * its own block of 1-based, inclusive coordinates. Reading a range looks at its top-left cell, row
 * or column, while setting a property reaches the whole block. Arguments are converted and checked
 * before the model is touched, so a rejected value leaves the cells as they were.
 */
#include "engineworksheet.h"

#include "core/print/pageoutput.h"
#include "enginechart.h"
#include "engineformat.h"
#include "engineobject.h"

#include "core/common/valuelimits.h"

#include <algorithm>

namespace {

// The most cells one write may format or fill; the engine keeps every cell
// it is given, so a whole sheet at once would not fit in memory.
constexpr qint64 MaxCellsWritten = 1 << 20;

// Shares ownership of the sheet, so the Worksheet stays in memory after Delete has taken it out of
// its workbook. Holding a target therefore does not prove that the sheet is still in the book; the
// sheet's deleted flag records that.
struct WorksheetTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    std::shared_ptr<Worksheet> sheet;
    static std::span<const EngineMember<WorksheetTarget>> members();
};

struct RangeTarget {
    std::shared_ptr<SpreadsheetApplication> app;
    std::shared_ptr<Worksheet> sheet;
    CellBlock block;
    static std::span<const EngineMember<RangeTarget>> members();

    // Goes through Worksheet::cell(), which creates a missing cell, so even writing an empty value
    // adds an entry for each cell of the block. Use first() for reading, since it creates nothing.
    template <class Apply> void forEachCell(Apply apply) const
    {
        for (int r = block.top; r <= block.bottom; ++r) {
            for (int c = block.left; c <= block.right; ++c)
                apply(sheet->cell(r, c));
        }
    }
    // Null when the top-left cell was never written; getters must then supply the default
    // themselves.
    const SheetCell *first() const { return sheet->findCell(block.top, block.left); }
    // The range, when a write may reach all its cells.
    const RangeTarget &writable(const QString &member) const
    {
        // The product is taken in qint64 because the rows times the columns of a large block can
        // overflow an int. A block of 1024 by 1024 is exactly 1048576 cells and passes; one more
        // row is refused.
        if (qint64(block.rowCount()) * block.columnCount() > MaxCellsWritten) {
            throw AutomationError::limitPassed(
                member, QStringLiteral("a write reaches at most 1048576 cells"));
        }
        return *this;
    }
};

QVariant rangeObject(const WorksheetTarget &t, const CellBlock &block)
{
    return engineObject(RangeTarget{t.app, t.sheet, block});
}

// Turns a 1-based index argument into an int from 1 to high. A fraction is cut off, so 2.7 gives
// 2, and with high at 0 no index passes.
int wholeIndex(const QVariant &value, const QString &member, int high)
{
    const double number = numberValue(value, member);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused before the conversion to int.
    if (!(number >= 1 && number <= high))
        throw AutomationError::outOfRange(member);
    return int(number);
}

// Takes the sheet out of its workbook and marks it deleted. The reference stays valid after the
// erase because the target still shares ownership of the sheet.
void deleteSheet(WorksheetTarget &t, const QString &member)
{
    Worksheet &sheet = liveSheet(t.sheet, member);
    const auto book = sheet.book.lock();
    // The last sheet is refused, which also guarantees that a sheet is left to become active
    // below.
    if (book->sheets.size() <= 1) {
        throw AutomationError{member,
                              QStringLiteral("A workbook must keep at least one worksheet")};
    }
    const auto it = std::find(book->sheets.begin(), book->sheets.end(), t.sheet);
    const auto index = std::size_t(it - book->sheets.begin());
    book->sheets.erase(it);
    sheet.deleted = true;
    // The sheet that moved into the freed place becomes active, or the new last one if the end was
    // deleted. With three sheets, deleting index 1 activates the former index 2, while deleting
    // index 2 gives min(2, 1) and activates index 1.
    if (book->activeSheet == t.sheet)
        book->activeSheet = book->sheets[std::min(index, book->sheets.size() - 1)];
}

void printOut(WorksheetTarget &t, const CallArguments &a)
{
    a.expect(0, 2, {QStringLiteral("From"), QStringLiteral("To")});
    const QVariant from = a.at(0, QStringLiteral("From"));
    const QVariant to = a.at(1, QStringLiteral("To"));
    const double first = from.isValid() ? numberValue(from, a.member()) : 1;
    // A missing To follows From, so From 2 alone means pages 2 to 2 and is refused, while no
    // arguments at all mean page 1.
    const double last = to.isValid() ? numberValue(to, a.member()) : first;
    if (first != 1 || last != 1) {
        throw AutomationError::limitPassed(a.member(),
                                           QStringLiteral("only page 1 can be printed"));
    }
    const auto output = currentPageOutput();
    if (!output)
        throw AutomationError{a.member(), QStringLiteral("no printer is set up")};
    output->printPageOne(liveSheet(t.sheet, a.member()));
}

} // namespace

// An empty result means the name is accepted. The test looks at the name alone; whether another
// sheet has it already is checked by the Name setter.
QString sheetNameFault(const QString &name)
{
    if (name.isEmpty() || name.size() > 31)
        return QStringLiteral("a sheet name has 1 to 31 characters");
    for (const QChar c : name) {
        if (QStringView(u"[]:*?/\\").contains(c))
            return QStringLiteral("a sheet name cannot hold any of []:*?/\\");
    }
    return QString();
}

std::span<const EngineMember<WorksheetTarget>> WorksheetTarget::members()
{
    using T = WorksheetTarget;
    static const EngineMember<T> table[] = {
        {"Name",
         [](T &t, const CallArguments &a) -> QVariant {
             return liveSheet(t.sheet, a.member()).name;
         },
         [](T &t, const QVariant &v, const CallArguments &a) {
             Worksheet &sheet = liveSheet(t.sheet, a.member());
             const QString name = textValue(v, a.member());
             if (const QString fault = sheetNameFault(name); !fault.isEmpty())
                 throw AutomationError::limitPassed(a.member(), fault);
             const auto other = sheet.book.lock()->findSheet(name);
             // findSheet ignores case, so it can return this very sheet. Allowing that lets "data"
             // be renamed to "Data".
             if (other && other != t.sheet) {
                 throw AutomationError::limitPassed(
                     a.member(), QStringLiteral("another sheet is already named %1").arg(name));
             }
             sheet.name = name;
         }},
        {"Delete", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             deleteSheet(t, a.member());
             return {};
         }},
        {"Cells",
         [](T &t, const CallArguments &a) -> QVariant {
             a.expect(2, 2, {QStringLiteral("RowIndex"), QStringLiteral("ColumnIndex")});
             // Refuses a deleted sheet before a range is made from it; the returned reference is
             // not needed.
             liveSheet(t.sheet, a.member());
             const int row =
                 wholeIndex(a.at(0, QStringLiteral("RowIndex")), a.member(), MaxSheetRows);
             const int column =
                 wholeIndex(a.at(1, QStringLiteral("ColumnIndex")), a.member(), MaxSheetColumns);
             return rangeObject(t, CellBlock{row, column, row, column});
         },
         nullptr, nullptr, MemberArguments::own()},
        {"Range",
         [](T &t, const CallArguments &a) -> QVariant {
             a.expect(1, 2, {QStringLiteral("Cell1"), QStringLiteral("Cell2")});
             liveSheet(t.sheet, a.member());
             QString address = textValue(a.at(0, QStringLiteral("Cell1")), a.member());
             // Two corners are joined into one address, so "A1" and "C3" are parsed as "A1:C3".
             if (const QVariant second = a.at(1, QStringLiteral("Cell2")); second.isValid())
                 address += u':' + textValue(second, a.member());
             const auto block = parseCellBlock(address);
             if (!block)
                 throw AutomationError{a.member(), QStringLiteral("No cells are named ") + address};
             return rangeObject(t, *block);
         },
         nullptr, nullptr, MemberArguments::own()},
        {"ChartObjects",
         [](T &t, const CallArguments &a) -> QVariant {
             a.expect(1, 1, {QStringLiteral("Index")});
             const Worksheet &sheet = liveSheet(t.sheet, a.member());
             // The number of charts is the upper limit, so a sheet without charts refuses every
             // index. The caller counts from 1 and the vector from 0, hence the index - 1 below.
             const int index = wholeIndex(a.at(0, QStringLiteral("Index")), a.member(),
                                          int(sheet.chartObjects.size()));
             return chartObjectObject(t.app, t.sheet, index - 1);
         },
         nullptr, nullptr, MemberArguments::own()},
        {"PrintOut", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             printOut(t, a);
             return {};
         },
         MemberArguments::own()},
    };
    return table;
}

namespace {

// Brings a written value into the forms a SheetCell may hold: empty, text, boolean or number.
// Other code relies on this, as charts plot only values stored as double.
QVariant cellValue(const QVariant &value, const QString &member)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.size() > MaxTextLength) {
            throw AutomationError::limitPassed(
                member, QStringLiteral("a cell holds at most %1 characters").arg(MaxTextLength));
        }
        // Empty text is stored as an empty value, so clearing a cell with "" and with an empty
        // variant leave the same state.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case QMetaType::Bool:
        return value;
    case QMetaType::UnknownType:
        return QVariant();
    default:
        return numberValue(value, member);
    }
}

int horizontalAlignment(const QVariant &value, const QString &member)
{
    const double code = numberValue(value, member);
    // The code is compared as a double, so a fraction such as 1.5 matches none of the four and is
    // refused instead of being rounded.
    for (const int known : {AlignGeneralCode, AlignLeftCode, AlignCenterCode, AlignRightCode}) {
        if (code == known)
            return known;
    }
    throw AutomationError::limitPassed(
        member, QStringLiteral("the alignment must be 1, -4131, -4108 or -4152"));
}

} // namespace

std::span<const EngineMember<RangeTarget>> RangeTarget::members()
{
    using T = RangeTarget;
    static const EngineMember<T> table[] = {
        {"Value",
         [](T &t, const CallArguments &a) -> QVariant {
             const SheetCell *cell = t.first();
             return cell ? cell->value : QVariant();
         },
         [](T &t, const QVariant &v, const CallArguments &a) {
             liveSheet(t.sheet, a.member());
             // Converted once, ahead of the loop, so that a bad value throws before the first cell
             // has changed.
             const QVariant value = cellValue(v, a.member());
             t.writable(a.member()).forEachCell([&](SheetCell &cell) { cell.value = value; });
         }},
        {"Interior",
         [](T &t, const CallArguments &a) -> QVariant {
             // The size limit is applied when the format object is handed out, so on a block that
             // is too large even reading the fill fails. Font does the same.
             t.writable(a.member());
             return interiorObject(InteriorTarget{t.sheet, t.block, nullptr});
         }},
        {"Font",
         [](T &t, const CallArguments &a) -> QVariant {
             t.writable(a.member());
             return fontObject(FontTarget{t.sheet, t.block, nullptr});
         }},
        {"HorizontalAlignment",
         [](T &t, const CallArguments &a) -> QVariant {
             const SheetCell *cell = t.first();
             // A cell that was never written has the general alignment, the same default as a new
             // CellFormat.
             return cell ? cell->format.horizontalAlignment : AlignGeneralCode;
         },
         [](T &t, const QVariant &v, const CallArguments &a) {
             const int code = horizontalAlignment(v, a.member());
             t.writable(a.member()).forEachCell([&](SheetCell &cell) {
                 cell.format.horizontalAlignment = code;
             });
         }},
        {"RowHeight",
         [](T &t, const CallArguments &a) -> QVariant { return t.sheet->rowHeight(t.block.top); },
         [](T &t, const QVariant &v, const CallArguments &a) {
             const double points = numberWithin(v, a.member(), 0, 409);
             // Heights are kept by row and not by cell, so a block of rows 2 to 4 adds three
             // entries however wide it is, and the cell limit does not apply.
             for (int r = t.block.top; r <= t.block.bottom; ++r)
                 t.sheet->rowHeights[r] = points;
         }},
        {"ColumnWidth",
         [](T &t, const CallArguments &a) -> QVariant {
             return t.sheet->columnWidth(t.block.left);
         },
         [](T &t, const QVariant &v, const CallArguments &a) {
             const double characters = numberWithin(v, a.member(), 0, 255);
             // Widths are kept by column, so the height of the block does not matter here.
             for (int c = t.block.left; c <= t.block.right; ++c)
                 t.sheet->columnWidths[c] = characters;
         }},
        {"Select", nullptr, nullptr,
         [](T &t, const CallArguments &a) -> QVariant {
             Worksheet &sheet = liveSheet(t.sheet, a.member());
             const auto book = sheet.book.lock();
             // Both tests are needed because each workbook has an active sheet of its own; being
             // active in a workbook in the background is not enough.
             if (book != t.app->activeWorkbook || book->activeSheet != t.sheet) {
                 throw AutomationError{
                     a.member(), QStringLiteral("Only cells of the active sheet can be selected")};
             }
             sheet.selection = t.block;
             // Selecting cells takes the focus off a chart, so ActiveChart reads as empty
             // afterwards.
             t.app->activeChart.reset();
             return {};
         }},
    };
    return table;
}

// Each call makes a new object over the same shared sheet, so a change made through one is seen
// through the others.
QVariant worksheetObject(const std::shared_ptr<SpreadsheetApplication> &app,
                         const std::shared_ptr<Worksheet> &sheet)
{
    return engineObject(WorksheetTarget{app, sheet});
}
