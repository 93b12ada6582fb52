/*
 * Returns the palette with its Disabled brushes replaced by its Active ones.
 */
#include "kept_look.h"

namespace platform {

QPalette keptLookWhenDisabled(QPalette palette)
{
    // NColorRoles counts the roles, so every role is copied.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, r, palette.brush(QPalette::Active, r));
    }
    return palette;
}

} // namespace platform
