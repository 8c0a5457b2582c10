#pragma once

#include <QString>

class QLineEdit;
enum class NumberFormat;
struct Globals;

// The commands of the format toolbar that change the cells of the selection
// on ActiveSheet. Each walks its selection with the four-pass sweep and sets
// one attribute per cell. The toolbar click saves the selection into
// SavedSelection before it calls Bold ... Percent and restores it afterwards;
// FontName and FontSize save it themselves.
class FormatCommands {
public:
    FormatCommands(Globals &globals, QLineEdit *txtCell);

    // The new state is the pressed state of the button after the click.
    void Bold(bool pressed);
    void Italics(bool pressed);
    void UnderLine(bool pressed);

    // A face picked in the font name box: applied to the selection, which is
    // then restored.
    void FontName(const QString &name);

    // A size picked in the font size box. Applies nothing unless the box has
    // had the focus since the last cell click or entry (FontSizeBoxActive).
    // Every row of the selection becomes 38 twips high per point; the
    // selection is not restored, the current cell stays on the last cell
    // visited.
    void FontSize(const QString &entry);

    void LeftAlign();
    void Center();
    void RightAlign();

    // Rewrite the texts of the selection as currency amounts or percentages
    // in the user's locale.
    void Currentcy();
    void Percent();

private:
    void align(int code);
    void rewriteTexts(NumberFormat format);

    Globals &m_globals;
    QLineEdit *m_txtCell;
};
