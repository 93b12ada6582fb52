/*
 * Builds SVG for one outlined line of text. The line is defined once under `id`, stamped in the
 * outline colour at OutlineCopies offsets round a circle, then drawn again on top in its runs' own
 * colours.
 */
#include "svg_text.h"

#include "svg_sources.h"

#include <cmath>

namespace {

constexpr int OutlineCopies = 12;

} // namespace

QString svgTextLine(const QString& id, double x, double y, const std::vector<TextRun>& runs,
                    const TextStyle& style)
{
    // The outline's copies carry the same runs as the coloured line, so both are shaped alike;
    // blanks are preserved so that a run may end in one.
    QString plain;
    QString coloured;
    for (const TextRun& run : runs) {
        // Escaping keeps characters such as < and & in a run from breaking the markup.
        const QString text = run.text.toHtmlEscaped();
        plain += QStringLiteral("<tspan>%1</tspan>").arg(text);
        coloured += QStringLiteral("<tspan fill=\"%1\">%2</tspan>").arg(run.colour.name(), text);
    }
    const QString font = QStringLiteral("font-family=\"%1\" font-weight=\"bold\" font-size=\"%2\" "
                                        "text-anchor=\"%3\" xml:space=\"preserve\"")
                             .arg(style.family, svgNumber(style.size), style.anchor);
    QString svg = QStringLiteral("<defs><text id=\"%1\" x=\"%2\" y=\"%3\" %4>%5</text></defs>")
                      .arg(id, svgNumber(x), svgNumber(y), font, plain);
    // The defined line's runs carry no fill, so each <use> copy takes the group's outline colour;
    // a width of 0 or less emits no ring.
    if (style.outlineWidth > 0) {
        svg += QStringLiteral("<g fill=\"%1\">").arg(style.outline.name());
        for (int i = 0; i < OutlineCopies; ++i) {
            // Copies sit every 360/12 = 30 degrees at distance outlineWidth: with width 2, copy 3
            // (90 degrees) lands at x 0, y 2.
            const double angle = 2.0 * M_PI * i / OutlineCopies;
            svg += QStringLiteral("<use xlink:href=\"#%1\" x=\"%2\" y=\"%3\"/>")
                       .arg(id, svgNumber(style.outlineWidth * std::cos(angle)),
                            svgNumber(style.outlineWidth * std::sin(angle)));
        }
        svg += QStringLiteral("</g>");
    }
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" %3>%4</text>")
               .arg(svgNumber(x), svgNumber(y), font, coloured);
    return svg;
}
