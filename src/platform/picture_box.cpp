#include "picture_box.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void PictureBox::setBackColour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void PictureBox::setFlatBorder(bool border)
{
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(border ? 1 : 0);
}

} // namespace platform
