#pragma once

#include "platform/services.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
namespace platform {
class PictureBox;
class PictureButton;
} // namespace platform

/// The about box: the program, its version and its maker, and a button that
/// opens the maker's web site. While it is open the main window is disabled;
/// closing it (OK, Enter, Esc or the close box) enables the main window again.
class aboutvantry : public QDialog {
    Q_OBJECT
public:
    /// `vantry` is the main window, enabled again when the box closes.
    aboutvantry(QWidget& vantry, platform::Services services);

    void Form_Load();
    void centreform(QWidget& frm);
    void cmdok_Click();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void cmdwendamarslots_Click();

    /// Sets the outer height (title bar and borders included), in twips.
    void setHeightTwips(int twips);

    platform::PictureBox* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* Label2 = nullptr;
    platform::PictureButton* cmdwendamarslots = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Esc presses OK, as the cancel button.
    void reject() override;

private:
    /// Closes the box, which raises `Form_QueryUnload` once; a request made
    /// while the box is already closing has no effect.
    void Unload() { close(); }

    QWidget& m_vantry;
    platform::Services m_services;
};
