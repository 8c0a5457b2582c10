#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QProgressBar>

// The progress bar of the long runs, which do not return to the event loop
// until they are done. showStep() takes every value at once but paints at a
// screen's pace: the first step after paintNextStep() (a new caption of the
// wait panel) and any step 16 ms or more after the bar was last painted are
// painted at once, only the bar's own rectangle; the steps between them are
// shown by the next paint. The bar is opaque, so painting it never repaints
// what lies under it, and during a run it keeps the picture of every value
// it has painted, so the sheets of a run after the first only copy them.
class StepProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit StepProgressBar(QWidget *parent = nullptr);

    // Sets the value and paints it now; nothing happens when it is the
    // value shown.
    void showStep(int value);
    // The next step is painted at once, however soon it comes.
    void paintNextStep() { m_paintNextStep = true; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Everything of the bar's look but its value, as the style is given it.
    struct Look {
        QSize size;
        qreal pixelRatio = 1;
        int state = 0;
        int minimum = 0;
        int maximum = 0;
        bool textVisible = false;
        QString text;
        bool inverted = false;
        bool bottomToTop = false;
        int direction = 0;
        qint64 paletteKey = 0;
        QString font;

        bool operator==(const Look &other) const = default;
    };

    bool m_painted = false;
    bool m_paintNextStep = true;
    QElapsedTimer m_sincePaint;
    Look m_look;
    QHash<int, QPixmap> m_pictures; // by value, all of m_look
};
