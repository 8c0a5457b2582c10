/*
 * Decides whether a print may write to a path and words the refusal. Both sides of a comparison
 * are first reduced to the file they lead to; the path is then held against the document, its
 * chart bitmaps, the other output and the document suffix. The first rule that matches gives the
 * reason, and an empty reason lets the path pass.
 */
#include "printoutputs.h"

#include "core/document/griddocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The file a name leads to: an existing file's canonical path, or a new
// file's name in its folder's canonical path.
QString fileOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // A file that does not exist yet has no canonical path, so its folder is resolved instead;
    // when the folder is missing too, the absolute path has to do.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

bool namesDocument(const QString &path)
{
    return path.endsWith(QLatin1String(".grd"), Qt::CaseInsensitive);
}

QString whyNot(const QString &output, const QString &document, const QString &otherOutput)
{
    const QFileInfo info(output);
    // A path where nothing exists passes this test, as a new file can be made there.
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("PrintOutputs", "it is not a regular file");
    const QString file = fileOf(output);
    if (!document.isEmpty()) {
        if (file == fileOf(document))
            return QCoreApplication::translate("PrintOutputs", "it is the document being printed");
        // The bitmaps beside the document as named, and beside the file it
        // leads to.
        for (const QString &path : {QFileInfo(document).absoluteFilePath(), fileOf(document)}) {
            for (int sheet = 1; sheet <= 3; ++sheet) {
                if (file == fileOf(chartBitmapPath(path, sheet)))
                    return QCoreApplication::translate(
                               "PrintOutputs", "it is the chart bitmap of Sheet%1 of the document")
                        .arg(sheet);
            }
        }
    }
    if (!otherOutput.isEmpty() && file == fileOf(otherOutput))
        return QCoreApplication::translate("PrintOutputs", "it is also the print's other output");
    // Both names count: a link out.pdf may lead to book.grd, and a link book.grd to out.pdf.
    if (namesDocument(output) || namesDocument(file))
        return QCoreApplication::translate("PrintOutputs",
                                           "a name ending in \".grd\" is kept for documents");
    return {};
}

} // namespace

QString printOutputRefusal(const QString &output, const QString &document,
                           const QString &otherOutput)
{
    const QString reason = whyNot(output, document, otherOutput);
    return reason.isEmpty() ? QString()
                            : QCoreApplication::translate("PrintOutputs", "%1 is not written: %2.")
                                  .arg(output, reason);
}
