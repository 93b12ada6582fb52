#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "svg_sources.h"
#include "svg_text.h"

// The main window's own pictures: the cabinet behind it and the LAST BET and
// THIS WIN headings that stand in its top strip.

namespace {

const QSize CabinetSize(645, 476);
/// The kangaroo stands at the right end of the heading strip, clear of the LAST BET heading.
const QRectF CabinetKangaroo(578, -3, 46, 46);
const QSize LastBetSize(187, 19);
const QSize ThisWinSize(180, 20);

const QColor Gold(0xff, 0xc4, 0x1e);
const TextStyle HeadingWords{QStringLiteral("Comic Neue"), 15, QColor(0x6a, 0x38, 0x06), 1.0};

QImage cabinet(const SvgSources& sources)
{
    Canvas picture(CabinetSize);
    picture.draw(sources.file(QStringLiteral("cabinet")));
    picture.draw(sources.file(QStringLiteral("kangaroo")), CabinetKangaroo);
    return picture.image();
}

QImage heading(const SvgSources& sources, QSize size, const QString& words)
{
    Canvas picture(size);
    picture.draw(sources.filled(
        QStringLiteral("heading"),
        {{QStringLiteral("width"), QString::number(size.width())},
         {QStringLiteral("height"), QString::number(size.height())},
         {QStringLiteral("text"), svgTextLine(QStringLiteral("words"), size.width() / 2.0,
                                              size.height() - 4.5, {{words, Gold}}, HeadingWords)}}));
    return picture.image();
}

} // namespace

PictureFiles cabinetPictures(const SvgSources& sources)
{
    return {
        {resourceFileName(assets::cabinet()), PictureFormat::Jpeg, cabinet(sources)},
        {resourceFileName(assets::lastBetHeading()), PictureFormat::Bmp,
         heading(sources, LastBetSize, QStringLiteral("LAST BET"))},
        {resourceFileName(assets::thisWinHeading()), PictureFormat::Bmp,
         heading(sources, ThisWinSize, QStringLiteral("THIS WIN"))},
    };
}
