/*
 * Turns three chart definitions into lines of a document and back. Both directions walk one table
 * of blocks, and each block walks the same tables of lists and title fields, so line order is set
 * in one place. Counts travel ahead of what they count: list lengths come before the lists, row
 * and column counts before the values, and a reader that misjudged one count would take every
 * later line for something else. Writing checks counts and text lengths up front, then emits
 * without further checks. Reading fills the definitions as it goes and stops at the first line
 * that fails. Font sizes and colours pass through a text form that remembers unusual spellings.
 */
#include "chartsection.h"

#include "core/common/numbertext.h"
#include "core/common/rounding.h"
#include "core/common/valuelimits.h"
#include "linereader.h"
#include "linewriter.h"

#include <QCoreApplication>

#include <limits>
#include <variant>

namespace {

// The six lists in the order of the section: category titles of slots 1..3,
// then series names of slots 1..3.
struct ListRef {
    // Index into the per-sheet array, 1..3, also the chart number shown in messages.
    int slot;
    bool series;
};
// Counts and lists are both laid out by this order, so changing it changes the document format for
// both at once.
constexpr std::array<ListRef, 6> SectionLists{
    {{1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}}};

// A template so that the writer gets a const list and the reader a changeable one from the same
// code. The result is a reference into the definition, valid as long as the definitions are.
template <typename Charts> auto &listOf(Charts &charts, ListRef list)
{
    return list.series ? charts[std::size_t(list.slot)].SeriesNames
                       : charts[std::size_t(list.slot)].CategoryTitles;
}

// The count that belongs to the list listOf gives for the same reference; readCounts assigns
// through it.
template <typename Charts> auto &countOf(Charts &charts, ListRef list)
{
    return list.series ? charts[std::size_t(list.slot)].SeriesNameCount
                       : charts[std::size_t(list.slot)].CategoryTitleCount;
}

// The phrase for a count in messages, shared by the range check before writing and by the reader.
QString listName(ListRef list)
{
    return list.series ? QCoreApplication::translate("ChartSection", "series name count")
                       : QCoreApplication::translate("ChartSection", "category title count");
}

// The text a stored number is written as: the text a document gave for it
// where it is kept, else the number in its shortest decimal form ("8",
// "8.25"), an empty text for no number.
template <typename Number> QString textOf(const StoredNumber<Number> &value)
{
    // The kept text has to come first: for "8.250" the number is 8.25, and writing that would lose
    // the final zero.
    if (value.documentText())
        return *value.documentText();
    if (!value.number())
        return QString();
    return decimalText(*value.number());
}

// A value read from its text. The text is kept only where writing the
// number would not give it back; a text that is neither a number nor blank
// makes the value unusable.
template <typename Number>
StoredNumber<Number> storedNumber(std::optional<Number> number, const QString &text)
{
    // Tries the number alone and compares what it would be written as. "8.25" comes back the same,
    // so no text is kept; "8.250" would come back as "8.25", so its text is kept beside the
    // number. An empty line without a number also matches and needs no text.
    const StoredNumber<Number> value(number);
    if (textOf(value) == text)
        return value;
    // The last argument says whether the value is usable: true for a number or for blanks such as
    // "  ", false for a text such as "abc".
    return StoredNumber<Number>::fromDocument(number, text, number || text.trimmed().isEmpty());
}

// The integer a text writes in the form this writer gives every whole
// number (digits, "-" before a negative one, no leading zero), as nearly
// every stored size and colour is written; none for any other text. Such a
// text needs no other reading and no kept text.
std::optional<std::int64_t> plainInteger(QStringView text)
{
    // Ten digits also keep the sum below far inside 64 bits, so it cannot overflow. They do not
    // ensure a 32-bit result: 4294967295 passes, which is why colorOf checks the range itself.
    constexpr qsizetype MaxDigits = 10; // every 32-bit number
    const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    // Turns away an empty text, a lone "-", leading zeros such as "08", and "-0", whose sign an
    // integer could not hold. The empty test must come before digits[0] is looked at.
    if (digits.isEmpty() || digits.size() > MaxDigits || (digits[0] == u'0' && digits.size() > 1) ||
        (digits[0] == u'0' && digits.size() < text.size()))
        return std::nullopt;
    // For "-120" the digits give 1, 12, 120, and the sign is applied at the end.
    std::int64_t number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
    }
    // The digits are shorter than the text only when a "-" was cut off.
    return digits.size() < text.size() ? -number : number;
}

// A font size: the number the whole text writes (blanks around it allowed).
StoredNumber<double> fontSizeOf(const QString &text)
{
    // The shortcut skips the comparison in storedNumber; a double holds every integer of up to ten
    // digits exactly.
    if (const std::optional<std::int64_t> plain = plainInteger(text))
        return StoredNumber<double>(double(*plain));
    return storedNumber(wholeNumber(text), text);
}

// A colour: the number the whole text writes, rounded half to even; a number
// beyond 32 bits names no colour.
StoredNumber<std::int32_t> colorOf(const QString &text)
{
    // The range is tested before narrowing, since the cast would otherwise change the number. A
    // plain integer out of range goes on to the general reading below.
    if (const std::optional<std::int64_t> plain = plainInteger(text);
        plain && *plain >= std::numeric_limits<std::int32_t>::min() &&
        *plain <= std::numeric_limits<std::int32_t>::max())
        return StoredNumber<std::int32_t>(std::int32_t(*plain));
    // For "2.5" the colour is 2; as "2" differs from "2.5", storedNumber keeps the text and the
    // document gets "2.5" again.
    const std::optional<double> number = wholeNumber(text);
    return storedNumber(number ? toInt32(*number) : std::nullopt, text);
}

// Returns false in every case, so that a check can report and fail in one return statement; a null
// error drops the message.
bool writeProblem(QString *error, int slot, const QString &problem)
{
    if (error)
        *error = QCoreApplication::translate("ChartSection", "Chart %1: %2").arg(slot).arg(problem);
    return false;
}

// Takes 64 bits so that the int and the 16-bit counts of a definition both fit unchanged.
bool checkCount(QString *error, int slot, const QString &what, std::int64_t count)
{
    if (count >= 0 && count <= ChartDefinition::MaxCount)
        return true;
    return writeProblem(
        error, slot,
        QCoreApplication::translate("ChartSection", "the %1 %2 is out of range 0..%3")
            .arg(what)
            .arg(count)
            .arg(ChartDefinition::MaxCount));
}

// The seven title lines of a slot's block, each written for titles 1..3.
using TitleField = std::variant<std::optional<QString> TitleStyle::*, bool TitleStyle::*,
                                std::optional<StoredNumber<double>> TitleStyle::*,
                                StoredNumber<std::int32_t> TitleStyle::*>;
// The order is that of the lines in a slot's block. The member's type picks how a line is written
// and read, so another field of one of these four types needs only an entry here, though it also
// lengthens the block: 7 fields for 3 titles make 21 lines, and type, rows and columns complete
// the 24.
const std::array<TitleField, 7> TitleFields{
    &TitleStyle::Text,     &TitleStyle::Bold,     &TitleStyle::Italic, &TitleStyle::Underline,
    &TitleStyle::FontName, &TitleStyle::FontSize, &TitleStyle::Color,
};
// Titles are numbered from 1; element 0 of TitleStyles is neither written nor read.
constexpr int FirstTitle = 1;
constexpr int LastTitle = 3;

// Joins several lambdas into one object with one overload each, so that std::visit calls the one
// matching the member pointer held. A type added to TitleField without a matching lambda does not
// compile.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14).
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

void writeCounts(LineWriter &writer, const PerSheet<ChartDefinition> &charts)
{
    for (const ListRef list : SectionLists)
        writer.writeWholeNumber(countOf(charts, list));
}

bool readCounts(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    for (const ListRef list : SectionLists) {
        // Read in 64 bits and narrowed only after the range check, so the cast to int loses
        // nothing.
        std::int64_t count = 0;
        if (!reader.readWholeNumber(count, 0, ChartDefinition::MaxCount, listName(list)))
            return false;
        countOf(charts, list) = int(count);
    }
    return true;
}

void writeLists(LineWriter &writer, const PerSheet<ChartDefinition> &charts)
{
    for (const ListRef list : SectionLists) {
        const auto &names = listOf(charts, list);
        // Entries count from 1, and a count of 0 gives no lines at all. The count must already be
        // checked, as it is the only bound on the index.
        for (int k = 1; k <= countOf(charts, list); ++k)
            writer.writeText(names[std::size_t(k)]);
    }
}

bool readLists(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    for (const ListRef list : SectionLists) {
        auto &names = listOf(charts, list);
        // Relies on the counts readCounts has just stored. With a count of 2, entries 1 and 2 are
        // replaced and the later ones stay as they were passed in.
        for (int k = 1; k <= countOf(charts, list); ++k)
            if (!reader.readText(names[std::size_t(k)]))
                return false;
    }
    return true;
}

void writeSlotBlocks(LineWriter &writer, const PerSheet<ChartDefinition> &charts)
{
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        // Fields are the outer loop and titles the inner one: the three texts come first, then the
        // three bold marks, and so on, not one title after another.
        for (const TitleField &field : TitleFields) {
            for (int t = FirstTitle; t <= LastTitle; ++t) {
                const TitleStyle &style = chart.TitleStyles[std::size_t(t)];
                std::visit(Overloaded{
                               [&](std::optional<QString> TitleStyle::*text) {
                                   writer.writeOptionalText(style.*text);
                               },
                               [&](bool TitleStyle::*mark) { writer.writeBoolean(style.*mark); },
                               [&](std::optional<StoredNumber<double>> TitleStyle::*size) {
                                   // An absent size still takes its line, or the lines after it
                                   // would move up. Reading that line gives a size that is set but
                                   // holds no number.
                                   if (style.*size)
                                       writer.writeText(textOf(*(style.*size)));
                                   else
                                       writer.writeEmptyLine();
                               },
                               [&](StoredNumber<std::int32_t> TitleStyle::*color) {
                                   writer.writeText(textOf(style.*color));
                               },
                           },
                           field);
            }
        }
        // No type is written as 0, and reading sets the type from that 0, so the absence itself
        // does not survive a round trip.
        writer.writeWholeNumber(chart.ExcelChartType ? std::int16_t(*chart.ExcelChartType) : 0);
        // An absent row count leaves an empty line, which the reader takes as 0.
        if (chart.DataRowCount)
            writer.writeWholeNumber(*chart.DataRowCount);
        else
            writer.writeEmptyLine();
        writer.writeWholeNumber(chart.DataColCount);
    }
}

bool readSlotBlocks(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    using EmptyLine = LineReader::EmptyLine;
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        ChartDefinition &chart = charts[std::size_t(slot)];
        for (const TitleField &field : TitleFields) {
            for (int t = FirstTitle; t <= LastTitle; ++t) {
                TitleStyle &style = chart.TitleStyles[std::size_t(t)];
                // Each lambda returns whether its line could be read, as std::visit needs one
                // result type for all of them.
                const bool read = std::visit(
                    Overloaded{
                        [&](std::optional<QString> TitleStyle::*text) {
                            // Every line read is a set text, an empty line an empty one.
                            QString value;
                            if (!reader.readText(value))
                                return false;
                            style.*text = value;
                            return true;
                        },
                        [&](bool TitleStyle::*mark) { return reader.readBoolean(style.*mark); },
                        [&](std::optional<StoredNumber<double>> TitleStyle::*size) {
                            QString text;
                            if (!reader.readText(text))
                                return false;
                            // An odd text does not stop the reading: it becomes an unusable value
                            // that keeps its text. Only a failure of the reader itself ends the
                            // loop.
                            style.*size = fontSizeOf(text);
                            return true;
                        },
                        [&](StoredNumber<std::int32_t> TitleStyle::*color) {
                            QString text;
                            if (!reader.readText(text))
                                return false;
                            style.*color = colorOf(text);
                            return true;
                        },
                    },
                    field);
                if (!read)
                    return false;
            }
        }
        // The three are read into locals and stored together, so a failure among them leaves the
        // chart's own type and counts untouched, though its titles are already replaced.
        std::int16_t chartType = 0;
        std::int64_t rows = 0;
        std::int64_t cols = 0;
        if (!reader.readInt16(chartType, EmptyLine::ReadsZero) ||
            !reader.readWholeNumber(rows, 0, ChartDefinition::MaxCount,
                                    QCoreApplication::translate("ChartSection", "data row count"),
                                    EmptyLine::ReadsZero) ||
            !reader.readWholeNumber(
                cols, 0, ChartDefinition::MaxCount,
                QCoreApplication::translate("ChartSection", "data column count"),
                EmptyLine::ReadsZero))
            return false;
        chart.ExcelChartType = ChartType(chartType);
        chart.DataRowCount = int(rows);
        // Fits 16 bits, because the count was held to MaxCount.
        chart.DataColCount = std::int16_t(cols);
    }
    return true;
}

void writeValues(LineWriter &writer, const PerSheet<ChartDefinition> &charts)
{
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        // An absent row count means no values, in step with the 0 the reader makes of its empty
        // line.
        const int rows = chart.DataRowCount.value_or(0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= chart.DataColCount; ++c)
                writer.writeWholeNumber(chart.Values[std::size_t(r)][std::size_t(c)]);
    }
}

bool readValues(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        ChartDefinition &chart = charts[std::size_t(slot)];
        // The counts come from readSlotBlocks. With 2 rows and 3 columns six lines are read,
        // (1,1), (1,2), (1,3), then row 2; values outside that area are left alone.
        const int rows = chart.DataRowCount.value_or(0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= chart.DataColCount; ++c)
                if (!reader.readInt32(chart.Values[std::size_t(r)][std::size_t(c)]))
                    return false;
    }
    return true;
}

// The blocks of the section in their order; the writer and the reader both
// walk this list.
struct SectionBlock {
    // A writer and the reader that takes exactly the lines it produces; a change to one needs the
    // same change in the other.
    void (*write)(LineWriter &, const PerSheet<ChartDefinition> &);
    bool (*read)(LineReader &, PerSheet<ChartDefinition> &);
};
// Counts must precede the lists and the slot blocks must precede the values, since each later
// reader loops over counts an earlier one stored.
constexpr std::array<SectionBlock, 4> SectionBlocks{{
    {writeCounts, readCounts},         // six counts
    {writeLists, readLists},           // the titles and names, list by list
    {writeSlotBlocks, readSlotBlocks}, // 24 lines per slot
    {writeValues, readValues},         // each slot's values, row by row
}};

} // namespace

bool WriteChartData(LineWriter &writer, const PerSheet<ChartDefinition> &charts, QString *error)
{
    // Check everything first, so a definition that cannot be written leaves
    // no half section behind.
    const auto checkLength = [error](int slot, const QString &what, const QString &text) {
        // An empty problem means the text fits; otherwise the message is passed on with the chart
        // number.
        const QString problem = textLengthProblem(what, text.size(), MaxTextLength);
        return problem.isEmpty() || writeProblem(error, slot, problem);
    };
    for (const ListRef list : SectionLists) {
        // The count is checked before the loop uses it, as it bounds the index into the list.
        const int count = countOf(charts, list);
        if (!checkCount(error, list.slot, listName(list), count))
            return false;
        for (int k = 1; k <= count; ++k)
            if (!checkLength(
                    list.slot,
                    (list.series ? QCoreApplication::translate("ChartSection", "series name %1")
                                 : QCoreApplication::translate("ChartSection", "category title %1"))
                        .arg(k),
                    listOf(charts, list)[std::size_t(k)]))
                return false;
    }
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        for (int t = FirstTitle; t <= LastTitle; ++t) {
            const TitleStyle &style = charts[std::size_t(slot)].TitleStyles[std::size_t(t)];
            const QString what =
                QCoreApplication::translate("ChartSection", "text of title %1").arg(t);
            // Sizes and colours are numbers, or texts this reader bounded.
            for (const std::optional<QString> &text : {style.Text, style.FontName})
                if (!checkLength(slot, what, text.value_or(QString())))
                    return false;
        }
    }
    // These counts bound the indexes into Values, so they too have to pass before writeValues
    // runs.
    for (int slot = FirstSheet; slot <= LastSheet; ++slot) {
        const ChartDefinition &chart = charts[std::size_t(slot)];
        if (!checkCount(error, slot, QCoreApplication::translate("ChartSection", "data row count"),
                        chart.DataRowCount.value_or(0)) ||
            !checkCount(error, slot,
                        QCoreApplication::translate("ChartSection", "data column count"),
                        chart.DataColCount))
            return false;
    }
    // The block writers return nothing, so from here on no problem with a definition is reported.
    for (const SectionBlock &block : SectionBlocks)
        block.write(writer, charts);
    return true;
}

bool ReadChartData(LineReader &reader, PerSheet<ChartDefinition> &charts)
{
    for (const SectionBlock &block : SectionBlocks)
        if (!block.read(reader, charts))
            return false;
    return true;
}
