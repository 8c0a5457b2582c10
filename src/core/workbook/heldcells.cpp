#include "heldcells.h"

#include "core/sheet/sheetmodel.h"

#include <utility>

namespace {

// Whether two cells differ in anything but their texts.
bool sameFormat(const GridCell &a, const GridCell &b)
{
    GridCell withTextOfB = a;
    withTextOfB.text = b.text;
    return withTextOfB == b;
}

GridCell formatOf(GridCell cell)
{
    cell.text = QString();
    return cell;
}

} // namespace

HeldCells HeldCells::between(const GridData &was, const GridData &now)
{
    HeldCells held;
    for (int r = 0; r < now.rows(); ++r) {
        for (int c = 0; c < now.cols(); ++c) {
            const GridCell &before = was.cell(r, c);
            const GridCell &after = now.cell(r, c);
            if (before == after)
                continue;
            const Place place{std::uint16_t(r), std::uint16_t(c), before.text != after.text,
                              !sameFormat(before, after)};
            if (place.Text)
                held.m_texts.append(before.text);
            if (place.Format)
                held.m_formats.push_back(formatOf(before));
            held.m_places.push_back(place);
        }
    }
    held.m_places.shrink_to_fit();
    held.m_texts.squeeze();
    held.m_formats.shrink_to_fit();
    return held;
}

void HeldCells::exchangeWith(SheetModel &sheet)
{
    const GridData &shown = sheet.data();
    std::vector<PlacedCell> cells;
    cells.reserve(m_places.size());
    PackedTexts::Reader texts(m_texts);
    std::size_t format = 0;
    for (const Place &place : m_places) {
        // A place outside the sheet is skipped by the exchange and keeps
        // what is held there.
        static const GridCell outside;
        const GridCell &now =
            shown.contains(place.Row, place.Col) ? shown.cell(place.Row, place.Col) : outside;
        GridCell cell = place.Format ? m_formats[format++] : now;
        cell.text = place.Text ? texts.next() : now.text;
        cells.push_back({place.Row, place.Col, std::move(cell)});
    }
    sheet.exchangeCells(cells);

    // The held texts are all read: their block takes the replaced ones,
    // in the room it has (and its memory is not touched anew).
    qsizetype units = 0;
    qsizetype count = 0;
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        if (m_places[i].Text) {
            units += cells[i].Cell.text.size();
            ++count;
        }
    }
    m_texts.clear();
    m_texts.reserve(units, count);
    format = 0;
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        if (m_places[i].Text)
            m_texts.append(cells[i].Cell.text);
        if (m_places[i].Format)
            m_formats[format++] = formatOf(std::move(cells[i].Cell));
    }
    m_texts.squeeze();
}
