#pragma once

#include <QPalette>

namespace platform {

/// The palette with its Disabled colours made its Active ones: for a part of a
/// window that the toolkit would grey while the window is disabled under a
/// secondary window, where it takes no input but keeps its look.
QPalette keptLookWhenDisabled(QPalette palette);

} // namespace platform
