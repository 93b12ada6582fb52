/*
 * Paints a window's background picture and then its visible line segments. The surface owns each
 * segment it creates, and every segment setter asks the surface to repaint.
 */
#include "cabinet_surface.h"

#include "twips.h"

#include <QPainter>

namespace platform {

void LineSegment::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    changed();
}

void LineSegment::setBorderColor(QColor colour)
{
    m_colour = colour;
    changed();
}

void LineSegment::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void LineSegment::changed()
{
    m_surface->update();
}

CabinetSurface::CabinetSurface(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void CabinetSurface::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
    update();
}

LineSegment* CabinetSurface::addLineSegment()
{
    m_segments.push_back(std::make_unique<LineSegment>(this));
    return m_segments.back().get();
}

void CabinetSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is drawn first and unscaled, so segments lie over it and child widgets over
    // both.
    painter.drawPixmap(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& segment : m_segments) {
        // New segments start hidden, so nothing is drawn until setVisible(true).
        if (!segment->isVisible())
            continue;
        painter.setPen(QPen(segment->borderColor(), segment->widthPixels(), Qt::SolidLine, Qt::RoundCap));
        // Twip ends are converted to pixels and drawn with a 6-pixel round-capped pen.
        painter.drawLine(pixelPoint(segment->x1(), segment->y1()), pixelPoint(segment->x2(), segment->y2()));
    }
}

} // namespace platform
