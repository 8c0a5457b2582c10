#include "colortable.h"

const std::array<NamedColor, ColorTableSize> &ColorTable()
{
    static const std::array<NamedColor, ColorTableSize> table{{
        {"Red", 0x000000FF},
        {"Red/Pink", 0x008000FF},
        {"Peach", 0x008080FF},
        {"Pink", 0x00C080FF},
        {"Orange", 0x004080FF},
        {"Yellow", 0x0000FFFF},
        {"Olive Green", 0x00408080},
        {"Dark Turquoise", 0x00808040},
        {"Light Turquoise", 0x00A8A800},
        {"Green", 0x0000FF00},
        {"Navy Blue", 0x00804000},
        {"Flat Blue", 0x00C08080},
        {"Blue", 0x00FF0000},
        {"Sky Blue", 0x00FFFF00},
        {"Burgundy", 0x00004080},
        {"Light Purple", 0x00FFC0FF},
        {"Purple", 0x00FF00FF},
        {"Dark Gray", 0x00808080},
        {"Gray", 0x00C0C0C0},
        {"Black", 0x00000000},
        {"White", 0x00FFFFFF},
    }};
    return table;
}
