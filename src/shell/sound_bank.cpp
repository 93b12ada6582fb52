// The sound bank: 26 built-in WAVE images loaded once, played from memory.

#include "vantry.h"

#include "asset_paths.h"

#include <QFile>

#include <array>

namespace {

// Sound numbers run from 101 through 126, one per SoundBuffers entry, at index number minus 101;
// 124 gives index 23, the null entry.
constexpr int FirstSound = 101;
constexpr int ClickSoundNumber = 124;

// The window's buffer for each sound number from 101 on; the click sound is
// module-level and has no entry here.
constexpr std::array<QByteArray vantry::*, 26> SoundBuffers{
    &vantry::WinSound1,      &vantry::WinSound2,      &vantry::WinSound3,    &vantry::WinSound4,
    &vantry::StartupSound,   &vantry::WinSound5,      &vantry::WinSound6,    &vantry::WinSound7,
    &vantry::WinSound8,      &vantry::WinSound9,      &vantry::WinSound10,   &vantry::WinSound11,
    &vantry::WinSound12,     &vantry::WinSound13,     &vantry::WinSound14,   &vantry::ReelStopSound,
    &vantry::FreeSpinMusic1, &vantry::FreeSpinMusic2, &vantry::LandedSound1, &vantry::LandedSound2,
    &vantry::LandedSound3,   &vantry::LandedSound4,   &vantry::LandedSound5, nullptr,
    &vantry::NoMoneySound,   &vantry::FreeSpinSound,
};

// Reads one built-in sound by its number and returns the whole resource's bytes.
QByteArray readSound(int number)
{
    QFile resource(assets::sound(number));
    if (!resource.open(QIODevice::ReadOnly))
        return {}; // a sound that cannot be loaded stays silent
    return resource.readAll();
}

} // namespace

void vantry::LoadSoundBank()
{
    // Each number is read once. The click sound goes to the module values, which the other windows
    // share, and every other number goes into its window buffer.
    for (int number = FirstSound; number < FirstSound + int(SoundBuffers.size()); ++number) {
        if (number == ClickSoundNumber)
            mod.ClickSound = readSound(number);
        else
            this->*SoundBuffers[static_cast<std::size_t>(number - FirstSound)] = readSound(number);
    }
}

void vantry::PlaySound(const QByteArray& sound)
{
    // The sound plays once from memory; PlayLoopingSound passes true to repeat it.
    m_services.sound.play(sound, false);
}

void vantry::PlayLoopingSound(const QByteArray& sound)
{
    m_services.sound.play(sound, true);
}

const QByteArray& vantry::WinSound(int index) const
{
    // The win sounds are not contiguous in SoundBuffers, because StartupSound sits between
    // WinSound4 and WinSound5, so they have a table of their own.
    static constexpr std::array<QByteArray vantry::*, 14> winSounds{
        &vantry::WinSound1,  &vantry::WinSound2,  &vantry::WinSound3,  &vantry::WinSound4,
        &vantry::WinSound5,  &vantry::WinSound6,  &vantry::WinSound7,  &vantry::WinSound8,
        &vantry::WinSound9,  &vantry::WinSound10, &vantry::WinSound11, &vantry::WinSound12,
        &vantry::WinSound13, &vantry::WinSound14};
    // The index is 1-based, from 1 through 14; index 1 reads WinSound1.
    return this->*winSounds[static_cast<std::size_t>(index - 1)];
}

const QByteArray& vantry::LandedSound(int reel) const
{
    static constexpr std::array<QByteArray vantry::*, 5> landed{&vantry::LandedSound1, &vantry::LandedSound2,
                                                                &vantry::LandedSound3, &vantry::LandedSound4,
                                                                &vantry::LandedSound5};
    // The reel number is 1-based, from 1 through 5.
    return this->*landed[static_cast<std::size_t>(reel - 1)];
}
