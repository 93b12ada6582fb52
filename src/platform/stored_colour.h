#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

/// A colour in the form the game's tables keep it, &H00BBGGRR: red in the
/// lowest byte, blue in the third.
inline QColor storedColour(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

} // namespace platform
