#pragma once

#include "platform/services.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <utility>

struct Mix_Chunk;

namespace platform {

/// Plays WAVE images from memory through SDL_mixer on a single mixing
/// channel, so a new sound cuts off the one playing. Each buffer is decoded
/// once, on its first play, and kept until the player is destroyed: the
/// buffers are expected to live (unchanged) for the whole run. Without an
/// audio device every play is silent, and the player says so once, in one
/// line on standard error, while the audio libraries print nothing of their
/// own. SDL's audio is process-wide: keep one player at a time.
class SdlSoundPlayer final : public SoundPlayer {
public:
    /// The mixed output: 16-bit signed samples, native byte order, interleaved stereo.
    static constexpr int outputRate = 44100;
    static constexpr int outputChannels = 2;

    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QByteArray& wave, bool loop) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using BufferKey = std::pair<const char*, qsizetype>;

    /// The decoded sound of the buffer, or null when it cannot be decoded.
    Mix_Chunk* decoded(const QByteArray& wave);

    bool m_open = false;
    std::map<BufferKey, Chunk> m_chunks;
};

} // namespace platform
