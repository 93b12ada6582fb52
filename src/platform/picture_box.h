#pragma once

#include <QLabel>
#include <QPixmap>

namespace platform {

/// A picture box: a control with a window of its own (so it lies above
/// labels, images and line segments), a back colour, an optional picture
/// drawn from its top-left corner and an optional one-pixel flat border.
/// It can hold other controls.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setBackColour(QColor colour);
    void setFlatBorder(bool border);

private:
    QPixmap m_picture;
};

} // namespace platform
