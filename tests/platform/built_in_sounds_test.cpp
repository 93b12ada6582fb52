// Every built-in sound decodes from its bytes in memory, as the sound player reads it.

#include "asset_paths.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

namespace {

class BuiltInSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(OutputRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
        qunsetenv("SDL_AUDIODRIVER");
    }
    static constexpr int OutputRate = 44100;
};

TEST_F(BuiltInSoundsTest, EverySoundDecodesToItsLength)
{
    // The 8-bit, 16-bit and ADPCM images all decode; the start-up tune keeps its ten seconds.
    for (int number = 101; number <= 126; ++number) {
        QFile resource(assets::sound(number));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << number;
        const QByteArray wave = resource.readAll();
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
        ASSERT_NE(chunk, nullptr) << number << ": " << Mix_GetError();
        const double seconds = double(chunk->alen) / (OutputRate * 2 * 2);
        EXPECT_GT(seconds, 0.05) << number;
        if (number == 105) {
            EXPECT_NEAR(seconds, 10.11, 0.02);
        }
        Mix_FreeChunk(chunk);
    }
}

} // namespace
