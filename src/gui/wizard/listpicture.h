#pragma once

#include "gui/kit/clickablepicture.h"

class PictureList;

// A clickable box showing one picture of a picture list, at the screen's
// pixel density, and knowing which one it shows.
class ListPicture : public ClickablePicture {
    Q_OBJECT

public:
    ListPicture(const PictureList &list, QWidget *parent = nullptr);

    // The number of the picture shown (1..count), 0 for none.
    int imageIndex() const { return m_index; }
    void setImageIndex(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PictureList &m_list;
    int m_index = 0;
};
