#pragma once

// WAVE images for the sound tests, made in memory.

#include <QByteArray>

namespace sound_test {

/// A mono sine tone at half of full scale as a PCM WAVE image, with 8-bit
/// unsigned or 16-bit signed samples.
QByteArray pcmTone(int sampleRate, int bitsPerSample, double frequency, double seconds);

} // namespace sound_test
