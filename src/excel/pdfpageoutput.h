#pragma once

#include "pageoutput.h"

#include <QPageSize>
#include <QString>
#include <memory>

// The PDF a print command writes when there is no printer: beside the
// document, named after it (book.grd -> book.pdf); "Book1.pdf" in the user's
// documents folder for a workbook never saved.
QString pdfPathBeside(const QString &documentPath);

class QPainter;
class QPdfWriter;
class QSaveFile;

// Printed pages gathered into one PDF, page after page. The file is written
// safely: nothing replaces an older file of the same name until finish()
// succeeds, and a failed write leaves the older file whole.
class PdfPageOutput final : public PageOutput {
public:
    PdfPageOutput(const QString &path, const QPageSize &paper);
    ~PdfPageOutput() override;

    void printPageOne(const Worksheet &sheet) override;

    // Writes the file; false with the reason in *error when it cannot be
    // written. With no page printed, no file is written and it returns true.
    bool finish(QString *error);
    int pageCount() const { return m_pages; }
    QString path() const { return m_path; }

private:
    QString m_path;
    QPageSize m_paper;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
};
