/*
 * Turns each finished PictureFile into a file on disk, picking the encoder by its format. JPEG and
 * BMP go through QImageWriter after conversion to 24-bit RGB, while icons are built as bytes by
 * iconFile and written raw. Every failed write throws std::runtime_error naming the file, so a
 * caller stops at the first bad picture.
 */
#include "picture_writers.h"

#include "icon_writer.h"

#include <QFile>
#include <QImageWriter>

#include <stdexcept>

namespace {

constexpr int JpegQuality = 92;

// The conversion to RGB888 drops any alpha channel before either encoder sees the image.
void write(QImageWriter& writer, const QImage& image)
{
    // Qt writes RGB888 as a BMP of 24 bits per pixel without compression, and as a JPEG without alpha.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        throw std::runtime_error("cannot write " + writer.fileName().toStdString() + ": " +
                                 writer.errorString().toStdString());
}

void writeJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(false);       // plain Huffman tables
    writer.setProgressiveScanWrite(false); // baseline
    write(writer, image);
}

void writeBmp(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "bmp");
    write(writer, image);
}

void writeIcon(const QImage& image, const QString& path)
{
    const QByteArray bytes = iconFile(image);
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void writePicture(const PictureFile& picture, const QDir& folder)
{
    const QString path = folder.filePath(picture.name);
    switch (picture.format) {
    case PictureFormat::Jpeg:
        writeJpeg(picture.image, path);
        break;
    case PictureFormat::Bmp:
        writeBmp(picture.image, path);
        break;
    case PictureFormat::Icon:
        writeIcon(picture.image, path);
        break;
    }
}
