#pragma once

#include "core/common/colors.h"
#include "drawrecorder.h"
#include "fillstyle.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

class QPainter;
class QRect;

// A picture to draw on: coordinates in twips from the top-left corner, y
// growing downward, colours as 0x00BBGGRR values. The drawing is kept on an
// image (15 twips to the pixel, 96 dots per inch); a surface with persistent
// drawing keeps it across Refresh, one without loses it there. Drawing does
// not paint any widget: a PictureBox showing the surface repaints on changed().
class Surface : public QObject {
    Q_OBJECT

public:
    Surface(int widthTwips, int heightTwips, bool persistentDrawing = true,
            QObject *parent = nullptr);

    int Width() const;  // twips
    int Height() const; // twips
    // The size of the image in pixels (also before the image exists).
    QSize pixelSize() const;
    // The image is made when it is first drawn on or asked for; until then
    // the surface costs no memory for it.
    bool isImageAllocated() const { return !m_image.isNull() || m_compact; }
    // Changes the size; the drawing is erased.
    void resize(int widthTwips, int heightTwips);
    bool persistentDrawing() const;

    // Erases to BackColor (the loaded picture stays under it); CurrentX/Y to 0.
    void Cls();

    std::int32_t BackColor() const;
    void setBackColor(std::int32_t bgr); // repaints the whole surface, drawings erased
    std::int32_t ForeColor() const;
    void setForeColor(std::int32_t bgr);
    std::int32_t FillColor() const;
    void setFillColor(std::int32_t bgr);
    ::FillStyle FillStyle() const;
    void setFillStyle(::FillStyle style);
    int DrawWidth() const; // pixels
    void setDrawWidth(int pixels);

    double CurrentX() const;
    void setCurrentX(double twips);
    double CurrentY() const;
    void setCurrentY(double twips);

    QString FontName() const;
    void setFontName(const QString &name);
    double FontSize() const; // points
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool bold);
    bool FontItalic() const;
    void setFontItalic(bool italic);
    bool FontUnderline() const;
    void setFontUnderline(bool underline);

    // Corners and ends may be given in any order. DrawWidth pixels of a line
    // or edge are centred on the pixel of its coordinate. Each drawing leaves
    // CurrentX/Y at its last point (the end of a line, the second corner of a
    // box, the centre of a circle).

    // Coordinates far outside the picture are drawn as if they were at
    // +-1,000,000 twips, where the picture clips them anyway.

    // A straight line in ForeColor or the given colour, DrawWidth thick.
    void Line(double x1, double y1, double x2, double y2, std::optional<std::int32_t> color = {});
    // A rectangle outline in ForeColor or the given colour; its interior is
    // painted with FillStyle and FillColor (nothing when transparent).
    void LineBox(double x1, double y1, double x2, double y2,
                 std::optional<std::int32_t> color = {});
    // A rectangle whose edge and interior are the colour; FillStyle is ignored.
    void LineFilledBox(double x1, double y1, double x2, double y2,
                       std::optional<std::int32_t> color = {});
    // A circle outline in the colour; its interior per FillStyle and FillColor.
    void Circle(double x, double y, double radius, std::optional<std::int32_t> color = {});

    // Draws the text with its top-left corner at (CurrentX, CurrentY) in the
    // current font and ForeColor; afterwards CurrentX is 0 and CurrentY one
    // text line lower.
    void Print(const QString &text);
    // A number is printed with one blank before it (the sign's place, "-"
    // when negative) and one after it: 40 prints as " 40 ".
    void PrintNumber(double value);
    static QString numberText(double value);

    // Repaints; a surface without persistent drawing loses its drawing.
    void Refresh();

    // The drawing as an image (the bitmap that is saved), in full colour.
    const QImage &Image() const;
    // A picture of the image's size with at most 256 colours (a chart's
    // picture as a document or a step gives it back) is held compact until
    // something is drawn on it: one byte a pixel and a table of its colours.
    // Image() makes it whole again, with the same pixels.
    bool isCompact() const { return m_compact; }
    // The image as it is held now, compact or whole, without making or
    // expanding it; a null image before it is made.
    QImage heldImage() const;
    // The image in full colour: a compact one is expanded for the caller
    // alone and stays compact.
    QImage wholeImage() const;
    // Loads a picture as the background of the surface (it stays under Cls).
    void setPicture(const QImage &picture);
    bool loadPicture(const QString &path, QString *error = nullptr);
    // Saves the drawing as a Windows bitmap.
    bool saveImage(const QString &path, QString *error = nullptr) const;

    // While a recorder is set, every Cls, new BackColor, Line, box, Circle and
    // Print is also logged to it with the state it was drawn in. The surface
    // does not own the recorder; nullptr stops recording.
    void setRecorder(DrawRecorder *recorder);

signals:
    void changed();

private:
    // Paints BackColor over the whole image, then the background picture at
    // (0, 0); a picture of the image's size (opaque, as every picture is)
    // becomes the image itself, held once until the next drawing on it.
    void eraseDrawing();
    bool pictureCoversImage() const;
    void paintBackground(QImage &image) const;
    // Makes the image when it does not exist yet, or whole again when it is
    // held compact; false for a surface of no pixels.
    bool ensureImage() const;
    // The picture in full colour again; false when there is no memory for it.
    bool expandPicture() const;
    // Holds the image compact when it is the picture and has few colours.
    void compactPicture();
    // A painter on the image with antialiasing off, so every pixel is either
    // untouched or exactly the colour drawn.
    void beginPainter(QPainter &painter);
    // The outline of the box between the pixel corners (already ordered),
    // DrawWidth pixels wide and centred on the edges.
    void strokeBox(const QRect &corners, QRgb color);
    QColor drawColor(std::optional<std::int32_t> color) const;
    QBrush fillBrush() const;
    void record(DrawOperation::Kind kind, double x1, double y1, double x2, double y2,
                std::int32_t color, const QString &text = {}) const;

    int m_widthTwips = 0;
    int m_heightTwips = 0;
    bool m_persistentDrawing = true;
    mutable QImage m_image;   // made on first use, see ensureImage()
    mutable QImage m_picture; // background picture, null when none is loaded
    // The image is the picture, held paletted in m_picture; m_image is null.
    mutable bool m_compact = false;
    std::int32_t m_backColor = White;
    std::int32_t m_foreColor = 0x00000000;
    std::int32_t m_fillColor = 0x00000000;
    ::FillStyle m_fillStyle = ::FillStyle::Transparent;
    int m_drawWidth = 1;
    double m_currentX = 0; // twips
    double m_currentY = 0; // twips
    QString m_fontName;
    double m_fontSize = 0; // points
    QFont m_font;
    DrawRecorder *m_recorder = nullptr;
    // Measures of the font last printed with, kept until the font changes.
    QFont m_measuredFont;
    int m_ascent = 0;       // pixels
    int m_lineSpacing = -1; // pixels; -1 before the first Print
};
