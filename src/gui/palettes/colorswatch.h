#pragma once

#include "core/common/colors.h"
#include "gui/kit/clickablepicture.h"

#include <cstdint>

// A box showing one colour (an 0x00BBGGRR value or a system colour
// reference), like a picture box used only for its back colour. A left-button
// press and release inside it emit clicked().
class ColorSwatch : public ClickablePicture {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget *parent = nullptr);

    std::int32_t color() const;
    // Schedules a repaint when the colour changes.
    void setColor(std::int32_t bgr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::int32_t m_color = White;
};
