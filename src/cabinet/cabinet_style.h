#pragma once

// The cabinet's fonts and its colours as the layout tables store them.

#include <QColor>
#include <QFont>

#include <cstdint>

namespace cabinet {

inline QFont font(const char* family, double points, bool bold = true)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

/// The cabinet's own typeface, bold, at `points`.
inline QFont comic(double points)
{
    return font("Comic Sans MS", points);
}

/// A colour as the tables store it, &HBBGGRR.
inline QColor fromStored(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

} // namespace cabinet
