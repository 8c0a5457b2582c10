#include "surface.h"

#include "bitmapfile.h"
#include "core/common/colors.h"
#include "core/common/twips.h"
#include "palettedimage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// 96 dots per inch, so that fonts sized in points on the image come out at
// the size they have on the screen.
constexpr int DotsPerMeter = 3780;

constexpr double DefaultFontSize = 8.25; // points

// Drawing coordinates are clamped to this many twips on either side of the
// origin before they become pixels, so no value overflows the conversion.
constexpr double CoordinateLimit = 1'000'000;

int pixelOf(double twips)
{
    if (std::isnan(twips))
        return 0;
    return twipsToPixels(std::clamp(twips, -CoordinateLimit, CoordinateLimit));
}

QImage blankImage(const QSize &pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

// One period of a hatch pattern as the raster engine paints it from the
// image's origin: white where the pattern puts its colour. The engine's own
// pattern fill hands every large area to worker threads, which costs far more
// than the fill; painting the hatch from this tile gives the same pixels.
constexpr int HatchTileSize = 64; // a multiple of the patterns' period

const QImage &hatchTile(FillStyle style)
{
    static std::array<QImage, 8> tiles;
    QImage &tile = tiles[std::size_t(style)];
    if (tile.isNull()) {
        tile = QImage(HatchTileSize, HatchTileSize, QImage::Format_RGB32);
        tile.fill(Qt::black);
        QPainter painter(&tile);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setBrushOrigin(0, 0);
        painter.fillRect(tile.rect(), QBrush(Qt::white, brushStyle(style)));
    }
    return tile;
}

// Paints the hatch of the style in the colour over the area of the image.
void fillHatch(QImage &image, const QRect &area, FillStyle style, QRgb color)
{
    const QRect clipped = area & image.rect();
    if (clipped.isEmpty())
        return;
    const QImage &tile = hatchTile(style);
    const QRgb ink = qRgb(255, 255, 255);
    uchar *bits = image.bits();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * image.bytesPerLine());
        const auto *pattern = reinterpret_cast<const QRgb *>(tile.constScanLine(y % HatchTileSize));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (pattern[x % HatchTileSize] == ink)
                row[x] = color;
    }
}

// Paints the area of the image in one opaque colour, pixel for pixel as the
// paint engine's rectangle fill does, without setting up a painter.
void fillPixels(QImage &image, const QRect &area, QRgb color)
{
    const QRect clipped = area & image.rect();
    if (clipped.isEmpty())
        return;
    uchar *bits = image.bits();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(bits + y * image.bytesPerLine()) + clipped.left(),
                    clipped.width(), color);
}

// Copies the opaque pixels of a picture onto the image with the picture's
// top-left corner at (left, top).
void copyOpaquePixels(QImage &image, const QImage &picture, int left, int top)
{
    const QRect area = QRect(left, top, picture.width(), picture.height()) & image.rect();
    if (area.isEmpty())
        return;
    uchar *bits = image.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * image.bytesPerLine());
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(y - top));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(from[x - left]) == 255)
                row[x] = from[x - left];
    }
}

// The box between two corners in pixels, whichever way round they were given.
QRect pixelCorners(double x1, double y1, double x2, double y2)
{
    const int left = pixelOf(std::min(x1, x2));
    const int right = pixelOf(std::max(x1, x2));
    const int top = pixelOf(std::min(y1, y2));
    const int bottom = pixelOf(std::max(y1, y2));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Pixels a stroke of the given width covers before and after the pixel it is
// centred on; an even width puts its extra pixel to the right and below.
int strokeBefore(int width)
{
    return (width - 1) / 2;
}
int strokeAfter(int width)
{
    return width / 2;
}

// The raster engine draws one-pixel pens on the pixel named by an integer
// coordinate but centres wider pens on pixel corners; shifting wider pens by
// half a pixel centres every stroke on the pixel it is drawn at.
QPointF strokePoint(int x, int y, int penWidth)
{
    const double shift = penWidth > 1 ? 0.5 : 0.0;
    return QPointF(x + shift, y + shift);
}

QPen strokePen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Small circles (chart markers) are drawn once per look on a transparent
// picture and copied from it: the same pixels as drawing each, for a
// fraction of the time. Larger circles and patterned ones are drawn directly.
constexpr int LargestCopiedRadius = 32; // pixels

struct CircleLook {
    int radius = 0; // pixels
    int width = 0;  // pixels
    QRgb pen = 0;
    bool filled = false;
    QRgb fill = 0;
    bool operator==(const CircleLook &other) const = default;
};

// The picture of a circle of the look, centred on its middle pixel.
const QImage &circlePicture(const CircleLook &look)
{
    static std::vector<std::pair<CircleLook, QImage>> drawn;
    for (const auto &[known, picture] : drawn)
        if (known == look)
            return picture;
    if (drawn.size() >= 32)
        drawn.clear();
    const int middle = look.radius + look.width + 2;
    QImage picture(2 * middle + 1, 2 * middle + 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(strokePen(QColor::fromRgb(look.pen), look.width));
    painter.setBrush(look.filled ? QBrush(QColor::fromRgb(look.fill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(strokePoint(middle, middle, look.width), look.radius, look.radius);
    painter.end();
    drawn.emplace_back(look, picture);
    return drawn.back().second;
}

// A paletted image whose colours are all opaque: expanding it to RGB32 gives
// each pixel its table colour exactly.
bool isOpaquePaletted(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8)
        return false;
    const QList<QRgb> colors = image.colorTable();
    return !colors.isEmpty() &&
           std::all_of(colors.begin(), colors.end(), [](QRgb c) { return qAlpha(c) == 255; });
}

} // namespace

Surface::Surface(int widthTwips, int heightTwips, bool persistentDrawing, QObject *parent)
    : QObject(parent), m_widthTwips(widthTwips), m_heightTwips(heightTwips),
      m_persistentDrawing(persistentDrawing), m_fontName(QStringLiteral("Arial")),
      m_fontSize(DefaultFontSize)
{
    m_font.setFamily(m_fontName);
    m_font.setPointSizeF(m_fontSize);
    // Text pixels are exactly ForeColor: no grey edges to blend with what lies under them.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

int Surface::Width() const
{
    return m_widthTwips;
}

int Surface::Height() const
{
    return m_heightTwips;
}

QSize Surface::pixelSize() const
{
    return QSize(std::max(0, twipsToPixels(m_widthTwips)),
                 std::max(0, twipsToPixels(m_heightTwips)));
}

void Surface::resize(int widthTwips, int heightTwips)
{
    m_widthTwips = widthTwips;
    m_heightTwips = heightTwips;
    expandPicture();
    m_image = QImage(); // a blank one is made when it is next used
    emit changed();
}

bool Surface::persistentDrawing() const
{
    return m_persistentDrawing;
}

void Surface::Cls()
{
    record(DrawOperation::Kind::Cls, 0, 0, 0, 0, m_backColor);
    eraseDrawing();
    m_currentX = 0;
    m_currentY = 0;
    emit changed();
}

std::int32_t Surface::BackColor() const
{
    return m_backColor;
}

void Surface::setBackColor(std::int32_t bgr)
{
    m_backColor = bgr;
    record(DrawOperation::Kind::BackColor, 0, 0, 0, 0, bgr);
    eraseDrawing();
    emit changed();
}

std::int32_t Surface::ForeColor() const
{
    return m_foreColor;
}

void Surface::setForeColor(std::int32_t bgr)
{
    m_foreColor = bgr;
}

std::int32_t Surface::FillColor() const
{
    return m_fillColor;
}

void Surface::setFillColor(std::int32_t bgr)
{
    m_fillColor = bgr;
}

FillStyle Surface::FillStyle() const
{
    return m_fillStyle;
}

void Surface::setFillStyle(::FillStyle style)
{
    m_fillStyle = style;
}

int Surface::DrawWidth() const
{
    return m_drawWidth;
}

void Surface::setDrawWidth(int pixels)
{
    m_drawWidth = std::max(1, pixels);
}

double Surface::CurrentX() const
{
    return m_currentX;
}

void Surface::setCurrentX(double twips)
{
    m_currentX = twips;
}

double Surface::CurrentY() const
{
    return m_currentY;
}

void Surface::setCurrentY(double twips)
{
    m_currentY = twips;
}

QString Surface::FontName() const
{
    return m_fontName;
}

void Surface::setFontName(const QString &name)
{
    m_fontName = name;
    m_font.setFamily(name);
}

double Surface::FontSize() const
{
    return m_fontSize;
}

void Surface::setFontSize(double points)
{
    if (!(points > 0))
        return; // QFont rejects sizes that are not positive; keep the current one
    m_fontSize = points;
    m_font.setPointSizeF(points);
}

bool Surface::FontBold() const
{
    return m_font.bold();
}

void Surface::setFontBold(bool bold)
{
    m_font.setBold(bold);
}

bool Surface::FontItalic() const
{
    return m_font.italic();
}

void Surface::setFontItalic(bool italic)
{
    m_font.setItalic(italic);
}

bool Surface::FontUnderline() const
{
    return m_font.underline();
}

void Surface::setFontUnderline(bool underline)
{
    m_font.setUnderline(underline);
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<std::int32_t> color)
{
    record(DrawOperation::Kind::Line, x1, y1, x2, y2, color.value_or(m_foreColor));
    if (ensureImage()) {
        QPainter painter;
        beginPainter(painter);
        painter.setPen(strokePen(drawColor(color), m_drawWidth));
        painter.drawLine(strokePoint(pixelOf(x1), pixelOf(y1), m_drawWidth),
                         strokePoint(pixelOf(x2), pixelOf(y2), m_drawWidth));
    }
    // A line moves the current point to where it ended, so the next Print
    // or line starts there.
    m_currentX = x2;
    m_currentY = y2;
    emit changed();
}

void Surface::LineBox(double x1, double y1, double x2, double y2, std::optional<std::int32_t> color)
{
    record(DrawOperation::Kind::Box, x1, y1, x2, y2, color.value_or(m_foreColor));
    if (ensureImage()) {
        const QRect corners = pixelCorners(x1, y1, x2, y2);
        if (m_fillStyle == ::FillStyle::Solid)
            fillPixels(m_image, corners, colorFromBgr(m_fillColor).rgb());
        else if (m_fillStyle != ::FillStyle::Transparent)
            fillHatch(m_image, corners, m_fillStyle, colorFromBgr(m_fillColor).rgb());
        strokeBox(corners, drawColor(color).rgb());
    }
    m_currentX = x2;
    m_currentY = y2;
    emit changed();
}

void Surface::LineFilledBox(double x1, double y1, double x2, double y2,
                            std::optional<std::int32_t> color)
{
    record(DrawOperation::Kind::FilledBox, x1, y1, x2, y2, color.value_or(m_foreColor));
    if (ensureImage()) {
        const QRect corners = pixelCorners(x1, y1, x2, y2);
        // The edge is as wide as a box outline would be, so the filled box
        // covers exactly what the outlined box and its interior cover.
        fillPixels(m_image,
                   corners.adjusted(-strokeBefore(m_drawWidth), -strokeBefore(m_drawWidth),
                                    strokeAfter(m_drawWidth), strokeAfter(m_drawWidth)),
                   drawColor(color).rgb());
    }
    m_currentX = x2;
    m_currentY = y2;
    emit changed();
}

void Surface::Circle(double x, double y, double radius, std::optional<std::int32_t> color)
{
    record(DrawOperation::Kind::Circle, x, y, radius, 0, color.value_or(m_foreColor));
    if (ensureImage()) {
        const int r = pixelOf(std::abs(radius));
        const int centreX = pixelOf(x);
        const int centreY = pixelOf(y);
        const bool solid = m_fillStyle == ::FillStyle::Solid;
        if (r <= LargestCopiedRadius && (solid || m_fillStyle == ::FillStyle::Transparent)) {
            const CircleLook look{r, m_drawWidth, drawColor(color).rgb(), solid,
                                  colorFromBgr(m_fillColor).rgb()};
            const QImage &picture = circlePicture(look);
            const int middle = picture.width() / 2;
            copyOpaquePixels(m_image, picture, centreX - middle, centreY - middle);
        } else {
            QPainter painter;
            beginPainter(painter);
            painter.setPen(strokePen(drawColor(color), m_drawWidth));
            painter.setBrush(fillBrush());
            painter.drawEllipse(strokePoint(centreX, centreY, m_drawWidth), r, r);
        }
    }
    m_currentX = x;
    m_currentY = y;
    emit changed();
}

void Surface::Print(const QString &text)
{
    record(DrawOperation::Kind::Print, m_currentX, m_currentY, 0, 0, m_foreColor, text);
    const bool drawable = ensureImage();
    if (m_lineSpacing < 0 || m_measuredFont != m_font) {
        const QFontMetrics metrics(m_font, &m_image);
        m_measuredFont = m_font;
        m_ascent = metrics.ascent();
        m_lineSpacing = metrics.lineSpacing();
    }
    if (drawable && !text.isEmpty()) {
        QPainter painter;
        beginPainter(painter);
        painter.setFont(m_font);
        painter.setPen(colorFromBgr(m_foreColor));
        painter.drawText(QPoint(pixelOf(m_currentX), pixelOf(m_currentY) + m_ascent), text);
    }
    m_currentX = 0;
    m_currentY += pixelsToTwips(m_lineSpacing);
    emit changed();
}

void Surface::PrintNumber(double value)
{
    Print(numberText(value));
}

QString Surface::numberText(double value)
{
    if (value == 0)
        value = 0; // -0 prints as 0
    // Fixed notation in the fewest digits that read back as the value: large
    // axis labels such as 6000000 stay whole numbers instead of "6e+06".
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, std::abs(value), std::chars_format::fixed);
    const QString magnitude = result.ec == std::errc()
                                  ? QString::fromLatin1(digits, int(result.ptr - digits))
                                  : QStringLiteral("0");
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral(" ")) + magnitude +
           QLatin1Char(' ');
}

void Surface::Refresh()
{
    if (!m_persistentDrawing)
        eraseDrawing();
    emit changed();
}

const QImage &Surface::Image() const
{
    ensureImage();
    return m_image;
}

void Surface::compactPicture()
{
    if (m_image.isNull() || !pictureCoversImage() || m_image.cacheKey() != m_picture.cacheKey())
        return;
    std::optional<QImage> paletted = palettedImage(m_picture);
    if (!paletted)
        return;
    m_picture = std::move(*paletted);
    m_image = QImage();
    m_compact = true;
}

QImage Surface::heldImage() const
{
    return m_compact ? m_picture : m_image;
}

QImage Surface::wholeImage() const
{
    return m_compact ? m_picture.convertToFormat(QImage::Format_RGB32) : Image();
}

void Surface::setPicture(const QImage &picture)
{
    const bool made = isImageAllocated();
    if (made && picture.size() == pixelSize() && isOpaquePaletted(picture) &&
        picture.dotsPerMeterX() == DotsPerMeter && picture.dotsPerMeterY() == DotsPerMeter) {
        // Already compact (as a step keeps it): taken as it is.
        m_picture = picture;
        m_image = QImage();
        m_compact = true;
        emit changed();
        return;
    }
    m_compact = false;
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    // The picture may become the image itself, which is kept at 96 dots per inch.
    m_picture.setDotsPerMeterX(DotsPerMeter);
    m_picture.setDotsPerMeterY(DotsPerMeter);
    // A compact image was made: the surface stays made.
    if (made && m_image.isNull())
        m_image = blankImage(pixelSize());
    eraseDrawing();
    compactPicture();
    emit changed();
}

bool Surface::loadPicture(const QString &path, QString *error)
{
    QString reason;
    const std::optional<QImage> picture = readBitmapFile(path, &reason);
    if (!picture) {
        if (error)
            *error = QCoreApplication::translate("Surface", "Cannot read bitmap %1: %2")
                         .arg(path, reason);
        return false;
    }
    setPicture(*picture);
    return true;
}

bool Surface::saveImage(const QString &path, QString *error) const
{
    QImageWriter writer(path, "bmp");
    if (!writer.write(wholeImage())) {
        if (error)
            *error = QCoreApplication::translate("Surface", "Cannot write bitmap %1: %2")
                         .arg(path, writer.errorString());
        return false;
    }
    return true;
}

void Surface::setRecorder(DrawRecorder *recorder)
{
    m_recorder = recorder;
}

void Surface::record(DrawOperation::Kind kind, double x1, double y1, double x2, double y2,
                     std::int32_t color, const QString &text) const
{
    if (!m_recorder)
        return;
    DrawOperation operation;
    operation.kind = kind;
    operation.x1 = x1;
    operation.y1 = y1;
    operation.x2 = x2;
    operation.y2 = y2;
    operation.color = color;
    operation.drawWidth = m_drawWidth;
    operation.fillStyle = m_fillStyle;
    operation.fillColor = m_fillColor;
    operation.text = text;
    operation.fontName = m_fontName;
    operation.fontSize = m_fontSize;
    operation.bold = m_font.bold();
    operation.italic = m_font.italic();
    operation.underline = m_font.underline();
    m_recorder->record(operation);
}

void Surface::eraseDrawing()
{
    // An image not made yet is made erased; a compact one is its picture,
    // which erasing gives back.
    if (m_image.isNull())
        return;
    if (pictureCoversImage())
        m_image = m_picture;
    else
        paintBackground(m_image);
}

bool Surface::pictureCoversImage() const
{
    return !m_picture.isNull() && m_picture.size() == pixelSize();
}

void Surface::paintBackground(QImage &image) const
{
    image.fill(colorFromBgr(m_backColor));
    if (!m_picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_picture);
    }
}

bool Surface::ensureImage() const
{
    if (!m_image.isNull())
        return true;
    if (m_compact) {
        if (!expandPicture())
            return false;
        m_image = m_picture;
        return true;
    }
    if (pictureCoversImage()) {
        m_image = m_picture;
        return true;
    }
    m_image = blankImage(pixelSize());
    if (!m_image.isNull())
        paintBackground(m_image);
    return !m_image.isNull();
}

bool Surface::expandPicture() const
{
    if (!m_compact)
        return true;
    QImage whole = m_picture.convertToFormat(QImage::Format_RGB32);
    if (whole.isNull())
        return false;
    m_picture = std::move(whole);
    m_compact = false;
    return true;
}

void Surface::beginPainter(QPainter &painter)
{
    painter.begin(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode); // hatch gaps let the drawing under show
    painter.setBrushOrigin(0, 0);
}

void Surface::strokeBox(const QRect &corners, QRgb color)
{
    const int before = strokeBefore(m_drawWidth);
    const int after = strokeAfter(m_drawWidth);
    const QRect outer = corners.adjusted(-before, -before, after, after);
    const int w = m_drawWidth;
    const int bottom = corners.bottom() - before;
    const int right = corners.right() - before;
    fillPixels(m_image, QRect(outer.left(), outer.top(), outer.width(), w), color);
    fillPixels(m_image, QRect(outer.left(), bottom, outer.width(), w), color);
    fillPixels(m_image, QRect(outer.left(), outer.top(), w, outer.height()), color);
    fillPixels(m_image, QRect(right, outer.top(), w, outer.height()), color);
}

QColor Surface::drawColor(std::optional<std::int32_t> color) const
{
    return colorFromBgr(color.value_or(m_foreColor));
}

QBrush Surface::fillBrush() const
{
    return QBrush(colorFromBgr(m_fillColor), brushStyle(m_fillStyle));
}
