#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class SvgSources;

/// Words on a button: a silver plate of `size` with `text` (SVG) set on it.
QImage plateFace(const SvgSources& sources, QSize size, const QString& text);

/// The colours of a small gamble button.
struct TagColours {
    QColor ground;
    QColor edge;
};

/// Words on a small gamble button of `size`: `text` (SVG) on a coloured face inside a coloured edge.
QImage tagFace(const SvgSources& sources, QSize size, const TagColours& colours, const QString& text);
