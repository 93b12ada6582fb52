/*
 * Paints a pixmap on a frame sized to it, keeping its position in twips.
 */
#include "image_control.h"

#include "twips.h"

#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    resize(picture.size());
    update();
}

void ImageControl::moveTwips(int left, int top)
{
    // Twips are stored as given, so setTopTwips keeps the exact left rather than one rounded
    // through pixels.
    m_left = left;
    m_top = top;
    move(pixels(left), pixels(top));
}

void ImageControl::setTopTwips(int top)
{
    moveTwips(m_left, top);
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter(this).drawPixmap(contentsRect().topLeft(), m_picture);
}

} // namespace platform
