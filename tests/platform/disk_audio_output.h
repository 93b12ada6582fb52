#pragma once

// The file that SDL's disk audio driver writes: the mixer's output as it
// plays, in real time, as 16-bit stereo frames.

#include <QString>

#include <QtGlobal>

namespace sound_test {

class DiskAudioOutput {
public:
    DiskAudioOutput(QString path, int sampleRate);

    /// The frames written so far.
    qint64 frames() const;
    /// Waits, up to a deadline, until the output has reached the frame; false when it did not.
    bool waitFor(qint64 frame) const;
    /// The tone's frequency in Hz over the frames from `first`, by zero crossings of the left
    /// channel; 0 when those frames are silent.
    double frequency(qint64 first, qint64 count) const;

private:
    QString m_path;
    int m_sampleRate;
};

} // namespace sound_test
