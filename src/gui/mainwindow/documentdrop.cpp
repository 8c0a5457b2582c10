/*
 * Checks a drop step by step and answers each failed check, a folder included, with an empty path.
 */
#include "documentdrop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QString droppedDocument(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}
