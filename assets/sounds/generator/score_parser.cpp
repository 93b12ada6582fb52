/*
 * Turns the text of a score into a Score for one resource number. parseScore cuts comments, splits
 * each line into words and keeps the non-empty lines with their line numbers. It then feeds them
 * to a ScoreBuilder in two passes: sound lines first, then everything else in file order.
 * ScoreBuilder dispatches on the first word, keeps a map from voice names to indices and a beat
 * cursor per voice, and appends notes as they are read. finish resolves a fitted tempo against the
 * stored length and checks it, and every error is rethrown with the file name, plus the line
 * number when one line is at fault.
 */
#include "score_parser.h"

#include "noise_source.h"
#include "stored_format.h"
#include "voice_presets.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sounds {

namespace {

using Words = std::vector<std::string>;

// Splits on any run of whitespace, so tabs and repeated spaces separate words alike and blank
// edges give no empty words.
Words splitWords(const std::string& line)
{
    Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// A comment runs from a '#' that starts a word to the end of the line; inside a word '#' is a sharp.
std::size_t commentStart(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Example: in "lead: F#5:1 # hook" the '#' of F#5 follows 'F' and stays, while the '#'
        // after a space starts the comment.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return i;
    }
    return line.size();
}

// Accepts a plain decimal or a fraction split at the first slash, each side parsed recursively, so
// "3/4" gives 0.75; the whole text must be consumed and the result finite.
double number(std::string_view text)
{
    const auto slash = text.find('/');
    if (slash != std::string_view::npos)
        return number(text.substr(0, slash)) / number(text.substr(slash + 1));
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw std::runtime_error("not a number: " + std::string(text));
    return value;
}

// Integers only: a fraction, a decimal point or trailing text throws.
int wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("not a whole number: " + std::string(text));
    return value;
}

/// Frequency of a note name such as "C4", "F#5" or "Bb3" (A4 = 440 Hz), raised by `transpose` semitones.
double noteHz(std::string_view name, int transpose)
{
    // Semitones above C within the octave, indexed by the letter minus 'A'.
    constexpr std::array<int, 7> semitoneOfLetter{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("not a note: " + std::string(name));
    int semitone = semitoneOfLetter[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // MIDI numbering with C4 at 60: "C4" gives 12*5+0 = 60, so 440*2^(-9/12) ≈ 261.63 Hz; "Bb3"
    // gives 12*4+10 = 58, about 233.08 Hz. Because transpose is added before conversion, it shifts
    // by whole semitones.
    const int midi = 12 * (wholeNumber(name.substr(at)) + 1) + semitone + transpose;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// Expands "[ ... ]*N" groups, nested or not, into plain note tokens.
Words expandRepeats(const Words& tokens, std::size_t& at, bool inGroup)
{
    // Consumes tokens from `at` onwards. A nested call returns just after its closing token, which
    // is why the caller reads tokens[at - 1] for the count. Example: "C4:1 [ D4:1 | E4:1 ]*2"
    // yields C4:1 D4:1 E4:1 D4:1 E4:1, and bar lines "|" are dropped at any depth.
    Words out;
    while (at < tokens.size()) {
        const std::string& token = tokens[at++];
        if (token == "[") {
            const Words group = expandRepeats(tokens, at, true);
            const std::string& close = tokens[at - 1];
            // substr(2) skips "]*"; a count of 0 drops the group entirely.
            const int times = wholeNumber(std::string_view(close).substr(2));
            for (int i = 0; i < times; ++i)
                out.insert(out.end(), group.begin(), group.end());
        }
        else if (token.starts_with("]")) {
            if (!inGroup || !token.starts_with("]*"))
                throw std::runtime_error("a group must close as ]*N");
            return out;
        }
        else if (token != "|") {
            out.push_back(token);
        }
    }
    if (inGroup)
        throw std::runtime_error("unclosed [ group");
    return out;
}

// Accumulates one resource's score line by line. Voices must be declared before any note or
// scatter line names them, because names are resolved to indices as each line is read.
class ScoreBuilder {
public:
    explicit ScoreBuilder(int resource) : m_resource(resource) {}

    void read(const Words& words)
    {
        // A keyword ending in ':' names a voice, as in "lead: C4:1 D4:1"; any other unknown word
        // is an error.
        const std::string& keyword = words[0];
        if (keyword == "sound")
            readSound(words);
        else if (keyword == "loop")
            m_score.loop = true;
        else if (keyword == "tempo")
            readTempo(words);
        else if (keyword == "reverb")
            m_score.reverb = {.size = number(arg(words, 1)), .level = number(arg(words, 2))};
        else if (keyword == "echo")
            m_score.echo = {.beats = number(arg(words, 1)),
                            .feedback = number(arg(words, 2)),
                            .level = number(arg(words, 3))};
        else if (keyword == "voice")
            readVoice(words);
        else if (keyword == "scatter")
            readScatter(words);
        else if (keyword.ends_with(":"))
            readNotes(keyword.substr(0, keyword.size() - 1), words);
        else
            throw std::runtime_error("unknown statement: " + keyword);
    }

    Score finish()
    {
        if (!m_soundFound)
            throw std::runtime_error("no sound line for resource " + std::to_string(m_resource));
        // For tempo fit, bpm is set so that the fitted beats last exactly the stored length, which
        // for ADPCM is rounded up to whole blocks. Example: 1 s at 11025 Hz becomes 12216 frames,
        // about 1.108 s, so "tempo fit 4" gives about 216.6 bpm. When both tempo forms appear, the
        // fit wins because it overwrites bpm here.
        if (m_fitBeats) {
            const double seconds =
                static_cast<double>(storedFrames(m_score.format)) / static_cast<double>(m_score.format.rate);
            m_score.bpm = *m_fitBeats * 60.0 / seconds;
        }
        if (m_score.bpm <= 0.0)
            throw std::runtime_error("tempo must be positive");
        return m_score;
    }

private:
    // Every required argument goes through this bounds check, so a short line throws naming its
    // keyword instead of reading past the end.
    static const std::string& arg(const Words& words, std::size_t index)
    {
        if (index >= words.size())
            throw std::runtime_error(words[0] + ": too few arguments");
        return words[index];
    }

    void readSound(const Words& words)
    {
        // Sound lines for other resources are skipped, so one score file can describe several
        // resources; only the matching line sets m_soundFound.
        if (wholeNumber(arg(words, 1)) != m_resource)
            return;
        const std::string& encoding = arg(words, 2);
        if (encoding != "pcm" && encoding != "adpcm")
            throw std::runtime_error("encoding must be pcm or adpcm");
        StoredFormat& format = m_score.format;
        format.resource = m_resource;
        format.encoding = encoding == "pcm" ? Encoding::Pcm : Encoding::MsAdpcm;
        format.rate = wholeNumber(arg(words, 3));
        format.bits = wholeNumber(arg(words, 4));
        format.seconds = number(arg(words, 5));
        // Only one option, "transpose N", may follow the five fixed arguments.
        if (words.size() > 6) {
            if (words[6] != "transpose")
                throw std::runtime_error("sound: unknown option " + words[6]);
            format.transpose = wholeNumber(arg(words, 7));
        }
        m_soundFound = true;
    }

    void readTempo(const Words& words)
    {
        // The fit form only records the beat count; finish derives bpm once the stored length is
        // known.
        if (arg(words, 1) == "fit")
            m_fitBeats = number(arg(words, 2));
        else
            m_score.bpm = number(arg(words, 1));
    }

    void readVoice(const Words& words)
    {
        const std::string& name = arg(words, 1);
        if (m_voiceIndex.contains(name))
            throw std::runtime_error("voice declared twice: " + name);
        VoiceParams voice = voicePreset(arg(words, 2));
        // Overrides come as key-value pairs from the fourth word onwards; a key left without a
        // value throws through arg.
        for (std::size_t i = 3; i < words.size(); i += 2)
            setVoiceParam(voice, words[i], arg(words, i + 1));
        // The voices vector, the name map and m_cursor share this index, and notes find their
        // voice's cursor through it, so all three must grow together.
        m_voiceIndex[name] = static_cast<int>(m_score.voices.size());
        m_score.voices.push_back(voice);
        m_cursor.push_back(0.0);
    }

    int voiceNamed(const std::string& name) const
    {
        const auto found = m_voiceIndex.find(name);
        if (found == m_voiceIndex.end())
            throw std::runtime_error("undeclared voice: " + name);
        return found->second;
    }

    void addNote(int voice, double startBeat, double beats, double fromHz, double toHz, double velocity)
    {
        // The seed depends only on the note's position in the notes vector and on its voice. The
        // same score text therefore always gives the same seeds, while inserting a note earlier
        // shifts the seeds of every later note. The first draw is scaled by 2^32 into a 32-bit
        // seed.
        const auto ordinal = static_cast<std::uint64_t>(m_score.notes.size());
        NoiseSource seeder(ordinal * 7919U + static_cast<std::uint64_t>(voice) * 104729U + 1U);
        m_score.notes.push_back({.voice = voice,
                                 .startBeat = startBeat,
                                 .beats = beats,
                                 .fromHz = fromHz,
                                 .toHz = toHz,
                                 .velocity = velocity,
                                 .seed = static_cast<std::uint32_t>(seeder.uniform() * 4294967296.0)});
    }

    /// Tokens "PITCHES:BEATS[@VELOCITY]", PITCHES being r (rest), a note, a chord "C4+E4" or a glide "C4>C6".
    void readNotes(const std::string& voiceName, const Words& words)
    {
        // The voice must have been declared on an earlier line, because non-sound lines are read
        // in file order.
        const int voice = voiceNamed(voiceName);
        const Words raw(words.begin() + 1, words.end());
        std::size_t at = 0;
        for (const std::string& token : expandRepeats(raw, at, false)) {
            const auto colon = token.find(':');
            if (colon == std::string::npos)
                throw std::runtime_error("a note needs :BEATS: " + token);
            const std::string pitches = token.substr(0, colon);
            std::string length = token.substr(colon + 1);
            double velocity = 1.0;
            if (const auto atSign = length.find('@'); atSign != std::string::npos) {
                velocity = number(std::string_view(length).substr(atSign + 1));
                length.resize(atSign);
            }
            const double beats = number(length);
            // The cursor persists across lines, so several lines for one voice continue where the
            // last one ended. Rests advance it without adding a note, and a chord advances it only
            // once.
            double& cursor = m_cursor[static_cast<std::size_t>(voice)];
            if (pitches != "r")
                addPitches(voice, pitches, cursor, beats, velocity);
            cursor += beats;
        }
    }

    void addPitches(int voice, const std::string& pitches, double startBeat, double beats, double velocity)
    {
        const int transpose = m_score.format.transpose;
        // A glide is a single note sliding between two pitches. Otherwise each '+'-separated pitch
        // becomes its own note at the same start, so "C4+E4+G4" adds three notes.
        if (const auto glide = pitches.find('>'); glide != std::string::npos) {
            addNote(voice, startBeat, beats, noteHz(std::string_view(pitches).substr(0, glide), transpose),
                    noteHz(std::string_view(pitches).substr(glide + 1), transpose), velocity);
            return;
        }
        std::istringstream chord(pitches);
        for (std::string pitch; std::getline(chord, pitch, '+');) {
            const double hz = noteHz(pitch, transpose);
            addNote(voice, startBeat, beats, hz, hz, velocity);
        }
    }

    /// "scatter VOICE FROM TO COUNT SEED PITCH..." strikes COUNT short notes at seeded times in [FROM, TO)
    /// beats, each on one of the pitches: a shower of coins.
    void readScatter(const Words& words)
    {
        const int voice = voiceNamed(arg(words, 1));
        const double from = number(arg(words, 2));
        const double to = number(arg(words, 3));
        const int count = wholeNumber(arg(words, 4));
        // The seed word seeds the draws, so the same scatter line always gives the same notes.
        NoiseSource draw(static_cast<std::uint64_t>(wholeNumber(arg(words, 5))));
        const Words pitches(words.begin() + 6, words.end());
        if (pitches.empty())
            throw std::runtime_error("scatter needs pitches");
        // Each strike takes three draws in a fixed order (time, pitch, velocity), so reordering
        // them changes every note. Scatter notes are 0.1 beats long and do not move the voice's
        // cursor.
        for (int i = 0; i < count; ++i) {
            const double start = from + (to - from) * draw.uniform();
            const auto pick = static_cast<std::size_t>(draw.uniform() * static_cast<double>(pitches.size()));
            const double velocity = 0.45 + 0.55 * draw.uniform();
            const double hz = noteHz(pitches[pick], m_score.format.transpose);
            addNote(voice, start, 0.1, hz, hz, velocity);
        }
    }

    int m_resource;
    bool m_soundFound = false;
    std::optional<double> m_fitBeats;
    Score m_score;
    std::map<std::string, int> m_voiceIndex;
    std::vector<double> m_cursor;
};

} // namespace

Score parseScore(std::istream& in, const std::string& fileName, int resource)
{
    // The sound line comes first, so transpositions are known before any note is read.
    std::vector<std::pair<int, Words>> lines;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Comments are cut before splitting, and lineNumber counts every line, blank or not, so
        // errors point at the real line.
        line.resize(commentStart(line));
        Words words = splitWords(line);
        if (!words.empty())
            lines.emplace_back(lineNumber, std::move(words));
    }
    ScoreBuilder builder(resource);
    // Makes one pass over the kept lines, taking either only sound lines or only the rest, and
    // prefixes any error with the file name and line.
    auto readAll = [&](bool soundLines) {
        for (const auto& [number, words] : lines) {
            if ((words[0] == "sound") != soundLines)
                continue;
            try {
                builder.read(words);
            }
            catch (const std::exception& error) {
                throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + error.what());
            }
        }
    };
    readAll(true);
    readAll(false);
    try {
        // Errors from finish belong to no single line, so only the file name is added.
        return builder.finish();
    }
    catch (const std::exception& error) {
        throw std::runtime_error(fileName + ": " + error.what());
    }
}

} // namespace sounds
