#include "buttonbar.h"

#include "toolbaricons.h"

#include <QAction>
#include <QWidget>

ButtonBar::ButtonBar(const QString &name, const std::vector<ToolbarEntry> &layout,
                     const QList<QWidget *> &leadingWidgets, QWidget *parent)
    : QToolBar(name, parent), m_layout(layout)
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
            const int position = entry.position;
            const QString key = entry.key;
            connect(action, &QAction::triggered, this,
                    [this, position, key] { emit ButtonClick(position, key); });
            addAction(action);
            m_actions[std::size_t(entry.position)] = action;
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
    if (QAction *action = button(position))
        action->trigger();
}
