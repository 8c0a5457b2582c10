#pragma once

#include "core/sheet/sheetshape.h"

#include <QWidget>

class PictureBox;
class QScrollArea;
class Surface;
class Workbook;

// The chart window: one chart picture per sheet, all hidden until a sheet
// has a chart. The pictures show the workbook's chart pictures, which keep
// their drawing (it is saved as the chart bitmaps beside a document).
class frmGraph : public QWidget {
    Q_OBJECT

public:
    // The workbook must outlive the window.
    explicit frmGraph(Workbook &workbook, QWidget *parent = nullptr);

    Surface *surface(int sheet) const;     // 1..3
    PictureBox *picGraph(int sheet) const; // 1..3

    void hideAllPictures();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_scroller = nullptr;
    PerSheet<PictureBox *> m_pictures{};
};
