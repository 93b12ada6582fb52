#pragma once

namespace platform {

/// Maps the cabinet's fonts to installed look-alikes of like size:
/// "Comic Sans MS" to Comic Neue, "Times New Roman" to Liberation Serif,
/// "MS Sans Serif" to Liberation Sans.
void installFontSubstitutes();

} // namespace platform
