/*
 * Applies toolbar formatting to the active sheet by sweeping the grid's current cell over a block
 * and setting one attribute at each stop. Bold, italics, underline and the two text rewrites use
 * SavedSelection as they find it, so it must be filled before they run; the font and alignment
 * commands take it afresh from the grid. ActiveSheet must point to a grid before any command is
 * called.
 */
#include "formatcommands.h"

#include "core/common/numbertext.h"
#include "core/common/rounding.h"
#include "core/sheet/numberformats.h"
#include "flexgrid.h"
#include "gui/kit/globals.h"
#include "selectionsweep.h"

#include <QLineEdit>
#include <QLocale>

FormatCommands::FormatCommands(Globals &globals, QLineEdit *txtCell)
    : m_globals(globals), m_txtCell(txtCell)
{
}

void FormatCommands::Bold(bool pressed)
{
    // The cell editor is a widget with a font of its own, so the sweep alone would not change it;
    // editing a copy of that font keeps its family and size.
    if (m_txtCell) {
        QFont font = m_txtCell->font();
        font.setBold(pressed);
        m_txtCell->setFont(font);
    }
    SweepSelection(*m_globals.ActiveSheet, m_globals.SavedSelection,
                   [pressed](FlexGrid &grid) { grid.setCellFontBold(pressed); });
}

void FormatCommands::Italics(bool pressed)
{
    SweepSelection(*m_globals.ActiveSheet, m_globals.SavedSelection,
                   [pressed](FlexGrid &grid) { grid.setCellFontItalic(pressed); });
}

void FormatCommands::UnderLine(bool pressed)
{
    SweepSelection(*m_globals.ActiveSheet, m_globals.SavedSelection,
                   [pressed](FlexGrid &grid) { grid.setCellFontUnderline(pressed); });
}

void FormatCommands::FontName(const QString &name)
{
    FlexGrid &grid = *m_globals.ActiveSheet;
    m_globals.SavedSelection = selectionOf(grid);
    SweepSelection(grid, m_globals.SavedSelection,
                   [&name](FlexGrid &g) { g.setCellFontName(name); });
    ReSelect(grid, m_globals.SavedSelection, m_txtCell);
}

void FormatCommands::FontSize(const QString &entry)
{
    FlexGrid &grid = *m_globals.ActiveSheet;
    m_globals.SavedSelection = selectionOf(grid);
    // SavedSelection has already been replaced here, even when nothing is applied.
    if (!m_globals.FontSizeBoxActive)
        return;
    const float points = float(leadingNumber(entry));
    // 12 points give 12 * 38 = 456; a product with no int32 value gives 0.
    const int height = toInt32(double(points) * 38).value_or(0);
    SweepSelection(
        grid, m_globals.SavedSelection, [points](FlexGrid &g) { g.setCellFontSize(points); },
        [height](FlexGrid &g) { g.setRowHeight(g.Row(), height); });
}

void FormatCommands::align(int code)
{
    FlexGrid &grid = *m_globals.ActiveSheet;
    m_globals.SavedSelection = selectionOf(grid);
    SweepSelection(grid, m_globals.SavedSelection,
                   [code](FlexGrid &g) { g.setCellAlignment(std::int16_t(code)); });
    ReSelect(grid, m_globals.SavedSelection, m_txtCell);
}

void FormatCommands::LeftAlign()
{
    align(AlignLeftBottom);
}

void FormatCommands::Center()
{
    align(AlignCenterBottom);
}

void FormatCommands::RightAlign()
{
    align(AlignRightBottom);
}

void FormatCommands::rewriteTexts(NumberFormat format)
{
    const QLocale locale;
    FlexGrid &grid = *m_globals.ActiveSheet;
    SweepSelection(grid, m_globals.SavedSelection, [&locale, format](FlexGrid &g) {
        // The cell's text itself is replaced, so a second command starts from the already
        // formatted text.
        g.setText(applyNumberFormat(g.Text(), format, locale));
    });
    ReSelect(grid, m_globals.SavedSelection, m_txtCell);
}

void FormatCommands::Currentcy()
{
    rewriteTexts(NumberFormat::Currency);
}

void FormatCommands::Percent()
{
    rewriteTexts(NumberFormat::Percent);
}
