#pragma once

#include "engine/symbols.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>

#include <optional>

class Canvas;
class SvgSources;

/// Side of a strip cell in pixels.
inline constexpr int CellPixels = 100;
/// Kookaburra to Rock.
inline constexpr int SymbolCount = static_cast<int>(engine::Symbol::Rock) + 1;

/// The sky over the scatter's rock.
struct RockSky {
    QColor top;
    QColor horizon;
    double rainbow; ///< opacity of the rainbow, 0..1
};

/// The sky of the rock on the reel strips: a rainbow over a clear day.
inline constexpr RockSky RainbowSky{QColor(0x3f, 0x8f, 0xe0), QColor(0xc8, 0xe8, 0xff), 0.85};

/// The picture of `symbol` on a transparent ground, as SVG of 100 x 100 units.
QByteArray symbolSvg(const SvgSources& sources, engine::Symbol symbol);
/// The wild's map with its flag leaning by `wave` (-1..1) and, if given, a shine
/// band `shine` of the way across it (0..1).
QByteArray mapSvg(const SvgSources& sources, double wave, std::optional<double> shine);
/// The scatter's rock and the ground before it under `sky`.
QByteArray rockSvg(const SvgSources& sources, const RockSky& sky);

/// Draws a strip cell into `where`: the lilac drum, `content` on it (none for
/// a blank cell) and the drum's shading over both.
void drawDrumCell(Canvas& canvas, const SvgSources& sources, const QByteArray& content, const QRectF& where);
/// A 100 x 100 strip cell showing `content` (none for a blank cell).
QImage drumCell(const SvgSources& sources, const QByteArray& content);
