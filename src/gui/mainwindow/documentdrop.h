#pragma once

#include <QString>

class QMimeData;

// The file that a drop on the main window brings to be opened: the one local
// file the drop carries; empty for a drop of anything else (text, a web
// address, several files).
QString droppedDocument(const QMimeData *data);
