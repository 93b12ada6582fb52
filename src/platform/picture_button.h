#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace platform {

/// A cabinet button whose face is a picture. Pressing it in code (`press`)
/// runs its click handler at once and to the end, also while it is hidden;
/// a disabled button raises no click. It takes no keyboard input of its
/// own: every typed key goes on to the window.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);

    void setFace(const QPixmap& face);
    /// "Value = True": a click raised in code.
    void press() { click(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap m_face;
};

} // namespace platform
