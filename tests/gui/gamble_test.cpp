// DOUBLE UP on the cabinet: the panel opens on the win, bets draw cards,
// the history row records them, and TAKE WIN or a loss closes the panel.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"

#include <QEvent>
#include <QObject>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::ScriptedRandom;

/// Records the Top (twips) of an image each time it moves on screen.
class MoveRecorder : public QObject {
public:
    explicit MoveRecorder(platform::ImageControl* image) : m_image(image) { image->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move && (tops.empty() || tops.back() != m_image->topTwips()))
            tops.push_back(m_image->topTwips());
        return false;
    }
    /// Whether the image went down from Top 10 to Top 4740 and stayed there
    /// (showing it first may report where it stood before).
    bool slidFromTopToBottom() const
    {
        const auto start = std::find(tops.begin(), tops.end(), 10);
        return start != tops.end() && std::is_sorted(start, tops.end()) && tops.back() == 4740;
    }
    std::vector<int> tops;

private:
    platform::ImageControl* m_image;
};

/// A parameterised case's name: its description with blanks as underscores.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& tested)
{
    std::string name = tested.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

class GambleTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        mod.bank = 10000;
        mod.total = 1000;
        fakes.sound.played.clear();
    }

    /// DOUBLE UP offered on a win, as the end of a spin or a series leaves it.
    void offer(std::int32_t spinWin, std::int32_t takenWin = 0)
    {
        fields().SpinWin = spinWin;
        fields().TakenWin = takenWin;
        pictureButton("doublebutton")->setEnabled(true);
    }

    void openGamble(std::int32_t spinWin, std::int32_t takenWin = 0)
    {
        offer(spinWin, takenWin);
        click(pictureButton("doublebutton"));
        fakes.sound.played.clear();
    }

    /// Clicks a bet button with the card's suit (1..4) scripted.
    void bet(platform::PictureButton* button, int suit)
    {
        fakes.random.push({ScriptedRandom::forWhole(suit, 4)});
        click(button);
    }

    /// Whether a picture button shows `face`, drawn as the button draws it.
    static bool showsFace(platform::PictureButton* button, const QPixmap& face)
    {
        platform::PictureButton probe(nullptr);
        probe.resize(button->size());
        probe.setEnabled(button->isEnabled());
        probe.setFaceVeiledWhenDisabled(button->isFaceVeiledWhenDisabled());
        probe.setFace(face);
        const auto image = [](QWidget* widget) {
            return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        return image(&probe) == image(button);
    }

    bool cardShown(int image) const
    {
        return imageControl("piccardholder")->picture().toImage() ==
               window->gamblePanel().imagelistcards().picture(image).toImage();
    }

    void expectSpinControlsEnabled(bool enabled)
    {
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(payline(i)->isEnabled(), enabled) << "payline " << i;
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(play(i)->isEnabled(), enabled) << "play " << i;
        EXPECT_EQ(pictureButton("COINSIN")->isEnabled(), enabled);
    }
};

TEST_F(GambleTest, DoubleUpOpensThePanelWithTheWinAtRisk)
{
    // A win of 150: the displays, the labels, the credit less 150, the panel with joker and suit icons,
    // controls locked.
    imageControl("gamblelose")->show(); // left by an earlier loss
    offer(150);
    click(pictureButton("doublebutton"));

    EXPECT_EQ(fields().AtRisk, 150);
    EXPECT_EQ(label("LABWIN")->caption(), "150");
    EXPECT_EQ(label("lblwin")->caption(), "$ 1.5");
    EXPECT_EQ(label("risklab")->caption(), "At Risk  150");
    EXPECT_EQ(label("lblblackred")->caption(), "Black/Red Win = 300");
    EXPECT_EQ(label("lblsuit")->caption(), "Suit Win = 600");
    EXPECT_TRUE(label("lblblackred")->isVisible());
    EXPECT_TRUE(label("lblsuit")->isVisible());
    EXPECT_EQ(mod.bank, 9850);
    EXPECT_EQ(label("PANELBANK")->caption(), "9850");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 98.5");
    EXPECT_EQ(mod.total, 1000);

    EXPECT_TRUE(pictureBox("pandouble")->isVisible());
    EXPECT_TRUE(cardShown(5));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(showsFace(suitbet(i), window->gamblePanel().imagelistcards().picture(i + 5)))
            << "suit " << i;
    EXPECT_FALSE(imageControl("gamblewin")->isVisibleTo(pictureBox("pandouble")));
    EXPECT_FALSE(imageControl("gamblelose")->isVisibleTo(pictureBox("pandouble")));
    EXPECT_TRUE(pictureButton("betred")->isEnabled());
    EXPECT_TRUE(pictureButton("betblack")->isEnabled());
    EXPECT_TRUE(pictureButton("cancelbet")->isEnabled());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    expectSpinControlsEnabled(false);
    EXPECT_FALSE(keyPreview());
    EXPECT_EQ(takePlayedSounds(), std::vector<QByteArray>{mod.ClickSound});
}

TEST_F(GambleTest, DoubleUpStopsThePresentationButNotTheWildAnimation)
{
    // After a real win: the payline presentation, animations and count-up stop; timerwild and the auto-play
    // stay.
    spin(1, stops::NinePairs);
    ASSERT_EQ(fields().SpinWin, 4);
    ASSERT_TRUE(timer("Timer1")->isEnabled());
    ASSERT_TRUE(timer("Timerwincounter")->isEnabled());
    timer("Timer2")->setEnabled(true);
    timer("Timer4")->setEnabled(true);
    timer("timerwild")->setEnabled(true);
    timer("Timerrespin")->setEnabled(true);
    flasher(2)->show();
    flasher(5)->show();

    click(pictureButton("doublebutton"));

    EXPECT_FALSE(timer("Timer1")->isEnabled());
    EXPECT_FALSE(timer("Timer2")->isEnabled());
    EXPECT_FALSE(timer("Timer4")->isEnabled());
    EXPECT_FALSE(timer("Timerwincounter")->isEnabled());
    EXPECT_TRUE(timer("timerwild")->isEnabled());
    EXPECT_TRUE(timer("Timerrespin")->isEnabled());
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_FALSE(flasher(cell)->isVisibleTo(flasher(cell)->parentWidget())) << cell;
    EXPECT_EQ(label("LABWIN")->caption(), "4");
    EXPECT_EQ(label("lblwin")->caption(), "$ 0.04");
}

TEST_F(GambleTest, StakeIsTheBankedSeriesWinningsWhenThereAreAny)
{
    // TakenWin above 0 is staked instead of SpinWin, and is cleared in every case.
    const struct {
        std::int32_t spinWin, takenWin, atRisk;
        const char *risk, *colour, *suit;
    } cases[] = {
        {150, 0, 150, "At Risk  150", "Black/Red Win = 300", "Suit Win = 600"},
        {150, 320, 320, "At Risk  320", "Black/Red Win = 640", "Suit Win = 1280"},
        {0, 0, 0, "At Risk  0", "Black/Red Win = 0", "Suit Win = 0"},
    };
    for (const auto& c : cases) {
        mod.bank = 10000;
        offer(c.spinWin, c.takenWin);
        click(pictureButton("doublebutton"));
        EXPECT_EQ(fields().AtRisk, c.atRisk);
        EXPECT_EQ(fields().TakenWin, 0);
        EXPECT_EQ(mod.bank, 10000 - c.atRisk);
        EXPECT_EQ(label("risklab")->caption(), c.risk);
        EXPECT_EQ(label("lblblackred")->caption(), c.colour);
        EXPECT_EQ(label("lblsuit")->caption(), c.suit);
        click(pictureButton("cancelbet"));
    }
}

TEST_F(GambleTest, ImmediateCollectGivesTheWinBack)
{
    // TAKE WIN at once: credit restored, LABWIN the win again, total unchanged, WinSound6 without a click.
    openGamble(150);
    label("lblwin")->setCaption(QStringLiteral("kept"));
    click(pictureButton("cancelbet"));

    EXPECT_FALSE(pictureBox("pandouble")->isVisible());
    EXPECT_EQ(mod.bank, 10000);
    EXPECT_EQ(label("PANELBANK")->caption(), "10000");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 100");
    EXPECT_EQ(mod.total, 1000);
    EXPECT_EQ(label("LABWIN")->caption(), "150");
    EXPECT_EQ(label("lblwin")->caption(), "kept");
    EXPECT_EQ(takePlayedSounds(), std::vector<QByteArray>{wave(Sound::Win6)});
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    expectSpinControlsEnabled(true);
    EXPECT_TRUE(keyPreview());

    click(pictureButton("doublebutton")); // the same win cannot be gambled again
    EXPECT_FALSE(pictureBox("pandouble")->isVisible());
    EXPECT_EQ(mod.bank, 10000);
}

TEST_F(GambleTest, CollectAfterTwoColourWinsAddsTheGain)
{
    // 150 doubled twice: the collect adds 600 to the credit and 450 to the total.
    openGamble(150);
    bet(pictureButton("betred"), 3);
    bet(pictureButton("betblack"), 4);
    ASSERT_EQ(fields().AtRisk, 600);
    EXPECT_EQ(mod.bank, 9850);
    click(pictureButton("cancelbet"));
    EXPECT_EQ(mod.bank, 9850 + 600);
    EXPECT_EQ(mod.total, 1000 + 450);
    EXPECT_EQ(label("LABWIN")->caption(), "600");
    EXPECT_EQ(label("lblwin")->caption(), "$ 1.5");
}

struct WinningBetCase {
    const char* name;
    int button; // 0 red, 5 black, 1..4 suit
    int suit;
    std::int32_t atRisk;
    Sound winSound;
};

void PrintTo(const WinningBetCase& c, std::ostream* os)
{
    *os << c.name;
}

class WinningBetTest : public GambleTest, public ::testing::WithParamInterface<WinningBetCase> {};

TEST_P(WinningBetTest, MultipliesTheStakeAndSlidesTheWinBanner)
{
    // A won bet: double click sound, the bet's win sound, the stake multiplied, the WIN banner slid; the
    // panel stays.
    const WinningBetCase c = GetParam();
    openGamble(150);
    label("lblwin")->setCaption(QStringLiteral("kept"));
    platform::PictureButton* button = c.button == 0   ? pictureButton("betred")
                                      : c.button == 5 ? pictureButton("betblack")
                                                      : suitbet(c.button);
    MoveRecorder moves(imageControl("gamblewin"));
    const int pumps = fakes.events.pumps;
    bet(button, c.suit);

    EXPECT_EQ(fields().AtRisk, c.atRisk);
    EXPECT_EQ(label("risklab")->caption(), QStringLiteral("At Risk  %1").arg(c.atRisk));
    EXPECT_EQ(label("lblblackred")->caption(), QStringLiteral("Black/Red Win = %1").arg(2 * c.atRisk));
    EXPECT_EQ(label("lblsuit")->caption(), QStringLiteral("Suit Win = %1").arg(4 * c.atRisk));
    EXPECT_EQ(takePlayedSounds(),
              (std::vector<QByteArray>{mod.ClickSound, mod.ClickSound, wave(c.winSound)}));
    EXPECT_TRUE(cardShown(c.suit));
    EXPECT_TRUE(pictureBox("pandouble")->isVisible());
    EXPECT_TRUE(imageControl("gamblewin")->isVisible());
    EXPECT_TRUE(moves.slidFromTopToBottom());
    EXPECT_EQ(imageControl("gamblewin")->leftTwips(), 700);
    EXPECT_EQ(fakes.events.pumps - pumps, 1); // the slide itself lets nothing run
    EXPECT_TRUE(fakes.events.sleeps.empty());
    EXPECT_EQ(mod.bank, 9850);
    EXPECT_EQ(mod.total, 1000);
    EXPECT_EQ(label("LABWIN")->caption(), "150");
    EXPECT_EQ(label("lblwin")->caption(), "kept");
    EXPECT_TRUE(pictureButton("betred")->isEnabled());
    EXPECT_TRUE(pictureButton("cancelbet")->isEnabled());
    EXPECT_FALSE(keyPreview());
}

INSTANTIATE_TEST_SUITE_P(Bets, WinningBetTest,
                         ::testing::Values(WinningBetCase{"red on diamonds", 0, 3, 300, Sound::Win7},
                                           WinningBetCase{"red on hearts", 0, 1, 300, Sound::Win7},
                                           WinningBetCase{"black on clubs", 5, 2, 300, Sound::Win3},
                                           WinningBetCase{"hearts", 1, 1, 600, Sound::Win11},
                                           WinningBetCase{"clubs", 2, 2, 600, Sound::Win10},
                                           WinningBetCase{"diamonds", 3, 3, 600, Sound::Win10},
                                           WinningBetCase{"spades", 4, 4, 600, Sound::Win6}),
                         caseName<WinningBetCase>);

TEST_F(GambleTest, WinBannerSlidesAgainOnTheNextWin)
{
    // Each win hides the WIN banner at its start and slides it again from the top.
    openGamble(150);
    bet(pictureButton("betred"), 1);
    MoveRecorder moves(imageControl("gamblewin"));
    bet(pictureButton("betred"), 3);
    EXPECT_TRUE(moves.slidFromTopToBottom());
    EXPECT_EQ(fields().AtRisk, 600);
}

struct LosingBetCase {
    const char* name;
    int button; // 0 red, 5 black, 1..4 suit
    int suit;
    const char* lblwin;
};

void PrintTo(const LosingBetCase& c, std::ostream* os)
{
    *os << c.name;
}

class LosingBetTest : public GambleTest, public ::testing::WithParamInterface<LosingBetCase> {};

TEST_P(LosingBetTest, LosesTheStakeAndClosesThePanelAfterAPause)
{
    // A lost bet: LOSE banner, "No Win  ", labels hidden, 3 s pause, panel closed, credit as DOUBLE UP left
    // it.
    const LosingBetCase c = GetParam();
    openGamble(150);
    platform::PictureButton* button = c.button == 0   ? pictureButton("betred")
                                      : c.button == 5 ? pictureButton("betblack")
                                                      : suitbet(c.button);
    bool panelOpenDuringPause = false;
    fakes.events.onSleep = [&](int) { panelOpenDuringPause = pictureBox("pandouble")->isVisible(); };
    bet(button, c.suit);

    EXPECT_TRUE(panelOpenDuringPause);
    EXPECT_EQ(fakes.events.sleeps, std::vector<int>{3000});
    EXPECT_FALSE(pictureBox("pandouble")->isVisible());
    EXPECT_TRUE(imageControl("gamblelose")->isVisibleTo(pictureBox("pandouble")));
    EXPECT_EQ(imageControl("gamblelose")->topTwips(), 4740);
    EXPECT_EQ(imageControl("gamblelose")->leftTwips(), 700);
    EXPECT_FALSE(label("lblblackred")->isVisibleTo(pictureBox("pandouble")));
    EXPECT_FALSE(label("lblsuit")->isVisibleTo(pictureBox("pandouble")));
    EXPECT_EQ(label("risklab")->caption(), "No Win  ");
    EXPECT_FALSE(pictureButton("betred")->isEnabled());
    EXPECT_FALSE(pictureButton("betblack")->isEnabled());
    EXPECT_FALSE(pictureButton("cancelbet")->isEnabled());
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(suitbet(i)->isEnabled());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    EXPECT_EQ(fields().AtRisk, 150);
    EXPECT_EQ(mod.bank, 9850);
    EXPECT_EQ(mod.total, 1000);
    EXPECT_EQ(label("PANELBANK")->caption(), "9850");
    EXPECT_EQ(label("LABWIN")->caption(), "No Win");
    EXPECT_EQ(label("lblwin")->caption(), c.lblwin);
    EXPECT_EQ(takePlayedSounds(),
              (std::vector<QByteArray>{mod.ClickSound, mod.ClickSound, wave(Sound::NoMoney)}));
    expectSpinControlsEnabled(true);
    EXPECT_TRUE(keyPreview());
}

INSTANTIATE_TEST_SUITE_P(Bets, LosingBetTest,
                         ::testing::Values(LosingBetCase{"red on clubs", 0, 2, "$ 1.5"},
                                           LosingBetCase{"black on hearts", 5, 1, "$ 1.5"},
                                           LosingBetCase{"spades on clubs", 4, 2, " "},
                                           LosingBetCase{"hearts on diamonds", 1, 3, " "}),
                         caseName<LosingBetCase>);

TEST_F(GambleTest, NextGambleAfterALossShowsOnlyItsOwnBanner)
{
    // DOUBLE UP hides the LOSE banner left by the last loss; a win then shows only WIN.
    openGamble(150);
    bet(pictureButton("betred"), 2);
    offer(40);
    click(pictureButton("doublebutton"));
    EXPECT_FALSE(imageControl("gamblelose")->isVisibleTo(pictureBox("pandouble")));
    EXPECT_TRUE(label("lblblackred")->isVisible());
    EXPECT_TRUE(pictureButton("betred")->isEnabled());
    bet(pictureButton("betred"), 1);
    EXPECT_TRUE(imageControl("gamblewin")->isVisible());
    EXPECT_FALSE(imageControl("gamblelose")->isVisibleTo(pictureBox("pandouble")));
}

TEST_F(GambleTest, AmountsPast32BitsLeaveTheirValuesAsTheyWere)
{
    // Products beyond 2,147,483,647 are skipped: the stake stays, labels keep their texts, the total keeps
    // its value.
    mod.bank = 500000000;
    openGamble(400000000);
    EXPECT_EQ(label("lblsuit")->caption(), "Suit Win = 1600000000");
    bet(pictureButton("betred"), 1); // 800,000,000: its suit win would pass 32 bits
    EXPECT_EQ(fields().AtRisk, 800000000);
    EXPECT_EQ(label("lblblackred")->caption(), "Black/Red Win = 1600000000");
    EXPECT_EQ(label("lblsuit")->caption(), "Suit Win = 1600000000");
    bet(pictureButton("betred"), 3); // 1,600,000,000: its colour win would pass 32 bits too
    EXPECT_EQ(fields().AtRisk, 1600000000);
    EXPECT_EQ(label("risklab")->caption(), "At Risk  1600000000");
    EXPECT_EQ(label("lblblackred")->caption(), "Black/Red Win = 1600000000");
    bet(suitbet(2), 2); // x 4 would pass 32 bits: the stake stays
    EXPECT_EQ(fields().AtRisk, 1600000000);
    EXPECT_EQ(label("risklab")->caption(), "At Risk  1600000000");
    EXPECT_TRUE(pictureBox("pandouble")->isVisible());

    mod.total = 1000000000; // total + AtRisk would pass 32 bits before SpinWin comes off
    click(pictureButton("cancelbet"));
    EXPECT_EQ(mod.bank, 100000000 + 1600000000);
    EXPECT_EQ(mod.total, 1000000000);
}

TEST_F(GambleTest, KeyboardIsOffWhileTheGambleRuns)
{
    // The space bar spins nothing while the panel is open and spins again after the collect.
    spin(1, stops::NinePairs);
    click(pictureButton("doublebutton"));
    const int games = mod.games;
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(mod.games, games);
    EXPECT_TRUE(pictureBox("pandouble")->isVisible());

    click(pictureButton("cancelbet"));
    fakes.random.pushStops(stops::NoWin);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(mod.games, games + 1);
}

class HistoryRowTest : public GambleTest {
protected:
    /// Bets on the suit that will be drawn, so the panel stays open.
    void draw(int suit) { bet(suitbet(suit), suit); }

    /// The suits shown from left to right by the shown history buttons.
    std::vector<int> row()
    {
        std::vector<std::pair<int, int>> placed; // x, suit
        for (int b = 1; b <= 5; ++b) {
            platform::PictureButton* button = historypic(b);
            if (!button->isVisibleTo(pictureBox("pandouble")))
                continue;
            int suit = 0;
            for (int s = 1; s <= 4; ++s)
                if (showsFace(button, window->gamblePanel().imagelistcards().picture(s + 5)))
                    suit = s;
            placed.emplace_back(button->x(), suit);
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> suits;
        for (const auto& [x, suit] : placed)
            suits.push_back(suit);
        return suits;
    }

    void SetUp() override
    {
        GambleTest::SetUp();
        for (int b = 1; b <= 5; ++b)
            slotX.push_back(historypic(b)->x());
    }
    std::vector<int> slotX; // x of slot 1..5 as laid out
};

TEST_F(HistoryRowTest, FillsThenRotatesTheLastFiveSuits)
{
    // Draws fill the row left to right, then the oldest button moves to the right with the newest suit.
    openGamble(1);
    EXPECT_TRUE(row().empty());
    draw(1);
    EXPECT_EQ(row(), std::vector<int>{1});
    EXPECT_EQ(historypic(1)->x(), slotX[0]);
    EXPECT_FALSE(historypic(1)->isEnabled());
    for (int suit : {2, 3, 4, 1})
        draw(suit);
    EXPECT_EQ(row(), (std::vector<int>{1, 2, 3, 4, 1}));

    draw(4); // sixth: button 1 goes to the right-hand slot
    EXPECT_EQ(fields().GambleCount, 6);
    EXPECT_EQ(historypic(1)->x(), slotX[4]);
    for (int b = 2; b <= 5; ++b)
        EXPECT_EQ(historypic(b)->x(), slotX[static_cast<std::size_t>(b - 2)]) << b;
    EXPECT_EQ(row(), (std::vector<int>{2, 3, 4, 1, 4}));

    for (int suit : {3, 3, 2, 2}) // seventh to tenth
        draw(suit);
    EXPECT_EQ(fields().GambleCount, 10);
    for (int b = 1; b <= 5; ++b)
        EXPECT_EQ(historypic(b)->x(), slotX[static_cast<std::size_t>(b - 1)]) << b;
    EXPECT_EQ(row(), (std::vector<int>{4, 3, 3, 2, 2}));

    draw(1); // eleventh: the count comes back to 6 and the row rotates as on the sixth
    EXPECT_EQ(fields().GambleCount, 6);
    EXPECT_EQ(historypic(1)->x(), slotX[4]);
    EXPECT_EQ(row(), (std::vector<int>{3, 3, 2, 2, 1}));
}

TEST_F(HistoryRowTest, RowOutlivesTheGambleAndCountsALosingDraw)
{
    // A gamble that ends in a loss still records the losing draw; the next gamble shows the earlier suits.
    openGamble(150);
    draw(2);
    bet(pictureButton("betred"), 4); // lost
    EXPECT_FALSE(pictureBox("pandouble")->isVisible());
    EXPECT_EQ(fields().GambleCount, 2);

    spin(1, stops::NinePairs);
    click(pictureButton("doublebutton"));
    EXPECT_EQ(row(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(cardShown(5));
}

} // namespace
