#pragma once

#include <QString>

class frmCMain;

// Opens the document named on the command line in the started main window.
// A document that cannot be opened leaves the workbook as start-up made it;
// the reason goes to stderr (for the terminal that started the program) and
// to a message box.
void openCommandLineDocument(frmCMain &window, const QString &path);
