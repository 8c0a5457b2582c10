/*
 * Gathers printed pages into one PDF by painting them on a worker thread. The caller's side copies
 * a sheet into a job and queues it; the worker takes the jobs in order and paints each on a page
 * of its own. The queue and the closing flag are shared under one mutex, and a condition variable
 * wakes the worker when either changes. finish() joins the thread before it commits or cancels the
 * file, so the two sides do not work on the file at once.
 */
#include "pdfpageoutput.h"

#include "core/common/printabletext.h"
#include "core/engine/automationerror.h"
#include "core/engine/spreadsheetmodel.h"
#include "pageone.h"
#include "pagepainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr int PdfResolution = 600; // dots per inch

// A sheet to print with copies of the sheets its charts draw from, so that
// nothing of it is shared with the engine's workbook.
struct PageJob {
    std::shared_ptr<Worksheet> sheet;
    // Owns the copies, since a chart refers to its source sheet without keeping it alive.
    std::vector<std::shared_ptr<Worksheet>> sources;
};

PageJob pageJobOf(const Worksheet &sheet)
{
    PageJob job{std::make_shared<Worksheet>(sheet), {}};
    for (ChartObject &object : job.sheet->chartObjects) {
        if (!object.chart)
            continue;
        // The copied sheet still points at the workbook's chart, so the chart is copied before its
        // source is redirected.
        object.chart = std::make_shared<Chart>(*object.chart);
        const std::shared_ptr<Worksheet> source = object.chart->source.lock();
        if (!source)
            continue;
        // A chart of its own sheet is pointed at the copy the job already holds. Any other source
        // is copied once per chart, even when two charts share it.
        if (source.get() == &sheet) {
            object.chart->source = job.sheet;
        } else {
            job.sources.push_back(std::make_shared<Worksheet>(*source));
            object.chart->source = job.sources.back();
        }
    }
    return job;
}

// "Tabro WorkSheet 1.2.0": the program and the version it gives itself.
QString pdfCreator()
{
    const QString version = QCoreApplication::applicationVersion();
    const QString program = QStringLiteral("Tabro WorkSheet");
    return version.isEmpty() ? program : program + u' ' + version;
}

} // namespace

// The thread that paints the pages into the PDF writer, one after another.
class PdfPageOutput::Painter {
public:
    Painter(QIODevice &file, const QPageSize &paper, const QString &title)
        : m_file(file), m_layout(spreadsheetPageLayout(paper)), m_title(title),
          m_creator(pdfCreator()), m_thread([this] { run(); })
    {
    }

    // Pages not yet painted are dropped.
    ~Painter()
    {
        // After close() the thread is already joined, and a second join would throw.
        if (!m_thread.joinable())
            return;
        {
            const std::lock_guard lock(m_mutex);
            // With the queue emptied under the same lock that sets the flag, the worker finishes
            // at most the page in hand.
            m_jobs.clear();
            m_closing = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void add(PageJob job)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    // No page follows: what is left is painted and the PDF ended, while
    // the caller goes on.
    void endPages()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_one();
    }

    // Paints what is left and ends the PDF; false when the writer failed.
    bool close()
    {
        endPages();
        m_thread.join();
        // Read without the lock: join() orders the thread's write before this read.
        return m_ended;
    }

private:
    void run()
    {
        // Declared before the painter, so that the painter is destroyed first and does not outlive
        // its device.
        std::unique_ptr<QPdfWriter> writer;
        QPainter painter;
        for (;;) {
            PageJob job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
                // The closing flag alone does not end the loop: jobs still queued are painted
                // first, and an empty queue after the wait means that no more will come.
                if (m_jobs.empty())
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // The writer is made with the first job and starts on a page already, so newPage() is
            // called from the second job on.
            if (!writer) {
                writer = std::make_unique<QPdfWriter>(&m_file);
                writer->setResolution(PdfResolution);
                writer->setPageLayout(m_layout);
                writer->setTitle(m_title);
                writer->setCreator(m_creator);
                painter.begin(writer.get());
            } else {
                writer->newPage();
            }
            paintPageOne(painter, m_layout, PdfResolution, *job.sheet);
        }
        // When no page came or begin() failed, the painter is inactive and the result is false.
        m_ended = painter.isActive() && painter.end();
    }

    QIODevice &m_file;
    const QPageLayout m_layout;
    const QString m_title;
    const QString m_creator;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<PageJob> m_jobs;
    bool m_closing = false;
    bool m_ended = false; // written by the thread before it ends
    // Declared last, because run() starts at once and uses the members above.
    std::thread m_thread;
};

QString pdfPathBeside(const QString &documentPath)
{
    if (documentPath.isEmpty()) {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Book1.pdf"));
    }
    QString path = documentPath;
    // sales.GRD becomes sales.pdf, while sales.txt becomes sales.txt.pdf.
    if (path.endsWith(QLatin1String(".grd"), Qt::CaseInsensitive))
        path.chop(4);
    return path + QStringLiteral(".pdf");
}

QString pdfTitle(const QString &documentPath)
{
    return documentPath.isEmpty() ? QStringLiteral("Book1") : QFileInfo(documentPath).fileName();
}

PdfPageOutput::PdfPageOutput(const QString &path, const QPageSize &paper, const QString &title)
    : m_path(path), m_file(std::make_unique<QSaveFile>(path))
{
    // A file that does not open leaves m_painter null, which printPageOne() reports with the
    // file's own error.
    if (m_file->open(QIODevice::WriteOnly))
        m_painter = std::make_unique<Painter>(*m_file, paper, title);
}

// Members go in reverse order: the painter joins its thread while the file it writes to still
// exists.
PdfPageOutput::~PdfPageOutput() = default;

void PdfPageOutput::printPageOne(const Worksheet &sheet)
{
    if (m_pagesEnded) {
        throw AutomationError{
            QStringLiteral("PrintOut"),
            QCoreApplication::translate("PdfPageOutput", "%1 is ended: no page can follow")
                .arg(printableText(m_path))};
    }
    if (!m_painter) {
        throw AutomationError{
            QStringLiteral("PrintOut"),
            QCoreApplication::translate("PdfPageOutput", "%1 cannot be written: %2")
                .arg(printableText(m_path), m_file->errorString())};
    }
    m_painter->add(pageJobOf(sheet));
    ++m_pages;
}

void PdfPageOutput::endPages()
{
    m_pagesEnded = true;
    if (m_painter)
        m_painter->endPages();
}

bool PdfPageOutput::finish(QString *error)
{
    if (!m_painter)
        return m_pages == 0;
    const bool ended = m_painter->close();
    m_painter.reset();
    if (m_pages == 0) {
        // Drops the temporary file, so that an older PDF of this name stays.
        m_file->cancelWriting();
        return true;
    }
    // A PDF that did not end well is not committed, as && stops before commit().
    const bool written = ended && m_file->commit();
    if (!written)
        *error = QCoreApplication::translate("PdfPageOutput", "%1 cannot be written: %2")
                     .arg(printableText(m_path), m_file->errorString());
    return written;
}
