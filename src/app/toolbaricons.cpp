/*
 * Supplies toolbar icons by key, from the desktop theme or painted on a 16 by 16 pixmap. A key is
 * first turned into a theme icon name; when it has none, or the theme lacks that icon, the key
 * picks one of the small drawing functions. Those functions share the caller's painter and set the
 * pen and font they need, so their order matters where one draws over another.
 */
#include "toolbaricons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int IconSize = 16;

// A key outside the table gives an empty name, which toolbarIcon takes as "paint it". Currency,
// Percent and Graph are such keys.
QString themeName(const QString &key)
{
    static const QHash<QString, QString> names = {
        {"New", "document-new"},       {"Open", "document-open"},
        {"Save", "document-save"},     {"Print", "document-print"},
        {"Cut", "edit-cut"},           {"Copy", "edit-copy"},
        {"Paste", "edit-paste"},       {"Ascend", "view-sort-ascending"},
        {"Descend", "view-sort-descending"}, {"Bold", "format-text-bold"},
        {"Italics", "format-text-italic"},   {"Under", "format-text-underline"},
        {"Left", "format-justify-left"},     {"Center", "format-justify-center"},
        {"Right", "format-justify-right"},
    };
    return names.value(key);
}

QPixmap canvas()
{
    QPixmap pixmap(IconSize, IconSize);
    // A new pixmap has undefined content, so it is cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawLetter(QPainter &p, const QString &letter, bool bold, bool italic, bool underline,
                const QColor &color = Qt::black)
{
    QFont font(QStringLiteral("Liberation Serif"));
    // The size is in pixels, not points, so the letter fits the fixed canvas whatever the screen's
    // resolution.
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, IconSize, IconSize), Qt::AlignCenter, letter);
}

// Four text lines ending left, centred or right.
void drawAlignment(QPainter &p, Qt::Alignment alignment)
{
    p.setPen(QPen(Qt::black, 1));
    // A line of 8 pixels starts at x 2 when left aligned, at (16 - 8) / 2 = 4 when centred and at
    // 16 - 2 - 8 = 6 when right aligned. The lines lie at y 3, 6, 9 and 12.
    const int widths[] = {12, 8, 12, 8};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        int x = 2;
        if (alignment == Qt::AlignHCenter)
            x = (IconSize - w) / 2;
        else if (alignment == Qt::AlignRight)
            x = IconSize - 2 - w;
        // Both end points are painted, hence the - 1: a width of 12 from x 2 ends at 13.
        p.drawLine(x, 3 + 3 * i, x + w - 1, 3 + 3 * i);
    }
}

void drawPage(QPainter &p)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // The outline adds one pixel to the given width and height, so the page covers x 3 to 13 and y
    // 1 to 14.
    p.drawRect(3, 1, 10, 13);
}

void drawSort(QPainter &p, bool ascending)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 9, 8), Qt::AlignCenter, ascending ? "A" : "Z");
    p.drawText(QRect(0, 8, 9, 8), Qt::AlignCenter, ascending ? "Z" : "A");
    p.setPen(QPen(QColor(0, 0, 160), 1));
    // The shaft is the same for both orders; the two short strokes put the head at the bottom for
    // ascending and at the top for descending.
    p.drawLine(12, 2, 12, 13);
    if (ascending) {
        p.drawLine(12, 13, 10, 10);
        p.drawLine(12, 13, 14, 10);
    } else {
        p.drawLine(12, 2, 10, 5);
        p.drawLine(12, 2, 14, 5);
    }
}

void drawChart(QPainter &p)
{
    p.setPen(Qt::black);
    p.drawLine(1, 14, 14, 14);
    p.drawLine(1, 1, 1, 14);
    // Top and height of each bar add up to 14, so the bars stand on the axis line at y 14. They
    // are 3 pixels wide with 1 pixel between them.
    p.fillRect(3, 8, 3, 6, QColor(0, 0, 200));
    p.fillRect(7, 4, 3, 10, QColor(200, 0, 0));
    p.fillRect(11, 10, 3, 4, QColor(0, 160, 0));
}

void drawColorButton(QPainter &p, bool background)
{
    if (background) {
        p.fillRect(1, 1, 14, 14, QColor(255, 255, 0));
        p.setPen(Qt::black);
        // One less than the fill in each direction, because the outline is a pixel larger than its
        // rectangle; both then cover 1 to 14.
        p.drawRect(1, 1, 13, 13);
        drawLetter(p, "A", true, false, false);
    } else {
        drawLetter(p, "A", true, false, false, QColor(200, 0, 0));
        // Painted after the letter, so the colour strip covers whatever of it reaches the bottom
        // three rows.
        p.fillRect(2, 13, 12, 3, QColor(200, 0, 0));
    }
}

// A key that matches no branch leaves the canvas transparent, so the result is a blank icon and
// not a null one.
QIcon painted(const QString &key)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    if (key == "Bold")
        drawLetter(p, "B", true, false, false);
    else if (key == "Italics")
        drawLetter(p, "I", false, true, false);
    else if (key == "Under")
        drawLetter(p, "U", false, false, true);
    else if (key == "Left")
        drawAlignment(p, Qt::AlignLeft);
    else if (key == "Center")
        drawAlignment(p, Qt::AlignHCenter);
    else if (key == "Right")
        drawAlignment(p, Qt::AlignRight);
    else if (key == "Currency")
        drawLetter(p, "$", true, false, false, QColor(0, 110, 0));
    else if (key == "Percent")
        drawLetter(p, "%", true, false, false, QColor(0, 0, 140));
    else if (key == "Back")
        drawColorButton(p, true);
    else if (key == "Fore")
        drawColorButton(p, false);
    else if (key == "Ascend" || key == "Descend")
        drawSort(p, key == "Ascend");
    else if (key == "Graph")
        drawChart(p);
    else if (key == "Equals")
        drawLetter(p, "=", true, false, false);
    else if (key == "New" || key == "Open" || key == "Save" || key == "Print" || key == "Cut"
             || key == "Copy" || key == "Paste") {
        drawPage(p);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        // The letter is drawn with the black pen that drawPage has set.
        p.drawText(QRect(3, 3, 10, 10), Qt::AlignCenter, key.left(1));
    }
    // Painting has to end before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

} // namespace

QIcon toolbarIcon(const QString &key)
{
    const QString name = themeName(key);
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return painted(key);
}

QIcon blankIcon()
{
    return QIcon(canvas());
}
