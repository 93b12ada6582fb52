#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "engine/symbols.h"
#include "svg_sources.h"
#include "symbol_art.h"

#include <array>

// Each reel's strip picture: its 29 picture cells from top to bottom, drawn
// from the game's own reel data so the pictures always match the strips.
PictureFiles stripPictures(const SvgSources& sources)
{
    std::array<QByteArray, SymbolCount> symbols;
    for (std::size_t s = 0; s < symbols.size(); ++s)
        symbols[s] = symbolSvg(sources, static_cast<engine::Symbol>(s));

    PictureFiles strips;
    for (int reel = 1; reel <= engine::ReelCount; ++reel) {
        Canvas strip(QSize(CellPixels, CellPixels * engine::PictureCellCount));
        for (int cell = 1; cell <= engine::PictureCellCount; ++cell) {
            const auto symbol = static_cast<std::size_t>(engine::pictureCellSymbol(reel, cell));
            drawDrumCell(strip, sources, symbols.at(symbol),
                         QRectF(0, (cell - 1) * CellPixels, CellPixels, CellPixels));
        }
        strips.push_back({resourceFileName(assets::stripPicture(reel)), PictureFormat::Jpeg, strip.image()});
    }
    return strips;
}
