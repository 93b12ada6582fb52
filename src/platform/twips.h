#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

namespace platform {

/// Positions and sizes are kept in twips as the layout tables give them;
/// this is the one place they become pixels (15 twips a pixel at 96 dpi).
inline constexpr int TwipsPerPixel = 15;

inline int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(TwipsPerPixel)));
}
inline QPoint pixelPoint(int x, int y)
{
    return {pixels(x), pixels(y)};
}
inline QRect pixelRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace platform
