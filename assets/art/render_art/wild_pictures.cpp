#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "svg_shapes.h"
#include "svg_sources.h"
#include "symbol_art.h"

#include <array>
#include <cmath>

// ImageList2: the wild's eight animation frames, then four frames of each
// free-spin multiplier badge. A badge is overlaid on a wild frame with its
// white left out, so only its ground may be pure white.

namespace {

constexpr int WildFrames = 8;
constexpr int BadgeFrames = 4;
constexpr int SparkleCount = 7;
constexpr QRgb PureWhite = 0xffffffff;
constexpr QRgb AlmostWhite = 0xfffefefe;

struct Multiplier {
    const char* sign;
    const char* light;
    const char* dark;
    int fontSize;
};
constexpr std::array<Multiplier, 4> Multipliers{{
    {"x2", "#7fdcff", "#0a4fa8", 66},
    {"x3", "#9cf57a", "#16731c", 66},
    {"x5", "#ffc46a", "#b8420a", 66},
    {"x10", "#ff8ab0", "#a3002e", 52},
}};

QImage wildFrame(const SvgSources& sources, int frame)
{
    const double turn = 2.0 * M_PI * frame / WildFrames;
    return drumCell(sources, mapSvg(sources, std::sin(turn), frame / double(WildFrames - 1)));
}

/// Sparkles circling the sign: each frame turns them a little and makes them twinkle.
QString sparkles(int frame)
{
    QString svg;
    for (int i = 0; i < SparkleCount; ++i) {
        const double angle = 2.0 * M_PI * (i + frame / double(BadgeFrames)) / SparkleCount;
        const double radius = 38.0 + 6.0 * ((i % 3) - 1);
        const double size = 4.0 + 3.0 * (0.5 + 0.5 * std::sin(angle * 3.0 + i));
        svg += svgSparkle(50.0 + radius * std::cos(angle), 52.0 + 0.9 * radius * std::sin(angle), size);
    }
    return svg;
}

/// Draws the badge on pure white, keeping pure white out of the drawing itself so
/// that the overlay leaves out only the ground.
QImage multiplierBadge(const SvgSources& sources, const Multiplier& multiplier, int frame)
{
    Canvas drawing(QSize(CellPixels, CellPixels), Qt::transparent);
    drawing.draw(sources.filled(QStringLiteral("multiplier"),
                                {{QStringLiteral("sign"), QLatin1String(multiplier.sign)},
                                 {QStringLiteral("light"), QLatin1String(multiplier.light)},
                                 {QStringLiteral("dark"), QLatin1String(multiplier.dark)},
                                 {QStringLiteral("size"), QString::number(multiplier.fontSize)},
                                 {QStringLiteral("sparkles"), sparkles(frame)}}));
    Canvas badge(QSize(CellPixels, CellPixels), Qt::white);
    badge.draw(drawing.image());
    QImage image = badge.image().convertToFormat(QImage::Format_RGB32);
    const QImage& ink = drawing.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) > 0 && image.pixel(x, y) == PureWhite)
                image.setPixel(x, y, AlmostWhite);
    return image;
}

} // namespace

PictureFiles wildAndMultiplierPictures(const SvgSources& sources)
{
    PictureFiles pictures;
    for (int frame = 0; frame < WildFrames; ++frame)
        pictures.push_back(
            {resourceFileName(assets::imageList2(frame + 1)), PictureFormat::Bmp, wildFrame(sources, frame)});
    int index = WildFrames;
    for (const Multiplier& multiplier : Multipliers)
        for (int frame = 0; frame < BadgeFrames; ++frame)
            pictures.push_back({resourceFileName(assets::imageList2(++index)), PictureFormat::Bmp,
                                multiplierBadge(sources, multiplier, frame)});
    return pictures;
}
