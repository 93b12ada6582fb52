/*
 * Builds button faces by filling a named SVG template with the button's size and its words, then
 * drawing that template over a fresh canvas of the same size. sizeParameters supplies the geometry
 * that the plate and tag templates share. Each face function appends its own entries to that list
 * before drawing.
 */
#include "button_art.h"

#include "canvas.h"
#include "svg_sources.h"

namespace {

// Every length comes from the button's outside size: the rim is inset 1 px on each side, the line
// is 1 px shorter, and the face is inset by `edge` on each side, so an 82 x 42 plate with edge 3
// has a 76 x 36 face.
SvgParameters sizeParameters(QSize size, int edge)
{
    return {{QStringLiteral("width"), QString::number(size.width())},
            {QStringLiteral("height"), QString::number(size.height())},
            {QStringLiteral("rim_width"), QString::number(size.width() - 2)},
            {QStringLiteral("rim_height"), QString::number(size.height() - 2)},
            {QStringLiteral("line_width"), QString::number(size.width() - 1)},
            {QStringLiteral("line_height"), QString::number(size.height() - 1)},
            {QStringLiteral("face_width"), QString::number(size.width() - 2 * edge)},
            {QStringLiteral("face_height"), QString::number(size.height() - 2 * edge)}};
}

} // namespace

QImage plateFace(const SvgSources& sources, QSize size, const QString& text)
{
    SvgParameters parameters = sizeParameters(size, 3);
    parameters.emplace_back(QStringLiteral("text"), text);
    Canvas face(size);
    face.draw(sources.filled(QStringLiteral("plate"), parameters));
    return face.image();
}

QImage tagFace(const SvgSources& sources, QSize size, const TagColours& colours, const QString& text)
{
    // A tag's edge is 2 px, one less than a plate's, so a 64 x 26 gamble button has a 60 x 22
    // face.
    SvgParameters parameters = sizeParameters(size, 2);
    parameters.emplace_back(QStringLiteral("ground"), colours.ground.name());
    parameters.emplace_back(QStringLiteral("ground_light"), colours.ground.lighter(160).name());
    parameters.emplace_back(QStringLiteral("edge"), colours.edge.name());
    parameters.emplace_back(QStringLiteral("text"), text);
    Canvas face(size);
    face.draw(sources.filled(QStringLiteral("tag"), parameters));
    return face.image();
}
