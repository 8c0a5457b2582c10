/*
 * Holds the wizard's named colours in one table, built on the first call and shared by reference
 * from then on. The names are only marked for translation in the WizardLists context and stored
 * untranslated, so code that displays them has to look up the translation itself.
 */
#include "colortable.h"

#include <QtGlobal>

const std::array<NamedColor, ColorTableSize> &ColorTable()
{
    // Row order matters: list item i stands for entry i-1, so moving a row changes what a colour
    // number means. The value bytes run blue, green, red: Orange, 0x004080FF, is red FF, green 80,
    // blue 40.
    static const std::array<NamedColor, ColorTableSize> table{{
        {QT_TRANSLATE_NOOP("WizardLists", "Red"), 0x000000FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Red/Pink"), 0x008000FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Peach"), 0x008080FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Pink"), 0x00C080FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Orange"), 0x004080FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Yellow"), 0x0000FFFF},
        {QT_TRANSLATE_NOOP("WizardLists", "Olive Green"), 0x00408080},
        {QT_TRANSLATE_NOOP("WizardLists", "Dark Turquoise"), 0x00808040},
        {QT_TRANSLATE_NOOP("WizardLists", "Light Turquoise"), 0x00A8A800},
        {QT_TRANSLATE_NOOP("WizardLists", "Green"), 0x0000FF00},
        {QT_TRANSLATE_NOOP("WizardLists", "Navy Blue"), 0x00804000},
        {QT_TRANSLATE_NOOP("WizardLists", "Flat Blue"), 0x00C08080},
        {QT_TRANSLATE_NOOP("WizardLists", "Blue"), 0x00FF0000},
        {QT_TRANSLATE_NOOP("WizardLists", "Sky Blue"), 0x00FFFF00},
        {QT_TRANSLATE_NOOP("WizardLists", "Burgundy"), 0x00004080},
        {QT_TRANSLATE_NOOP("WizardLists", "Light Purple"), 0x00FFC0FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Purple"), 0x00FF00FF},
        {QT_TRANSLATE_NOOP("WizardLists", "Dark Gray"), 0x00808080},
        {QT_TRANSLATE_NOOP("WizardLists", "Gray"), 0x00C0C0C0},
        {QT_TRANSLATE_NOOP("WizardLists", "Black"), 0x00000000},
        {QT_TRANSLATE_NOOP("WizardLists", "White"), 0x00FFFFFF},
    }};
    return table;
}
