#pragma once

// The cabinet's own typeface.

#include "platform/fonts.h"

#include <QFont>

namespace cabinet {

/// The cabinet's own typeface, bold, at `points`.
inline QFont comic(double points)
{
    return platform::controlFont("Comic Sans MS", points);
}

} // namespace cabinet
