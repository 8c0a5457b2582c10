/*
 * Builds a toolbar from a table of entries and routes its use back to that table. Each button gets
 * an action stored under its entry's position, and triggering it emits ButtonClick with position
 * and key; dispatch() then finds the matching entry and runs its command. Pressed state is read
 * and set through the same actions. An event filter on the buttons adds movement by arrow keys and
 * activation by Enter.
 */
#include "buttonbar.h"

#include "toolbaricons.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>
#include <QWidget>

ButtonBar::ButtonBar(const QString &name, const std::vector<ToolbarEntry> &layout,
                     const QList<QWidget *> &leadingWidgets, QWidget *parent)
    : QToolBar(name, parent), m_layout(layout), m_leadingWidgets(leadingWidgets)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    for (QWidget *widget : leadingWidgets)
        addWidget(widget);

    int last = 0;
    for (const ToolbarEntry &entry : layout)
        last = std::max(last, entry.position);
    // Slots are indexed directly by position, so the vector reaches the highest one: positions 1,
    // 2 and 5 give six slots. Slots without an action, such as those of separators, stay null,
    // which button() passes on to its callers.
    m_actions.assign(std::size_t(last + 1), nullptr);

    for (const ToolbarEntry &entry : layout) {
        switch (entry.kind) {
        case ButtonKind::Room:
            break;
        case ButtonKind::Spacer: {
            auto *gap = new QWidget(this);
            gap->setFixedWidth(6);
            addWidget(gap);
            break;
        }
        case ButtonKind::Separator:
            addSeparator();
            break;
        case ButtonKind::Blank:
        case ButtonKind::Button:
        case ButtonKind::Check:
        case ButtonKind::Toggle: {
            auto *action = new QAction(this);
            // An entry without a key still gets a distinct name from its position, such as
            // "Main_4" on a bar named "Main".
            action->setObjectName(entry.key.isEmpty()
                                      ? QStringLiteral("%1_%2").arg(name).arg(entry.position)
                                      : entry.key);
            if (entry.kind == ButtonKind::Blank) {
                action->setIcon(blankIcon());
            } else {
                action->setIcon(toolbarIcon(entry.key));
                action->setText(entry.tip);
                action->setToolTip(entry.tip);
            }
            action->setCheckable(entry.kind == ButtonKind::Check ||
                                 entry.kind == ButtonKind::Toggle);
            // The lambda outlives this loop, so it captures copies of the position and key, not
            // the entry reference.
            const int position = entry.position;
            const QString key = entry.key;
            connect(action, &QAction::triggered, this,
                    [this, position, key] { emit ButtonClick(position, key); });
            addAction(action);
            m_actions[std::size_t(entry.position)] = action;
            // widgetForAction() finds the button only after addAction() has created it, so the
            // filter goes on last.
            if (entry.kind != ButtonKind::Blank)
                widgetForAction(action)->installEventFilter(this);
            break;
        }
        }
    }
}

QAction *ButtonBar::button(int position) const
{
    if (position < 0 || position >= int(m_actions.size()))
        return nullptr;
    return m_actions[std::size_t(position)];
}

int ButtonBar::positionOf(const QString &key) const
{
    // An empty key matches nothing and gives -1, although several entries may have no key. The
    // first match wins.
    for (const ToolbarEntry &entry : m_layout)
        if (!key.isEmpty() && entry.key == key)
            return entry.position;
    return -1;
}

bool ButtonBar::isPressed(int position) const
{
    QAction *action = button(position);
    return action && action->isChecked();
}

void ButtonBar::setPressed(int position, bool pressed)
{
    if (QAction *action = button(position))
        action->setChecked(pressed); // toggled, not triggered: no command runs
}

bool ButtonBar::dispatch(int position, const QString &key) const
{
    for (const ToolbarEntry &entry : m_layout) {
        // Each entry states whether it answers to its key or to its position. A reached entry
        // without a command does not end the search, so a later match may still run; false means
        // that nothing ran.
        const bool reached =
            (entry.dispatch == Dispatch::ByKey && !key.isEmpty() && entry.key == key) ||
            (entry.dispatch == Dispatch::ByPosition && entry.position == position);
        if (reached && entry.command) {
            entry.command();
            return true;
        }
    }
    return false;
}

void ButtonBar::click(int position)
{
    // trigger() takes the same path as a user's click: a checkable action flips its state first,
    // then ButtonClick is emitted. setPressed() changes the state without the signal.
    if (QAction *action = button(position))
        action->trigger();
}

void ButtonBar::focusFirst()
{
    if (!m_leadingWidgets.isEmpty()) {
        m_leadingWidgets.constFirst()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // Without leading widgets the focus goes to the first entry that has an action and is not
    // blank.
    for (const ToolbarEntry &entry : m_layout) {
        if (entry.kind != ButtonKind::Blank && button(entry.position)) {
            widgetForAction(button(entry.position))->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

bool ButtonBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QToolBar::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Arrow and Enter keys may carry the keypad flag, which is ignored here; with Shift, Ctrl or
    // Alt held the key is left to the default handling.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QToolBar::eventFilter(watched, event);
    // The buttons with a command, in their order on the bar.
    QList<QWidget *> buttons;
    for (const ToolbarEntry &entry : m_layout) {
        if (entry.kind != ButtonKind::Blank && button(entry.position))
            buttons.append(widgetForAction(button(entry.position)));
    }
    const auto at = buttons.indexOf(static_cast<QWidget *>(watched));
    if (at < 0)
        return QToolBar::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Left:
        // From the first button, Left moves on to the last leading widget if there is one. Right
        // stops at the last button without wrapping. Both keys are consumed even when the focus
        // cannot move.
        if (at > 0)
            buttons.at(at - 1)->setFocus(Qt::TabFocusReason);
        else if (!m_leadingWidgets.isEmpty())
            m_leadingWidgets.constLast()->setFocus(Qt::BacktabFocusReason);
        return true;
    case Qt::Key_Right:
        if (at + 1 < buttons.size())
            buttons.at(at + 1)->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() runs the button's action, so Enter ends in the same ButtonClick as the mouse.
        if (auto *toolButton = qobject_cast<QToolButton *>(watched))
            toolButton->click();
        return true;
    default:
        return QToolBar::eventFilter(watched, event);
    }
}
