#pragma once

#include <QByteArray>
#include <QImage>

/// An .ico file holding `image` as its one image with a palette of 256 colours:
/// fully transparent pixels go to the icon's mask, the rest to the palette.
/// Qt's own icon writer only writes 32-bit images.
QByteArray iconFile(const QImage& image);
