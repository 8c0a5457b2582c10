/*
 * Reads and writes fonts and fills for either a block of cells or one part of a chart. The choice
 * rests on single: when it is set, the sheet and block are ignored. Writes check the value once
 * and then apply it to every cell, while reads look only at the top-left cell.
 */
#include "engineformat.h"

#include "core/common/valuelimits.h"

Worksheet &liveSheet(const std::shared_ptr<Worksheet> &sheet, const QString &member)
{
    // A shared pointer keeps the worksheet in memory after its deletion, so the flag must be
    // tested as well as the pointer.
    if (!sheet || sheet->deleted)
        throw AutomationError{member, QStringLiteral("The worksheet has been deleted")};
    return *sheet;
}

// The body is visible only in this file, so other files cannot call it with functions of their
// own.
template <class Apply> void FontTarget::forEach(Apply apply)
{
    if (single) {
        apply(*single);
        return;
    }
    for (int r = block.top; r <= block.bottom; ++r) {
        for (int c = block.left; c <= block.right; ++c)
            apply(sheet->cell(r, c).format.font);
    }
}

FontStyle FontTarget::first() const
{
    if (single)
        return *single;
    // findCell may return null for a cell the sheet does not hold; such a cell reads as the
    // default font.
    const SheetCell *cell = sheet->findCell(block.top, block.left);
    return cell ? cell->format.font : FontStyle();
}

namespace {

using FontMember = EngineMember<FontTarget>;

// A font property: how the value is read from the argument and which field it sets.
template <auto Field, auto Read> FontMember fontProperty(const char *name)
{
    return {name,
            [](FontTarget &t, const CallArguments &a) -> QVariant {
                return QVariant(t.first().*Field);
            },
            [](FontTarget &t, const QVariant &v, const CallArguments &a) {
                // Reading the value before the loop means that a bad one throws while all cells
                // are still unchanged.
                const auto value = Read(v, a.member());
                t.forEach([&](FontStyle &font) { font.*Field = value; });
            }};
}

QString fontName(const QVariant &value, const QString &member)
{
    const QString name = textValue(value, member);
    // Trimming serves only the test for blank names. The length counts outer spaces, and the name
    // is stored with them.
    if (name.trimmed().isEmpty() || name.size() > MaxFontNameLength)
        throw AutomationError::limitPassed(
            member, QStringLiteral("a font name has 1 to %1 characters").arg(MaxFontNameLength));
    return name;
}

double fontSize(const QVariant &value, const QString &member)
{
    return numberWithin(value, member, MinFontPoints, MaxFontPoints);
}

} // namespace

std::span<const EngineMember<FontTarget>> FontTarget::members()
{
    static const FontMember table[] = {
        fontProperty<&FontStyle::name, fontName>("Name"),
        fontProperty<&FontStyle::size, fontSize>("Size"),
        fontProperty<&FontStyle::color, colorValue>("Color"),
        fontProperty<&FontStyle::bold, booleanValue>("Bold"),
        fontProperty<&FontStyle::italic, booleanValue>("Italic"),
        fontProperty<&FontStyle::underline, booleanValue>("Underline"),
    };
    return table;
}

std::span<const EngineMember<InteriorTarget>> InteriorTarget::members()
{
    using Member = EngineMember<InteriorTarget>;
    static const Member table[] = {
        {"Color",
         [](InteriorTarget &t, const CallArguments &a) -> QVariant {
             // A part without a fill reads as 0xFFFFFF, the same as one filled white, so callers
             // cannot tell the two apart.
             if (t.single)
                 return t.single->value_or(0xFFFFFF);
             const SheetCell *cell = t.sheet->findCell(t.block.top, t.block.left);
             return cell ? cell->format.interior.value_or(0xFFFFFF) : 0xFFFFFF;
         },
         [](InteriorTarget &t, const QVariant &v, const CallArguments &a) {
             // Checked once, ahead of both branches, so a refused colour leaves a chart part or a
             // block as it was.
             const int color = colorValue(v, a.member());
             if (t.single) {
                 *t.single = color;
                 return;
             }
             // Both corners are included: a block from row 1 to 3 and column 1 to 2 writes six
             // cells.
             for (int r = t.block.top; r <= t.block.bottom; ++r) {
                 for (int c = t.block.left; c <= t.block.right; ++c)
                     t.sheet->cell(r, c).format.interior = color;
             }
         }},
    };
    return table;
}

QVariant fontObject(FontTarget target)
{
    return engineObject(std::move(target));
}

QVariant interiorObject(InteriorTarget target)
{
    return engineObject(std::move(target));
}
