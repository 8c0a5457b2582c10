#pragma once

#include "controldesign.h"

#include <QHash>
#include <QString>
#include <functional>
#include <span>

class QWidget;

// Builds the controls of a window from its design table and finds them again
// by design name (see controldesign.h for how a window uses the kit).
class ControlTable {
public:
    // Makes the control of a Custom row inside container; it is then named
    // and placed like any other.
    using Factory = std::function<QWidget *(const ControlDesign &design, QWidget *container)>;

    // Creates, names and places the controls of designs, in table order (a
    // later row lies above an earlier one it overlaps). A row's container
    // must be an earlier row of the table; controls without one go on window,
    // which owns them all. A table with Custom rows needs custom.
    ControlTable(QWidget *window, std::span<const ControlDesign> designs,
                 const Factory &custom = {});

    // The control of a design name (and index, for a control array). A name
    // the table does not hold, or a control of another class, is a fault of
    // the table and stops the program with a message naming it.
    QWidget *widget(const char *name, int index = ControlDesign::NoIndex) const;
    template <class T> T *get(const char *name, int index = ControlDesign::NoIndex) const
    {
        return checked<T>(widget(name, index), name);
    }

    // "name" for a control on its own, "name(index)" for an array element.
    static QString objectNameOf(const char *name, int index = ControlDesign::NoIndex);

    // Names and places an existing widget as design says: objectName, the
    // twips rectangle in pixels, caption and font. A row of zero height fixes
    // only the width (a control laid out by a toolbar keeps its own height);
    // a row of zero width and height only moves the control.
    static void place(QWidget *widget, const ControlDesign &design);

private:
    template <class T> static T *checked(QWidget *widget, const char *name)
    {
        T *typed = qobject_cast<T *>(widget);
        if (!typed)
            wrongClass(name);
        return typed;
    }
    [[noreturn]] static void wrongClass(const char *name);

    QHash<QString, QWidget *> m_controls;
};
