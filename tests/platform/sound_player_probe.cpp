// The sound player alone in a process, so that a test can read everything the
// process prints. Starts the player on the audio driver its environment names
// (SDL_AUDIODRIVER), plays a tone once and looping and an empty buffer, and
// ends. Says on standard output "open" when the audio device opened, "silent"
// when the player runs without one; standard error is left to the player and
// the audio libraries.
#include "wave_images.h"

#include "platform/sdl_sound_player.h"

#include <SDL_mixer.h>

#include <cstdio>

int main()
{
    const QByteArray tone = sound_test::pcmTone(22050, 16, 440.0, 0.1);
    platform::SdlSoundPlayer player;
    player.play(tone, false);
    player.play(tone, true);
    player.play(QByteArray(), false);
    const bool open = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    std::puts(open ? "open" : "silent");
    return 0;
}
