#include "griddocument.h"

#include "cellrecord.h"
#include "chartsection.h"
#include "core/common/printabletext.h"
#include "linereader.h"
#include "linewriter.h"
#include "stagedfiles.h"
#include "textencoding.h"

#include "core/chart/bitmapfile.h"
#include "core/common/regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QImageWriter>

#include <algorithm>
#include <thread>

namespace {

constexpr int HeaderLines = SheetCount; // the chart flags

// The largest document the reader takes: every line of the longest layout
// (three bitmap paths, every chart list full, 26 x 26 values per chart) at
// its longest, after a byte order mark. No valid document is larger.
constexpr qint64 maxDocumentBytes()
{
    constexpr qint64 text = LineReader::MaxTextLineBytes + LineReader::LineEndBytes;
    constexpr qint64 fontName = textLineBytes(MaxFontNameLength) + LineReader::LineEndBytes;
    constexpr qint64 value = LineReader::MaxValueLineBytes + LineReader::LineEndBytes;
    constexpr qint64 records = qint64(SheetCount) * SheetRows * SheetCols;
    constexpr qint64 charts = SheetCount;
    constexpr qint64 byteOrderMark = 3;
    return byteOrderMark + HeaderLines * value + charts * text // header and bitmap paths
           + records * (text + fontName + 9 * value)           // the cell records
           + 6 * value + 6 * ChartDefinition::MaxCount * text  // the lists
           + charts * (12 * text + 12 * value)                 // the blocks of 24 lines
           + charts * ChartDefinition::MaxCount * ChartDefinition::MaxCount * value;
}

// The bytes of the whole document, in the encoding it is written in.
bool composeDocument(QByteArray &bytes, const PerSheet<bool> &sheetHasChart,
                     const PerSheet<QString> &bitmapPaths, const PerSheet<GridData> &sheets,
                     const PerSheet<ChartDefinition> &charts, const DocumentProgress &progress,
                     QString *error)
{
    QByteArray utf8;
    // A full workbook is about 170 kB; one reservation avoids regrowing.
    utf8.reserve(192 * 1024);
    LineWriter writer(utf8);
    for (int s = FirstSheet; s <= LastSheet; ++s)
        writer.writeBoolean(sheetHasChart[std::size_t(s)]);
    for (int s = FirstSheet; s <= LastSheet; ++s)
        if (sheetHasChart[std::size_t(s)])
            writer.writeText(bitmapPaths[std::size_t(s)]);
    for (int s = FirstSheet; s <= LastSheet; ++s)
        if (!WriteLoopRecords(writer, sheets[std::size_t(s)], s, progress, error))
            return false;
    if (!WriteChartData(writer, charts, error))
        return false;
    bytes = encodeDocument(utf8);
    return true;
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// The last component of a recorded path, whichever separator it was written with.
QString recordedFileName(const QString &recordedPath)
{
    const qsizetype cut = std::max(recordedPath.lastIndexOf(u'/'), recordedPath.lastIndexOf(u'\\'));
    return recordedPath.mid(cut + 1);
}

// The chart picture of a sheet in the Windows bitmap format.
bool encodeBitmap(const QString &path, const QImage &image, int sheet, QByteArray &bytes,
                  QString *error)
{
    if (image.isNull())
        return fail(error, StagedFiles::cannotWrite(
                               path, QCoreApplication::translate(
                                         "GridDocument", "Sheet%1 has a chart but no chart picture")
                                         .arg(sheet)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return fail(error, StagedFiles::cannotWrite(path, writer.errorString()));
    return true;
}

std::nullopt_t cannotOpen(const QString &documentPath, const QString &reason, QString *error)
{
    fail(error, QCoreApplication::translate("GridDocument", "Cannot open %1:\n%2")
                    .arg(printableText(QDir::toNativeSeparators(documentPath)), reason));
    return std::nullopt;
}

} // namespace

bool writeDocument(QIODevice &device, const WorkbookContent &content, QString *error,
                   const DocumentProgress &progress)
{
    QByteArray bytes;
    if (!composeDocument(bytes, content.SheetHasChart, content.BitmapPaths, content.Sheets,
                         content.Charts, progress, error))
        return false;
    if (device.write(bytes) != bytes.size())
        return fail(error, device.errorString());
    return true;
}

namespace {

bool readDocumentBytes(QByteArrayView bytes, const PerSheet<ChartDefinition> &previousCharts,
                       WorkbookContent &content, QString *error, const DocumentProgress &progress)
{
    LineReader reader(bytes);
    WorkbookContent result;
    result.Charts = previousCharts;
    bool ok = true;
    for (int s = FirstSheet; ok && s <= LastSheet; ++s)
        ok = reader.readBoolean(result.SheetHasChart[std::size_t(s)]);
    for (int s = FirstSheet; ok && s <= LastSheet; ++s)
        if (result.SheetHasChart[std::size_t(s)])
            ok = reader.readText(result.BitmapPaths[std::size_t(s)]);
    for (int s = FirstSheet; ok && s <= LastSheet; ++s)
        ok = ReadLoopRecords(reader, result.Sheets[std::size_t(s)], s, progress);
    ok = ok && ReadChartData(reader, result.Charts) && reader.expectEnd();
    if (!ok)
        return fail(error, reader.errorString());
    content = std::move(result);
    return true;
}

} // namespace

bool readDocument(QIODevice &device, const PerSheet<ChartDefinition> &previousCharts,
                  WorkbookContent &content, QString *error, const DocumentProgress &progress)
{
    if (!device.isReadable())
        return fail(error, device.errorString());
    // In pieces, so that a short document takes no more memory than it needs;
    // read in place, and into room made at once when the device knows its size.
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    if (!device.isSequential())
        bytes.reserve(
            qsizetype(std::clamp<qint64>(device.size() - device.pos(), 0, maxDocumentBytes()) + 1));
    while (bytes.size() <= maxDocumentBytes()) {
        const qsizetype held = bytes.size();
        const qint64 wanted = std::min(Piece, maxDocumentBytes() + 1 - qint64(held));
        bytes.resize(held + qsizetype(wanted));
        const qint64 got = device.read(bytes.data() + held, wanted);
        bytes.resize(held + qsizetype(std::max<qint64>(got, 0)));
        if (got <= 0)
            break;
    }
    if (bytes.size() > maxDocumentBytes())
        return fail(error, QCoreApplication::translate(
                               "GridDocument", "Line %1: the document goes on past %2 bytes, more "
                                               "than any workbook document has")
                               .arg(bytes.count('\n') + 1)
                               .arg(maxDocumentBytes()));
    return readDocumentBytes(bytes, previousCharts, content, error, progress);
}

QString chartBitmapPath(const QString &documentPath, int sheet)
{
    const qsizetype nameLength = documentPath.size() - (documentPath.lastIndexOf(u'/') + 1);
    const qsizetype cut = nameLength < 5 ? 0 : 4;
    return documentPath.left(documentPath.size() - cut) + QString::number(sheet) +
           QStringLiteral(".bmp");
}

bool saveWorkbook(const QString &documentPath, const PerSheet<GridData> &sheets,
                  const PerSheet<ChartDefinition> &charts, const PerSheet<bool> &sheetHasChart,
                  const PerSheet<QImage> &chartImages, const DocumentProgress &progress,
                  QString *error)
{
    const QString absolutePath = QFileInfo(documentPath).absoluteFilePath();
    PerSheet<QString> bitmapPaths;
    for (int s = FirstSheet; s <= LastSheet; ++s)
        if (sheetHasChart[std::size_t(s)])
            bitmapPaths[std::size_t(s)] = chartBitmapPath(absolutePath, s);

    // Build (and so check) the document before any file is touched.
    PerSheet<QString> recordedPaths;
    for (int s = FirstSheet; s <= LastSheet; ++s)
        recordedPaths[std::size_t(s)] = QDir::toNativeSeparators(bitmapPaths[std::size_t(s)]);
    QByteArray bytes;
    QString problem;
    if (!composeDocument(bytes, sheetHasChart, recordedPaths, sheets, charts, progress, &problem))
        return fail(error, StagedFiles::cannotWrite(documentPath, problem));

    // Every file is written before any is put in place: the bitmaps first,
    // so that a document never names a bitmap that is not there.
    StagedFiles files(absolutePath);
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        if (!sheetHasChart[std::size_t(s)])
            continue;
        const QString &path = bitmapPaths[std::size_t(s)];
        QByteArray bitmap;
        if (!encodeBitmap(path, chartImages[std::size_t(s)], s, bitmap, error))
            return false;
        if (!files.add(path, bitmap))
            return fail(error, files.errorString());
    }
    if (!files.add(absolutePath, bytes) || !files.commitAll())
        return fail(error, files.errorString());
    return true;
}

std::optional<WorkbookContent> openDocument(const QString &documentPath,
                                            const PerSheet<ChartDefinition> &previousCharts,
                                            const DocumentProgress &progress, QString *error)
{
    // A save of this document stopped half way is finished first, so that
    // the document read belongs to the bitmaps beside it.
    const QString absolutePath = QFileInfo(documentPath).absoluteFilePath();
    QStringList ownNames{QFileInfo(absolutePath).fileName()};
    for (int s = FirstSheet; s <= LastSheet; ++s)
        ownNames.append(QFileInfo(chartBitmapPath(absolutePath, s)).fileName());
    QString reason;
    if (!completeInterruptedSave(absolutePath, ownNames, &reason))
        return cannotOpen(documentPath, reason, error);
    const std::optional<QByteArray> bytes =
        readRegularFile(documentPath, maxDocumentBytes(),
                        QCoreApplication::translate("GridDocument", "workbook document"), &reason);
    if (!bytes)
        return cannotOpen(documentPath, reason, error);
    WorkbookContent content;
    if (!readDocumentBytes(*bytes, previousCharts, content, &reason, progress))
        return cannotOpen(documentPath, reason, error);
    return content;
}

std::optional<WorkbookContent> openWorkbook(const QString &documentPath,
                                            const PerSheet<ChartDefinition> &previousCharts,
                                            const DocumentProgress &progress, QString *error,
                                            PerSheet<QString> *lostBitmaps)
{
    auto cannotOpen = [&](const QString &reason) {
        return ::cannotOpen(documentPath, reason, error);
    };
    std::optional<WorkbookContent> opened =
        openDocument(documentPath, previousCharts, progress, error);
    if (!opened)
        return std::nullopt;
    PerSheet<QString> lost;

    // The recorded paths come from the document, which may come from
    // anywhere: only their file names are used, inside the document's folder.
    const QDir folder = QFileInfo(documentPath).absoluteDir();
    struct Bitmap {
        int line = 0;
        QString recorded;
        QString path;
        QString reason;
        std::optional<QImage> image;
        // Joined when the bitmap goes, so that no decode outlives the open.
        std::jthread decoder;
    };
    PerSheet<Bitmap> bitmaps;
    int line = HeaderLines;
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        if (!opened->SheetHasChart[std::size_t(s)])
            continue;
        Bitmap &bitmap = bitmaps[std::size_t(s)];
        bitmap.line = ++line;
        bitmap.recorded = opened->BitmapPaths[std::size_t(s)];
        const QString name = recordedFileName(bitmap.recorded);
        if (name.isEmpty() || name == u"." || name == u"..")
            continue;
        bitmap.path = folder.filePath(name);
        const QFileInfo file(bitmap.path);
        if (!file.exists() || (file.isFile() && !file.isReadable())) {
            lost[std::size_t(s)] = bitmap.path;
            continue;
        }
        // The bitmaps are decoded side by side, each on a thread of its own.
        bitmap.decoder =
            std::jthread([&bitmap] { bitmap.image = readBitmapFile(bitmap.path, &bitmap.reason); });
    }
    // What the bitmaps give is taken, and their faults reported, sheet by
    // sheet; every decode has ended before this function returns.
    for (int s = FirstSheet; s <= LastSheet; ++s) {
        Bitmap &bitmap = bitmaps[std::size_t(s)];
        if (!opened->SheetHasChart[std::size_t(s)] || !lost[std::size_t(s)].isEmpty())
            continue;
        if (bitmap.path.isEmpty())
            return cannotOpen(QCoreApplication::translate(
                                  "GridDocument",
                                  "Line %1: the chart bitmap path \"%2\" of Sheet%3 names no file")
                                  .arg(bitmap.line)
                                  .arg(printableText(bitmap.recorded))
                                  .arg(s));
        bitmap.decoder.join();
        std::optional<QImage> &image = bitmap.image;
        if (!image)
            return cannotOpen(
                QCoreApplication::translate(
                    "GridDocument", "Line %1: the chart bitmap %2 of Sheet%3 cannot be read: %4")
                    .arg(bitmap.line)
                    .arg(printableText(QDir::toNativeSeparators(bitmap.path)))
                    .arg(s)
                    .arg(bitmap.reason));
        opened->ChartPictures[std::size_t(s)] = std::move(*image);
    }
    if (lostBitmaps)
        *lostBitmaps = lost;
    return opened;
}
