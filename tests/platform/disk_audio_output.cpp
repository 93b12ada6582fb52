/*
 * Measures the file that the disk audio driver writes, reading only its size and bytes. frames
 * derives the written frame count from the file size, waitFor polls that count inside Qt's event
 * loop until a deadline, and frequency reads a span of frames and counts sign changes of the left
 * channel.
 */
#include "disk_audio_output.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <cstdint>
#include <utility>

namespace sound_test {

namespace {

constexpr qint64 bytesPerFrame = 4; // two 16-bit channels
constexpr int waitDeadlineMs = 30000;
/// Below this level a sample counts as silence; crossings are counted between the two levels.
constexpr int silenceLevel = 1000;

} // namespace

DiskAudioOutput::DiskAudioOutput(QString path, int sampleRate)
    : m_path(std::move(path)), m_sampleRate(sampleRate)
{
}

qint64 DiskAudioOutput::frames() const
{
    // Integer division drops a frame still only partly written.
    return QFileInfo(m_path).size() / bytesPerFrame;
}

bool DiskAudioOutput::waitFor(qint64 frame) const
{
    return QTest::qWaitFor([&] { return frames() >= frame; }, waitDeadlineMs);
}

double DiskAudioOutput::frequency(qint64 first, qint64 count) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(first * bytesPerFrame))
        return 0.0;
    const QByteArray bytes = file.read(count * bytesPerFrame);
    const qint64 available = bytes.size() / bytesPerFrame;
    int halfCycles = 0;
    int side = 0; // +1 above silenceLevel, -1 below -silenceLevel, 0 before either
    for (qint64 frame = 0; frame < available; ++frame) {
        const auto left = qFromLittleEndian<std::int16_t>(bytes.constData() + frame * bytesPerFrame);
        // A sample between the two levels keeps the previous side, so noise near zero adds no
        // crossings.
        const int now = left > silenceLevel ? 1 : left < -silenceLevel ? -1 : side;
        if (side != 0 && now != side)
            ++halfCycles;
        side = now;
    }
    // For example, 200 half-cycles over 4410 frames at 44100 Hz give 100 cycles in 0.1 s, which is
    // 1000 Hz.
    return available > 0 ? halfCycles / 2.0 * m_sampleRate / static_cast<double>(available) : 0.0;
}

} // namespace sound_test
