#pragma once

#include "document/sheetshape.h"

#include <QWidget>

class PictureBox;
class QScrollArea;
class Surface;

// The chart window: one chart picture per sheet, all hidden until a sheet
// has a chart. The pictures keep their drawing (it is saved as the chart
// bitmaps beside a document).
class frmGraph : public QWidget {
    Q_OBJECT

public:
    static constexpr int PictureWidth = 11640; // twips
    static constexpr int PictureHeight = 7735; // twips

    explicit frmGraph(QWidget *parent = nullptr);

    Surface *surface(int sheet) const;     // 1..3
    PictureBox *picGraph(int sheet) const; // 1..3

    void hideAllPictures();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_scroller = nullptr;
    PerSheet<Surface *> m_surfaces{};
    PerSheet<PictureBox *> m_pictures{};
};
