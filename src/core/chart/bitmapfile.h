#pragma once

#include <QImage>
#include <QString>
#include <optional>

// Reading the chart bitmaps beside a document (and any picture loaded onto a
// surface). Only a regular file is read. A Windows bitmap is checked before
// it is decoded: its header must describe pixel data that lies wholly inside
// the file, so that a truncated bitmap, or one whose pixel offset, size or
// run-length codes point past its end, is refused instead of showing
// whatever memory or black the decoder fills in. Files of another picture
// format are recognised by their content.
//
// On failure *reason says what is wrong, without the file's name.
std::optional<QImage> readBitmapFile(const QString &path, QString *reason);
