/*
 * Holds the two column layouts of the style grid and the labels of its fixed rows. Each layout is
 * built once, on first use, and shared by reference from then on; the labels are translated anew
 * on each call.
 */
#include "stylelayout.h"

#include <QCoreApplication>

const StyleLayout &StyleLayout::bar()
{
    static const StyleLayout layout = [] {
        StyleLayout l;
        l.columnCount = 10;
        l.colorCol = 2;
        l.pictureCol = 3;
        l.fillColorCol = 4;
        l.boldCol = 5;
        l.underlineCol = 6;
        l.italicCol = 7;
        l.fontNameCol = 8;
        l.fontSizeCol = 9;
        // Entries stand in column order and must agree with the column numbers above: "Back Color"
        // is entry 2, as colorCol says.
        l.headers = {QString(), "Field Name", "Back Color", "Fill Style", "Fill Color",
                     "Bold",    "Underline",  "Italics",    "Font Name",  "Font Size"};
        l.colWidths = {{0, 2900}, {1, 2500}, {2, 900}, {3, 1600}, {8, 1700}};
        return l;
    }();
    return layout;
}

const StyleLayout &StyleLayout::line()
{
    static const StyleLayout layout = [] {
        StyleLayout l;
        // No fillColorCol is set here, so it keeps its -1, meaning this layout has no such column.
        l.columnCount = 9;
        l.fontNameCol = 2;
        l.colorCol = 3;
        l.fontSizeCol = 4;
        l.pictureCol = 5;
        l.boldCol = 6;
        l.underlineCol = 7;
        l.italicCol = 8;
        l.headers = {QString(),    "Field Name", "Font Name", "Line Color", "Font Size",
                     "Line Width", "Bold",       "Underline", "Italics"};
        l.colWidths = {{0, 2900}, {1, 2500}, {2, 1700}, {3, 1300}};
        return l;
    }();
    return layout;
}

const StyleLayout &StyleLayout::forKind(const ChartKindFlags &kind)
{
    return kind.BarChart ? bar() : line();
}

QStringList styleRowLabels()
{
    // The macro just marks the texts for translation; its context must match the one passed to
    // translate below, or the lookup finds nothing.
    const char *const labels[] = {
        QT_TRANSLATE_NOOP("StyleGrid", "Title of Graph"),
        QT_TRANSLATE_NOOP("StyleGrid", "X Axis Title"),
        QT_TRANSLATE_NOOP("StyleGrid", "Y Axis Title"),
        QT_TRANSLATE_NOOP("StyleGrid", "Background Color of Graph"),
        QT_TRANSLATE_NOOP("StyleGrid", "Border and GridLines Color"),
        QT_TRANSLATE_NOOP("StyleGrid", "Inside Background Color of Graph"),
    };
    QStringList texts;
    for (const char *label : labels)
        texts << QCoreApplication::translate("StyleGrid", label);
    return texts;
}
