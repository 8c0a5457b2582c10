/*
 * Gathers printed pages into one PDF through a chain of three objects: a painter draws on a PDF
 * writer, which writes into a QSaveFile. The first printPageOne opens the chain and later calls
 * add a page to it. finish() closes it from the painter back to the file, whose commit puts the
 * PDF in place.
 */
#include "pdfpageoutput.h"

#include "automationerror.h"
#include "pageone.h"
#include "pagepainter.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int PdfResolution = 600; // dots per inch

} // namespace

QString pdfPathBeside(const QString &documentPath)
{
    if (documentPath.isEmpty()) {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Book1.pdf"));
    }
    QString path = documentPath;
    // book.grd and book.GRD both lose their ending, while book.txt keeps it and becomes
    // book.txt.pdf.
    if (path.endsWith(QLatin1String(".grd"), Qt::CaseInsensitive))
        path.chop(4);
    return path + QStringLiteral(".pdf");
}

PdfPageOutput::PdfPageOutput(const QString &path, const QPageSize &paper)
    : m_path(path), m_paper(paper)
{
}

PdfPageOutput::~PdfPageOutput()
{
    // Without finish() the file is never committed, so QSaveFile discards what was written.
    if (m_painter)
        m_painter->end();
}

void PdfPageOutput::printPageOne(const Worksheet &sheet)
{
    const QPageLayout layout = spreadsheetPageLayout(m_paper);
    if (!m_painter) {
        m_file = std::make_unique<QSaveFile>(m_path);
        if (!m_file->open(QIODevice::WriteOnly)) {
            const QString reason = m_file->errorString();
            m_file.reset();
            throw AutomationError{QStringLiteral("PrintOut"),
                                  QStringLiteral("%1 cannot be written: %2").arg(m_path, reason)};
        }
        m_writer = std::make_unique<QPdfWriter>(m_file.get());
        m_writer->setResolution(PdfResolution);
        // The layout has to be set before the painter starts, because that begins the first page.
        m_writer->setPageLayout(layout);
        m_writer->setCreator(QStringLiteral("Tabro WorkSheet"));
        m_painter = std::make_unique<QPainter>(m_writer.get());
    } else {
        m_writer->newPage();
    }
    paintPageOne(*m_painter, layout, PdfResolution, sheet);
    ++m_pages;
}

bool PdfPageOutput::finish(QString *error)
{
    if (!m_painter)
        return true;
    // Ending the painter completes the PDF, so it must come before the commit.
    m_painter->end();
    m_painter.reset();
    m_writer.reset();
    const bool written = m_file->commit();
    if (!written)
        *error = QStringLiteral("%1 cannot be written: %2").arg(m_path, m_file->errorString());
    m_file.reset();
    return written;
}
