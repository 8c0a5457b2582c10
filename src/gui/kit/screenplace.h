#pragma once

class QWidget;

// Moves a window so that its frame lies within the available area of its
// screen; a window larger than that area keeps its top-left corner in it.
void keepOnScreen(QWidget *window);
