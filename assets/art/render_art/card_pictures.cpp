/*
 * Draws the nine card-list pictures: four aces, a joker and four suit icons. Each is a template or
 * file drawn on a fresh canvas, with the suit's sign placed in fixed rectangles. The Suits table
 * gives both the sign's SVG name and the ink passed to the ace template, and its order fixes the
 * picture numbers.
 */
#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "svg_sources.h"

#include <array>

// imagelistcards: the aces of the four suits, the joker, then the four suit
// icons, in the order Hearts, Clubs, Diamonds, Spades.

namespace {

const QSize CardSize(100, 153);
const QSize IconSize(50, 50);

// Both fields point to string literals that last for the program's run, and QLatin1String reads
// them as they stand.
struct Suit {
    const char* svg;
    const char* ink;
};
constexpr std::array<Suit, 4> Suits{{
    {"suit_hearts", "#c8101e"},
    {"suit_clubs", "#14141a"},
    {"suit_diamonds", "#c8101e"},
    {"suit_spades", "#14141a"},
}};

const QRectF CornerSign(4, 25, 14, 14);
const QRectF CentreSign(22, 48, 56, 56);
const QRectF IconSign(10, 10, 30, 30);

QImage ace(const SvgSources& sources, const Suit& suit)
{
    const QByteArray sign = sources.file(QLatin1String(suit.svg));
    Canvas card(CardSize);
    card.draw(sources.filled(QStringLiteral("card_ace"), {{QStringLiteral("ink"), QLatin1String(suit.ink)}}));
    card.draw(sign, CornerSign);
    card.draw(sign, CentreSign);
    // The lower corner is the upper one turned half round.
    Canvas corner(CornerSign.size().toSize(), Qt::transparent);
    // Drawing the sign on a separate transparent layer of the corner's size lets mirrored() flip
    // just the sign, not the whole card.
    corner.draw(sign);
    // The layer's top-left corner mirrors CornerSign's box: 100 − 18 = 82 across and 153 − 39 =
    // 114 down, so the sign fills 82..96 by 114..128.
    card.draw(corner.image().mirrored(true, true),
              QPointF(CardSize.width() - CornerSign.right(), CardSize.height() - CornerSign.bottom()));
    return card.image();
}

QImage suitIcon(const SvgSources& sources, const Suit& suit)
{
    Canvas icon(IconSize);
    icon.draw(sources.file(QStringLiteral("suit_tile")));
    icon.draw(sources.file(QLatin1String(suit.svg)), IconSign);
    return icon.image();
}

QImage joker(const SvgSources& sources)
{
    Canvas card(CardSize);
    card.draw(sources.file(QStringLiteral("card_joker")));
    return card.image();
}

} // namespace

PictureFiles cardPictures(const SvgSources& sources)
{
    PictureFiles cards;
    // Pre-increment numbers the pictures from 1: aces 1 to 4, the joker 5 and the icons 6 to 9.
    int index = 0;
    for (const Suit& suit : Suits)
        cards.push_back(
            {resourceFileName(assets::imagelistcards(++index)), PictureFormat::Jpeg, ace(sources, suit)});
    cards.push_back({resourceFileName(assets::imagelistcards(++index)), PictureFormat::Jpeg, joker(sources)});
    for (const Suit& suit : Suits)
        cards.push_back({resourceFileName(assets::imagelistcards(++index)), PictureFormat::Jpeg,
                         suitIcon(sources, suit)});
    return cards;
}
