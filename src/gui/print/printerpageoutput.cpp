/*
 * Prints page one of a worksheet as a separate job, building a new QPrinter from the stored choice
 * on each call. A job that cannot be begun or ended is reported by throwing AutomationError, so
 * callers get no status to check.
 */
#include "printerpageoutput.h"

#include "core/engine/automationerror.h"
#include "core/engine/spreadsheetmodel.h"
#include "core/print/pageone.h"
#include "core/print/pagepainter.h"

#include <QPainter>
#include <QPrinter>

PrinterPageOutput::PrinterPageOutput(const PrinterChoice &choice) : m_choice(choice) {}

void PrinterPageOutput::printPageOne(const Worksheet &sheet)
{
    QPrinter printer(m_choice.printer, QPrinter::HighResolution);
    printer.setDocName(sheet.name);
    printer.setCopyCount(m_choice.copies);
    const QPageLayout layout = spreadsheetPageLayout(
        m_choice.paper.isValid() ? m_choice.paper : printer.pageLayout().pageSize());
    // Set before the painter begins, so the job's only page has the same layout that
    // paintPageOne() receives.
    printer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&printer))
        throw AutomationError{QStringLiteral("PrintOut"),
                              QStringLiteral("the printer refused the job")};
    paintPageOne(painter, layout, printer.resolution(), sheet);
    if (!painter.end())
        throw AutomationError{QStringLiteral("PrintOut"),
                              QStringLiteral("the printer refused the job")};
}
