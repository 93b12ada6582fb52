#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>

namespace platform {
class PictureButton;
} // namespace platform

/// The pay-table window: the pay-table picture and a button that closes the
/// window. While it is open the main window is disabled; closing it, by the
/// button or the close box, enables the main window again.
class vantrypays : public QWidget {
    Q_OBJECT
public:
    /// `vantry` is the main window, enabled again when this window closes.
    explicit vantrypays(QWidget& vantry);

    void CenterForm(QWidget& frm);
    void btnunloadpays_Click();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);

    platform::PictureButton* btnunloadpays = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Closes the window, which raises `Form_QueryUnload` once; a request
    /// made while the window is already closing has no effect.
    void Unload() { close(); }

    QWidget& m_vantry;
    QPixmap m_payTable;
};
