#pragma once

#include <QString>

struct EngineWorkbook;

// Saves a workbook of the spreadsheet engine as an .xlsx file: its worksheets
// in tab order with cell values, formats, row heights and column widths, and
// their embedded charts with series (in the colours of the printed chart),
// titles, fonts, fills and place. A cell text that reads as a number in the
// user's locale becomes that number with the number format that shows it so
// (enterednumber.h), as a spreadsheet's data entry does; every other text
// stays a text, and reads back exactly: what
// XML cannot carry is written in the format's _xHHHH_ escapes (xlsxtext.h).
// The file is written beside its final name and put in place only when
// whole, so a failed save leaves an older file whole; a new file gets the
// mode the user's umask gives, a replaced one keeps its mode.
// False, with the reason in *error, when the file cannot be written.
bool saveWorkbookXlsx(const EngineWorkbook &book, const QString &path, QString *error);
