/*
 * Loads a picture file into a QImage and checks Windows bitmaps before Qt decodes them.
 * readBitmapFile takes the file into memory under a size limit; if the bytes start with "BM",
 * bitmapLayoutProblem checks the headers, the colour table and the place of the pixels, and passes
 * run-length coded pixels on to runLengthProblem. Both checks return an empty string when they
 * find nothing wrong and a translated message otherwise, and the first problem ends the load.
 * Other formats go straight to QImageReader.
 */
#include "bitmapfile.h"

#include "core/common/regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <cstdint>

namespace {

// Larger than any picture a decoder is allowed to make of it.
constexpr qint64 MaxBitmapBytes = 256 * 1024 * 1024;

// The info header starts at this offset, and its first four bytes give its own size.
constexpr qint64 FileHeaderBytes = 14;

// Compression codes of the bitmap info header.
enum Compression : std::uint32_t { Plain = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// Little-endian, put together byte by byte so that alignment and the host's byte order do not
// matter. The casts to an unsigned byte stop values from 0x80 up from being sign-extended. There
// is no range check: the caller must have made sure that both bytes exist.
std::uint32_t u16(QByteArrayView bytes, qint64 at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

// The low half comes first: bytes 28 00 00 00 (hex) give 40.
std::uint32_t u32(QByteArrayView bytes, qint64 at)
{
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

// Walks the run-length codes from `at` to the end-of-bitmap code; empty when
// they all lie inside the file and stay inside the picture.
QString runLengthProblem(QByteArrayView bytes, qint64 at, qint64 width, qint64 height,
                         int bitsPerPixel)
{
    const qint64 end = bytes.size();
    qint64 x = 0;
    qint64 y = 0;
    const QString outside =
        QCoreApplication::translate("BitmapFile",
                                    "its run-length codes reach beyond its %1 x %2 pixels")
            .arg(width)
            .arg(height);
    for (;;) {
        // Each code takes two bytes, so both must be present before either is read.
        if (at + 2 > end)
            return QCoreApplication::translate(
                       "BitmapFile", "its run-length pixel data ends at byte %1 before its "
                                     "end-of-bitmap code")
                .arg(end);
        const int count = std::uint8_t(bytes[at]);
        const int code = std::uint8_t(bytes[at + 1]);
        at += 2;
        if (count > 0) { // a run of one value (RLE4: of two alternating ones)
            x += count;
            // A run may fill its row exactly, leaving x equal to width, but it needs a row to lie
            // in, so y equal to height is refused.
            if (x > width || y >= height)
                return outside;
            continue;
        }
        switch (code) {
        // y may reach the height here, since the last row can have an end-of-line code too; pixels
        // placed after that are refused by the run checks.
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return QString();
        case 2: // move right and down
            if (at + 2 > end)
                return QCoreApplication::translate(
                           "BitmapFile", "its run-length pixel data ends at byte %1 inside a move")
                    .arg(end);
            x += std::uint8_t(bytes[at]);
            y += std::uint8_t(bytes[at + 1]);
            at += 2;
            // A move draws nothing, so unlike a run it may end just below the last row.
            if (x > width || y > height)
                return outside;
            break;
        default: { // `code` pixels given one by one, padded to an even count of bytes
            // RLE4 packs two pixels into a byte: 5 pixels take 3 bytes, padded to 4. In RLE8 they
            // take 5, padded to 6.
            const qint64 dataBytes = bitsPerPixel == 8 ? code : (code + 1) / 2;
            at += dataBytes + (dataBytes % 2);
            x += code;
            // Testing after the step is enough, because the pixel bytes themselves are not read
            // here.
            if (at > end)
                return QCoreApplication::translate(
                           "BitmapFile", "its run-length pixel data ends at byte %1 inside a run")
                    .arg(end);
            if (x > width || y >= height)
                return outside;
            break;
        }
        }
    }
}

// Empty when the bytes, which start with "BM", form a Windows bitmap whose
// pixel data fits the file; otherwise what is wrong with them.
QString bitmapLayoutProblem(QByteArrayView bytes)
{
    const qint64 size = bytes.size();
    // Covers the fields read next, the last of which ends at byte 18.
    if (size < FileHeaderBytes + 4)
        return QCoreApplication::translate("BitmapFile",
                                           "its %1 bytes are too few for a bitmap header")
            .arg(size);
    const qint64 declaredSize = u32(bytes, 2);
    const qint64 pixelOffset = u32(bytes, 10);
    const qint64 headerBytes = u32(bytes, FileHeaderBytes);
    // Only a file shorter than declared is refused; extra bytes at the end are accepted.
    if (declaredSize > size)
        return QCoreApplication::translate(
                   "BitmapFile", "it is cut short: its header gives %1 bytes, the file has %2")
            .arg(declaredSize)
            .arg(size);
    // The 12-byte header keeps width and height in 16 bits and has no compression field, so the
    // offsets below depend on this flag.
    const bool core = headerBytes == 12;
    if (!core && headerBytes != 40 && headerBytes != 52 && headerBytes != 56 && headerBytes != 64 &&
        headerBytes != 108 && headerBytes != 124)
        return QCoreApplication::translate("BitmapFile",
                                           "its header size %1 is none of a Windows bitmap")
            .arg(headerBytes);
    // From here on the header fields can be read without further range checks.
    if (FileHeaderBytes + headerBytes > size)
        return QCoreApplication::translate("BitmapFile", "it ends inside its %1-byte header")
            .arg(headerBytes);

    const qint64 at = FileHeaderBytes + 4;
    // The longer headers hold signed sizes. A negative height marks a picture stored from the top
    // row down, while a negative width is refused below.
    const qint64 width = core ? qint64(u16(bytes, at)) : qint64(std::int32_t(u32(bytes, at)));
    const qint64 rawHeight =
        core ? qint64(u16(bytes, at + 2)) : qint64(std::int32_t(u32(bytes, at + 4)));
    const qint64 planes = u16(bytes, core ? at + 4 : at + 8);
    const int bitsPerPixel = int(u16(bytes, core ? at + 6 : at + 10));
    const std::uint32_t compression = core ? Plain : u32(bytes, at + 12);
    // Negated in 64 bits, so that even the lowest 32-bit value has a positive counterpart.
    const qint64 height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || planes != 1)
        return QCoreApplication::translate("BitmapFile",
                                           "its size %1 x %2 (%3 planes) is no picture")
            .arg(width)
            .arg(rawHeight)
            .arg(planes);
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
        bitsPerPixel != 24 && bitsPerPixel != 32)
        return QCoreApplication::translate("BitmapFile",
                                           "its %1 bits per pixel are no bitmap depth")
            .arg(bitsPerPixel);
    const bool runLength = compression == Rle8 || compression == Rle4;
    // Run-length codes are accepted only at their own depth and for pictures stored from the
    // bottom row up. Compression codes beyond the four named ones are refused.
    if (!(compression == Plain || (compression == Rle8 && bitsPerPixel == 8) ||
          (compression == Rle4 && bitsPerPixel == 4) ||
          (compression == BitFields && (bitsPerPixel == 16 || bitsPerPixel == 32))) ||
        (runLength && rawHeight < 0))
        return QCoreApplication::translate("BitmapFile",
                                           "its compression %1 does not fit its %2 bits per pixel")
            .arg(compression)
            .arg(bitsPerPixel);

    // What lies between the headers and the pixels: the colour masks of a
    // short header, the colour table of a picture of up to 256 colours.
    qint64 tables = compression == BitFields && headerBytes == 40 ? 12 : 0;
    if (bitsPerPixel <= 8) {
        // A stored count of 0 means a full table, 256 colours at 8 bits. Entries take 4 bytes, or
        // 3 after the 12-byte header, which stores no count and so gets the full table.
        const qint64 most = qint64(1) << bitsPerPixel;
        const qint64 used = core || headerBytes < 36 ? 0 : u32(bytes, at + 28);
        if (used > most)
            return QCoreApplication::translate(
                       "BitmapFile", "its colour table of %1 colours is larger than its %2 bits "
                                     "per pixel allow")
                .arg(used)
                .arg(bitsPerPixel);
        tables += (used == 0 ? most : used) * (core ? 3 : 4);
    }
    const qint64 pixelsStart = FileHeaderBytes + headerBytes + tables;
    // With a 40-byte header and 256 colours the pixels may start no earlier than byte 14 + 40 +
    // 1024 = 1078. A gap before them is allowed, an overlap with the tables is not.
    if (pixelOffset < pixelsStart || pixelOffset >= size)
        return QCoreApplication::translate(
                   "BitmapFile", "its pixel data would start at byte %1, outside the file's bytes "
                                 "%2 to %3")
            .arg(pixelOffset)
            .arg(pixelsStart)
            .arg(size - 1);
    // The length of run-length data does not follow from the picture's size, so its codes have to
    // be walked.
    if (runLength)
        return runLengthProblem(bytes, pixelOffset, width, height, bitsPerPixel);
    // Rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits are 240 bits, which gives 271
    // / 32 = 8 words or 32 bytes.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 pixelBytes = rowBytes * height;
    if (pixelBytes > size - pixelOffset)
        return QCoreApplication::translate(
                   "BitmapFile",
                   "its %1 x %2 pixels of %3 bits need %4 bytes from byte %5, but the "
                   "file has %6 bytes")
            .arg(width)
            .arg(height)
            .arg(bitsPerPixel)
            .arg(pixelBytes)
            .arg(pixelOffset)
            .arg(size);
    return QString();
}

} // namespace

std::optional<QImage> readBitmapFile(const QString &path, QString *reason)
{
    std::optional<QByteArray> bytes = readRegularFile(
        path, MaxBitmapBytes, QCoreApplication::translate("BitmapFile", "bitmap"), reason);
    // readRegularFile was given the reason pointer, so no message is set here.
    if (!bytes)
        return std::nullopt;
    const bool windowsBitmap = bytes->startsWith("BM");
    if (windowsBitmap) {
        if (const QString problem = bitmapLayoutProblem(*bytes); !problem.isEmpty()) {
            if (reason)
                *reason = problem;
            return std::nullopt;
        }
    }
    // The buffer works on the byte array itself, which therefore has to outlive the reader.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    // Naming the format spares the search through every image plugin.
    QImageReader reader(&buffer, windowsBitmap ? "bmp" : QByteArray());
    QImage image = reader.read();
    // Decoding can still fail after the layout check, and for other formats this is the first
    // check of the content.
    if (image.isNull()) {
        if (reason)
            *reason = reader.errorString();
        return std::nullopt;
    }
    return image;
}
