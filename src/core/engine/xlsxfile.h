#pragma once

#include <QString>
#include <functional>
#include <xlsxwriter.h>

// Writes an .xlsx file through libxlsxwriter: fill adds the sheets, cells
// and charts to the library's workbook. The library writes beside the final
// name; the file is put in place only when whole, so a failed save leaves an
// older file whole; a new file gets the mode the user's umask gives, a
// replaced one keeps its mode. False, with "<file> cannot be written:
// <reason>" in *error, when fill or the library fails or the file cannot be
// written.
bool saveXlsxFile(const QString &path, const std::function<lxw_error(lxw_workbook *)> &fill,
                  QString *error);
