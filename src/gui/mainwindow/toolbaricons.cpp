#include "toolbaricons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <initializer_list>
#include <utility>

// The pictures are drawn pixel by pixel on a 16 x 16 grid, without
// antialiasing, so that they stay sharp at this size; small shapes that are
// easier to see than to describe, the letters among them, are given as
// bitmaps, so no picture waits for a font.

namespace {

constexpr int IconSize = 16;

// Colours shared by several pictures.
const QColor Ink(0, 0, 0);
const QColor PaperEdge(96, 96, 96);
const QColor Paper(255, 255, 255);
const QColor PaperFold(208, 208, 208);
const QColor TextLine(150, 160, 180);
const QColor Metal(200, 202, 208);
const QColor MetalEdge(100, 104, 112);
const QColor Blue(0, 0, 160);
// The light plate under the pictures that are dark strokes only (letters,
// lines, scissors): they stay readable on a toolbar of any colour, a dark
// theme's included.
const QColor Plate(250, 250, 250);

// Images rather than pixmaps, so that any thread may draw them.
QImage canvas()
{
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// ---- Shared drawing helpers ------------------------------------------------

// A filled rectangle with a one-pixel border; the border is part of r.
void box(QPainter &p, const QRect &r, const QColor &fill, const QColor &border)
{
    p.fillRect(r, border);
    p.fillRect(r.adjusted(1, 1, -1, -1), fill);
}

// A filled polygon with a one-pixel border through its corner pixels.
void shape(QPainter &p, std::initializer_list<QPoint> corners, const QColor &fill,
           const QColor &border)
{
    p.setPen(QPen(border, 0));
    p.setBrush(fill);
    p.drawPolygon(QPolygon(QList<QPoint>(corners)));
}

// Horizontal grey strokes standing for lines of text, every second row.
void textLines(QPainter &p, int left, int top, std::initializer_list<int> widths,
               const QColor &color = TextLine)
{
    int y = top;
    for (int w : widths) {
        p.fillRect(left, y, w, 1, color);
        y += 2;
    }
}

// A sheet of paper covering columns left..right and rows top..bottom, its
// top-right corner folded over by `fold` pixels.
void page(QPainter &p, int left, int top, int right, int bottom, int fold)
{
    shape(p,
          {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}},
          Paper, PaperEdge);
    shape(p, {{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}, PaperFold,
          PaperEdge);
}

// A small bitmap, one string per row; each character is looked up in the
// palette and characters not in it are left clear.
void pixels(QPainter &p, int x, int y, std::initializer_list<const char *> rows,
            std::initializer_list<std::pair<char, QColor>> palette)
{
    for (const char *row : rows) {
        for (int i = 0; row[i]; ++i)
            for (const auto &[code, color] : palette)
                if (row[i] == code)
                    p.fillRect(x + i, y, 1, 1, color);
        ++y;
    }
}

// A one-colour bitmap: '#' marks a pixel to set.
void pixels(QPainter &p, int x, int y, std::initializer_list<const char *> rows,
            const QColor &color)
{
    pixels(p, x, y, rows, {{'#', color}});
}

// ---- File and clipboard pictures -------------------------------------------

void drawNew(QPainter &p)
{
    page(p, 3, 0, 12, 15, 4);
}

void drawOpen(QPainter &p)
{
    const QColor folderEdge(130, 88, 16);
    // Back of the folder with its tab.
    shape(p, {{1, 2}, {5, 2}, {6, 3}, {12, 3}, {12, 14}, {1, 14}}, QColor(222, 170, 48),
          folderEdge);
    // A sheet inside, showing over the open front.
    box(p, QRect(3, 5, 8, 5), Paper, PaperEdge);
    // The front cover, tipped forward.
    shape(p, {{4, 8}, {15, 8}, {12, 14}, {1, 14}}, QColor(255, 214, 92), folderEdge);
}

void drawSave(QPainter &p)
{
    // Disk body with the cut-off corner.
    shape(p, {{1, 1}, {13, 1}, {14, 2}, {14, 14}, {1, 14}}, QColor(52, 96, 188),
          QColor(20, 40, 96));
    // Paper label.
    box(p, QRect(3, 1, 10, 7), Paper, QColor(20, 40, 96));
    textLines(p, 5, 3, {6, 6});
    // Metal shutter with its window.
    box(p, QRect(4, 10, 8, 5), Metal, MetalEdge);
    p.fillRect(9, 11, 2, 3, QColor(20, 40, 96));
}

void drawPrint(QPainter &p)
{
    // Paper waiting at the back.
    box(p, QRect(4, 1, 8, 6), Paper, PaperEdge);
    textLines(p, 6, 3, {4});
    // Printer body with a paper slot and a lamp.
    const QColor casing(64, 64, 64);
    box(p, QRect(1, 6, 14, 7), Metal, casing);
    p.fillRect(2, 7, 12, 1, QColor(232, 234, 238));
    p.fillRect(3, 10, 10, 1, casing);
    p.fillRect(12, 8, 1, 1, QColor(0, 176, 0));
    // Printed sheet coming out at the front.
    box(p, QRect(3, 11, 10, 5), Paper, PaperEdge);
    textLines(p, 5, 13, {6});
}

void drawCut(QPainter &p)
{
    pixels(p, 0, 1,
           {
               "...#........#...",
               "...#o......o#...",
               "....#o....o#....",
               "....#o....o#....",
               ".....#o..o#.....",
               ".....#o..o#.....",
               "......#oo#......",
               ".......##.......",
               "......#..#......",
               "..rrr#....#rrr..",
               ".r...r....r...r.",
               ".r...r....r...r.",
               ".r...r....r...r.",
               "..rrr......rrr..",
           },
           {{'#', QColor(56, 60, 68)}, {'o', QColor(176, 180, 190)}, {'r', QColor(200, 24, 24)}});
}

void drawCopy(QPainter &p)
{
    page(p, 1, 0, 9, 11, 3);
    textLines(p, 3, 5, {5, 5, 5});
    page(p, 6, 4, 14, 15, 3);
    textLines(p, 8, 9, {5, 5, 5});
}

void drawPaste(QPainter &p)
{
    // Clipboard with its metal clip.
    box(p, QRect(1, 2, 11, 13), QColor(196, 136, 64), QColor(110, 70, 24));
    box(p, QRect(4, 0, 5, 4), Metal, MetalEdge);
    // The sheet being pasted.
    page(p, 6, 5, 14, 15, 3);
    textLines(p, 8, 10, {5, 5});
}

// ---- Character formats -----------------------------------------------------

// Bold serif capitals; the I leans.
void drawBold(QPainter &p)
{
    pixels(p, 3, 3,
           {
               "#######..",
               ".##..###.",
               ".##...##.",
               ".##..##..",
               ".#####...",
               ".##..##..",
               ".##...##.",
               ".##...##.",
               ".##..###.",
               "#######..",
           },
           Ink);
}

void drawItalics(QPainter &p)
{
    pixels(p, 4, 3,
           {
               "...#####",
               "....##..",
               "....##..",
               "...##...",
               "...##...",
               "...##...",
               "..##....",
               "..##....",
               "..##....",
               ".#####..",
           },
           Ink);
}

void drawUnder(QPainter &p)
{
    pixels(p, 3, 1,
           {
               "####..###.",
               ".##....#..",
               ".##....#..",
               ".##....#..",
               ".##....#..",
               ".##....#..",
               ".##....#..",
               ".##....#..",
               "..##..#...",
               "...###....",
           },
           Ink);
    p.fillRect(2, 14, 12, 1, Ink);
}

// Four text lines ending left, centred or right.
void drawAlignment(QPainter &p, Qt::Alignment alignment)
{
    const int widths[] = {12, 8, 12, 8};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        int x = 2;
        if (alignment == Qt::AlignHCenter)
            x = (IconSize - w) / 2;
        else if (alignment == Qt::AlignRight)
            x = IconSize - 2 - w;
        p.fillRect(x, 3 + 3 * i, w, 1, Ink);
    }
}

// ---- Number formats and colours --------------------------------------------

void drawCurrency(QPainter &p)
{
    pixels(p, 4, 3,
           {
               "...##...",
               ".######.",
               "##.##.##",
               "##.##...",
               ".#####..",
               "..#####.",
               "...##.##",
               "##.##.##",
               ".######.",
               "...##...",
           },
           QColor(0, 120, 0));
}

void drawPercent(QPainter &p)
{
    pixels(p, 2, 3,
           {
               ".###.....##.",
               "##.##...##..",
               "##.##..##...",
               ".###..##....",
               ".....##.....",
               "....##......",
               "...##..###..",
               "..##..##.##.",
               ".##...##.##.",
               "##.....###..",
           },
           Blue);
}

// The bold capital A of the two colour buttons.
void colourLetter(QPainter &p, int x, int y, const QColor &color)
{
    pixels(p, x, y,
           {
               "...###...",
               "...###...",
               "..##.##..",
               "..##.##..",
               ".##...##.",
               ".#######.",
               ".##...##.",
               "##.....##",
               "##.....##",
           },
           color);
}

void drawBack(QPainter &p)
{
    box(p, QRect(1, 1, 14, 14), QColor(255, 240, 0), QColor(150, 130, 0));
    colourLetter(p, 4, 4, Ink);
}

void drawFore(QPainter &p)
{
    const QColor red(208, 0, 0);
    colourLetter(p, 4, 2, red);
    box(p, QRect(1, 12, 14, 4), red, red.darker(150));
}

// ---- Sorting, chart, edit bar ----------------------------------------------

void letterA(QPainter &p, int x, int y)
{
    pixels(p, x, y,
           {
               "..#..",
               ".#.#.",
               "#...#",
               "#####",
               "#...#",
               "#...#",
           },
           Ink);
}

void letterZ(QPainter &p, int x, int y)
{
    pixels(p, x, y,
           {
               "#####",
               "...#.",
               "..#..",
               ".#...",
               "#....",
               "#####",
           },
           Ink);
}

// A-Z or Z-A reading down, with an arrow pointing down the column.
void drawSort(QPainter &p, bool ascending)
{
    if (ascending) {
        letterA(p, 1, 1);
        letterZ(p, 1, 9);
    } else {
        letterZ(p, 1, 1);
        letterA(p, 1, 9);
    }
    p.fillRect(10, 1, 2, 10, Blue);
    pixels(p, 7, 10,
           {
               "########",
               ".######.",
               "..####..",
               "...##...",
           },
           Blue);
}

void drawGraph(QPainter &p)
{
    p.fillRect(1, 1, 1, 14, Ink);
    p.fillRect(1, 14, 14, 1, Ink);
    box(p, QRect(3, 7, 4, 7), QColor(40, 80, 220), QColor(0, 0, 110));
    box(p, QRect(7, 3, 4, 11), QColor(224, 40, 40), QColor(110, 0, 0));
    box(p, QRect(11, 9, 4, 5), QColor(40, 180, 40), QColor(0, 90, 0));
}

void drawEquals(QPainter &p)
{
    p.fillRect(3, 5, 10, 2, Ink);
    p.fillRect(3, 9, 10, 2, Ink);
}

// The plate: the whole picture but its corner pixels.
void plate(QPainter &p)
{
    p.fillRect(1, 0, IconSize - 2, IconSize, Plate);
    p.fillRect(0, 1, IconSize, IconSize - 2, Plate);
}

// ---- Lookup ----------------------------------------------------------------

struct Picture {
    const char *key;
    void (*draw)(QPainter &);
    bool onPlate = false;
};

const Picture Pictures[] = {
    {"New", drawNew},
    {"Open", drawOpen},
    {"Save", drawSave},
    {"Print", drawPrint},
    {"Cut", drawCut, true},
    {"Copy", drawCopy},
    {"Paste", drawPaste},
    {"Bold", drawBold, true},
    {"Italics", drawItalics, true},
    {"Under", drawUnder, true},
    {"Left", [](QPainter &p) { drawAlignment(p, Qt::AlignLeft); }, true},
    {"Center", [](QPainter &p) { drawAlignment(p, Qt::AlignHCenter); }, true},
    {"Right", [](QPainter &p) { drawAlignment(p, Qt::AlignRight); }, true},
    {"Currency", drawCurrency, true},
    {"Percent", drawPercent, true},
    {"Back", drawBack},
    {"Fore", drawFore, true},
    {"Ascend", [](QPainter &p) { drawSort(p, true); }, true},
    {"Descend", [](QPainter &p) { drawSort(p, false); }, true},
    {"Graph", drawGraph, true},
    {"Equals", drawEquals, true},
};

} // namespace

QImage drawToolbarPicture(const QString &key)
{
    QImage image = canvas();
    for (const Picture &picture : Pictures) {
        if (key == QLatin1String(picture.key)) {
            QPainter p(&image);
            if (picture.onPlate)
                plate(p);
            picture.draw(p);
            break;
        }
    }
    return image;
}

QIcon toolbarIcon(const QString &key)
{
    // Each picture is drawn once and kept for the program's life; asking the
    // desktop's icon theme instead costs a search of its folders per picture,
    // at start-up, before the window can show.
    static QHash<QString, QIcon> pictures;
    const auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return *found;
    return *pictures.insert(key, QIcon(QPixmap::fromImage(drawToolbarPicture(key))));
}

QIcon blankIcon()
{
    return QIcon(QPixmap::fromImage(canvas()));
}
