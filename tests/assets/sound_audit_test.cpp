// The built-in sounds as the game loads them: each "RESOURCE_ID_nnn" read from the program's resources
// and checked against the sound list (encoding, rate, bits, length), plus the properties the game relies
// on: plain RIFF/WAVE images, WinSound4 = WinSound3, and free-spin music that loops without a click.

#include "asset_paths.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Encoding { Pcm = 1, MsAdpcm = 2 }; // the WAVE format tags

struct ListedSound {
    int number;
    Encoding encoding;
    int rate;
    int bits;
    double seconds;
};

constexpr std::array soundList{
    ListedSound{101, Encoding::Pcm, 11025, 8, 0.24},      ListedSound{102, Encoding::Pcm, 11025, 8, 0.55},
    ListedSound{103, Encoding::Pcm, 11025, 8, 0.71},      ListedSound{104, Encoding::Pcm, 11025, 8, 0.71},
    ListedSound{105, Encoding::MsAdpcm, 44100, 4, 10.11}, ListedSound{106, Encoding::Pcm, 11025, 8, 1.76},
    ListedSound{107, Encoding::Pcm, 11025, 8, 1.95},      ListedSound{108, Encoding::Pcm, 11025, 8, 1.95},
    ListedSound{109, Encoding::Pcm, 11025, 8, 2.36},      ListedSound{110, Encoding::Pcm, 11025, 8, 2.41},
    ListedSound{111, Encoding::Pcm, 11025, 8, 2.93},      ListedSound{112, Encoding::Pcm, 11025, 16, 1.62},
    ListedSound{113, Encoding::Pcm, 11025, 8, 4.92},      ListedSound{114, Encoding::Pcm, 11025, 8, 13.95},
    ListedSound{115, Encoding::Pcm, 44100, 8, 14.50},     ListedSound{116, Encoding::Pcm, 44100, 8, 0.28},
    ListedSound{117, Encoding::Pcm, 11025, 8, 6.87},      ListedSound{118, Encoding::Pcm, 11025, 8, 10.23},
    ListedSound{119, Encoding::Pcm, 44100, 8, 0.52},      ListedSound{120, Encoding::Pcm, 44100, 8, 0.47},
    ListedSound{121, Encoding::Pcm, 44100, 8, 0.44},      ListedSound{122, Encoding::Pcm, 44100, 8, 0.41},
    ListedSound{123, Encoding::Pcm, 44100, 8, 0.37},      ListedSound{124, Encoding::Pcm, 22050, 16, 0.06},
    ListedSound{125, Encoding::Pcm, 11025, 8, 0.51},      ListedSound{126, Encoding::Pcm, 11025, 8, 0.89},
};

/// The free-spin music, played in a loop.
constexpr std::array loopedSounds{117, 118};

constexpr double lengthTolerance = 0.01; // seconds
constexpr int adpcmBlockAlign = 1024;

/// What a RIFF/WAVE image says about itself.
struct WaveImage {
    QList<QByteArray> chunkIds; // in file order
    std::uint32_t riffSize = 0;
    int formatTag = 0;
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;
    int bits = 0;
    int adpcmSamplesPerBlock = 0;
    std::optional<std::uint32_t> factFrames;
    QByteArray data;
};

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8U) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

/// Walks the chunks of a RIFF/WAVE image; an image that is no RIFF/WAVE or is cut short yields no chunks.
WaveImage parseWave(const QByteArray& bytes)
{
    WaveImage wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    wave.riffSize = littleEndian(bytes, 4, 4);
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = littleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return {};
        wave.chunkIds.append(id);
        if (id == "fmt " && size >= 16) {
            wave.formatTag = static_cast<int>(littleEndian(bytes, body, 2));
            wave.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wave.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            wave.blockAlign = static_cast<int>(littleEndian(bytes, body + 12, 2));
            wave.bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
            if (size >= 20)
                wave.adpcmSamplesPerBlock = static_cast<int>(littleEndian(bytes, body + 18, 2));
        }
        else if (id == "fact" && size >= 4) {
            wave.factFrames = littleEndian(bytes, body, 4);
        }
        else if (id == "data") {
            wave.data = bytes.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    return wave;
}

QByteArray loadSound(int number)
{
    QFile file(assets::sound(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// PCM samples scaled to [-1, 1): 8-bit samples are unsigned around 128, 16-bit ones signed.
std::vector<double> pcmSamples(const WaveImage& wave)
{
    std::vector<double> samples;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(wave.data.constData());
    if (wave.bits == 8) {
        for (qsizetype i = 0; i < wave.data.size(); ++i)
            samples.push_back((bytes[i] - 128) / 128.0);
    }
    else {
        for (qsizetype i = 0; i + 1 < wave.data.size(); i += 2)
            samples.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8U)) / 32768.0);
    }
    return samples;
}

std::vector<ListedSound> pcmSounds()
{
    std::vector<ListedSound> pcm;
    std::copy_if(soundList.begin(), soundList.end(), std::back_inserter(pcm),
                 [](const ListedSound& sound) { return sound.encoding == Encoding::Pcm; });
    return pcm;
}

int numberOf(const ListedSound& sound)
{
    return sound.number;
}

int numberOf(int number)
{
    return number;
}

template <typename Param> std::string resourceName(const ::testing::TestParamInfo<Param>& info)
{
    return "RESOURCE_ID_" + std::to_string(numberOf(info.param));
}

/// Loads the parameter's sound from the resources.
class SoundListTest : public ::testing::TestWithParam<ListedSound> {
protected:
    void SetUp() override
    {
        bytes = loadSound(GetParam().number);
        ASSERT_FALSE(bytes.isEmpty()) << "no resource " << assets::sound(GetParam().number).toStdString();
        wave = parseWave(bytes);
    }

    QByteArray bytes;
    WaveImage wave;
};

TEST_P(SoundListTest, HasTheListedEncodingRateBitsAndLength)
{
    // Each sound is a plain mono RIFF/WAVE image in the listed format, as long as listed to 0.01 s.
    const ListedSound& listed = GetParam();
    const bool adpcm = listed.encoding == Encoding::MsAdpcm;
    const QList<QByteArray> plainChunks =
        adpcm ? QList<QByteArray>{"fmt ", "fact", "data"} : QList<QByteArray>{"fmt ", "data"};
    EXPECT_EQ(wave.chunkIds, plainChunks);
    EXPECT_EQ(wave.riffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    EXPECT_EQ(wave.formatTag, static_cast<int>(listed.encoding));
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, listed.rate);
    EXPECT_EQ(wave.bits, listed.bits);
    ASSERT_GT(wave.blockAlign, 0);
    if (adpcm) {
        EXPECT_EQ(wave.blockAlign, adpcmBlockAlign);
        ASSERT_TRUE(wave.factFrames.has_value());
        // The fact count must fit the blocks present: the last block holds at least one of its frames.
        const auto blocks = static_cast<std::uint32_t>(wave.data.size() / wave.blockAlign);
        const auto perBlock = static_cast<std::uint32_t>(wave.adpcmSamplesPerBlock);
        ASSERT_GT(blocks, 0U);
        EXPECT_EQ(wave.data.size() % wave.blockAlign, 0);
        EXPECT_LE(*wave.factFrames, blocks * perBlock);
        EXPECT_GT(*wave.factFrames, (blocks - 1) * perBlock);
        EXPECT_NEAR(static_cast<double>(*wave.factFrames) / wave.rate, listed.seconds, lengthTolerance);
    }
    else {
        EXPECT_EQ(wave.blockAlign, listed.bits / 8);
        EXPECT_EQ(wave.data.size() % wave.blockAlign, 0);
        const double frames = static_cast<double>(wave.data.size()) / wave.blockAlign;
        EXPECT_NEAR(frames / wave.rate, listed.seconds, lengthTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInSounds, SoundListTest, ::testing::ValuesIn(soundList),
                         resourceName<ListedSound>);

class PcmLevelsTest : public SoundListTest {};

TEST_P(PcmLevelsTest, IsAudibleUnclippedAndCentred)
{
    // PCM sounds peak well above silence but below full scale, and carry no DC offset.
    const std::vector<double> samples = pcmSamples(wave);
    ASSERT_FALSE(samples.empty());
    double peak = 0.0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    const double mean =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    EXPECT_GT(peak, 0.5);
    EXPECT_LT(peak, 0.95);
    EXPECT_LT(std::abs(mean), 0.01);
}

INSTANTIATE_TEST_SUITE_P(BuiltInSounds, PcmLevelsTest, ::testing::ValuesIn(pcmSounds()),
                         resourceName<ListedSound>);

TEST(SoundAuditTest, WinSound4IsWinSound3)
{
    // "RESOURCE_ID_104" holds the very same bytes as "RESOURCE_ID_103".
    const QByteArray winSound3 = loadSound(103);
    ASSERT_FALSE(winSound3.isEmpty());
    EXPECT_EQ(loadSound(104), winSound3);
}

class LoopSeamTest : public ::testing::TestWithParam<int> {};

TEST_P(LoopSeamTest, SeamIsNoLargerThanATypicalStep)
{
    // Played in a loop, the step from the last sample back to the first is no larger than the mean step
    // between neighbouring samples, so the seam does not click.
    const std::vector<double> samples = pcmSamples(parseWave(loadSound(GetParam())));
    ASSERT_GT(samples.size(), 2U);
    double stepSum = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        stepSum += std::abs(samples[i] - samples[i - 1]);
    const double meanStep = stepSum / static_cast<double>(samples.size() - 1);
    EXPECT_LE(std::abs(samples.front() - samples.back()), meanStep);
}

INSTANTIATE_TEST_SUITE_P(FreeSpinMusic, LoopSeamTest, ::testing::ValuesIn(loopedSounds), resourceName<int>);

} // namespace
