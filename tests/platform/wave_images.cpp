/*
 * Builds a whole mono PCM WAVE image in memory: the RIFF header, a 16-byte fmt chunk, then a data
 * chunk of sine samples at half of full scale, with each field written little-endian.
 */
#include "wave_images.h"

#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound_test {

namespace {

template <typename T> void appendLittleEndian(QByteArray& bytes, T value)
{
    // Converts to little-endian, so the image's bytes are the same on any host.
    const T stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

} // namespace

QByteArray pcmTone(int sampleRate, int bitsPerSample, double frequency, double seconds)
{
    const int bytesPerSample = bitsPerSample / 8;
    // Frames are rounded to the nearest whole number: 8000 Hz for 0.25 s gives 2000 frames, or
    // 4000 data bytes at 16 bits.
    const auto frames = static_cast<std::uint32_t>(std::lround(sampleRate * seconds));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(bytesPerSample);

    QByteArray wave("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of fmt, 8 of the data
    // header, then the samples.
    appendLittleEndian<std::uint32_t>(wave, 36 + dataBytes);
    wave.append("WAVEfmt ");
    appendLittleEndian<std::uint32_t>(wave, 16);
    appendLittleEndian<std::uint16_t>(wave, 1); // PCM
    appendLittleEndian<std::uint16_t>(wave, 1); // mono
    appendLittleEndian<std::uint32_t>(wave, static_cast<std::uint32_t>(sampleRate));
    appendLittleEndian<std::uint32_t>(wave, static_cast<std::uint32_t>(sampleRate * bytesPerSample));
    appendLittleEndian<std::uint16_t>(wave, static_cast<std::uint16_t>(bytesPerSample));
    appendLittleEndian<std::uint16_t>(wave, static_cast<std::uint16_t>(bitsPerSample));
    wave.append("data");
    appendLittleEndian<std::uint32_t>(wave, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double level = 0.5 * std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate);
        // 8-bit samples are unsigned around 128, so the crest is lround(191.5) = 192; 16-bit
        // crests are lround(16383.5) = 16384.
        if (bitsPerSample == 8)
            appendLittleEndian<std::uint8_t>(wave,
                                             static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * level)));
        else
            appendLittleEndian<std::int16_t>(wave, static_cast<std::int16_t>(std::lround(32767.0 * level)));
    }
    return wave;
}

} // namespace sound_test
