#pragma once

#include <QString>

struct EngineWorkbook;

// Saves a workbook of the spreadsheet engine as an .xlsx file: its worksheets
// in tab order with cell values, formats, row heights and column widths, and
// their embedded charts with series, titles, fonts, fills and place. Texts
// stay texts; a cell text becomes a number only when it is the plain decimal
// form of that number ("12", "-3.5"). Every text reads back exactly: what
// XML cannot carry is written in the format's _xHHHH_ escapes (xlsxtext.h).
// The file is written beside its final name and put in place only when
// whole, so a failed save leaves an older file whole; a new file gets the
// mode the user's umask gives, a replaced one keeps its mode.
// False, with the reason in *error, when the file cannot be written.
bool saveWorkbookXlsx(const EngineWorkbook &book, const QString &path, QString *error);
