#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace platform {

class CabinetSurface;

/// A line drawn on its window's own surface, beneath every control: end
/// points in twips, a colour and a visibility. Changing it repaints the line.
class LineSegment {
public:
    explicit LineSegment(CabinetSurface* surface) : m_surface(surface) {}

    void setEnds(int x1, int y1, int x2, int y2);
    void setBorderColor(QColor colour);
    void setVisible(bool visible);

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    QColor borderColor() const { return m_colour; }
    bool isVisible() const { return m_visible; }
    int widthPixels() const { return 6; }

private:
    void changed();
    CabinetSurface* m_surface;
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_colour = Qt::black;
    bool m_visible = false;
};

/// A window's client area: its background picture, drawn unscaled from the
/// top-left corner and cut off at the edges, and the line segments drawn on
/// it. Every child control lies above both.
class CabinetSurface : public QWidget {
    Q_OBJECT
public:
    explicit CabinetSurface(QWidget* parent);

    void setBackgroundPicture(const QPixmap& picture);
    /// A new line segment owned by the surface, hidden.
    LineSegment* addLineSegment();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    std::vector<std::unique_ptr<LineSegment>> m_segments;
};

} // namespace platform
