/*
 * Produces the SVG of every reel symbol from the hand-written sources. The map and rock come from
 * templates filled with computed values, the four royals share one template coloured per entry,
 * and the other symbols are plain files. drawDrumCell layers a symbol between the drum and its
 * shading, and drumCell does the same on a fresh 100-pixel canvas.
 */
#include "symbol_art.h"

#include "canvas.h"
#include "svg_sources.h"

#include <array>

namespace {

using engine::Symbol;

/// The four royals share one drawing: a bevelled glyph in a colour of its own.
struct Royal {
    Symbol symbol;
    const char* glyph;
    const char* light;
    const char* dark;
};
constexpr std::array<Royal, 4> Royals{{
    {Symbol::King, "K", "#ff6b5a", "#8e0a12"},
    {Symbol::Queen, "Q", "#e58cff", "#5a0f8c"},
    {Symbol::Jack, "J", "#7ef07a", "#0c6b1c"},
    {Symbol::Nine, "9", "#79c8ff", "#0b3f9b"},
}};

/// The pictures of `Kookaburra` to `Echidna`, each a file of its own.
constexpr std::array<const char*, 6> AnimalAndPlaceFiles{"kookaburra", "cockatoo", "opera_house",
                                                         "kangaroo",   "koala",    "echidna"};

// HexRgb gives "#rrggbb" without alpha, the form the rock template's colour placeholders receive.
QString colourText(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

QByteArray symbolSvg(const SvgSources& sources, Symbol symbol)
{
    // Map and Rock are handled first, then the royals, so only the remaining symbols reach the
    // file lookup below.
    if (symbol == Symbol::Map)
        return mapSvg(sources, 0.0, std::nullopt);
    if (symbol == Symbol::Rock)
        return rockSvg(sources, RainbowSky);
    for (const Royal& royal : Royals)
        if (royal.symbol == symbol)
            return sources.filled(QStringLiteral("royal"),
                                  {{QStringLiteral("glyph"), QLatin1String(royal.glyph)},
                                   {QStringLiteral("light"), QLatin1String(royal.light)},
                                   {QStringLiteral("dark"), QLatin1String(royal.dark)}});
    // The array is indexed by the enum's value, so its order must follow Symbol from Kookaburra
    // on; a value past its six entries makes at() throw std::out_of_range.
    return sources.file(QLatin1String(AnimalAndPlaceFiles.at(static_cast<std::size_t>(symbol))));
}

QByteArray mapSvg(const SvgSources& sources, double wave, std::optional<double> shine)
{
    // With wave 1 the flag skews by 12 and scales to 0.92. A shine of 0.5 puts the band at x 50;
    // no shine leaves it at -30 with opacity 0.
    return sources.filled(
        QStringLiteral("map"),
        {{QStringLiteral("flag_skew"), svgNumber(12.0 * wave)},
         {QStringLiteral("flag_scale"), svgNumber(1.0 - 0.08 * wave * wave)},
         // The band starts left of the map and ends right of it.
         {QStringLiteral("shine_x"), svgNumber(-30.0 + 160.0 * shine.value_or(0.0))},
         {QStringLiteral("shine_opacity"), shine ? QStringLiteral("0.75") : QStringLiteral("0")}});
}

QByteArray rockSvg(const SvgSources& sources, const RockSky& sky)
{
    return sources.filled(QStringLiteral("rock"), {{QStringLiteral("sky_top"), colourText(sky.top)},
                                                   {QStringLiteral("sky_horizon"), colourText(sky.horizon)},
                                                   {QStringLiteral("rainbow"), svgNumber(sky.rainbow)}});
}

void drawDrumCell(Canvas& canvas, const SvgSources& sources, const QByteArray& content, const QRectF& where)
{
    canvas.draw(sources.file(QStringLiteral("drum")), where);
    // Empty content skips the middle layer, which is how a blank cell is drawn.
    if (!content.isEmpty())
        canvas.draw(content, where);
    canvas.draw(sources.file(QStringLiteral("drum_shade")), where);
}

QImage drumCell(const SvgSources& sources, const QByteArray& content)
{
    Canvas cell(QSize(CellPixels, CellPixels));
    drawDrumCell(cell, sources, content, QRectF(0, 0, CellPixels, CellPixels));
    return cell.image();
}
