#pragma once

#include <QByteArray>

#include <array>

namespace platform {
class SoundPlayer;
} // namespace platform

/// Each built-in sound by the role it plays in the game.
enum class Sound {
    Win1,
    Win2,
    Win3,
    Win4,
    Win5,
    Win6,
    Win7,
    Win8,
    Win9,
    Win10,
    Win11,
    Win12,
    Win13,
    Win14,
    Startup,
    FreeSpinAward,
    NoMoney,
    ReelStop,
    FreeSpinMusic1,
    FreeSpinMusic2,
    Landed1,
    Landed2,
    Landed3,
    Landed4,
    Landed5,
    Click,
};

/// The sound bank: the built-in WAVE images loaded once and played from
/// memory by their role. The click sound is shared with the other windows,
/// so its buffer is the module-level one handed in.
class SoundBank {
public:
    SoundBank(platform::SoundPlayer& player, QByteArray& clickSound);

    /// Loads every sound; one that cannot be loaded stays silent.
    void load();
    void play(Sound sound);
    void playLooping(Sound sound);
    const QByteArray& wave(Sound sound) const;

    /// The win sound 1..14 of the win-sound brackets.
    static Sound winSound(int index);
    /// The landed sound of reel 1..5.
    static Sound landedSound(int reel);

private:
    platform::SoundPlayer& m_player;
    QByteArray& m_click;
    std::array<QByteArray, std::size_t(Sound::Click)> m_waves;
};
