#include "sdl_sound_player.h"

#include "quiet_audio_libraries.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <limits>

namespace platform {

namespace {

constexpr int theChannel = 0;
constexpr int mixBufferFrames = 1024;

/// The only word on the audio when it is off: the audio libraries themselves are kept quiet.
void reportSoundOff()
{
    std::fprintf(stderr, "vantry: sound is off: no audio device could be opened (%s)\n", SDL_GetError());
}

} // namespace

void SdlSoundPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

SdlSoundPlayer::SdlSoundPlayer()
{
    quietAudioLibraries();
    // SDL would take SIGTERM and SIGINT for an event of its own that nothing
    // here reads: they belong to the game's closing.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSoundOff();
        return;
    }
    if (Mix_OpenAudio(outputRate, AUDIO_S16SYS, outputChannels, mixBufferFrames) != 0) {
        reportSoundOff();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    m_open = true;
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::play(const QByteArray& wave, bool loop)
{
    if (!m_open || wave.isEmpty())
        return;
    if (Mix_Chunk* chunk = decoded(wave))
        Mix_PlayChannel(theChannel, chunk, loop ? -1 : 0);
}

Mix_Chunk* SdlSoundPlayer::decoded(const QByteArray& wave)
{
    const BufferKey key{wave.constData(), wave.size()};
    if (const auto known = m_chunks.find(key); known != m_chunks.end())
        return known->second.get();
    Chunk chunk;
    if (wave.size() <= std::numeric_limits<int>::max()) {
        SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
        chunk.reset(Mix_LoadWAV_RW(source, 1));
    }
    // An undecodable buffer is remembered too, so that replaying it costs nothing.
    return m_chunks.emplace(key, std::move(chunk)).first->second.get();
}

} // namespace platform
