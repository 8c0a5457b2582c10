#pragma once

#include "core/sheet/gridcell.h"

class QLineEdit;
class QString;

// What the sheet window needs of the main window that holds it: the format
// indicators, the edit line and the cell reference box, and the chart window.
class SheetWindowHost {
public:
    virtual ~SheetWindowHost() = default;

    // Refreshes the font name and size boxes from the current cell.
    virtual void Fonts() = 0;
    // Refreshes the bold, italic, underline and alignment buttons.
    virtual void CheckFont() = 0;
    // Presses the left, centre or right alignment button; general presses none.
    virtual void pressAlignmentButton(AlignmentGroup group) = 0;
    virtual void setCellReference(const QString &text) = 0;
    virtual QLineEdit *editLine() = 0;
    // Hides the chart window and its pictures, shows the picture of the sheet
    // (1..3) and shows the window again when that sheet has a chart; then
    // tiles the visible child windows.
    virtual void showChartOf(int sheet) = 0;
};
