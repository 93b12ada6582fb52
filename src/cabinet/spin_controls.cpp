// The button bank and the no-credit panel: their layout and their states.

#include "spin_controls.h"

#include "asset_paths.h"
#include "cabinet_style.h"
#include "platform/cabinet_surface.h"
#include "platform/interval_timer.h"
#include "platform/panel.h"
#include "platform/picture_button.h"
#include "platform/twips.h"

#include <array>

namespace {

// One button's rectangle, converted by platform::pixelRect, and the path of its face picture.
struct ButtonRow {
    int left, top, width, height;
    QString face;
};

// Each button is a child of the surface, gets its face loaded from the path, and gets the caption
// " ".
platform::PictureButton* makeButton(platform::CabinetSurface& surface, const ButtonRow& entry,
                                    const QString& name)
{
    auto* b = new platform::PictureButton(&surface);
    b->setObjectName(name);
    b->setGeometry(platform::pixelRect(entry.left, entry.top, entry.width, entry.height));
    b->setFace(QPixmap(entry.face));
    b->setText(QStringLiteral(" "));
    return b;
}

} // namespace

// Builds the five line buttons, COINS, the six bet buttons and DOUBLE UP, then the hidden
// no-credit panel; every pointer the other methods use is set here.
SpinControls::SpinControls(platform::CabinetSurface& surface, QWidget& window) : m_window(window)
{
    const std::array<ButtonRow, 5> lineButtons{{
        {135, 5400, 1305, 600, assets::playFace(1)},
        {1450, 5400, 1310, 600, assets::playFace(5)},
        {2770, 5400, 1305, 600, assets::playFace(10)},
        {4090, 5400, 1310, 600, assets::playFace(15)},
        {5415, 5400, 1305, 600, assets::playFace(20)},
    }};
    // The buttons are numbered from 1 and the rows from 0, so button i takes row i - 1.
    for (int i = m_payline.first(); i <= m_payline.last(); ++i)
        m_payline.set(
            i, makeButton(surface, lineButtons[std::size_t(i - 1)], QStringLiteral("payline(%1)").arg(i)));
    // COINS closes the line row, at the same top of 5400.
    m_COINSIN = makeButton(surface, {6735, 5400, 1360, 600, assets::coinsFace()}, QStringLiteral("COINSIN"));

    const std::array<ButtonRow, 6> betButtons{{
        {135, 6000, 1305, 600, assets::betFace(1)},
        {1450, 6000, 1310, 600, assets::betFace(2)},
        {2770, 6000, 1305, 600, assets::betFace(3)},
        {4090, 6000, 1305, 600, assets::betFace(5)},
        {5415, 6000, 1305, 600, assets::betFace(10)},
        {6735, 6000, 1360, 600, assets::betFace(20)},
    }};
    for (int i = m_play.first(); i <= m_play.last(); ++i)
        m_play.set(i, makeButton(surface, betButtons[std::size_t(i - 1)], QStringLiteral("play(%1)").arg(i)));

    // DOUBLE UP spans both rows: it starts at top 5400 with height 1200, where each row is 600
    // high.
    m_doublebutton =
        makeButton(surface, {8100, 5400, 1400, 1200, assets::doubleUpFace()}, QStringLiteral("doublebutton"));
    // Disabled until setDoubleUpEnabled(true).
    m_doublebutton->setEnabled(false);

    m_pannomoney = new platform::Panel(&surface, Qt::white, QColor(255, 0, 0));
    m_pannomoney->setObjectName(QStringLiteral("pannomoney"));
    m_pannomoney->setGeometry(platform::pixelRect(2280, 2640, 4935, 615));
    m_pannomoney->setFont(cabinet::comic(14.25));
    m_pannomoney->setText(QStringLiteral("Not enough credit !"));
    // Hidden until showNoMoney.
    m_pannomoney->hide();
    // Drawn above the reel windows it crosses: it is there to be read.
    m_pannomoney->raise();
}

void SpinControls::lock()
{
    // DOUBLE UP is not touched here; its state is set only through setDoubleUpEnabled.
    m_COINSIN->setEnabled(false);
    for (platform::PictureButton* button : m_play)
        button->setEnabled(false);
    for (platform::PictureButton* button : m_payline)
        button->setEnabled(false);
}

void SpinControls::unlock()
{
    m_COINSIN->setEnabled(true);
    for (platform::PictureButton* button : m_play)
        button->setEnabled(true);
    for (platform::PictureButton* button : m_payline)
        button->setEnabled(true);
}

// The buttons are unlocked before the repaint so the refreshed window already shows them enabled,
// and the keys are handed back last.
void SpinControls::handBack()
{
    unlock();
    refreshWindow();
    m_keyPreview = true;
}

void SpinControls::hideForSeries()
{
    for (platform::PictureButton* button : m_play)
        button->hide();
    for (platform::PictureButton* button : m_payline)
        button->hide();
    m_COINSIN->hide();
    // DOUBLE UP is hidden here, but showAfterSeries does not show it again; showDoubleUp does
    // that.
    m_doublebutton->hide();
}

void SpinControls::showAfterSeries()
{
    // Bet and line buttons end both enabled and visible, whichever of the two steps comes first.
    for (platform::PictureButton* button : m_play) {
        button->setEnabled(true);
        button->show();
    }
    for (platform::PictureButton* button : m_payline) {
        button->show();
        button->setEnabled(true);
    }
    // COINS is shown but keeps its enabled state; unlock or enableCoins sets that.
    m_COINSIN->show();
}

void SpinControls::enableCoins()
{
    m_COINSIN->setEnabled(true);
}

void SpinControls::showDoubleUp()
{
    m_doublebutton->show();
}

void SpinControls::setDoubleUpEnabled(bool enabled)
{
    m_doublebutton->setEnabled(enabled);
}

void SpinControls::showNoMoney()
{
    m_pannomoney->show();
}

void SpinControls::hideNoMoney()
{
    m_pannomoney->hide();
}

void SpinControls::refreshWindow()
{
    // The callers need the new state on screen and the window ready for keys.
    m_window.repaint();
    // Activated after the repaint, so the window takes keys once the new state is drawn.
    m_window.activateWindow();
}

void SpinControls::addPresentationTimer(platform::IntervalTimer* timer)
{
    // Only the pointer is kept; the timer is not owned here and must outlive these controls.
    m_presentationTimers.push_back(timer);
}

void SpinControls::stopPresentation()
{
    // Each registered timer is disabled but stays registered, so later calls stop it again once it
    // has been restarted.
    for (platform::IntervalTimer* timer : m_presentationTimers)
        timer->setEnabled(false);
}
