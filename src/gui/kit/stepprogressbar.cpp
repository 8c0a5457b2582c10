#include "stepprogressbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// A screen shows a new frame about every 16 ms; steps coming faster than that
// could not be seen.
constexpr qint64 StepPaintIntervalMs = 16;

} // namespace

StepProgressBar::StepProgressBar(QWidget *parent) : QProgressBar(parent)
{
    // Every pixel comes from the kept picture, which is drawn on the
    // background colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StepProgressBar::showStep(int value)
{
    if (value == this->value())
        return;
    const bool due =
        m_paintNextStep || !m_sincePaint.isValid() || m_sincePaint.elapsed() >= StepPaintIntervalMs;
    if (!due) {
        // The value waits for the next paint, which may be the event loop's.
        setUpdatesEnabled(false);
        setValue(value);
        setUpdatesEnabled(true);
        return;
    }
    m_painted = false;
    // The bar repaints by itself only for steps wider than its chunk.
    setValue(value);
    if (!m_painted)
        repaint();
}

void StepProgressBar::paintEvent(QPaintEvent *)
{
    m_painted = true;
    m_paintNextStep = false;
    m_sincePaint.start();
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const Look look{size(),
                    ratio,
                    int(option.state),
                    option.minimum,
                    option.maximum,
                    option.textVisible,
                    option.textVisible ? option.text : QString(), // the text follows the value
                    option.invertedAppearance,
                    option.bottomToTop,
                    int(option.direction),
                    option.palette.cacheKey(),
                    font().key()};
    if (!(look == m_look)) {
        m_look = look;
        m_pictures.clear();
    }
    QPixmap &picture = m_pictures[option.progress];
    if (picture.isNull()) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(palette().color(backgroundRole()));
        QPainter painter(&picture);
        style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void StepProgressBar::hideEvent(QHideEvent *event)
{
    // Between runs the bar holds no pictures. A run may hide and show it
    // again (New does for every sheet); the run ends when control is back
    // in the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isHidden())
                m_pictures.clear();
        },
        Qt::QueuedConnection);
    QProgressBar::hideEvent(event);
}
