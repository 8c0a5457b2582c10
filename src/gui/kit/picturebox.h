#pragma once

#include "clickablepicture.h"

#include <QPointer>

class Surface;

// A widget showing a Surface one image pixel to one widget pixel, repainting
// whenever the surface reports a change. The surface is not owned: it must
// outlive the widget or be given the widget as its QObject parent (a surface
// deleted first simply leaves the widget blank). A left-button press and
// release inside the widget emit clicked().
class PictureBox : public ClickablePicture {
    Q_OBJECT

public:
    explicit PictureBox(Surface *surface, QWidget *parent = nullptr);

    Surface *surface() const;

    // The surface's size in pixels.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void surfaceChanged();

    QPointer<Surface> m_surface;
    QSize m_imageSize; // pixel size of the surface at the last change
};
