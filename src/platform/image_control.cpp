#include "image_control.h"

#include "twips.h"

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
    resize(picture.size());
}

void ImageControl::moveTwips(int left, int top)
{
    m_left = left;
    m_top = top;
    move(pixels(left), pixels(top));
}

void ImageControl::setTopTwips(int top)
{
    moveTwips(m_left, top);
}

} // namespace platform
