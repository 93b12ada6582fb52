// Clicks and keys made while a spin runs go through the real event queue and are dropped: they start, buy,
// gamble or bank nothing. Those made during a gamble bet act once the bet has ended, on the controls as it
// left them.

#include "play_moments.h"
#include "posted_input.h"

#include <algorithm>
#include <ostream>

namespace {

struct InputCase {
    const char* name;
    Moment moment;
    /// The control clicked, or "space" for the space bar.
    const char* input;
    std::function<void(class InputDuringHandlersTest&)> expect;
};
void PrintTo(const InputCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class InputDuringHandlersTest : public PlayMomentsFixture, public ::testing::WithParamInterface<InputCase> {
public:
    using PlayMomentsFixture::click;
    using PlayMomentsFixture::fakes;
    using PlayMomentsFixture::fields;
    using PlayMomentsFixture::GambleStake;
    using PlayMomentsFixture::keyPreview;
    using PlayMomentsFixture::mod;
    using PlayMomentsFixture::pictureBox;
    using PlayMomentsFixture::pictureButton;
    using PlayMomentsFixture::runEventLoopOnce;
    using PlayMomentsFixture::shown;
    using PlayMomentsFixture::timer;

    /// Posts the input to the event queue, as the window system delivers it.
    void post(const char* input)
    {
        if (QLatin1String(input) == QLatin1String("space"))
            postSpaceBar(*window);
        else
            postClick(*find<QWidget>(QString::fromLatin1(input)));
    }

    void expectBetLineAndCoinsEnabled(bool enabled)
    {
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(play(i)->isEnabled(), enabled) << "play " << i;
            EXPECT_EQ(payline(i)->isEnabled(), enabled) << "payline " << i;
        }
        EXPECT_EQ(pictureButton("COINSIN")->isEnabled(), enabled);
    }

    /// Stops for a spin the input may start, which the payout control lets stand.
    void scriptLosingSpin() { fakes.random.pushStops(stops::NoWin); }

    std::int32_t bankBefore = 0;
    std::int32_t gamesBefore = 0;
    std::int32_t gamesAfterStep = 0;
};

TEST_P(InputDuringHandlersTest, NeverActsInsideTheHandler)
{
    const InputCase& c = GetParam();
    bankBefore = mod.bank;
    gamesBefore = mod.games;
    bool actedInside = false;
    std::int32_t games = 0;
    bool panelOpen = false;
    runWith(
        c.moment,
        [&] {
            post(c.input);
            games = mod.games;
            panelOpen = shown(pictureBox("pandouble"));
        },
        // The handler's own pump passes run while it is busy: the input must not act in them.
        [&] {
            actedInside = actedInside || mod.games != games || shown(pictureBox("pandouble")) != panelOpen;
        });
    gamesAfterStep = mod.games;
    EXPECT_FALSE(actedInside);
    scriptLosingSpin();
    runEventLoopOnce();
    c.expect(*this);
}

const InputCase inputCases[] = {
    // A spin: whatever is clicked or typed from the press to the unlock is dropped, and what the spin's
    // hand-over offers is still there for the player afterwards.
    {"DoubleUpDuringTheReelStopLeavesTheOfferStanding", Moment::BaseReelStop, "doublebutton",
     [](InputDuringHandlersTest& t) {
         EXPECT_FALSE(t.shown(t.pictureBox("pandouble")));
         EXPECT_EQ(t.fields().AtRisk, 0);
         EXPECT_EQ(t.mod.bank, t.bankBefore - t.fields().stake() + t.fields().SpinWin);
         t.expectBetLineAndCoinsEnabled(true);
         ASSERT_TRUE(t.pictureButton("doublebutton")->isEnabled());
         t.click(t.pictureButton("doublebutton"));
         EXPECT_TRUE(t.shown(t.pictureBox("pandouble")));
         EXPECT_EQ(t.fields().AtRisk, t.fields().SpinWin);
     }},
    {"BetButtonDuringTheReelStopStartsNoSpin", Moment::BaseReelStop, "play(2)",
     [](InputDuringHandlersTest& t) {
         EXPECT_EQ(t.mod.games, t.gamesAfterStep);
         EXPECT_EQ(t.fields().BetPerLine, 1);
         EXPECT_TRUE(t.pictureButton("doublebutton")->isEnabled()) << "the offer was withdrawn";
     }},
    {"SpaceDuringTheReelStopStartsNoSpin", Moment::BaseReelStop, "space",
     [](InputDuringHandlersTest& t) {
         EXPECT_EQ(t.mod.games, t.gamesAfterStep);
         EXPECT_EQ(t.fields().KeyGuard, 0);
         // The keyboard is live for the next press.
         t.scriptLosingSpin();
         t.post("space");
         t.runEventLoopOnce();
         EXPECT_EQ(t.mod.games, t.gamesAfterStep + 1);
     }},
    {"CoinsDuringTheReelStopAddsNoCoins", Moment::BaseReelStop, "COINSIN",
     [](InputDuringHandlersTest& t) {
         EXPECT_EQ(t.mod.bank, t.bankBefore - t.fields().stake() + t.fields().SpinWin);
         EXPECT_EQ(t.mod.amountinvested, 0);
     }},
    {"LineButtonDuringTheReelStopKeepsTheLines", Moment::BaseReelStop, "payline(1)",
     [](InputDuringHandlersTest& t) { EXPECT_EQ(t.fields().NumLines, 20); }},
    {"TakeWinDuringTheLastFreeSpinLeavesTheSeriesToBank", Moment::LastFreeSpin, "takewin",
     [](InputDuringHandlersTest& t) {
         EXPECT_EQ(t.fields().FreeSpinsAwarded, 11);
         const std::int32_t series = t.fields().FreeSpinWin;
         // The series has cost its one stake and banked nothing yet.
         EXPECT_EQ(t.mod.bank, t.bankBefore - t.fields().stake());
         ASSERT_TRUE(t.shown(t.pictureButton("takewin")));
         ASSERT_TRUE(t.pictureButton("takewin")->isEnabled());
         t.click(t.pictureButton("takewin"));
         EXPECT_EQ(t.fields().FreeSpinsAwarded, 0);
         EXPECT_EQ(t.mod.bank, t.bankBefore - t.fields().stake() + series);
         EXPECT_TRUE(t.keyPreview());
     }},
    {"HiddenBetButtonDuringTheLastFreeSpinDoesNothing", Moment::LastFreeSpin, "play(1)",
     [](InputDuringHandlersTest& t) {
         EXPECT_EQ(t.mod.games, t.gamesAfterStep);
         EXPECT_EQ(t.fields().FreeSpinsAwarded, 11);
         EXPECT_TRUE(t.shown(t.pictureButton("takewin")));
     }},
    // A gamble bet: a click during it or its pause acts once the bet has ended, on the controls it left.
    {"RedDuringTheLossPauseFindsThePanelClosed", Moment::GambleLossPause, "betred",
     [](InputDuringHandlersTest& t) {
         EXPECT_FALSE(t.shown(t.pictureBox("pandouble")));
         EXPECT_EQ(t.mod.bank, t.bankBefore - InputDuringHandlersTest::GambleStake);
         EXPECT_EQ(t.fakes.random.remaining(), 5u) << "no card was drawn";
     }},
    {"TakeWinDuringTheLossPauseCollectsNothing", Moment::GambleLossPause, "cancelbet",
     [](InputDuringHandlersTest& t) {
         EXPECT_FALSE(t.shown(t.pictureBox("pandouble")));
         EXPECT_EQ(t.mod.bank, t.bankBefore - InputDuringHandlersTest::GambleStake);
         EXPECT_EQ(t.mod.total, 1000);
     }},
    {"BetButtonDuringTheLossPauseSpinsOnceTheControlsAreBack", Moment::GambleLossPause, "play(1)",
     [](InputDuringHandlersTest& t) { EXPECT_EQ(t.mod.games, t.gamesAfterStep + 1); }},
};
INSTANTIATE_TEST_SUITE_P(Moments, InputDuringHandlersTest, ::testing::ValuesIn(inputCases),
                         [](const ::testing::TestParamInfo<InputCase>& tested) {
                             return std::string(tested.param.name);
                         });

using InputHeldBehindABetTest = PlayMomentsFixture;

// Clicks and keys held in a lost bet's pause act once it has ended as if made one after another then: the
// first bet spins, and what follows it reaches that spin and is dropped there, as input behind a bet always
// is. No second spin is charged and no coins go in.
TEST_F(InputHeldBehindABetTest, IsDroppedInTheSpinTheBetStarts)
{
    const std::int32_t bankBefore = mod.bank;
    runWith(Moment::GambleLossPause, [&] {
        click(play(1));
        click(play(1));
        click(pictureButton("COINSIN"));
        QTest::keyClick(window.get(), Qt::Key_Space);
    });
    const std::int32_t gamesAfterBet = mod.games;
    fakes.random.pushStops(stops::NoWin);
    fakes.sound.played.clear();
    // Held input comes back in the pass after the handler that held it: the pause's in the first pass, and
    // whatever the spin it starts held in the next.
    for (int pass = 0; pass < 3; ++pass)
        runEventLoopOnce();
    const std::vector<QByteArray> played = takePlayedSounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), wave(Sound::Click)), 1) << "one bet pressed";
    EXPECT_EQ(mod.games, gamesAfterBet + 1);
    EXPECT_EQ(mod.amountinvested, 0);
    EXPECT_EQ(mod.bank, bankBefore - GambleStake - fields().stake());
}

} // namespace
