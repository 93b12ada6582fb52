#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

/// A picture built up from layers of SVG drawn one over another.
class Canvas {
public:
    /// A canvas of `size` filled with `ground` (transparent for a layer of its own).
    explicit Canvas(QSize size, QColor ground = Qt::white);

    /// Draws `svg` stretched over `where`; throws when the SVG cannot be read.
    void draw(const QByteArray& svg, const QRectF& where);
    /// Draws `svg` over the whole canvas.
    void draw(const QByteArray& svg);
    /// Draws a finished layer with its top-left corner at `at`.
    void draw(const QImage& layer, QPointF at = {});

    /// Paints everything drawn so far in `colour`, keeping its outline: a silhouette.
    void tint(const QColor& colour);

    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};
