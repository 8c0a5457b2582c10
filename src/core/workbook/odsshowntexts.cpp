/*
 * Reads the texts an ODS file shows in its cells, by unzipping content.xml and walking it with a
 * SAX parser. ContentHandler keeps the current row and column itself, since the file gives only
 * repeat counts and no positions. Attributes are collected first and taken over when their element
 * starts; a cell's text then grows until its end tag, where finishCell stores it and moves on.
 * Elements are recognised by namespace URI and not by prefix. A failure yields no result instead
 * of a partial one.
 */
#include "odsshowntexts.h"

#include "core/common/valuelimits.h"

#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view OfficeUri = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TableUri = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view TextUri = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// A repeat count of the file; absent, unreadable or out of range counts 1.
qint64 repeatCount(std::string_view value)
{
    qint64 count = 1;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), count);
    // The whole value must be a number: "3x", "0" and a number too large for the type all count 1.
    if (failure != std::errc() || end != value.data() + value.size() || count < 1)
        return 1;
    // The cap of 16777216 keeps the product of a row and a column count, at most 2^48, well inside
    // 64 bits.
    return std::min<qint64>(count, 1 << 24);
}

// How many of the positions first..first+count-1 lie below limit.
qint64 insidePart(qint64 first, qint64 count, int limit)
{
    // With limit 100, a run of 5 from 98 has 2 positions inside; one from 120 gives -20, which
    // becomes 0.
    return std::clamp<qint64>(limit - first, 0, count);
}

// Walks content.xml: tables, their rows and cells (with their repeat
// counts) and the paragraphs of each cell.
class ContentHandler : public orcus::sax_ns_handler {
public:
    ContentHandler(int rows, int cols) : m_rows(rows), m_cols(cols) {}

    OdsShownTexts takeResult() { return std::move(m_result); }

    // Attributes passed without namespace data are ignored. The overload has to stand here because
    // the one below would hide an inherited one.
    void attribute(std::string_view, std::string_view) {}

    void attribute(const orcus::sax_ns_parser_attribute &attribute)
    {
        // An attribute without a namespace has a null pointer, from which a string_view must not
        // be built.
        const std::string_view ns = attribute.ns ? attribute.ns : "";
        if (ns == TableUri) {
            if (attribute.name == "number-rows-repeated")
                m_pendingRowRepeat = repeatCount(attribute.value);
            else if (attribute.name == "number-columns-repeated")
                m_pendingColRepeat = repeatCount(attribute.value);
        } else if (ns == OfficeUri) {
            if (attribute.name == "value-type")
                m_pendingValueType = std::string(attribute.value);
        } else if (ns == TextUri && attribute.name == "c") {
            m_pendingSpaceCount = repeatCount(attribute.value);
        }
    }

    void start_element(const orcus::sax_ns_parser_element &element)
    {
        const std::string_view ns = element.ns ? element.ns : "";
        // Taken and reset at every element, including those ignored below. Otherwise the repeat
        // count of a column element would be applied to the next cell.
        const qint64 rowRepeat = std::exchange(m_pendingRowRepeat, 1);
        const qint64 colRepeat = std::exchange(m_pendingColRepeat, 1);
        std::string valueType = std::exchange(m_pendingValueType, std::string());
        const qint64 spaceCount = std::exchange(m_pendingSpaceCount, 1);

        // Inside a cell nothing reaches the table handling below, so a table nested in a cell
        // cannot move the row or column.
        if (m_inCell) {
            startInCell(ns, element.name, spaceCount);
            return;
        }
        if (ns != TableUri)
            return;
        if (element.name == "table") {
            // Only an outermost table opens a new result; rows and cells of nested ones fail the
            // depth test below.
            if (m_tableDepth++ == 0) {
                m_result.Tables.emplace_back();
                m_row = 0;
            }
        } else if (m_tableDepth == 1 && element.name == "table-row") {
            m_rowRepeat = rowRepeat;
            m_col = 0;
        } else if (m_tableDepth == 1 &&
                   (element.name == "table-cell" || element.name == "covered-table-cell")) {
            m_inCell = true;
            // The paragraph and annotation depths need no reset: their end tags have brought them
            // back to 0.
            m_cellDepth = 0;
            m_colRepeat = colRepeat;
            m_valueType = std::move(valueType);
            m_text.clear();
            m_paragraphs = 0;
        }
    }

    void end_element(const orcus::sax_ns_parser_element &element)
    {
        const std::string_view ns = element.ns ? element.ns : "";
        if (m_inCell) {
            // Depth 0 means that this end tag is the cell's own and not that of an element within
            // it.
            if (m_cellDepth > 0) {
                endInCell(ns, element.name);
                return;
            }
            m_inCell = false;
            finishCell();
            return;
        }
        if (ns != TableUri)
            return;
        if (element.name == "table") {
            --m_tableDepth;
        } else if (m_tableDepth == 1 && element.name == "table-row") {
            // Moves past all repeats at once: row 3 repeated 4 times puts the next one at 7.
            m_row += m_rowRepeat;
        }
    }

    void characters(std::string_view text, bool)
    {
        // Text between elements, such as indentation, and the text of annotations are not part of
        // what the cell shows.
        if (m_inCell && m_paragraphDepth > 0 && m_annotationDepth == 0)
            append(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }

private:
    void startInCell(std::string_view ns, std::string_view name, qint64 spaceCount)
    {
        ++m_cellDepth;
        if (ns == OfficeUri && name == "annotation") {
            ++m_annotationDepth;
            return;
        }
        if (ns != TextUri || m_annotationDepth > 0)
            return;
        if (name == "p" || name == "h") {
            // A line break goes before the second and each later paragraph. The second test is
            // skipped for a nested paragraph, which is therefore neither counted nor separated.
            if (m_paragraphDepth++ == 0 && m_paragraphs++ > 0)
                append(QStringLiteral("\n"));
        } else if (m_paragraphDepth > 0) {
            if (name == "s")
                append(QString(int(std::min<qint64>(spaceCount, MaxTextLength)), u' '));
            else if (name == "tab")
                append(QStringLiteral("\t"));
            else if (name == "line-break")
                append(QStringLiteral("\n"));
        }
    }

    void endInCell(std::string_view ns, std::string_view name)
    {
        --m_cellDepth;
        if (ns == OfficeUri && name == "annotation")
            --m_annotationDepth;
        else if (ns == TextUri && m_annotationDepth == 0 && (name == "p" || name == "h"))
            --m_paragraphDepth;
    }

    void append(const QString &text)
    {
        // Text past the limit is cut off, and later pieces are dropped.
        if (m_text.size() < MaxTextLength)
            m_text.append(text.left(MaxTextLength - m_text.size()));
    }

    void finishCell()
    {
        // A table exists here, since a cell is only entered at table depth 1.
        OdsShownTexts::Table &table = m_result.Tables.back();
        const bool holdsSomething = !m_valueType.empty() || !m_text.isEmpty();
        const qint64 insideRows = insidePart(m_row, m_rowRepeat, m_rows);
        const qint64 insideCols = insidePart(m_col, m_colRepeat, m_cols);
        if (holdsSomething) {
            // With 100 rows and 10 columns, a cell at row 98, column 0, repeated over 5 rows and 3
            // columns counts 2 * 3 = 6 inside and 15 - 6 = 9 outside.
            table.CellsInside += insideRows * insideCols;
            table.CellsOutside += m_rowRepeat * m_colRepeat - insideRows * insideCols;
        }
        // One paragraph is enough, even an empty one, so a cell can be listed here without being
        // counted above. Repeats are stored cell by cell but only inside the sheet, which bounds
        // the list whatever the file's counts say.
        if (m_paragraphs > 0) {
            for (qint64 r = 0; r < insideRows; ++r)
                for (qint64 c = 0; c < insideCols; ++c)
                    table.ValueCells.push_back({int(m_row + r), int(m_col + c), m_text});
        }
        // Empty cells move the column as well, or those after them would land too far left.
        m_col += m_colRepeat;
    }

    const int m_rows;
    const int m_cols;
    OdsShownTexts m_result;

    // Attributes of the element about to start.
    qint64 m_pendingRowRepeat = 1;
    qint64 m_pendingColRepeat = 1;
    std::string m_pendingValueType;
    qint64 m_pendingSpaceCount = 1;

    // 1 while directly in an outermost table.
    int m_tableDepth = 0;
    // Position of the current row from 0; with repeats, of the first one.
    qint64 m_row = 0;
    qint64 m_rowRepeat = 1;
    qint64 m_col = 0;

    bool m_inCell = false;
    int m_cellDepth = 0; // elements open inside the cell
    qint64 m_colRepeat = 1;
    std::string m_valueType;
    QString m_text;
    // Outermost paragraphs begun in the cell.
    int m_paragraphs = 0;
    int m_paragraphDepth = 0;
    int m_annotationDepth = 0;
};

} // namespace

std::optional<OdsShownTexts> odsShownTexts(QByteArrayView file, int rows, int cols)
{
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t *>(file.data()),
                                              std::size_t(file.size()));
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> content;
        // An archive without this entry gives no result, just like one that cannot be read.
        if (!archive.read_file_entry("content.xml", content))
            return std::nullopt;
        orcus::xmlns_repository namespaces;
        orcus::xmlns_context context = namespaces.create_context();
        ContentHandler handler(rows, cols);
        // The parser reads from content, which has to stay alive and unchanged until parse()
        // returns.
        orcus::sax_ns_parser<ContentHandler> parser(reinterpret_cast<const char *>(content.data()),
                                                    content.size(), context, handler);
        parser.parse();
        return handler.takeResult();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
