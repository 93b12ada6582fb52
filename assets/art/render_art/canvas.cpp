/*
 * Wraps one premultiplied ARGB image that each draw call paints onto in turn, so later layers
 * cover earlier ones.
 */
#include "canvas.h"

#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

Canvas::Canvas(QSize size, QColor ground) : m_image(size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(ground);
}

void Canvas::draw(const QByteArray& svg, const QRectF& where)
{
    QSvgRenderer renderer(svg);
    // An unreadable source stops the run and puts up to its first 200 bytes in the message, rather
    // than leaving the area blank.
    if (!renderer.isValid())
        throw std::runtime_error("unreadable SVG: " + svg.left(200).toStdString());
    QPainter painter(&m_image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, where);
}

void Canvas::draw(const QByteArray& svg)
{
    draw(svg, QRectF(QPointF(0, 0), m_image.size()));
}

void Canvas::draw(const QImage& layer, QPointF at)
{
    QPainter painter(&m_image);
    painter.drawImage(at, layer);
}

void Canvas::tint(const QColor& colour)
{
    QPainter painter(&m_image);
    // SourceIn keeps each pixel's alpha and replaces its colour, so transparent areas stay
    // transparent while everything else takes `colour`.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(m_image.rect(), colour);
}
