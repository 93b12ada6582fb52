#pragma once

#include <QLabel>
#include <QPixmap>

namespace platform {

/// An image control: a picture drawn on its container's surface. Its
/// position is kept in twips exactly as set; the screen shows it at the
/// nearest pixel.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void moveTwips(int left, int top);
    void setTopTwips(int top);
    int leftTwips() const { return m_left; }
    int topTwips() const { return m_top; }

private:
    QPixmap m_picture;
    int m_left = 0;
    int m_top = 0;
};

} // namespace platform
