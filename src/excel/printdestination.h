#pragma once

#include <QString>
#include <memory>

class PageOutput;
class PdfPageOutput;

// Where the pages of one print command go, and the engine's output for as
// long as it lives: the default printer, or, when the machine has none or a
// PDF is asked for, one PDF holding all the command's pages.
class PrintDestination {
public:
    PrintDestination(const QString &pdfPath, bool alwaysPdf);
    ~PrintDestination();
    PrintDestination(const PrintDestination &) = delete;
    PrintDestination &operator=(const PrintDestination &) = delete;

    bool toPdf() const { return bool(m_pdf); }
    // The pages printed into the PDF so far.
    int pdfPages() const;
    QString pdfPath() const { return m_pdfPath; }

    // Writes the PDF when there is one with pages; false with the reason.
    // Without finish() the PDF is dropped and an older file stays whole.
    bool finish(QString *error);

private:
    QString m_pdfPath;
    std::shared_ptr<PdfPageOutput> m_pdf;
    std::shared_ptr<PageOutput> m_previous;
};
