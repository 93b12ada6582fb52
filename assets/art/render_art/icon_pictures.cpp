#include "asset_paths.h"
#include "canvas.h"
#include "catalogue.h"
#include "svg_sources.h"

// The window icon, a hopping kangaroo, and the about box's icon: the same
// kangaroo on a light ground.

namespace {

const QSize IconSize(30, 30);

QImage kangaroo(const SvgSources& sources, const QColor& ground)
{
    Canvas icon(IconSize, ground);
    icon.draw(sources.file(QStringLiteral("kangaroo")));
    return icon.image();
}

} // namespace

PictureFiles iconPictures(const SvgSources& sources)
{
    return {
        {resourceFileName(assets::windowIcon()), PictureFormat::Icon, kangaroo(sources, Qt::transparent)},
        {resourceFileName(assets::aboutIcon()), PictureFormat::Bmp,
         kangaroo(sources, QColor(0xf6, 0xf0, 0xe0))},
    };
}
