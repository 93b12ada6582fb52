#include "spin_driver.h"

#include "engine_random.h"

#include "cabinet/displays.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/player_record.h"
#include "engine/spin_round.h"
#include "engine/vantry_fields.h"
#include "platform/handler_scope.h"
#include "platform/picture_button.h"
#include "presentation/win_count_up.h"

SpinDriver::SpinDriver(engine::VantryFields& fields, engine::PlayerRecord& record,
                       platform::EventPump& events, platform::RandomSource& random,
                       Collaborators collaborators)
    : m_fields(fields), m_record(record), m_events(events), m_random(random), m_with(collaborators)
{
    for (int i = SpinControls::BetButtons::first(); i <= SpinControls::BetButtons::last(); ++i)
        QObject::connect(m_with.controls.play(i), &QAbstractButton::clicked, m_with.controls.play(i),
                         [this, i] { play_Click(std::int16_t(i)); });
}

void SpinDriver::play_Click(std::int16_t Index)
{
    // Close requests and menu commands that come during the spin wait for its
    // end; clicks and keys made from the press to the unlock are dropped.
    const platform::HandlerScope::Running running(platform::HandlerScope::Input::Dropped);
    engine::VantryFields& f = m_fields;
    if (f.FreeSpinsAwarded <= 0) {
        m_with.sounds.play(Sound::Click);
        if (!engine::StartPaidPress(f, m_record, Index)) {
            m_with.sounds.play(Sound::NoMoney);
            m_with.controls.showNoMoney();
            m_with.controls.enableCoins();
            return;
        }
    }

    m_with.controls.lock();
    m_with.controls.stopPresentation();

    if (f.FreeSpinsAwarded < 1) {
        m_with.controls.showDoubleUp();
        m_with.displays.setWinCaption(QStringLiteral("Good Luck"));
        m_with.displays.setMoneyWinCaption(QStringLiteral(" "));
        m_with.displays.showLastBet(f.stake());
        m_with.displays.showCredit(m_record.bank);
        m_with.countUp.stop();
    }

    EngineRandom random(m_random);
    engine::PlaySpin(f, m_record, random, m_with.screen);

    f.KeyGuard = 0;
    // Input queued during the spin arrives now, while the controls are still
    // locked, and is dropped: it cannot meet the controls the unlock enables.
    m_events.letQueuedEventsRun();
    m_with.controls.unlock();
}
