#pragma once

class QWidget;

// Start-up's wait messages are painted only on a window that is on the
// screen; the window system shows a new window after a few events. The wait
// sleeps until the next event comes, so the window paints as soon as it is
// shown (two seconds at most).
void waitUntilOnScreen(QWidget &window);
