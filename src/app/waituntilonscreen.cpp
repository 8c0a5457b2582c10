/*
 * Processes events until the window's native handle is exposed or the deadline ends; without a
 * handle it returns at once.
 */
#include "waituntilonscreen.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void waitUntilOnScreen(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(2000); // its end is an event too
    while (handle && !handle->isExposed() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
