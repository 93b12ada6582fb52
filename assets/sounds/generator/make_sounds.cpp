// make_sounds SOX SCORE RESOURCE OUTPUT
//
// Synthesises the sound RESOURCE from its score file and writes it to OUTPUT exactly as the game stores it.
// The same score always gives the same bytes.

#include "mixdown.h"
#include "riff_chunks.h"
#include "sample_files.h"
#include "score_parser.h"
#include "sox_encoder.h"
#include "stored_format.h"
#include "stored_sound_check.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void makeSound(const std::string& sox, const std::string& scorePath, int resource, const std::string& output)
{
    std::ifstream scoreFile(scorePath);
    if (!scoreFile)
        throw std::runtime_error("cannot read " + scorePath);
    // The resource number goes to the parser along with the score; the parsed format then drives
    // the frame counts, the encoding and the final check.
    const sounds::Score score = sounds::parseScore(scoreFile, scorePath, resource);
    const sounds::Mixdown mix = sounds::mixScore(score);

    // Both work files sit next to OUTPUT, and OUTPUT itself appears only through the rename once
    // the stored-sound check has passed.
    const std::string intermediate = output + ".synth.wav";
    const std::string encoded = output + ".encoded.wav";
    sounds::writeIntermediate(intermediate, mix.samples, sounds::kSynthesisRate);
    // The mixdown counts synthesis frames, while sox cuts at the stored rate. With an oversampling
    // of 4, keepFrom 3000 becomes frame 750.
    const auto oversampling = static_cast<std::size_t>(sounds::oversampling(score.format));
    sounds::encodeWithSox(sox, intermediate, encoded, score.format,
                          {.from = mix.keepFrom / oversampling, .frames = mix.keepFrames / oversampling});
    // This rewrites the encoded file in place, and the header it returns is checked against the
    // score's format.
    const sounds::WaveHeader header = sounds::keepEssentialChunks(encoded);
    sounds::checkStoredSound(encoded, header, score.format);
    std::filesystem::rename(encoded, output);
    std::filesystem::remove(intermediate);
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2 and any failure with 1, including std::stoi rejecting a RESOURCE
    // that is not a number.
    if (argc != 5) {
        std::cerr << "usage: make_sounds SOX SCORE RESOURCE OUTPUT\n";
        return 2;
    }
    try {
        makeSound(argv[1], argv[2], std::stoi(argv[3]), argv[4]);
    }
    catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
