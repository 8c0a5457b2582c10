#pragma once

#include <QString>

// What a print command may write. Its outputs (the PDF of the pages, the
// .xlsx of the engine's workbook) are new or replaced regular files; a print
// never writes over the document being printed, one of its chart bitmaps,
// its other output, a file named like a document (".grd") nor anything that
// is not a regular file (a folder, a device, a FIFO). Names are compared as
// the files they lead to, through links and "..".
//
// The reason why `output` must not be written by a print of `document`
// (empty: a workbook never saved) that also writes `otherOutput` (empty:
// none), as "<output> is not written: <reason>."; an empty text when it may.
QString printOutputRefusal(const QString &output, const QString &document,
                           const QString &otherOutput = {});
