#include "palettedimage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int MaxColors = 256;
constexpr int TableSlots = 2 * MaxColors; // open addressing, never more than half full
constexpr QRgb Opaque = 0xFF000000u;

std::size_t slotOf(QRgb color)
{
    // Fibonacci hashing: the top bits of the product spread nearby colours.
    return std::size_t((std::uint32_t(color) * 2654435761u) >> 23) % TableSlots;
}

} // namespace

std::optional<QImage> palettedImage(const QImage &image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return std::nullopt;
    QImage paletted(image.size(), QImage::Format_Indexed8);
    if (paletted.isNull())
        return std::nullopt;
    QList<QRgb> colors;
    colors.reserve(MaxColors);
    // Every colour an RGB32 pixel can have is opaque, so 0 marks a free slot.
    std::array<QRgb, TableSlots> keys{};
    std::array<uchar, TableSlots> indices{};
    auto indexOf = [&](QRgb color) -> int {
        for (std::size_t slot = slotOf(color);; slot = (slot + 1) % TableSlots) {
            if (keys[slot] == color)
                return indices[slot];
            if (keys[slot] != 0)
                continue;
            if (colors.size() == MaxColors)
                return -1;
            keys[slot] = color;
            indices[slot] = uchar(colors.size());
            colors.push_back(color);
            return indices[slot];
        }
    };
    const int width = image.width();
    const std::size_t rowBytes = std::size_t(width) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *to = paletted.scanLine(y);
        // Most rows of a chart are the row above them again.
        if (y > 0 && std::memcmp(from, image.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(to, paletted.constScanLine(y - 1), std::size_t(width));
            continue;
        }
        // And its pixels come in long runs of one colour.
        QRgb last = 0;
        int lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb color = from[x] | Opaque;
            if (color != last) {
                lastIndex = indexOf(color);
                if (lastIndex < 0)
                    return std::nullopt;
                last = color;
            }
            to[x] = uchar(lastIndex);
        }
    }
    paletted.setColorTable(colors);
    paletted.setDotsPerMeterX(image.dotsPerMeterX());
    paletted.setDotsPerMeterY(image.dotsPerMeterY());
    return paletted;
}
