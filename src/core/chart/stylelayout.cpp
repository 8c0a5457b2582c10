#include "stylelayout.h"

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
    return {"Title of Graph",
            "X Axis Title",
            "Y Axis Title",
            "Background Color of Graph",
            "Border and GridLines Color",
            "Inside Background Color of Graph"};
}
