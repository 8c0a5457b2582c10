#pragma once

#include "pressreleaseclick.h"

#include <QWidget>

// The base of every picture-like box that reacts to a click: the picture
// box, the colour box of the palettes and the palette editor's swatch area.
// A left-button press and release inside the box emit clicked().
class ClickablePicture : public QWidget {
    Q_OBJECT

public:
    explicit ClickablePicture(QWidget *parent = nullptr);

signals:
    // pressedAt and releasedAt are the pixels of the box under the press and
    // the release, for boxes whose parts react on their own (the swatches of
    // the palette editor).
    void clicked(const QPoint &pressedAt, const QPoint &releasedAt);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PressReleaseClick m_click;
};
