#pragma once

class QWidget;

// For the start-up benchmark, which compares the program with a bare main
// window that reports the same way. Each report is one line on stdout:
//     <frame> heap-bytes=<in use from the heap> private-kb=<resident anonymous memory>

// Called before `window` is shown: reports "first-frame" once the window's
// first paint is on the screen (painted and handed to the window system).
void reportFirstFrame(QWidget &window);

// Called once the window is ready for work: reports "ready" once the next
// paint of any widget is finished and the event loop has been reached, and
// quits the application.
void reportReadyFrame();
