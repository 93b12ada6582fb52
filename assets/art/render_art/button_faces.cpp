#include "asset_paths.h"
#include "button_art.h"
#include "catalogue.h"
#include "svg_text.h"

#include <array>

// The faces of the picture buttons under the reels: PLAY and BET rows, COINS,
// DOUBLE UP and the free-spins TAKE WIN, each its words on a silver plate.

namespace {

const QSize RowFace(82, 42);
const QSize DoubleUpFace(92, 79);
const QSize TakeWinFace(150, 40);

const QColor Green(0x0e, 0x8a, 0x1e);
const QColor Orange(0xf0, 0x7a, 0x0a);
const QColor Red(0xd0, 0x10, 0x1e);
const QColor White(0xff, 0xff, 0xff);
const QColor Blue(0x10, 0x3a, 0xc8);
/// A white rim lifts the coloured words off the silver.
const TextStyle Embossed{QStringLiteral("Liberation Sans"), 17, QColor(0xff, 0xff, 0xff), 1.1};
/// White letters need a dark edge to show on silver, and a thin one all but
/// swallows the narrow I: the edge is as thick as the letters' strokes allow.
const TextStyle Outlined{QStringLiteral("Liberation Sans"), 17, QColor(0x10, 0x18, 0x30), 1.8};

constexpr std::array<int, 5> PlayLines{1, 5, 10, 15, 20};
constexpr std::array<int, 6> BetCoins{1, 2, 3, 5, 10, 20};

QImage rowFace(const SvgSources& sources, const std::vector<TextRun>& runs, const TextStyle& style = Embossed)
{
    return plateFace(sources, RowFace, svgTextLine(QStringLiteral("words"), 41, 27, runs, style));
}

} // namespace

PictureFiles buttonFaces(const SvgSources& sources)
{
    PictureFiles faces;
    for (int lines : PlayLines)
        faces.push_back({resourceFileName(assets::playFace(lines)), PictureFormat::Jpeg,
                         rowFace(sources, {{QStringLiteral("PLAY %1").arg(lines), Green}})});
    for (int coins : BetCoins)
        faces.push_back(
            {resourceFileName(assets::betFace(coins)), PictureFormat::Jpeg,
             rowFace(sources, {{QStringLiteral("BET "), Green}, {QString::number(coins), Orange}})});
    faces.push_back(
        {resourceFileName(assets::coinsFace()), PictureFormat::Jpeg,
         rowFace(sources,
                 {{QStringLiteral("CO"), Red}, {QStringLiteral("I"), White}, {QStringLiteral("NS"), Blue}},
                 Outlined)});

    TextStyle doubleUp = Embossed;
    doubleUp.size = 19;
    faces.push_back(
        {resourceFileName(assets::doubleUpFace()), PictureFormat::Jpeg,
         plateFace(
             sources, DoubleUpFace,
             svgTextLine(QStringLiteral("double"), 46, 35, {{QStringLiteral("DOUBLE"), Blue}}, doubleUp) +
                 svgTextLine(QStringLiteral("up"), 46, 60, {{QStringLiteral("UP"), Blue}}, doubleUp))});

    TextStyle takeWin = Embossed;
    takeWin.size = 21;
    faces.push_back(
        {resourceFileName(assets::takeWinFace()), PictureFormat::Jpeg,
         plateFace(sources, TakeWinFace,
                   svgTextLine(QStringLiteral("words"), 75, 28,
                               {{QStringLiteral("TAKE "), Red}, {QStringLiteral("WIN"), Blue}}, takeWin))});
    return faces;
}
