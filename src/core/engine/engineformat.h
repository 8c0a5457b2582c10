#pragma once

#include "engineobject.h"
#include "spreadsheetmodel.h"

#include <QVariant>
#include <memory>

// The font and the fill of a block of cells, or of one part of a chart.
// Writes reach every cell of the block; reads give the block's top-left cell.

struct FontTarget {
    std::shared_ptr<Worksheet> sheet; // with block, for cells
    CellBlock block;
    std::shared_ptr<FontStyle> single; // for a part of a chart

    template <class Apply> void forEach(Apply apply);
    FontStyle first() const;
    static std::span<const EngineMember<FontTarget>> members();
};

struct InteriorTarget {
    std::shared_ptr<Worksheet> sheet;
    CellBlock block;
    std::shared_ptr<FillColor> single;

    static std::span<const EngineMember<InteriorTarget>> members();
};

QVariant fontObject(FontTarget target);
QVariant interiorObject(InteriorTarget target);

// Fails when the worksheet was deleted.
Worksheet &liveSheet(const std::shared_ptr<Worksheet> &sheet, const QString &member);
