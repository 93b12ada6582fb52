// The pay-table window: its layout and its closing.

#include "vantrypays.h"

#include "asset_paths.h"
#include "platform/fonts.h"
#include "platform/picture_button.h"
#include "platform/stored_colour.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

constexpr int ClientWidthTwips = 7470;
constexpr int ClientHeightTwips = 5595;

} // namespace

vantrypays::vantrypays(QWidget& vantry) : m_vantry(vantry), m_payTable(assets::payTable())
{
    setObjectName(QStringLiteral("vantrypays"));
    setWindowTitle(QStringLiteral("VANTRY PAYTABLE"));
    setWindowIcon(QIcon(assets::windowIcon()));
    // A sizable border with the close box and no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Base));
    setPalette(background);
    setAutoFillBackground(true);
    resize(platform::pixels(ClientWidthTwips), platform::pixels(ClientHeightTwips));

    btnunloadpays = new platform::PictureButton(this);
    btnunloadpays->setObjectName(QStringLiteral("btnunloadpays"));
    btnunloadpays->setGeometry(platform::pixelRect(4500, 5295, 2475, 315));
    btnunloadpays->setText(QStringLiteral("Close Paytable"));
    btnunloadpays->setFont(platform::controlFont("Comic Sans MS", 9.75));
    QPalette blueText = btnunloadpays->palette();
    blueText.setColor(QPalette::ButtonText, platform::storedColour(0xFF0000));
    btnunloadpays->setPalette(blueText);
    connect(btnunloadpays, &QAbstractButton::clicked, this, &vantrypays::btnunloadpays_Click);
}

void vantrypays::CenterForm(QWidget& frm)
{
    if (frm.isMinimized() || frm.isMaximized() || frm.isFullScreen())
        return;
    // Not centred after all: the window opens at the screen's top-left
    // corner, over the upper left part of the cabinet.
    frm.move(0, 0);
}

void vantrypays::btnunloadpays_Click()
{
    m_vantry.setEnabled(true);
    Unload();
}

void vantrypays::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/)
{
    m_vantry.setEnabled(true);
    Unload();
}

void vantrypays::closeEvent(QCloseEvent* event)
{
    std::int16_t Cancel = 0;
    // 0: the close box; 1: an unload request of the program.
    Form_QueryUnload(Cancel, event->spontaneous() ? 0 : 1);
    event->setAccepted(Cancel == 0);
}

void vantrypays::paintEvent(QPaintEvent*)
{
    // Unscaled from the top-left corner, however the window is sized.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_payTable);
}
