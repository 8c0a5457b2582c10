/*
 * Supplies assistive technology with interfaces for menus, named combo boxes, containers with a
 * role and pickable pictures. When a widget has no interface yet, Qt asks programInterface, which
 * goes by class name for menus and by two dynamic properties for the rest; null leaves the widget
 * to Qt. The setters at the end write those properties, then drop the interface already made, so
 * that the next query sees the change. Menu entries are actions, not widgets, so a menu's
 * interface creates and registers theirs and deletes them with itself.
 */
#include "accessibleinterfaces.h"

#include "accessiblecaption.h"
#include "clickablepicture.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace {

// Holds the QAccessible::Role as an int; a widget without this property is not given a role by the
// factory.
constexpr const char *RoleProperty = "tabroAccessibleRole";
constexpr const char *NamedBoxProperty = "tabroNamedBox";

// Makes the next query of widget's interface go through the factory again:
// Qt keeps the first interface made for an object.
void forgetInterface(QWidget *widget)
{
    // The query makes an interface when there is none yet, so one may be created just to be
    // deleted; either way nothing stays cached.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// ---- named boxes ------------------------------------------------------------------

class NamedBoxAccessible : public QAccessibleWidget {
public:
    // Serves boxes marked by setBoxName. Its value is the current text, while its name comes from
    // the base class, which reads the accessible name set there.
    explicit NamedBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        // Objects connected to this signal are reported as controlled by the box.
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText().trimmed(); // the reference box pads its text
        return QAccessibleWidget::text(t);
    }
    // The list the box opens, and the box's line for an editable box.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        // These positions must agree with childCount() and indexOfChild(): 0 is the list, 1 the
        // edit line, which exists for editable boxes alone.
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QStringList actionNames() const override
    {
        // The box's own actions come first, ahead of those the base class offers, such as setting
        // the focus.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        // Both actions open the list; anything else is left to the base class.
        if (actionName == showMenuAction() || actionName == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// ---- menus ----------------------------------------------------------------------

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Stands for one menu entry that opens no submenu. It is created by MenuAccessible::child(),
    // not by the factory, since a QAction is not a widget.
    MenuItemAccessible(QMenu *menu, QAction *action) : m_menu(menu), m_action(action) {}

    // Menu and action can be destroyed while a client still holds this interface, so methods that
    // read them check this first.
    bool isValid() const override { return m_menu && m_action; }
    // Must be the action itself: MenuAccessible::indexOfChild() finds an entry by comparing this
    // object.
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast selects the second base class. Its part of the object lies at another address
        // than the first, so a plain "this" turned into void* would be misread by the caller.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return accessibleCaption(m_action->text());
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Help:
            return m_action->whatsThis();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // actionGeometry() is relative to the menu, while accessibility rectangles are in screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect inMenu = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(inMenu.topLeft()), inMenu.size());
    }
    QAccessible::Role role() const override
    {
        return isValid() && m_action->isSeparator() ? QAccessible::Separator
                                                    : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.disabled = !m_action->isEnabled();
        // An entry of a closed menu counts as invisible even when the action itself is visible.
        state.invisible = !m_action->isVisible() || !m_menu->isVisible();
        state.focusable = !m_action->isSeparator();
        // An action cannot hold the keyboard focus, so the menu's highlighted entry is reported as
        // the focused one.
        state.focused = m_menu->activeAction() == m_action;
        state.hotTracked = state.focused;
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        // doAction() relies on this list being empty for entries that cannot be pressed:
        // separators, disabled actions and those whose menu or action is gone.
        if (!isValid() || m_action->isSeparator() || !m_action->isEnabled())
            return {};
        return {pressAction()};
    }
    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || actionNames().isEmpty())
            return;
        // trigger() runs the connected slots at once. Hiding first means that a dialog opened by
        // one of them does not come up with this menu still open.
        m_menu->hide();
        m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName != pressAction() || !isValid() || m_action->shortcut().isEmpty())
            return {};
        return {m_action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // Guarded pointers turn null when Qt destroys the object, which is what isValid() tests.
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// A menu: its entries are its children, a submenu's entry is the submenu.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    ~MenuAccessible() override
    {
        // Entry interfaces belong to Qt's registry, not to this object, so they are released
        // through their ids. Submenus are not in m_items; their interfaces come from the factory
        // and are left alone.
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QMenu *menu() const { return static_cast<QMenu *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name set explicitly wins over the title, and is returned as it is, without the
            // caption clean-up.
            if (!menu()->accessibleName().isEmpty())
                return menu()->accessibleName();
            return accessibleCaption(menu()->title());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface *parent() const override
    {
        // The menu, or the menu bar, whose entry opens this menu.
        const auto owners = menu()->menuAction()->associatedObjects();
        for (QObject *owner : owners) {
            // The action may also sit on other objects, such as a tool button; only a menu or menu
            // bar counts as the parent here.
            if (owner != menu() &&
                (qobject_cast<QMenu *>(owner) || qobject_cast<QMenuBar *>(owner)))
                return QAccessible::queryAccessibleInterface(owner);
        }
        // Reached when no menu or menu bar holds this menu, as with a context menu.
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return int(shownActions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = shownActions();
        // childAt() and focusChild() pass on an index of -1 when their action is not in the list;
        // it ends here as null.
        if (index < 0 || index >= actions.size())
            return nullptr;
        QAction *action = actions.at(index);
        // A submenu answers with its own interface, made by the factory, so the tree continues
        // through another MenuAccessible.
        if (QMenu *submenu = action->menu())
            return QAccessible::queryAccessibleInterface(submenu);
        // An entry asked for before keeps its interface, so clients see the same id on every
        // visit. An id no longer registered gives null rather than a dangling pointer.
        if (const auto found = m_items.constFind(action); found != m_items.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *item = new MenuItemAccessible(menu(), action);
        // Registering hands the new interface to Qt's registry and yields the id the destructor
        // needs. It must happen once per interface, hence the lookup above.
        m_items.insert(action, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const QList<QAction *> actions = shownActions();
        for (int i = 0; i < actions.size(); ++i) {
            // Mirrors child(): an entry with a submenu is known by the submenu object, any other
            // by its action. The two must change together.
            QObject *shown = actions.at(i)->menu() ? static_cast<QObject *>(actions.at(i)->menu())
                                                   : actions.at(i);
            if (child->object() == shown)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates, but actionAt() expects the menu's own.
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? child(int(shownActions().indexOf(action))) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        return active ? child(int(shownActions().indexOf(active))) : nullptr;
    }

private:
    // Entries the menu hides (the recent documents not in use) are not there.
    QList<QAction *> shownActions() const
    {
        // Every child index in this class counts positions in this list, not in actions(): with
        // the second of five actions hidden, the third has index 1.
        QList<QAction *> shown;
        for (QAction *action : menu()->actions()) {
            if (action->isVisible())
                shown.append(action);
        }
        return shown;
    }

    // Mutable because child() is const yet creates entries on first request.
    mutable QHash<QAction *, QAccessible::Id> m_items;
};

// ---- containers with a role of their own ------------------------------------------

bool shownToAssistiveTechnology(const QWidget *widget)
{
    // A dialog can be a child object yet is a window of its own, so windows are left out.
    // isHidden() is used rather than isVisible() so that children still count while merely their
    // container is not shown.
    return !widget->isWindow() && !widget->isHidden() && !qobject_cast<const QMenu *>(widget);
}

// Reports a container under the given role and filters its children. The list is rebuilt on each
// call, so showing or hiding a child takes effect at the next query without any notification here.
class ShownChildrenAccessible : public QAccessibleWidget {
public:
    ShownChildrenAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = shownChildren();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A child that is filtered out gives -1, the same answer as for null.
        return child ? int(shownChildren().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QObject *child : widget()->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (childWidget && shownToAssistiveTechnology(childWidget))
                shown.append(childWidget);
        }
        return shown;
    }
};

// ---- pictures picked by the keyboard ----------------------------------------------

class PickAccessible : public QAccessibleWidget {
public:
    // Made for a ClickablePicture once setAccessibleRole has given it a role.
    PickAccessible(ClickablePicture *picture, QAccessible::Role role)
        : QAccessibleWidget(picture, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Just the radio button role has a checked state; under another role a picked picture is
        // still reported as unchecked.
        state.checkable = role() == QAccessible::RadioButton;
        state.checked = state.checkable && picture()->isPicked();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Offered first, and only while enabled; doAction() repeats the test because the state may
        // change between the two calls.
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            picture()->pick();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    ClickablePicture *picture() const { return static_cast<ClickablePicture *>(widget()); }
};

// Qt calls this with the object's class name and, while the answer is null, with its base classes
// in turn. Null for all of them leaves the object to Qt's own interfaces.
QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Subclasses of QMenu match too, once Qt's walk up the class chain reaches this name.
    if (className == QLatin1String("QMenu"))
        return new MenuAccessible(static_cast<QMenu *>(widget));
    // Checked before the role, so a combo box that has both properties becomes a named box.
    if (object->property(NamedBoxProperty).toBool()) {
        if (auto *box = qobject_cast<QComboBox *>(widget))
            return new NamedBoxAccessible(box);
    }
    // An invalid value means that no role was ever set, which differs from a role whose number is
    // 0.
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    // Must precede the general case below, which would accept a picture as well but without its
    // press action and checked state.
    if (auto *picture = qobject_cast<ClickablePicture *>(widget))
        return new PickAccessible(picture, QAccessible::Role(role.toInt()));
    return new ShownChildrenAccessible(widget, QAccessible::Role(role.toInt()));
}

} // namespace

namespace AccessibleInterfaces {

void install()
{
    // The initialiser of a local static runs on the first call alone, so the setters can call
    // install() freely.
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    install();
    // The property is written before the old interface goes, so whatever is created next already
    // finds it.
    widget->setProperty(RoleProperty, int(role));
    forgetInterface(widget);
}

void setBoxName(QComboBox *box, const QString &name)
{
    install();
    box->setProperty(NamedBoxProperty, true);
    forgetInterface(box);
    // Set last, because Qt announces a changed name at once, and by now a query yields the new
    // kind of interface.
    box->setAccessibleName(name);
}

} // namespace AccessibleInterfaces
