/*
 * Turns a window's design rows into live widgets in two passes. The first creates each control
 * inside its container, names and places it, and registers the named ones in a hash; the second
 * ties labels to the controls they describe, which needs every row to exist already. The same hash
 * answers later lookups by name and resolves containers while the table is still being built. A
 * missing container, label target or custom control ends the program through qFatal.
 */
#include "controltable.h"

#include "accessiblecaption.h"
#include "accessibleinterfaces.h"
#include "core/common/twips.h"
#include "designfont.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

QWidget *createStandard(ControlKind kind, QWidget *container)
{
    switch (kind) {
    case ControlKind::Label:
        return new QLabel(container);
    case ControlKind::TextBox:
        return new QLineEdit(container);
    case ControlKind::CommandButton:
        return new QPushButton(container);
    case ControlKind::Frame:
        return new QGroupBox(container);
    case ControlKind::Panel: {
        auto *panel = new QFrame(container);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return panel;
    }
    case ControlKind::HScrollBar:
        return new QScrollBar(Qt::Horizontal, container);
    case ControlKind::ComboBox:
        return new QComboBox(container);
    case ControlKind::ListBox:
        return new QListWidget(container);
    case ControlKind::CheckBox:
        return new QCheckBox(container);
    case ControlKind::OptionButton:
        return new QRadioButton(container);
    case ControlKind::ProgressBar:
        return new QProgressBar(container);
    case ControlKind::Custom:
        break;
    }
    return nullptr;
}

// Widgets outside these branches, such as a combo box or a scroll bar, silently ignore the
// caption.
void setCaption(QWidget *widget, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(caption);
        // Assistive technology reads the caption without its padding or arrows.
        const QString name = accessibleCaption(caption);
        // Qt derives a button's accessible name from its text, so an explicit one is set only
        // where stripping the caption changed more than the mnemonic mark.
        if (name != QString(caption).remove(u'&'))
            button->setAccessibleName(name);
    } else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        frame->setTitle(caption);
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setText(caption);
}

} // namespace

ControlTable::ControlTable(QWidget *window, std::span<const ControlDesign> designs,
                           const Factory &custom)
{
    for (const ControlDesign &design : designs) {
        // The lookup sees only rows already registered, hence the rule that containers come first.
        // It passes no index, so a container that is an array element is written in full, as
        // "name(2)".
        QWidget *container = design.container ? widget(design.container) : window;
        QWidget *control = design.kind == ControlKind::Custom
                               ? (custom ? custom(design, container) : nullptr)
                               : createStandard(design.kind, container);
        if (!control)
            qFatal("ControlTable: nothing makes the custom control %s", design.name);
        // A factory may have chosen another parent, but place() works in the container's
        // coordinates.
        if (control->parentWidget() != container)
            control->setParent(container);
        place(control, design);
        // Unnamed captions stay out of the hash, where they would all share one key. A repeated
        // name and index replaces the earlier entry.
        if (*design.name)
            m_controls.insert(objectNameOf(design.name, design.index), control);
    }
    // A label names the control it stands for, which may come later in the table.
    for (const ControlDesign &design : designs) {
        if (!design.labelFor)
            continue;
        QWidget *named = m_controls.value(QString::fromLatin1(design.labelFor));
        if (!named)
            qFatal("ControlTable: the label %s names no control %s", design.name, design.labelFor);
        const QString name =
            accessibleCaption(QCoreApplication::translate("ControlDesign", design.caption));
        if (auto *box = qobject_cast<QComboBox *>(named))
            AccessibleInterfaces::setBoxName(box, name);
        else
            named->setAccessibleName(name);
        // An unnamed label is not in the hash, so the lookup gives null and no buddy is set; the
        // control still received its accessible name above.
        if (auto *label =
                qobject_cast<QLabel *>(m_controls.value(objectNameOf(design.name, design.index))))
            label->setBuddy(named);
    }
}

QWidget *ControlTable::widget(const char *name, int index) const
{
    QWidget *control = m_controls.value(objectNameOf(name, index));
    if (!control)
        qFatal("ControlTable: the design has no control %s", qPrintable(objectNameOf(name, index)));
    return control;
}

QString ControlTable::objectNameOf(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index == ControlDesign::NoIndex ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void ControlTable::place(QWidget *widget, const ControlDesign &design)
{
    widget->setObjectName(objectNameOf(design.name, design.index));
    const QRect pixels = twipsRectToPixels(design.twips);
    // Width 1200 with height 0 moves the widget and fixes its width, while width 0 with height 300
    // only moves it: a height counts only together with a width.
    if (design.twips.width() > 0 && design.twips.height() > 0) {
        widget->setGeometry(pixels);
    } else {
        widget->move(pixels.topLeft());
        if (design.twips.width() > 0)
            widget->setFixedWidth(pixels.width());
    }
    if (*design.caption)
        setCaption(widget, QCoreApplication::translate("ControlDesign", design.caption));
    if (design.font.family)
        widget->setFont(designFont(design.font));
}

void ControlTable::wrongClass(const char *name)
{
    qFatal("ControlTable: control %s is not of the class asked for", name);
}
