/*
 * Switches the current page output for the lifetime of one object. Both constructors remember the
 * output in force before installing a printer or PDF output, and the destructor puts it back, so
 * nested destinations must end in reverse order. PDF pages reach a file only through finish().
 */
#include "printdestination.h"

#include "core/print/pageone.h"
#include "core/print/pdfpageoutput.h"
#include "core/print/printoutputs.h"
#include "printerpageoutput.h"

PrintDestination::PrintDestination(const QString &pdfPath, bool alwaysPdf, const QString &document,
                                   const QString &otherOutput)
    : m_pdfPath(pdfPath), m_previous(currentPageOutput())
{
    // Asking for the printer starts the printing system; a PDF run never
    // needs it.
    const QPrinterInfo printer = alwaysPdf ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        m_refusal = printOutputRefusal(pdfPath, document, otherOutput);
        if (!m_refusal.isEmpty()) {
            // A refused destination leaves no output installed, not the previous one, which
            // returns with the destructor.
            setCurrentPageOutput(nullptr);
            return;
        }
        m_pdf = std::make_shared<PdfPageOutput>(pdfPath, localePaper(), pdfTitle(document));
        setCurrentPageOutput(m_pdf);
    } else {
        // Only the printer is given, so the defaults apply: one copy on the printer's own paper.
        setCurrentPageOutput(std::make_shared<PrinterPageOutput>(PrinterChoice{printer}));
    }
}

PrintDestination::PrintDestination(const PrinterChoice &printer) : m_previous(currentPageOutput())
{
    setCurrentPageOutput(std::make_shared<PrinterPageOutput>(printer));
}

PrintDestination::~PrintDestination()
{
    setCurrentPageOutput(m_previous);
}

int PrintDestination::pdfPages() const
{
    return m_pdf ? m_pdf->pageCount() : 0;
}

void PrintDestination::endPages()
{
    if (m_pdf)
        m_pdf->endPages();
}

bool PrintDestination::finish(QString *error)
{
    // With a printer there is nothing left to write, which counts as success.
    return !m_pdf || m_pdf->finish(error);
}
