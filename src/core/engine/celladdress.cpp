/*
 * Turns a text such as "B7" or "A39:D41" into a block of row and column numbers, refusing whatever
 * falls outside the sheet.
 */
#include "celladdress.h"

#include <algorithm>
#include <utility>

namespace {

std::optional<std::pair<int, int>> parseCell(QStringView text)
{
    qsizetype i = 0;
    long long column = 0;
    while (i < text.size()) {
        const char16_t c = QChar::toUpper(text[i].unicode());
        if (c < u'A' || c > u'Z')
            break;
        // Letters count in base 26 with A as 1: "AB" gives 1, then 1 * 26 + 2 = 28. Checking the
        // limit at each letter keeps long input from overflowing.
        column = column * 26 + (c - 'A' + 1);
        if (column > MaxSheetColumns)
            return std::nullopt;
        ++i;
    }
    // Both parts are required: "12" has no letters and "AB" no digits.
    if (i == 0 || i == text.size())
        return std::nullopt;
    long long row = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        row = row * 10 + (text[i].unicode() - u'0');
        if (row > MaxSheetRows)
            return std::nullopt;
    }
    if (row < 1)
        return std::nullopt;
    return std::pair{int(row), int(column)};
}

} // namespace

std::optional<CellBlock> parseCellBlock(const QString &address)
{
    const QStringView text = QStringView(address).trimmed();
    const qsizetype colon = text.indexOf(u':');
    const auto first = parseCell(colon < 0 ? text : text.left(colon));
    // A second colon stays in this part and fails as a non-digit.
    const auto second = colon < 0 ? first : parseCell(text.mid(colon + 1));
    if (!first || !second)
        return std::nullopt;
    // Sorting rows and columns separately makes "D39:A41" the same block as "A39:D41".
    return CellBlock{std::min(first->first, second->first), std::min(first->second, second->second),
                     std::max(first->first, second->first),
                     std::max(first->second, second->second)};
}
