#include "svg_shapes.h"

#include "svg_sources.h"

namespace {

/// Half the width of a sparkle's waist, as a share of its radius.
constexpr double Waist = 0.28;

} // namespace

QString svgSparkle(double x, double y, double radius)
{
    const double waist = radius * Waist;
    return QStringLiteral("<path d=\"M%1 %2 L%3 %4 L%5 %6 L%3 %7 L%1 %8 L%9 %7 L%10 %6 L%9 %4 Z\"/>")
        .arg(svgNumber(x), svgNumber(y - radius), svgNumber(x + waist), svgNumber(y - waist),
             svgNumber(x + radius), svgNumber(y), svgNumber(y + waist), svgNumber(y + radius),
             svgNumber(x - waist), svgNumber(x - radius));
}
