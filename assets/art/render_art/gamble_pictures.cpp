/*
 * Draws the gamble panel, its three buttons and the two result banners, all as JPEG. Button faces
 * go through tagFace, each with a single word built by buttonWord. Banners fill the banner
 * template with two ground colours, an edge colour, an SVG text fragment and optional sparkles, on
 * a 150 x 30 canvas.
 */
#include "asset_paths.h"
#include "button_art.h"
#include "canvas.h"
#include "catalogue.h"
#include "svg_shapes.h"
#include "svg_sources.h"
#include "svg_text.h"

// The gamble panel: its picture, the RED, TAKE WIN and BLACK buttons, and the
// WIN and LOSE banners shown after a bet. The panel cuts the banners off below
// their upper twenty pixels, so the words stand there.

namespace {

const QSize PanelSize(255, 355);
const QSize ColourButton(64, 26);
const QSize TakeWinButton(100, 26);

const QColor Yellow(0xff, 0xd8, 0x1a);
const QColor Gold(0xff, 0xcc, 0x2a);
const QColor Blue(0x1a, 0x4a, 0xe0);
const QColor Purple(0x9a, 0x2a, 0xd8);

// A transparent edge colour of zero width leaves the button words with no visible rim. buttonWord
// copies this style and changes only its size.
const TextStyle ButtonWord{QStringLiteral("Liberation Sans"), 14, Qt::transparent, 0.0};
const TextStyle WinWord{QStringLiteral("Liberation Sans"), 19, QColor(0x20, 0x0a, 0x04), 1.2};
/// A pale edge lifts the blue and purple letters off the dark red.
const TextStyle LoseWord{QStringLiteral("Liberation Sans"), 19, QColor(0xf4, 0xe8, 0xff), 1.2};

QImage panel(const SvgSources& sources)
{
    Canvas picture(PanelSize);
    picture.draw(sources.file(QStringLiteral("gamble_panel")));
    return picture.image();
}

// `centre` is the x of the word's middle, half the button's width: 32 for the 64-px colour buttons
// and 50 for the 100-px TAKE WIN. The baseline is at 18 of the button's 26 px.
QString buttonWord(double centre, const QString& word, const QColor& colour, double size = ButtonWord.size)
{
    TextStyle style = ButtonWord;
    style.size = size;
    return svgTextLine(QStringLiteral("word"), centre, 18, {{word, colour}}, style);
}

// The ground and edge colours are literal strings placed straight into the template, while text
// and sparkles are ready-made SVG fragments.
struct Banner {
    const char* groundTop;
    const char* groundBottom;
    const char* edge;
    QString text;
    QString sparkles;
};

QImage banner(const SvgSources& sources, const Banner& look)
{
    Canvas picture(QSize(150, 30));
    picture.draw(sources.filled(QStringLiteral("banner"),
                                {{QStringLiteral("ground_top"), QLatin1String(look.groundTop)},
                                 {QStringLiteral("ground_bottom"), QLatin1String(look.groundBottom)},
                                 {QStringLiteral("edge"), QLatin1String(look.edge)},
                                 {QStringLiteral("text"), look.text},
                                 {QStringLiteral("sparkles"), look.sparkles}}));
    return picture.image();
}

} // namespace

PictureFiles gamblePictures(const SvgSources& sources)
{
    // The sparkles are built once, and only the WIN banner uses them; the LOSE banner passes an
    // empty fragment.
    const QString winSparkles = svgSparkle(38, 9, 5) + svgSparkle(112, 8, 5.5) + svgSparkle(26, 17, 3) +
                                svgSparkle(124, 17, 3.5) + svgSparkle(96, 4, 2.5) + svgSparkle(55, 4, 2.5);
    // Both words are centred at x 75, half the 150-px banner, with baselines at 19, inside the
    // upper twenty pixels that the panel shows.
    const QString win = svgTextLine(QStringLiteral("word"), 75, 19, {{QStringLiteral("WIN"), Gold}}, WinWord);
    // Each letter is its own run, so the colours alternate along one centred line.
    const QString lose = svgTextLine(QStringLiteral("word"), 75, 19,
                                     {{QStringLiteral("L"), Blue},
                                      {QStringLiteral("O"), Purple},
                                      {QStringLiteral("S"), Blue},
                                      {QStringLiteral("E"), Purple}},
                                     LoseWord);
    // BLACK is set at 13 rather than the default 14 points on a 64-px button of the same size as
    // RED's. TAKE WIN keeps 14 points on its 100-px button.
    return {
        {resourceFileName(assets::gamblePanel()), PictureFormat::Jpeg, panel(sources)},
        {resourceFileName(assets::redFace()), PictureFormat::Jpeg,
         tagFace(sources, ColourButton, {QColor(0xd8, 0x10, 0x18), Yellow},
                 buttonWord(32, QStringLiteral("RED"), Qt::black))},
        {resourceFileName(assets::blackFace()), PictureFormat::Jpeg,
         tagFace(sources, ColourButton, {QColor(0x10, 0x10, 0x14), Yellow},
                 buttonWord(32, QStringLiteral("BLACK"), Yellow, 13))},
        {resourceFileName(assets::gambleTakeWinFace()), PictureFormat::Jpeg,
         tagFace(sources, TakeWinButton, {QColor(0xf4, 0xf6, 0xff), Blue},
                 buttonWord(50, QStringLiteral("TAKE WIN"), Blue))},
        {resourceFileName(assets::winBanner()), PictureFormat::Jpeg,
         banner(sources, {"#2a1a7a", "#0e0a3a", "#ffcc2a", win, winSparkles})},
        {resourceFileName(assets::loseBanner()), PictureFormat::Jpeg,
         banner(sources, {"#7a0c10", "#3a0406", "#2a0204", lose, QString()})},
    };
}
