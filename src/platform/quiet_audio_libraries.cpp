#include "quiet_audio_libraries.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace platform {

namespace {

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

void ignoreSdlLog(void* /*userData*/, int /*category*/, SDL_LogPriority /*priority*/, const char* /*message*/)
{
}

} // namespace

void quietAudioLibraries()
{
    snd_lib_error_set_handler(ignoreAlsaError);
    SDL_LogSetOutputFunction(ignoreSdlLog, nullptr);
}

} // namespace platform
