#pragma once

#include "pageoutput.h"

#include <QPageSize>
#include <QString>
#include <memory>

// The PDF a print command writes when there is no printer: beside the
// document, named after it (book.grd -> book.pdf); "Book1.pdf" in the user's
// documents folder for a workbook never saved.
QString pdfPathBeside(const QString &documentPath);

// The title of the PDF of a document: its file name, "Book1" for a workbook
// never saved.
QString pdfTitle(const QString &documentPath);

class QSaveFile;

// Printed pages gathered into one PDF, page after page. The file is written
// safely: nothing replaces an older file of the same name until finish()
// succeeds, and a failed write leaves the older file whole.
//
// Pages are painted on a thread of their own, in the order they are printed,
// while the caller goes on with the next sheet. A page takes a copy of its
// sheet (and of the sheets its charts draw from), so the caller may change
// them at once.
class PdfPageOutput final : public PageOutput {
public:
    // The PDF says what it is: its title, and the program with its version
    // as its creator.
    PdfPageOutput(const QString &path, const QPageSize &paper, const QString &title);
    ~PdfPageOutput() override;
    PdfPageOutput(const PdfPageOutput &) = delete;
    PdfPageOutput &operator=(const PdfPageOutput &) = delete;

    void printPageOne(const Worksheet &sheet) override;

    // No page follows: the PDF is ended (its fonts embedded, its tail
    // written) on the pages' thread at once, while the caller goes on with
    // other work; finish() then waits for it. A page printed after this
    // fails.
    void endPages();
    // Waits for the pages and writes the file; false with the reason in
    // *error when it cannot be written. With no page printed, no file is
    // written and it returns true.
    bool finish(QString *error);
    int pageCount() const { return m_pages; }
    QString path() const { return m_path; }

private:
    class Painter;

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<Painter> m_painter;
    int m_pages = 0;
    bool m_pagesEnded = false;
};
