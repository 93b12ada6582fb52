#pragma once

#include "picture_file.h"

/// Writes one PNG showing every picture with its file name under it, to look the artwork over.
void writeContactSheet(const PictureFiles& pictures, const QString& path);
