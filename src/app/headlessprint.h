#pragma once

struct CommandLineRequest;

// `tabro --print`: opens the document, runs the print run over the asked
// sheets through the spreadsheet engine without any window (always
// offscreen, whatever display the environment names), puts the pages on the
// printer or into the asked PDF, and saves the engine's workbook as .xlsx
// when asked. An output a print must not write (printoutputs.h) is refused
// before the document is read. Errors go to stderr. Returns the exit status:
// 0 done, 1 failed, 2 an output refused.
int runHeadlessPrint(const CommandLineRequest &request, char *programName);
