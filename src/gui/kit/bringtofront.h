#pragma once

class QWidget;

// Shows a window of the program in front of the others, restored when the
// user had minimised it, so that a window the program opens again is always
// within reach.
void bringToFront(QWidget &window);
