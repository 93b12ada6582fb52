#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace platform {

/// A cabinet button whose face is a picture. Pressing it in code (`press`)
/// runs its click handler at once and to the end, also while it is hidden;
/// a disabled button raises no click. It takes no keyboard input of its
/// own: every typed key goes on to the window.
///
/// A button the game disables shows a veiled face; a button that is only
/// disabled because its window is paints exactly as an enabled one.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);

    void setFace(const QPixmap& face);
    /// Off for a display-only button: never enabled, yet its face must read
    /// clearly.
    void setFaceVeiledWhenDisabled(bool veiled);
    bool isFaceVeiledWhenDisabled() const { return m_faceVeiledWhenDisabled; }
    /// A caption shown exactly as given, every "&" in it included, with no accelerator: a player's name.
    /// (`setText` takes a "&" as the mark of the accelerator, as every Qt button does.)
    void setPlainText(const QString& text);
    /// "Value = True": a click raised in code.
    void press() { click(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool showsVeil() const;

    QPixmap m_face;
    bool m_faceVeiledWhenDisabled = true;
};

} // namespace platform
