// The sound bank: 26 built-in WAVE images loaded once, played from memory.

#include "sound_bank.h"

#include "asset_paths.h"
#include "platform/services.h"

#include <QFile>

#include <utility>

namespace {

/// Each role and the number of its resource.
constexpr std::pair<Sound, int> Resources[] = {
    {Sound::Win1, 101},           {Sound::Win2, 102},           {Sound::Win3, 103},    {Sound::Win4, 104},
    {Sound::Startup, 105},        {Sound::Win5, 106},           {Sound::Win6, 107},    {Sound::Win7, 108},
    {Sound::Win8, 109},           {Sound::Win9, 110},           {Sound::Win10, 111},   {Sound::Win11, 112},
    {Sound::Win12, 113},          {Sound::Win13, 114},          {Sound::Win14, 115},   {Sound::ReelStop, 116},
    {Sound::FreeSpinMusic1, 117}, {Sound::FreeSpinMusic2, 118}, {Sound::Landed1, 119}, {Sound::Landed2, 120},
    {Sound::Landed3, 121},        {Sound::Landed4, 122},        {Sound::Landed5, 123}, {Sound::Click, 124},
    {Sound::NoMoney, 125},        {Sound::FreeSpinAward, 126},
};

// A resource that cannot be opened gives an empty array rather than an error.
QByteArray readSound(int number)
{
    QFile resource(assets::sound(number));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

} // namespace

// Both references are kept, so the player and the click buffer must outlive the bank.
SoundBank::SoundBank(platform::SoundPlayer& player, QByteArray& clickSound)
    : m_player(player), m_click(clickSound)
{
}

void SoundBank::load()
{
    for (const auto& [sound, number] : Resources) {
        // Click is stored in the shared buffer because m_waves is sized by Click's value and holds
        // only the roles listed before it.
        if (sound == Sound::Click)
            m_click = readSound(number);
        else
            m_waves[std::size_t(sound)] = readSound(number);
    }
}

void SoundBank::play(Sound sound)
{
    m_player.play(wave(sound), false);
}

void SoundBank::playLooping(Sound sound)
{
    m_player.play(wave(sound), true);
}

const QByteArray& SoundBank::wave(Sound sound) const
{
    // Click is read from the shared buffer, as load wrote it; every other role is read from
    // m_waves.
    return sound == Sound::Click ? m_click : m_waves[std::size_t(sound)];
}

Sound SoundBank::winSound(int index)
{
    // Relies on Win1..Win14 being consecutive in the enum: index 3 gives Win3. An index outside
    // 1..14 falls outside those roles.
    return Sound(int(Sound::Win1) + index - 1);
}

Sound SoundBank::landedSound(int reel)
{
    // Landed1..Landed5 are consecutive, so reel 2 gives Landed2.
    return Sound(int(Sound::Landed1) + reel - 1);
}
