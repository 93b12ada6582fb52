#pragma once

#include <QFont>

namespace platform {

/// Maps the cabinet's fonts to installed look-alikes of like size:
/// "Comic Sans MS" to Comic Neue, "Times New Roman" to Liberation Serif,
/// "MS Sans Serif" to Liberation Sans.
void installFontSubstitutes();

/// The font of a window's control, as the layout tables give it: family,
/// size in points (fractions kept) and weight. Where the family is missing
/// and its look-alike sets text wider, the look-alike is condensed so that
/// the windows' fixed texts keep to their controls.
QFont controlFont(const char* family, double points, bool bold = true);

} // namespace platform
