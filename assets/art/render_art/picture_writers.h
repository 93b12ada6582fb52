#pragma once

#include "picture_file.h"

#include <QDir>

/// Writes `picture` into `folder` in its format: baseline JPEG, 24-bit uncompressed
/// BMP or a 256-colour icon. Throws when the file cannot be written.
void writePicture(const PictureFile& picture, const QDir& folder);
