/*
 * Keeps a short list of document paths in QSettings and mirrors it in menu entries that are
 * created once and then shown or hidden. The object holds no copy of the list: add() and choose()
 * read it, store the changed list and call showList(). Choosing an existing file only emits
 * openRequested() and leaves the order alone.
 */
#include "recentdocuments.h"

#include "core/common/printabletext.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

namespace {

const QString ListKey = QStringLiteral("recentDocuments");

} // namespace

RecentDocuments::RecentDocuments(QMenu &menu, QAction *before, QWidget *dialogParent)
    : QObject(&menu), m_dialogParent(dialogParent)
{
    for (int index = 0; index < Count; ++index) {
        auto *entry = new QAction(&menu);
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(index + 1));
        connect(entry, &QAction::triggered, this, [this, index] { choose(index); });
        // Inserting each entry before the same action keeps them in ascending order.
        menu.insertAction(before, entry);
        m_entries.push_back(entry);
    }
    m_separator = menu.insertSeparator(before);
    showList();
}

QStringList RecentDocuments::documents()
{
    return QSettings().value(ListKey).toStringList().mid(0, Count);
}

void RecentDocuments::store(const QStringList &documents)
{
    QSettings().setValue(ListKey, documents);
}

void RecentDocuments::add(const QString &path)
{
    // The absolute path lets one file match its earlier entry however it was given. With a, b, c,
    // d stored, adding c gives c, a, b, d; adding e drops d.
    const QString document = QFileInfo(path).absoluteFilePath();
    QStringList list = documents();
    list.removeAll(document);
    list.prepend(document);
    store(list.mid(0, Count));
    showList();
}

void RecentDocuments::choose(int index)
{
    QStringList list = documents();
    if (index < 0 || index >= list.size())
        return;
    const QString document = list.at(index);
    if (QFileInfo(document).isFile()) {
        emit openRequested(document);
        return;
    }
    // The list is stored and shown before the message, which runs its own event loop until closed.
    list.removeAt(index);
    store(list);
    showList();
    QMessageBox::warning(m_dialogParent, tr("Tabro WorkSheet"),
                         tr("%1 is no longer there; it is taken off the list of "
                            "recent documents.")
                             .arg(printableText(document)));
}

void RecentDocuments::showList()
{
    const QStringList list = documents();
    for (int index = 0; index < Count; ++index) {
        QAction *entry = m_entries[index];
        entry->setVisible(index < list.size());
        if (index >= list.size())
            continue;
        // A "&" of the name is shown, not taken for the entry's key.
        QString name = printableText(QFileInfo(list.at(index)).fileName());
        name.replace(u'&', QStringLiteral("&&"));
        // The name is filled in last, so a "%1" within it stays text. R&D.grd as second entry
        // becomes "&2 R&&D.grd".
        entry->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(name));
        entry->setStatusTip(printableText(list.at(index)));
    }
    m_separator->setVisible(!list.isEmpty());
}
