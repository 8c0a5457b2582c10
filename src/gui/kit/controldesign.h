#pragma once

#include <QRect>

// The window kit: every window of the program is placed from a design table,
// one ControlDesign row per control, positions and sizes in twips.
//
// How a window uses it:
//  1. It lists its controls in a constant table of ControlDesign rows (design
//     name, kind, rectangle in twips, caption, index for control arrays, the
//     container, the design font).
//  2. Its constructor hands the table to ControlTable, which creates, names
//     (objectName = design name, "name(index)" for an element of a control
//     array) and places every control, and takes the typed controls it keeps
//     from it: m_txtENum = controls.get<QLineEdit>("txtENum").
//  3. Controls are private members. Each has a public accessor under its
//     design name (txtENum(), picColor(3)), so tests reach a control the way
//     the window's code names it. Event handlers are public member functions
//     under their design names (cmdOK_Click()), connected once in the
//     constructor; tests call them directly or click the controls.
//  4. Boxes that react to a press and release of the left button derive from
//     ClickablePicture; fonts of the design come from DesignFont.

// What a design row creates. Custom rows are made by the window's own
// factory (pictures with a surface, colour boxes, grids).
enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    Frame, // a captioned frame holding other controls
    Panel, // a sunken box holding other controls, without caption
    HScrollBar,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    ProgressBar,
    Custom,
};

// A font of the design: face, size in points, bold and italic. A row whose
// family is null keeps the font it inherits.
struct DesignFont {
    const char *family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
};

struct ControlDesign {
    // The element index of a control array; -1 for a control on its own.
    static constexpr int NoIndex = -1;

    const char *name; // design name, e.g. "txtENum"; "" for an unnamed caption
    ControlKind kind;
    QRect twips; // left, top, width, height in the container, twips
    // The English caption, marked QT_TRANSLATE_NOOP("ControlDesign", ...);
    // the control shows its translation.
    const char *caption = "";
    int index = NoIndex;
    const char *container = nullptr; // design name of an earlier row; null for the window
    DesignFont font = {};
    // For a label: the control it names to assistive technology, as its
    // objectName ("cboType", "cmbFontName(3)"); null for none.
    const char *labelFor = nullptr;
};
