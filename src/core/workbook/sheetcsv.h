#pragma once

#include <QByteArray>
#include <QString>

class GridData;

// A sheet as comma-separated values for other programs: its cell texts as
// the cells show them, in UTF-8, rows ending in CR LF, from A1 to the last
// row and column that hold a text. A text holding a comma, a double quote,
// a line break or a blank at either end is written in double quotes, its
// double quotes doubled. An empty sheet gives an empty text.
QByteArray sheetCsv(const GridData &sheet);

// Writes sheetCsv(sheet) to path in one piece (an older file stays whole
// when the write fails). False, with "Cannot write file <file>:\n<reason>."
// in *error, when it cannot be written.
bool exportSheetCsv(const GridData &sheet, const QString &path, QString *error);
