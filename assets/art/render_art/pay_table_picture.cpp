/*
 * Draws the pay-table picture in layers: the background file, the wild symbol, then one box per
 * line-paying symbol in a five-column grid. The scatter symbol, the scatter pays as generated SVG
 * and a kangaroo go on top. The figures are read from engine::payTableEntry and
 * engine::scatterPayFactor while drawing, so no pay is typed into the artwork.
 */
#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "engine/pay_table.h"
#include "svg_sources.h"
#include "svg_text.h"
#include "symbol_art.h"

// The pay-table window's picture. The pays are the game's own pay table, so
// the picture always says what the game pays.

namespace {

using engine::Symbol;

const QSize PayTableSize(500, 378);
const QSizeF BoxSize(92, 106);
constexpr int BoxColumns = 5;
constexpr double BoxGap = 4;
const QPointF FirstBox(12, 82);
/// The box's picture sits under its heading, its pays under the picture.
const QRectF BoxPicture(23, 18, 46, 46);
constexpr double FirstPayBaseline = 74;
constexpr double PayLineHeight = 9;
const QRectF WildPicture(13, 11, 52, 52);
const QRectF ScatterPicture(13, 303, 52, 52);
const QPointF FirstScatterPay(72, 341);
const QSizeF ScatterPayStep(100, 15);
const QRectF Kangaroo(400, 300, 50, 50);

constexpr int LongestRun = 5;
constexpr int ShortestPaidRun = 2;
constexpr int FewestPaidScatters = 2;

QString paysText(Symbol symbol)
{
    QString svg;
    double baseline = FirstPayBaseline;
    for (int run = LongestRun; run >= ShortestPaidRun; --run) {
        const int pay = engine::payTableEntry(symbol, run);
        if (pay == 0)
            continue;
        // x 46 is half the box's 92-px width.
        svg += QStringLiteral("<text x=\"46\" y=\"%1\">%2 = %3</text>")
                   .arg(svgNumber(baseline))
                   .arg(run)
                   .arg(pay);
        baseline += PayLineHeight;
    }
    return svg;
}

void drawBox(Canvas& table, const SvgSources& sources, Symbol symbol, int position)
{
    // Boxes fill rows of five: position 7 is column 2, row 1, at 12 + 2 × 96 = 204 across and 82 +
    // 110 = 192 down.
    const QPointF at = FirstBox + QPointF((position % BoxColumns) * (BoxSize.width() + BoxGap),
                                          (position / BoxColumns) * (BoxSize.height() + BoxGap));
    // The box template is stretched over its 92 x 106 rectangle, and the symbol then goes into
    // BoxPicture moved by the box's corner.
    table.draw(sources.filled(QStringLiteral("paytable_box"), {{QStringLiteral("pays"), paysText(symbol)}}),
               QRectF(at, BoxSize));
    drawDrumCell(table, sources, symbolSvg(sources, symbol), BoxPicture.translated(at));
}

QString scatterPays()
{
    // The scatter pays form their own full-size SVG with the canvas's 500 x 378 view box, so
    // drawing it over the whole table puts each line at its coordinates unscaled.
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"378\" viewBox=\"0 0 500 378\">"
        "<g font-family=\"Liberation Sans\" font-weight=\"bold\" font-size=\"12\" fill=\"#0a1a6a\">");
    for (int count = FewestPaidScatters; count <= LongestRun; ++count) {
        const int place = count - FewestPaidScatters;
        // Counts 2 to 5 fill two rows per column: 2 at (72, 341), 3 at (72, 356), 4 at (172, 341)
        // and 5 at (172, 356).
        const QPointF at = FirstScatterPay + QPointF((place / 2) * ScatterPayStep.width(),
                                                     (place % 2) * ScatterPayStep.height());
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\">%3 = %4 X Coins</text>")
                   .arg(svgNumber(at.x()), svgNumber(at.y()))
                   .arg(count)
                   .arg(engine::scatterPayFactor(count));
    }
    return svg + QStringLiteral("</g></svg>");
}

QImage payTable(const SvgSources& sources)
{
    Canvas table(PayTableSize);
    table.draw(sources.file(QStringLiteral("paytable")));
    drawDrumCell(table, sources, symbolSvg(sources, Symbol::Map), WildPicture);
    int position = 0;
    // Symbols are taken in enum order, and position advances only for line symbols, so the grid
    // has no gaps.
    for (int s = 0; s < SymbolCount; ++s)
        if (const auto symbol = static_cast<Symbol>(s); engine::isLineSymbol(symbol))
            drawBox(table, sources, symbol, position++);
    drawDrumCell(table, sources, symbolSvg(sources, Symbol::Rock), ScatterPicture);
    table.draw(scatterPays().toUtf8());
    table.draw(sources.file(QStringLiteral("kangaroo")), Kangaroo);
    return table.image();
}

} // namespace

PictureFiles payTablePicture(const SvgSources& sources)
{
    return {{resourceFileName(assets::payTable()), PictureFormat::Jpeg, payTable(sources)}};
}
