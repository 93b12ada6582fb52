#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "engine/payline_drawing.h"
#include "svg_sources.h"

#include <cstdint>

// linepics: the lit badge of each payline in the colour the game draws the
// payline in, then the unlit badges, all one tile with the payline's number on it.

namespace {

constexpr int PaylineCount = 20;
constexpr int BadgePixels = 30;

/// Payline 20 shares payline 4's colour; its badge is told apart by a light orchid tile.
const QColor LightOrchid(0xe6, 0xa8, 0xd7);

/// A colour as the game stores it, &HBBGGRR.
QColor storedColour(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xffu), int((bbggrr >> 8) & 0xffu), int((bbggrr >> 16) & 0xffu));
}

struct BadgeLook {
    QColor tile;
    QColor ink;
    QColor outline;
};

QImage badge(const SvgSources& sources, int payline, const BadgeLook& look)
{
    Canvas tile(QSize(BadgePixels, BadgePixels));
    tile.draw(sources.filled(
        QStringLiteral("badge"),
        {{QStringLiteral("tile"), look.tile.name()},
         {QStringLiteral("light"), look.tile.lighter(150).name()},
         {QStringLiteral("shadow"), look.tile.darker(170).name()},
         {QStringLiteral("ink"), look.ink.name()},
         {QStringLiteral("outline"), look.outline.name()},
         {QStringLiteral("number"), QString::number(payline)},
         {QStringLiteral("size"), payline < 10 ? QStringLiteral("19") : QStringLiteral("16")}}));
    return tile.image();
}

} // namespace

PictureFiles badgePictures(const SvgSources& sources)
{
    const BadgeLook unlit{QColor(0xf7, 0xf7, 0xf7), QColor(0x9a, 0x9a, 0x9a), QColor(0x4a, 0x4a, 0x4a)};
    PictureFiles badges;
    for (int payline = 1; payline <= PaylineCount; ++payline) {
        const QColor tile =
            payline == PaylineCount ? LightOrchid : storedColour(engine::paylineColour(payline));
        badges.push_back({resourceFileName(assets::linepics(payline)), PictureFormat::Bmp,
                          badge(sources, payline, {tile, Qt::white, Qt::black})});
    }
    for (int payline = 1; payline <= PaylineCount; ++payline)
        badges.push_back({resourceFileName(assets::linepics(PaylineCount + payline)), PictureFormat::Bmp,
                          badge(sources, payline, unlit)});
    return badges;
}
