#include "griddata.h"

#include "core/common/localenumber.h"
#include "core/common/numbertext.h"

#include <QLocale>

#include <algorithm>
#include <numeric>
#include <optional>

GridData::GridData(int rows, int cols, const QString &fontName, float fontSize)
    : m_fontName(fontName), m_fontSize(fontSize)
{
    resize(rows, cols);
}

void GridData::resize(int rows, int cols)
{
    rows = std::clamp(rows, 0, MaxCount);
    cols = std::clamp(cols, 0, MaxCount);
    if (rows == m_rows && cols == m_cols)
        return;
    GridCell blank;
    blank.fontName = m_fontName;
    blank.fontSize = m_fontSize;
    std::vector<GridCell> cells(std::size_t(rows) * std::size_t(cols), blank);
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(cell(r, c));
    m_cells = std::move(cells);
    m_rowHeights.resize(std::size_t(rows), DefaultRowHeight);
    m_colWidths.resize(std::size_t(cols), DefaultColWidth);
    m_rows = rows;
    m_cols = cols;
}

void GridData::setDefaultFont(const QString &name, float size)
{
    m_fontName = name;
    m_fontSize = size;
}

namespace {

// The rectangle between two corners given in any order, cut down to the
// cells of the grid. Empty (first > last) when nothing of it lies inside.
struct CellRange {
    int firstRow;
    int lastRow;
    int firstCol;
    int lastCol;

    bool isEmpty() const { return firstRow > lastRow || firstCol > lastCol; }
};

CellRange normalised(int row1, int col1, int row2, int col2, int rows, int cols)
{
    return {std::max(std::min(row1, row2), 0), std::min(std::max(row1, row2), rows - 1),
            std::max(std::min(col1, col2), 0), std::min(std::max(col1, col2), cols - 1)};
}

// One sort key cell, read once before sorting: texts that are whole numbers
// or amounts and percentages in the number formats of the user's locale
// compare by the number they show, all others case-insensitively, numbers
// before texts.
struct SortKey {
    std::optional<double> number;
    QString text;
};

// -1, 0 or 1 as a is ordered before, with or after b.
int compareKeys(const SortKey &a, const SortKey &b)
{
    if (a.number && b.number) {
        if (*a.number < *b.number)
            return -1;
        return *b.number < *a.number ? 1 : 0;
    }
    if (a.number)
        return -1;
    if (b.number)
        return 1;
    const int order = QString::compare(a.text, b.text, Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

QString GridData::clipText(int row1, int col1, int row2, int col2) const
{
    const CellRange range = normalised(row1, col1, row2, col2, m_rows, m_cols);
    QString block;
    if (range.isEmpty())
        return block;
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        if (r > range.firstRow)
            block += u'\r';
        for (int c = range.firstCol; c <= range.lastCol; ++c) {
            if (c > range.firstCol)
                block += u'\t';
            block += cell(r, c).text;
        }
    }
    return block;
}

void GridData::setClipText(int row1, int col1, int row2, int col2, const QString &block)
{
    const CellRange range = normalised(row1, col1, row2, col2, m_rows, m_cols);
    if (range.isEmpty())
        return;
    // Rows end at CR LF, CR or LF. A line break at the very end closes the
    // last row rather than opening an empty one.
    qsizetype pos = 0;
    const qsizetype length = block.size();
    int r = range.firstRow;
    while (r <= range.lastRow) {
        qsizetype end = pos;
        while (end < length && block[end] != u'\r' && block[end] != u'\n')
            ++end;
        int c = range.firstCol;
        qsizetype cellStart = pos;
        while (c <= range.lastCol) {
            qsizetype cellEnd = cellStart;
            while (cellEnd < end && block[cellEnd] != u'\t')
                ++cellEnd;
            cell(r, c).text = block.mid(cellStart, cellEnd - cellStart);
            ++c;
            if (cellEnd >= end)
                break;
            cellStart = cellEnd + 1;
        }
        ++r;
        if (end >= length)
            break;
        pos = end + (block[end] == u'\r' && end + 1 < length && block[end + 1] == u'\n' ? 2 : 1);
        if (pos >= length)
            break;
    }
}

void GridData::sortRows(int row1, int row2, int col1, int col2, SortOrder order)
{
    const CellRange range = normalised(row1, col1, row2, col2, m_rows, m_cols);
    if (range.isEmpty() || range.firstRow == range.lastRow)
        return;
    const int keyCount = range.lastCol - range.firstCol + 1;
    const int rowCount = range.lastRow - range.firstRow + 1;

    const QLocale locale;
    std::vector<SortKey> keys(std::size_t(rowCount) * std::size_t(keyCount));
    for (int i = 0; i < rowCount; ++i) {
        for (int k = 0; k < keyCount; ++k) {
            SortKey &key = keys[std::size_t(i) * std::size_t(keyCount) + std::size_t(k)];
            key.text = cell(range.firstRow + i, range.firstCol + k).text;
            key.number = wholeNumber(key.text);
            if (!key.number)
                key.number = shownNumber(key.text, locale);
        }
    }
    auto compareRows = [&](int a, int b) {
        for (int k = 0; k < keyCount; ++k) {
            const int order =
                compareKeys(keys[std::size_t(a) * std::size_t(keyCount) + std::size_t(k)],
                            keys[std::size_t(b) * std::size_t(keyCount) + std::size_t(k)]);
            if (order != 0)
                return order;
        }
        return 0;
    };

    std::vector<int> permutation(static_cast<std::size_t>(rowCount));
    std::iota(permutation.begin(), permutation.end(), 0);
    if (order == SortOrder::GenericDescending)
        std::stable_sort(permutation.begin(), permutation.end(),
                         [&](int a, int b) { return compareRows(b, a) < 0; });
    else
        std::stable_sort(permutation.begin(), permutation.end(),
                         [&](int a, int b) { return compareRows(a, b) < 0; });

    // Move the data cells (columns 1..cols-1) of every row to their new place;
    // the header cell in column 0 and the row height belong to the position.
    const std::size_t dataCols = m_cols > 1 ? std::size_t(m_cols - 1) : 0;
    if (dataCols == 0)
        return;
    std::vector<GridCell> moved(std::size_t(rowCount) * dataCols);
    for (int i = 0; i < rowCount; ++i) {
        const int from = range.firstRow + permutation[std::size_t(i)];
        for (int c = 1; c < m_cols; ++c)
            moved[std::size_t(i) * dataCols + std::size_t(c - 1)] = std::move(cell(from, c));
    }
    for (int i = 0; i < rowCount; ++i)
        for (int c = 1; c < m_cols; ++c)
            cell(range.firstRow + i, c) =
                std::move(moved[std::size_t(i) * dataCols + std::size_t(c - 1)]);
}
