#pragma once

#include <QFrame>
#include <QPixmap>

namespace platform {

/// A picture box: a control with a window of its own (so it lies above
/// labels, images and line segments), a back colour, an optional picture
/// drawn from its top-left corner and an optional one-pixel flat border.
/// It can hold other controls. Its picture shows as it is whether the box
/// or its window is enabled or not.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setBackColour(QColor colour);
    void setFlatBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace platform
