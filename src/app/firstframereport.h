#pragma once

class QWidget;

// For the start-up benchmark: once any widget of the application paints
// after this call, and that frame is finished, prints one line on stdout and
// quits the application:
//     first-frame heap-bytes=<in use from the heap> private-kb=<resident anonymous memory>
// The benchmark compares the program with a bare main window that reports
// the same way.
void reportFirstFrame(QWidget &window);
