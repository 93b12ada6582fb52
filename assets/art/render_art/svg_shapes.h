#pragma once

#include <QString>

/// SVG path of a four-pointed sparkle of radius `radius` centred on (x, y).
QString svgSparkle(double x, double y, double radius);
