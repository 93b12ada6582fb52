#pragma once

#include <QFrame>
#include <QPixmap>

namespace platform {

/// An image control: a picture drawn on its container's surface. Its
/// position is kept in twips exactly as set; the screen shows it at the
/// nearest pixel. Its picture shows as it is whether the control or its
/// window is enabled or not.
class ImageControl : public QFrame {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void moveTwips(int left, int top);
    void setTopTwips(int top);
    int leftTwips() const { return m_left; }
    int topTwips() const { return m_top; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    int m_left = 0;
    int m_top = 0;
};

} // namespace platform
