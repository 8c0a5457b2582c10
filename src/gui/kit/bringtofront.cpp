/*
 * Shows, raises and activates a window after clearing its minimised state.
 */
#include "bringtofront.h"

#include <QWidget>

void bringToFront(QWidget &window)
{
    // Other flags stay, so a maximised window returns maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
