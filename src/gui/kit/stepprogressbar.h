#pragma once

#include <QHash>
#include <QPixmap>
#include <QProgressBar>

// The progress bar of the long runs, which do not return to the event loop
// until they are done: showStep() paints each new value at once, exactly
// once, and only the bar's own rectangle. The bar is opaque, so painting it
// never repaints what lies under it, and during a run it keeps the picture of
// every value it has painted, so the sheets of a run after the first only
// copy them.
class StepProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit StepProgressBar(QWidget *parent = nullptr);

    // Sets the value and paints it now; nothing happens when it is the
    // value shown.
    void showStep(int value);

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
    Look m_look;
    QHash<int, QPixmap> m_pictures; // by value, all of m_look
};
