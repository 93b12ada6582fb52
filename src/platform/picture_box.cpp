/*
 * Draws a back-filled frame with an optional plain border and a pixmap at its contents' top-left
 * corner.
 */
#include "picture_box.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackColour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void PictureBox::setFlatBorder(bool border)
{
    // With no frame the line width is zeroed, so the contents rect starts at the widget's corner.
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(border ? 1 : 0);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter(this).drawPixmap(contentsRect().topLeft(), m_picture);
}

} // namespace platform
