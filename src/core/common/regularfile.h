#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

// Reads the whole of a regular file of at most maxBytes bytes. Anything else
// is refused before a byte of it is read: a FIFO, a device (/dev/zero), a
// socket or a folder, which could block the program or feed it without end,
// and a file larger than maxBytes. The file is opened without blocking and
// checked as opened, so a FIFO put in its place meanwhile is refused too.
// On failure *reason says why, `what` naming the kind of file in the message
// about the size ("it has 300000000 bytes, more than any workbook document
// (at most 219136542 bytes)").
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QStringView what,
                                          QString *reason);
