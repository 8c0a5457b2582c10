#pragma once

#include <QAccessible>

class QComboBox;
class QWidget;

// The program's own interfaces for assistive technology, made by a factory
// installed once for the program:
// - menus whose entries are named by their captions without the padding
//   they have on screen (accessibleCaption), with their shortcuts;
// - boxes named by their label or by the program (setBoxName);
// - windows and containers given a role of their own (setAccessibleRole),
//   which show assistive technology only their children not hidden: a hidden
//   wait panel or chart picture is not there for a screen reader;
// - clickable pictures that take the keyboard (ClickablePicture's
//   setKeyboardPick), pressed by assistive technology as a click.
namespace AccessibleInterfaces {

// Installs the factory; later calls do nothing.
void install();

// Gives widget the role assistive technology sees (a dialog, a page tab),
// with only its children not hidden as its children.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Names a box to assistive technology. A box's text is its value; on this
// platform Qt would read it as its name too, and a box without a label
// beside it (the toolbar's) would have no name of its own.
void setBoxName(QComboBox *box, const QString &name);

} // namespace AccessibleInterfaces
