// The RED, BLACK and suit bets: one card drawn per click, the amount at risk
// multiplied on a win, lost with the panel closing on a loss.

#include "shell/vantry.h"

#include "engine/checked_arithmetic.h"
#include "engine/gamble_rules.h"
#include "engine/history_row.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"

struct vantry::PlacedBet {
    engine::GambleBet bet;
};

namespace {

constexpr int BannerLeft = 700;
constexpr int BannerFirstTop = 10;
constexpr int BannerLastTop = 4740;
constexpr int LossPauseMs = 3000;

} // namespace

void vantry::betred_Click()
{
    PlaceBet({{engine::GambleBetKind::Red}});
}

void vantry::betblack_Click()
{
    PlaceBet({{engine::GambleBetKind::Black}});
}

void vantry::suitbet_Click(std::int16_t Index)
{
    PlaceBet({{engine::GambleBetKind::Suit, Index}});
}

void vantry::PlaceBet(const PlacedBet& placed)
{
    const engine::GambleBetTerms terms = engine::betTerms(placed.bet);

    // The second start cuts the first: one click sound, restarted.
    PlaySound(mod.ClickSound);
    PlaySound(mod.ClickSound);
    gamblewin->hide();
    engine::checkedAdd(GambleCount, 1);
    risklab->setCaption(QStringLiteral("At Risk  ") + WholeText(AtRisk));
    const std::int16_t DrawnSuit = engine::drawnSuit(m_services.random.reseedAndDraw());
    if (const auto icon = engine::suitIconIndex(DrawnSuit))
        SuitIconIndex = *icon;
    GambleCount = engine::gambleCountInCycle(GambleCount);
    UpdateHistoryRow();
    ShowCard(DrawnSuit);
    m_services.events.letQueuedEventsRun();

    if (engine::betWins(placed.bet, DrawnSuit)) {
        if (terms.winSound > 0)
            PlaySound(WinSound(terms.winSound));
        // A win that would take the stake past 32 bits leaves it as it was.
        if (const auto won = engine::multipliedStake(AtRisk, terms.multiplier))
            AtRisk = *won;
        ShowAmountAtRisk();
        SlideBanner(gamblewin);
        return;
    }

    // The stake left the credit when the gamble opened: a loss takes nothing more.
    doublebutton->setEnabled(false);
    PlaySound(NoMoneySound);
    SlideBanner(gamblelose);
    lblblackred->hide();
    lblsuit->hide();
    risklab->setCaption(QStringLiteral("No Win  "));
    betred->setEnabled(false);
    betblack->setEnabled(false);
    cancelbet->setEnabled(false);
    m_services.events.letQueuedEventsRun();
    m_services.events.sleep(LossPauseMs);
    pandouble->hide();
    ShowCredit();
    LABWIN->setCaption(QStringLiteral("No Win"));
    if (terms.blanksMoneyWinOnLoss)
        lblwin->setCaption(QStringLiteral(" "));
    ReturnToSpinControls();
}

void vantry::SlideBanner(platform::ImageControl* banner)
{
    // Panel positions are measured inside its border.
    const QPoint client = pandouble->contentsRect().topLeft();
    for (int top = BannerFirstTop; top <= BannerLastTop; ++top) {
        banner->show();
        banner->moveTwips(BannerLeft, top);
        banner->move(banner->pos() + client);
    }
}
