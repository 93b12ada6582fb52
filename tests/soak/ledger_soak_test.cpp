// Many paid spins through the real main window, with every kind of play mixed in by a seeded draw: after
// every step the credit, plus an open gamble's amount at risk, plus a series' untaken winnings, equals the
// coins put in, less the stakes, plus the wins, plus the gambles' results, as the test's own ledger counts
// them; and the record's counters match the ledger. VANTRY_SOAK_SPINS sets the number of paid spins.
// Clicks and keys queued during spins (which must act on nothing), gambles of both kinds, series, Quick
// Credit and closing with the record reloaded are mixed in; closing in a series plays it out, which the
// ledger foresees by replaying the rest of the series on copies of the game's state and of the generator.

#include "cabinet_fixture.h"
#include "posted_input.h"

#include "shell/engine_random.h"

#include "engine/spin_effects.h"
#include "engine/spin_round.h"

#include <QCoreApplication>

#include <cstdlib>
#include <random>

namespace {

/// Draws of a seeded generator: the run is the same on every machine and at any speed.
class SeededRandom final : public platform::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    double reseedAndDraw() override
    {
        ++draws;
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
    }
    int draws = 0;

private:
    std::mt19937_64 m_engine;
};

int soakSpins()
{
    const char* text = std::getenv("VANTRY_SOAK_SPINS");
    // The default fits the Release build's run of every test label.
    return text ? std::atoi(text) : 4000;
}

/// What the coins should be, counted from what the test did and saw.
struct Ledger {
    std::int64_t coinsIn = 0, stakes = 0, wins = 0, gambleResults = 0, collectGains = 0, games = 0;
};

class LedgerSoakTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    platform::Services services()
    {
        return {random,        fakes.events,     fakes.messages, fakes.settings, fakes.sound,
                fakes.display, fakes.programEnd, fakes.link,     fakes.timers};
    }

    /// Opens the window as the program does, the record loaded from the store.
    void open()
    {
        mod = std::make_unique<ModuleValues>();
        window = std::make_unique<vantry>(services(), *mod);
        window->Show();
        mod->winroll = 0;
    }

    void closeAndReopen()
    {
        window->close();
        window.reset();
        open();
    }

    template <class Control> Control* find(const QString& name) const
    {
        return window->findChild<Control*>(name);
    }
    platform::PictureButton* button(const QString& name) const { return find<platform::PictureButton>(name); }
    static bool usable(const QWidget* control) { return control->isVisible() && control->isEnabled(); }
    bool gambleOpen() const { return !find<QWidget>(QStringLiteral("pandouble"))->isHidden(); }
    engine::VantryFields& f() const { return window->fields(); }

    void expectBalanced(const char* step)
    {
        std::int64_t held = mod->bank;
        if (gambleOpen())
            held += f().AtRisk;
        if (f().FreeSpinsAwarded > 0)
            held += f().FreeSpinWin;
        const std::int64_t due = ledger.coinsIn - ledger.stakes + ledger.wins + ledger.gambleResults;
        ASSERT_EQ(held, due) << step << " at spin " << spins;
        ASSERT_EQ(mod->amountinvested, start.amountinvested + ledger.coinsIn) << step;
        ASSERT_EQ(mod->wager, start.wager + ledger.stakes) << step;
        ASSERT_EQ(mod->games, start.games + ledger.games) << step;
        ASSERT_EQ(mod->total, start.total + ledger.wins + ledger.collectGains) << step;
    }

    /// A click or the space bar posted to the queue while a spin runs, on any control: it is dropped, so
    /// the ledger counts nothing for it, whether it would have moved coins or not.
    void postInputDuringSpin()
    {
        if (draw() < 0.2) {
            postSpaceBar(*window);
            return;
        }
        const QString names[] = {QStringLiteral("payline(%1)").arg(1 + int(draw() * 5)),
                                 QStringLiteral("play(%1)").arg(1 + int(draw() * 6)),
                                 QStringLiteral("COINSIN"), QStringLiteral("doublebutton"),
                                 QStringLiteral("takewin")};
        postClick(*find<QWidget>(names[int(draw() * 5)]));
    }

    double draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(choices); }

    /// Pays in until the stake is covered: COINS or Quick Credit.
    void payIn()
    {
        if (draw() < 0.5 && usable(button(QStringLiteral("COINSIN")))) {
            QTest::mouseClick(button(QStringLiteral("COINSIN")), Qt::LeftButton);
            ledger.coinsIn += 20;
        }
        else {
            const std::int32_t before = mod->bank;
            find<QAction>(QStringLiteral("mnuquickcredit"))->trigger();
            ledger.coinsIn += mod->bank - before;
        }
    }

    /// One paid spin by a bet button or the space bar, with the series it may start played out.
    void paidSpin()
    {
        const int betButton = 1 + int(draw() * 5);
        if (draw() < 0.3)
            QTest::mouseClick(button(QStringLiteral("payline(%1)").arg(1 + int(draw() * 5))), Qt::LeftButton);
        const std::int32_t bankBefore = mod->bank;
        const int drawsBefore = random.draws;
        const bool queueInput = draw() < 0.2;
        bool posted = false;
        fakes.events.onSleep = [&](int) {
            if (queueInput && !std::exchange(posted, true))
                postInputDuringSpin();
        };
        QTest::mouseClick(button(QStringLiteral("play(%1)").arg(betButton)), Qt::LeftButton);
        fakes.events.onSleep = nullptr;
        if (random.draws == drawsBefore) {
            ASSERT_EQ(mod->bank, bankBefore) << "a refused spin moved coins";
            return;
        }
        ++spins;
        const std::int64_t stake = f().stake();
        if (f().FreeSpinsAwarded > 0) {
            ledger.wins += f().FreeSpinWin;
            playSeries(stake);
        }
        else {
            ledger.stakes += stake;
            ledger.games += 1;
            ledger.wins += f().SpinWin;
        }
        expectBalanced("spin");
        QCoreApplication::processEvents();
        expectBalanced("input queued during the spin");
    }

    void playSeries(std::int64_t stake)
    {
        // Now and then the game is closed in the series: here right after the trigger, further on between
        // free spins or in place of TAKE WIN.
        if (draw() < 0.05) {
            closeInSeries(stake);
            return;
        }
        std::int64_t counted = f().FreeSpinWin;
        for (;;) {
            fakes.timers.advance(500);
            ledger.wins += f().FreeSpinWin - counted;
            counted = f().FreeSpinWin;
            // The series refunds the stake of each of its spins but the last.
            const bool ended = button(QStringLiteral("takewin"))->isVisible();
            if (ended) {
                ledger.stakes += stake;
                ledger.games += 1;
            }
            expectBalanced("free spin");
            if (HasFatalFailure())
                return;
            if (ended)
                break;
            if (draw() < 0.003) {
                closeInSeries(stake);
                return;
            }
        }
        if (draw() < 0.1) {
            closeInSeries(stake);
            return;
        }
        QTest::mouseClick(button(QStringLiteral("takewin")), Qt::LeftButton);
        expectBalanced("take win");
    }

    /// Closes the game in a series and reopens it. The ledger foresees the play-out on its own: the rest of
    /// the series replayed by the engine on copies of the game's state and of the generator, each spin's win
    /// counted, and the series' one stake, given back so far, taken.
    void closeInSeries(std::int64_t stake)
    {
        engine::VantryFields replayed = f();
        engine::PlayerRecord record = *mod;
        SeededRandom generator = random;
        EngineRandom draws(generator);
        engine::SpinEffects unseen;
        const bool running = replayed.FreeSpinsPlayed < replayed.FreeSpinsAwarded;
        std::int64_t won = 0;
        while (replayed.FreeSpinsPlayed < replayed.FreeSpinsAwarded) {
            engine::PlaySpin(replayed, record, draws, unseen);
            won += replayed.SpinWin;
        }
        if (running) {
            ledger.stakes += stake;
            ledger.games += 1;
        }
        ledger.wins += won;

        closeAndReopen();
        ASSERT_EQ(random.draws, generator.draws) << "closing took other draws than the series' rest";
        expectBalanced("closed in a series");
    }

    void gamble()
    {
        if (!gambleOpen()) {
            if (!usable(button(QStringLiteral("doublebutton"))) || draw() < 0.5)
                return;
            QTest::mouseClick(button(QStringLiteral("doublebutton")), Qt::LeftButton);
        }
        const std::int32_t staked = f().AtRisk;
        while (gambleOpen()) {
            expectBalanced("gamble open");
            const double choice = draw();
            if (choice < 0.35) {
                // TAKE WIN, or closing the game, which returns the amount at risk the same way.
                ledger.collectGains += f().AtRisk - staked;
                if (choice < 0.3)
                    QTest::mouseClick(button(QStringLiteral("cancelbet")), Qt::LeftButton);
                else
                    closeAndReopen();
                break;
            }
            const bool suit = choice > 0.8;
            const std::int32_t atRisk = f().AtRisk;
            QTest::mouseClick(suit ? button(QStringLiteral("suitbet(%1)").arg(1 + int(draw() * 4)))
                                   : button(QString::fromLatin1(choice < 0.6 ? "betred" : "betblack")),
                              Qt::LeftButton);
            if (!gambleOpen())
                ledger.gambleResults -= atRisk;
            else if (f().AtRisk != atRisk) {
                ASSERT_EQ(f().AtRisk, std::int64_t{atRisk} * (suit ? 4 : 2));
                ledger.gambleResults += f().AtRisk - atRisk;
            }
        }
        expectBalanced("gamble ended");
    }

    testing_support::FakeServices fakes;
    SeededRandom random{20261214};
    std::mt19937_64 choices{1214};
    std::unique_ptr<ModuleValues> mod;
    std::unique_ptr<vantry> window;
    engine::PlayerRecord start;
    Ledger ledger;
    int spins = 0;
};

TEST_F(LedgerSoakTest, EveryCoinStaysAccountedFor)
{
    start = *mod;
    const int target = soakSpins();
    while (spins < target) {
        if (mod->bank < 100 || draw() < 0.02)
            payIn();
        paidSpin();
        if (HasFatalFailure())
            return;
        gamble();
        if (HasFatalFailure())
            return;
        if (draw() < 0.002) {
            closeAndReopen();
            expectBalanced("reopened");
        }
    }
}

} // namespace
