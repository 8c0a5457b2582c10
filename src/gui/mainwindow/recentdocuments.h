#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// The File menu's list of the last documents opened or saved, newest first
// ("1 book.grd", "2 other.grd", ...), kept in the program's settings from
// one run to the next. A document chosen there that is no longer on the disk
// is taken off the list with a message; any other is asked to be opened.
class RecentDocuments : public QObject {
    Q_OBJECT

public:
    static constexpr int Count = 4;

    // The entries and their separator go into the menu before `before`.
    RecentDocuments(QMenu &menu, QAction *before, QWidget *dialogParent);

    // The documents of the list, full paths, newest first.
    static QStringList documents();
    // The entry of a document opened or saved: first in the list.
    void add(const QString &path);
    // Choosing the menu's entry `index` (from 0).
    void choose(int index);

signals:
    void openRequested(const QString &path);

private:
    static void store(const QStringList &documents);
    void showList();

    QWidget *m_dialogParent;
    std::vector<QAction *> m_entries;
    QAction *m_separator;
};
