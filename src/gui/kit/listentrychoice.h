#pragma once

#include <QObject>

class QListWidget;

// The user's choice of an entry in a list box: a click on an entry, or Enter,
// Return or Space on the current entry. Moving through the list with the
// arrow keys, or the focus entering it, changes the current entry without
// choosing it.
class ListEntryChoice : public QObject {
    Q_OBJECT

public:
    // Watches the list; lives as long as the list.
    explicit ListEntryChoice(QListWidget &list);

signals:
    void chosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget &m_list;
};
