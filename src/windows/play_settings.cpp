// The reel speed, the win counter and the screen size of the options window.

#include "frmvantryoptions.h"

#include "options_host.h"

#include "platform/label.h"
#include "platform/option_button.h"

namespace {

/// The main window's size after a screen-size change, borders and title bar included.
constexpr int MainWidthTwips = 9765;
constexpr int MainHeightTwips = 7365;

} // namespace

void frmvantryoptions::setspeed_Click(std::int16_t Index, bool /*Value*/)
{
    if (Index >= 0 && Index <= 4)
        m_record.reelspeed = ReelSpeeds[static_cast<std::size_t>(Index)];
    speedlab->setCaption(QStringLiteral("Current Speed =   ") + QString::number(Index + 1));
}

void frmvantryoptions::wincounter_Click(std::int16_t Index, bool /*Value*/)
{
    if (Index == 1) {
        m_record.winroll = 1;
        wincounter(1)->setCaption(QStringLiteral("Wincounter ON"));
        wincounter(2)->setCaption(QString());
    }
    else if (Index == 2) {
        m_record.winroll = 0;
        wincounter(2)->setCaption(QStringLiteral("Wincounter OFF"));
        wincounter(1)->setCaption(QString());
    }
}

void frmvantryoptions::SSOption1_Click(bool /*Value*/)
{
    ScreenSize(800, 600);
}

void frmvantryoptions::SSOption2_Click(bool /*Value*/)
{
    ScreenSize(640, 480);
}

void frmvantryoptions::ScreenSize(int width, int height)
{
    // Applied at once and not stored: the next start-up takes 800 x 600 again.
    m_vantry.changeDisplayMode(width, height);
    m_vantry.setMainWindowSizeTwips(MainWidthTwips, MainHeightTwips);
    m_vantry.moveMainWindowToTopLeft();
}
