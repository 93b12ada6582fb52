/*
 * Writes an .ico byte by byte. The image is flattened to opaque RGB and reduced to an 8-bit
 * palette. It is then written out little-endian as the icon directory, one entry, a 40-byte bitmap
 * header, a 256-colour palette, the colour rows and the 1-bit mask rows. Alpha is tested against
 * the same threshold twice, once to blacken see-through pixels before the palette is made and once
 * to set their mask bits, so colour and mask agree.
 */
#include "icon_writer.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr int PaletteSize = 256;
constexpr int BitsPerPixel = 8;
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;
constexpr int InfoHeaderSize = 40;
/// Pixels less than half covered go to the mask: an icon has no partial transparency.
constexpr int OpaqueAlpha = 128;

/// Rows of a bitmap are padded to whole 32-bit words.
int paddedRowBytes(int bits)
{
    // Rounds up to whole 32-bit words: a 30-px row is 240 bits, or 32 bytes of colour, and 30 mask
    // bits take 4 bytes.
    return (bits + 31) / 32 * 4;
}

// Each method appends the value's low byte first; bits above the method's width are dropped.
class LittleEndianBytes {
public:
    void u8(int value) { m_bytes.append(static_cast<char>(value & 0xff)); }
    void u16(int value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(int value)
    {
        u16(value & 0xffff);
        u16(value >> 16);
    }
    void append(const QByteArray& bytes) { m_bytes += bytes; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray iconFile(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    // The directory entry keeps each side in one byte, which bounds the size.
    if (width < 1 || width > 255 || height < 1 || height > 255)
        throw std::runtime_error("an icon image is 1 to 255 pixels a side");

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage opaque = argb.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (qAlpha(argb.pixel(x, y)) < OpaqueAlpha)
                opaque.setPixel(x, y, qRgb(0, 0, 0));
    const QImage indexed =
        opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QList<QRgb> palette = indexed.colorTable();

    const int colourRowBytes = paddedRowBytes(width * BitsPerPixel);
    const int maskRowBytes = paddedRowBytes(width);
    const int pixelBytes = (colourRowBytes + maskRowBytes) * height;
    // The size counts the header, all 256 palette slots even when fewer are used, and both sets of
    // rows: for 30 x 30 that is 40 + 1024 + (32 + 4) × 30 = 2144.
    const int imageBytes = InfoHeaderSize + PaletteSize * 4 + pixelBytes;

    LittleEndianBytes out;
    out.u16(0); // reserved
    out.u16(1); // an icon, not a cursor
    out.u16(1); // one image
    out.u8(width);
    out.u8(height);
    out.u8(0);  // 0 stands for 256 colours
    out.u8(0);  // reserved
    out.u16(1); // planes
    out.u16(BitsPerPixel);
    out.u32(imageBytes);
    // The image data begins right after the 6-byte directory and its single 16-byte entry, at
    // offset 22.
    out.u32(DirectorySize + EntrySize);

    out.u32(InfoHeaderSize);
    out.u32(width);
    out.u32(height * 2); // the colour rows, then the mask rows
    out.u16(1);
    out.u16(BitsPerPixel);
    out.u32(0); // no compression
    out.u32(pixelBytes);
    out.u32(0); // no resolution
    out.u32(0);
    out.u32(PaletteSize);
    out.u32(0);
    for (int i = 0; i < PaletteSize; ++i) {
        // Palette slots beyond the colours Qt produced are written black, so the palette always
        // has 256 entries.
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }

    // Bitmap rows run from the bottom up.
    QByteArray colourRows;
    QByteArray maskRows;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray colourRow(colourRowBytes, '\0');
        QByteArray maskRow(maskRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            colourRow[x] = static_cast<char>(indexed.pixelIndex(x, y));
            if (qAlpha(argb.pixel(x, y)) < OpaqueAlpha)
                maskRow[x / 8] = static_cast<char>(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        colourRows += colourRow;
        maskRows += maskRow;
    }
    out.append(colourRows);
    out.append(maskRows);
    return out.bytes();
}
