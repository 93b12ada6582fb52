#include "fonts.h"

#include <QFontDatabase>

#include <array>
#include <cstring>

namespace platform {

namespace {

/// A font of the windows, the installed look-alike that stands in for it,
/// and the width (percent) at which the look-alike takes no more room than
/// the font it stands for.
struct Substitute {
    const char* family;
    const char* lookAlike;
    int stretch;
};

constexpr std::array<Substitute, 3> Substitutes{{
    // Comic Neue sets text about a twentieth wider: at full width the
    // options window's "<<<Faster ... Slower>>>" scale, the widest fixed
    // text for its control, runs past the end of its label.
    {"Comic Sans MS", "Comic Neue", 94},
    // Metric-compatible with Times New Roman.
    {"Times New Roman", "Liberation Serif", 100},
    // A little wider than the bitmap font it stands for: at full width the
    // options window's "Input Player Name ... Then Enter" loses its last
    // letter.
    {"MS Sans Serif", "Liberation Sans", 98},
}};

/// The width at which `family` is set: its look-alike's where the family itself is missing.
int stretchFor(const char* family)
{
    for (const Substitute& substitute : Substitutes) {
        if (std::strcmp(substitute.family, family) == 0)
            return QFontDatabase::hasFamily(QString::fromLatin1(family)) ? 100 : substitute.stretch;
    }
    return 100;
}

} // namespace

void installFontSubstitutes()
{
    for (const Substitute& substitute : Substitutes)
        QFont::insertSubstitution(QString::fromLatin1(substitute.family),
                                  QString::fromLatin1(substitute.lookAlike));
}

QFont controlFont(const char* family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStretch(stretchFor(family));
    return font;
}

} // namespace platform
