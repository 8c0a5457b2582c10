#pragma once

#include <QString>
#include <memory>

class PageOutput;
class PdfPageOutput;
struct PrinterChoice;

// Where the pages of one print command go, and the engine's output for as
// long as it lives: a printer, or one PDF holding all the command's pages.
// A PDF that a print must not write (see printoutputs.h) is refused: it is
// not opened, and the command prints nothing.
class PrintDestination {
public:
    // The default printer, or the PDF at `pdfPath` when the machine has none
    // or `alwaysPdf` is set. `document` is the document being printed (empty:
    // a workbook never saved), `otherOutput` another file the command writes
    // (empty: none).
    PrintDestination(const QString &pdfPath, bool alwaysPdf, const QString &document,
                     const QString &otherOutput = {});
    // The pages go to the printer as chosen.
    explicit PrintDestination(const PrinterChoice &printer);
    ~PrintDestination();
    PrintDestination(const PrintDestination &) = delete;
    PrintDestination &operator=(const PrintDestination &) = delete;

    // Why the pages cannot go into the PDF; empty when they can, or when
    // they go to the printer.
    QString refusal() const { return m_refusal; }
    bool toPdf() const { return bool(m_pdf); }
    // The pages printed into the PDF so far.
    int pdfPages() const;
    QString pdfPath() const { return m_pdfPath; }

    // No page follows: a PDF is ended on its own thread while the caller
    // goes on (see PdfPageOutput::endPages); nothing for a printer.
    void endPages();
    // Writes the PDF when there is one with pages; false with the reason.
    // Without finish() the PDF is dropped and an older file stays whole.
    bool finish(QString *error);

private:
    QString m_pdfPath;
    QString m_refusal;
    std::shared_ptr<PdfPageOutput> m_pdf;
    std::shared_ptr<PageOutput> m_previous;
};
