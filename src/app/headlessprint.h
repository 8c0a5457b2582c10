#pragma once

struct CommandLineRequest;

// `tabro --print`: opens the document, runs the print run over the asked
// sheets through the spreadsheet engine without any window (offscreen when
// no display is set), puts the pages on the printer or into the asked PDF,
// and saves the engine's workbook as .xlsx when asked. Errors go to stderr.
// Returns the exit status: 0 done, 1 failed.
int runHeadlessPrint(const CommandLineRequest &request, char *programName);
