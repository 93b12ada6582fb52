#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "svg_sources.h"
#include "symbol_art.h"

#include <array>
#include <cmath>

// ImageList1: the scatter's twelve animation frames, then the blank cell.
// Through the frames the sky turns from dawn to day to night and back, the
// grass grows in front of the rock and a small kangaroo hops across.

namespace {

constexpr int ScatterFrames = 12;
constexpr int HopsAcross = 3;
constexpr double KangarooSize = 30.0;
constexpr double GroundTop = 64.0; ///< top of the kangaroo's box when it touches the ground
constexpr double HopHeight = 14.0;

struct Sky {
    const char* top;
    const char* horizon;
    double rainbow;
};
constexpr std::array<Sky, ScatterFrames> Skies{{
    {"#1d2b6e", "#f39a5a", 0.15},
    {"#2f5fb8", "#ffc48a", 0.45},
    {"#3f8fe0", "#c8e8ff", 0.85},
    {"#2f7fd8", "#bfe6ff", 0.9},
    {"#4a7fd0", "#ffe6a8", 0.75},
    {"#5a4fa8", "#ffb060", 0.5},
    {"#4a2f88", "#ff7a4a", 0.3},
    {"#2a1f60", "#e0506a", 0.15},
    {"#141a48", "#7a3a7a", 0.05},
    {"#1a2a6a", "#c0608a", 0.1},
    {"#2a3f90", "#ff9a6a", 0.3},
    {"#3a6fc8", "#ffd0a0", 0.6},
}};

QImage scatterFrame(const SvgSources& sources, int frame)
{
    const Sky& sky = Skies.at(static_cast<std::size_t>(frame));
    const double progress = frame / double(ScatterFrames - 1);
    // Each hop spans an equal share of the frames; the kangaroo rises on a half sine.
    const double hopPhase = std::fmod(progress * HopsAcross, 1.0);
    const double lift = HopHeight * std::sin(M_PI * hopPhase);
    // Against the red rock the kangaroo shows as a dark silhouette.
    Canvas kangaroo(QSize(CellPixels, CellPixels), Qt::transparent);
    kangaroo.draw(sources.file(QStringLiteral("kangaroo")),
                  QRectF(6.0 + progress * 60.0, GroundTop - lift, KangarooSize, KangarooSize));
    kangaroo.tint(QColor(0x2e, 0x17, 0x0c));

    Canvas cell(QSize(CellPixels, CellPixels));
    cell.draw(
        rockSvg(sources, {QColor(QLatin1String(sky.top)), QColor(QLatin1String(sky.horizon)), sky.rainbow}));
    cell.draw(kangaroo.image());
    cell.draw(sources.filled(QStringLiteral("grass"),
                             {{QStringLiteral("height"), svgNumber(0.1 + 0.9 * progress)}}));
    cell.draw(sources.file(QStringLiteral("scatter_frame")));
    return cell.image();
}

} // namespace

PictureFiles scatterAndBlankPictures(const SvgSources& sources)
{
    PictureFiles pictures;
    for (int frame = 0; frame < ScatterFrames; ++frame)
        pictures.push_back({resourceFileName(assets::imageList1(frame + 1)), PictureFormat::Bmp,
                            scatterFrame(sources, frame)});
    pictures.push_back(
        {resourceFileName(assets::imageList1(ScatterFrames + 1)), PictureFormat::Bmp, drumCell(sources, {})});
    return pictures;
}
