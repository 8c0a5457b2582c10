#include "startupframereport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <malloc.h>

namespace {

// Resident memory of the process that no file backs (heap, stacks, buffers), kB.
long residentAnonymousKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLong();
    return -1;
}

void printReport(const char *frame)
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s heap-bytes=%zu private-kb=%ld\n", frame, heap.uordblks + heap.hblkhd,
                residentAnonymousKb());
    std::fflush(stdout);
}

// A window paints when it is exposed and when its widgets ask for an update;
// either way the paint and the hand-over of the picture to the window system
// happen within the handling of that one event. The watch handles the event
// itself, so it knows when that handling has returned.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget &window) : QObject(&window), m_window(&window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_painted = true;
            return false;
        }
        const bool paints =
            event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!paints || m_handling || !m_window || watched != m_window->windowHandle())
            return false;
        m_handling = true;
        m_painted = false;
        watched->event(event);
        m_handling = false;
        if (m_painted) {
            printReport("first-frame");
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return true; // handled above
    }

private:
    QPointer<QWidget> m_window;
    bool m_handling = false;
    bool m_painted = false;
};

class ReadyFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The frame is complete when the repaint that sent this event returns.
            QTimer::singleShot(0, [] {
                printReport("ready");
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void reportFirstFrame(QWidget &window)
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(window));
}

void reportReadyFrame()
{
    QCoreApplication::instance()->installEventFilter(
        new ReadyFrameWatch(QCoreApplication::instance()));
}
