// DOUBLE UP: the gamble panel opens on the last win, and its TAKE WIN
// collects what is at risk.

#include "shell/vantry.h"

#include "engine/checked_arithmetic.h"
#include "engine/gamble_rules.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"

namespace {

constexpr int JokerCardImage = 5;
constexpr int FirstSuitIconImage = 6;

} // namespace

void vantry::doublebutton_Click()
{
    PlaySound(mod.ClickSound);
    ShowCard(JokerCardImage);
    for (int i = 1; i <= 4; ++i)
        suitbet(i)->setFace(imagelistcards.picture(i + FirstSuitIconImage - 1));
    for (int cell = 1; cell <= 15; ++cell)
        flasher(cell)->hide();
    // The free-spin wild animation and the auto-play timer are left running.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);
    Timerwincounter->setEnabled(false);
    doublebutton->setEnabled(false);
    COINSIN->setEnabled(false);
    betred->setEnabled(true);
    betblack->setEnabled(true);
    cancelbet->setEnabled(true);
    pandouble->show();
    gamblewin->hide();
    gamblelose->hide();
    for (int i = 1; i <= 5; ++i)
        payline(i)->setEnabled(false);
    for (int i = 1; i <= 6; ++i)
        play(i)->setEnabled(false);

    AtRisk = engine::stakeAtDoubleUp(SpinWin, TakenWin);
    TakenWin = 0;

    LABWIN->setCaption(WholeText(AtRisk));
    lblwin->setCaption(MoneyText(AtRisk));
    lblblackred->show();
    lblsuit->show();
    ShowAmountAtRisk();

    engine::checkedAdd(mod.bank, -std::int64_t{AtRisk});
    ShowCredit();
    KeyPreview = false;
    m_services.events.letQueuedEventsRun();
}

void vantry::cancelbet_Click()
{
    pandouble->hide();
    doublebutton->setEnabled(false);
    engine::checkedAdd(mod.bank, AtRisk);
    // The spin's win is already in the total, so only the gain on it is added.
    if (const auto total = engine::totalAfterCollect(mod.total, AtRisk, SpinWin))
        mod.total = *total;
    PlaySound(WinSound6);
    ShowCredit();
    // `lblwin` keeps the money text of the stake that DOUBLE UP gave it.
    LABWIN->setCaption(WholeText(AtRisk));
    ReturnToSpinControls();
}

void vantry::ShowAmountAtRisk()
{
    risklab->setCaption(QStringLiteral("At Risk  ") + WholeText(AtRisk));
    // A win label whose amount would pass 32 bits keeps its previous text.
    if (const auto colourWin = engine::multipliedStake(AtRisk, 2))
        lblblackred->setCaption(QStringLiteral("Black/Red Win = ") + WholeText(*colourWin));
    if (const auto suitWin = engine::multipliedStake(AtRisk, 4))
        lblsuit->setCaption(QStringLiteral("Suit Win = ") + WholeText(*suitWin));
}

void vantry::ReturnToSpinControls()
{
    for (int i = 1; i <= 5; ++i)
        payline(i)->setEnabled(true);
    for (int i = 1; i <= 6; ++i)
        play(i)->setEnabled(true);
    COINSIN->setEnabled(true);
    Refresh();
    KeyPreview = true;
}

void vantry::ShowCard(int image)
{
    // Every card has the joker's size: the holder keeps its framed size.
    const QSize framed = piccardholder->size();
    piccardholder->setPicture(imagelistcards.picture(image));
    piccardholder->resize(framed);
}
