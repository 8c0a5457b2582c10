/*
 * Merges mouse and keyboard choices in a list into one chosen() signal; clicks come from
 * itemClicked, keys from an event filter that consumes them before the list sees them.
 */
#include "listentrychoice.h"

#include <QKeyEvent>
#include <QListWidget>

ListEntryChoice::ListEntryChoice(QListWidget &list) : QObject(&list), m_list(list)
{
    m_list.installEventFilter(this);
    connect(&m_list, &QListWidget::itemClicked, this, &ListEntryChoice::chosen);
}

bool ListEntryChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_list || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Enter on the keypad carries KeypadModifier, which must not count as a held modifier.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool choosing =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (!choosing || modifiers != Qt::NoModifier || !m_list.currentItem())
        return false;
    emit chosen();
    return true;
}
