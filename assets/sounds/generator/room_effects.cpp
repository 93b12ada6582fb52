/*
 * Builds a mono reverb: eight comb filters run in parallel, their average passes through four
 * all-passes in series, and every delay is rescaled from 44.1 kHz to the actual rate. The echo is
 * a single feedback delay whose repeats are low-passed. Both return only the wet signal, with the
 * same length as the input.
 */
#include "room_effects.h"

#include <array>
#include <cmath>

namespace sounds {

namespace {

/// Delay lengths tuned for 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr std::array<int, 8> kCombDelays{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassDelays{556, 441, 341, 225};
// In the comb's one-pole low-pass, a larger value dulls the recirculating sound more.
constexpr double kCombDamping = 0.3;
constexpr double kAllPassFeedback = 0.5;

std::size_t scaled(int delay, double sampleRate)
{
    // For example, 1116 at 48 kHz gives 1116·48000/44100 = 1214.7, which rounds to 1215 samples.
    return static_cast<std::size_t>(std::lround(delay * sampleRate / 44100.0));
}

class Comb {
public:
    explicit Comb(std::size_t length) : m_line(length, 0.0) {}

    // Returns the sample written one line-length ago, so the output stays silent for `length`
    // samples. What is written back is the input plus the damped delayed value times the feedback.
    double process(double input, double feedback)
    {
        const double out = m_line[m_at];
        m_lowPassed = out * (1.0 - kCombDamping) + m_lowPassed * kCombDamping;
        m_line[m_at] = input + m_lowPassed * feedback;
        m_at = (m_at + 1) % m_line.size();
        return out;
    }

private:
    std::vector<double> m_line;
    std::size_t m_at = 0;
    double m_lowPassed = 0.0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : m_line(length, 0.0) {}

    double process(double input)
    {
        const double delayed = m_line[m_at];
        m_line[m_at] = input + delayed * kAllPassFeedback;
        m_at = (m_at + 1) % m_line.size();
        // Delayed minus input, with the input part of the line fed back at kAllPassFeedback.
        return delayed - input;
    }

private:
    std::vector<double> m_line;
    std::size_t m_at = 0;
};

} // namespace

std::vector<double> reverberate(const std::vector<double>& input, double size, double sampleRate)
{
    std::vector<Comb> combs;
    for (const int delay : kCombDelays)
        combs.emplace_back(scaled(delay, sampleRate));
    std::vector<AllPass> allPasses;
    for (const int delay : kAllPassDelays)
        allPasses.emplace_back(scaled(delay, sampleRate));
    // Size 0 gives 0.7 and size 1 gives 0.98. Staying below 1 keeps every comb decaying.
    const double feedback = 0.7 + 0.28 * size;
    std::vector<double> out(input.size(), 0.0);
    for (std::size_t i = 0; i < input.size(); ++i) {
        double sum = 0.0;
        for (Comb& comb : combs)
            sum += comb.process(input[i], feedback);
        double wet = sum / static_cast<double>(combs.size());
        for (AllPass& allPass : allPasses)
            wet = allPass.process(wet);
        out[i] = wet;
    }
    return out;
}

std::vector<double> echo(const std::vector<double>& input, double delaySeconds, double feedback,
                         double sampleRate)
{
    // The delay is rounded to whole samples. If it rounds to zero, the result is silence.
    const auto delay = static_cast<std::size_t>(std::lround(delaySeconds * sampleRate));
    std::vector<double> out(input.size(), 0.0);
    if (delay == 0)
        return out;
    constexpr double darkening = 0.35;
    double lowPassed = 0.0;
    // The first `delay` output samples stay zero. Each repeat feeds back through out[i - delay],
    // so it is scaled by `feedback` again and passes through the low-pass once more.
    for (std::size_t i = delay; i < input.size(); ++i) {
        const double repeat = input[i - delay] + feedback * out[i - delay];
        lowPassed = repeat * (1.0 - darkening) + lowPassed * darkening;
        out[i] = lowPassed;
    }
    return out;
}

} // namespace sounds
