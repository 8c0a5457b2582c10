#pragma once

#include "documentprogress.h"
#include "workbookcontent.h"

#include <QImage>
#include <QString>
#include <array>
#include <optional>

class QIODevice;

// The ".grd" workbook document: the header (three chart flags), the bitmap
// path of each flagged sheet, 3 x 676 cell records, the chart section.
// Texts are written in Windows-1252, as other programs write them, unless a
// character does not fit; the document is then UTF-8 throughout. A document
// whose bytes are valid UTF-8 is read as UTF-8, any other as Windows-1252.
// Writers and readers return success; on failure *error
// (when given) holds the reason, for a document "Line N: ...".

// Writes the whole document, built in memory, to the device in one write.
// Fails (writing nothing) when a sheet or chart holds a value the document
// cannot carry, or when the device refuses the bytes.
bool writeDocument(QIODevice &device, const WorkbookContent &content, QString *error,
                   const DocumentProgress &progress = {});

// Reads and checks the whole document from the device; more bytes than any
// document has are refused ("Line N: the document goes on past ..."), and
// so is every line longer than its value can be. The chart section is
// read over previousCharts, so elements and values the document does not
// cover keep their previous contents. `content` is changed only on success.
bool readDocument(QIODevice &device, const PerSheet<ChartDefinition> &previousCharts,
                  WorkbookContent &content, QString *error, const DocumentProgress &progress = {});

// The bitmap of sheet 1..3 beside a document: the document's path less its
// last four characters (its ".grd", whatever they are), then "1.bmp",
// "2.bmp" or "3.bmp". A file name (without its folder) shorter than five
// characters is kept whole ("abc" gives "abc1.bmp"), so that a bitmap never
// leaves the document's folder nor takes the name of another file there.
QString chartBitmapPath(const QString &documentPath, int sheet);

// Saves a workbook: the chart bitmap of every flagged sheet beside the
// document (Windows BMP) and the document. Every file is written completely
// before the first one replaces its old version, so a failure while writing
// (no space left, permission denied, the file size limit) changes no file;
// then the files are put in place as one set (see StagedFiles): a save
// stopped between two of them is finished by the next open. The document
// records the bitmaps' absolute paths. On failure *error is
// "Cannot write file <file>:\n<reason>." with the system's reason.
bool saveWorkbook(const QString &documentPath, const PerSheet<GridData> &sheets,
                  const PerSheet<ChartDefinition> &charts, const PerSheet<bool> &sheetHasChart,
                  const PerSheet<QImage> &chartImages, const DocumentProgress &progress,
                  QString *error);

// Reads and checks a document to its end, without the chart bitmaps beside
// it (every chart picture null); on failure nothing is returned and *error
// is "Cannot open <file>:\n<reason>". Every open of a document comes here: a
// save of it that was stopped half way is finished first
// (completeInterruptedSave), so the document read belongs with its bitmaps. Only a regular file is
// read (a FIFO or a device is refused before it is read), and none larger than a document can be.
std::optional<WorkbookContent> openDocument(const QString &documentPath,
                                            const PerSheet<ChartDefinition> &previousCharts,
                                            const DocumentProgress &progress, QString *error);

// Opens a workbook completely or not at all: the document is read and
// checked to its end and every flagged sheet's bitmap is loaded (into
// ChartPictures; null for the other sheets) before a result is returned; on
// failure nothing is returned and *error is "Cannot open <file>:\n<reason>".
// A recorded bitmap path is trusted only for its file name: the bitmap is
// loaded from the document's own folder, and only when it is a regular file
// whose pixel data fits it (readBitmapFile). A bitmap that is not there, or
// that the user may not read, does not stop the open: its picture stays null
// and its path goes to *lostBitmaps (when given, by sheet; empty for the
// others), for the chart to be drawn again.
std::optional<WorkbookContent> openWorkbook(const QString &documentPath,
                                            const PerSheet<ChartDefinition> &previousCharts,
                                            const DocumentProgress &progress, QString *error,
                                            PerSheet<QString> *lostBitmaps = nullptr);
