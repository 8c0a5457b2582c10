/*
 * Prints one memory report after the application's first paint and then quits. An event filter on
 * the application object sees the Paint events of all widgets; the first starts a zero timer,
 * which measures, prints and quits. The watch is a child of the window and is deleted with it.
 */
#include "firstframereport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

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

class FirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The frame is complete when the repaint that sent this event returns.
            QTimer::singleShot(0, [] {
                const struct mallinfo2 heap = mallinfo2();
                // uordblks counts the bytes in use inside the arena, hblkhd those in blocks mapped
                // separately; neither includes the other.
                std::printf("first-frame heap-bytes=%zu private-kb=%ld\n",
                            heap.uordblks + heap.hblkhd, residentAnonymousKb());
                std::fflush(stdout);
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
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(&window));
}
