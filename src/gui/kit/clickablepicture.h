#pragma once

#include "pressreleaseclick.h"

#include <QAccessible>
#include <QWidget>

// The base of every picture-like box that reacts to a click: the picture
// box, the colour box of the palettes and the palette editor's swatch area.
// A left-button press and release inside the box emit clicked().
//
// A box made pickable by the keyboard takes the focus (Tab, or the arrow
// keys from a pickable neighbour: each arrow moves to the nearest pickable
// box beside it in that direction), shows a dotted frame while it has it,
// and Space or Enter picks it as a click in its middle would.
class ClickablePicture : public QWidget {
    Q_OBJECT

public:
    explicit ClickablePicture(QWidget *parent = nullptr);

    // Makes the box pickable by the keyboard; role is what assistive
    // technology sees it as (a radio button of a choice, a button).
    void setKeyboardPick(QAccessible::Role role);
    bool isKeyboardPickable() const { return m_keyboardPick; }
    // The click in the middle of the box, as Space, Enter or assistive
    // technology gives it.
    void pick();
    // Whether the box stands for the choice made (shown to assistive
    // technology as checked).
    bool isPicked() const { return m_picked; }
    void setPicked(bool picked);

signals:
    // pressedAt and releasedAt are the pixels of the box under the press and
    // the release, for boxes whose parts react on their own (the swatches of
    // the palette editor).
    void clicked(const QPoint &pressedAt, const QPoint &releasedAt);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The nearest pickable box beside this one in the direction (dx, dy),
    // among the boxes of the same container; null when there is none.
    ClickablePicture *neighbour(int dx, int dy) const;

    PressReleaseClick m_click;
    bool m_keyboardPick = false;
    bool m_picked = false;
};
