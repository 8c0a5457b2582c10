#pragma once

#include <QImage>
#include <optional>

// A chart picture has a few dozen colours: held with one byte a pixel and a
// table of its colours, it takes a quarter of the memory of its full-colour
// form, and converting it back gives exactly the same pixels.
//
// The same pixels as the opaque (RGB32) image, each an index into the table
// of its colours, with the image's resolution; nothing when the image has
// more than 256 colours, is not opaque RGB32 or cannot be allocated.
std::optional<QImage> palettedImage(const QImage &image);
