/*
 * Loads a whole WAVE file into memory and walks its chunks after the 12-byte RIFF header. Only
 * fmt, fact and data are copied into a new buffer, and their fields are read into the returned
 * header along the way. The RIFF size is then recomputed, and the file is rewritten only when the
 * result differs from what was read.
 */
#include "riff_chunks.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sounds {

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian read of `width` bytes, assembled from the highest byte down. bytes.at throws if
// the field runs past the end, for example when a fmt chunk is too short.
std::uint32_t readLe(const Bytes& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8U) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

void writeLe32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>((value >> (8U * i)) & 0xFFU);
}

bool idIs(const Bytes& bytes, std::size_t at, std::string_view id)
{
    // Returns false, rather than throwing, when fewer than four bytes remain at `at`.
    return bytes.size() >= at + 4 && std::string_view(reinterpret_cast<const char*>(&bytes[at]), 4) == id;
}

} // namespace

WaveHeader keepEssentialChunks(const std::string& path)
{
    Bytes bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!idIs(bytes, 0, "RIFF") || !idIs(bytes, 8, "WAVE"))
        throw std::runtime_error(path + ": not RIFF/WAVE");
    Bytes kept(bytes.begin(), bytes.begin() + 12);
    WaveHeader header;
    bool hasFormat = false;
    bool hasData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = readLe(bytes, at + 4, 4);
        // Chunks are padded to an even length, so a 5-byte chunk takes 8 + 6 bytes in the file.
        const std::size_t padded = size + (size & 1U);
        // The bounds check uses the unpadded size, so a missing final pad byte is accepted.
        if (at + 8 + size > bytes.size())
            throw std::runtime_error(path + ": truncated chunk");
        if (idIs(bytes, at, "fmt ")) {
            // Offsets within fmt: tag +8, channels +10, rate +12, block align +20, bits +22. The
            // byte rate at +16 is not read.
            header.formatTag = static_cast<int>(readLe(bytes, at + 8, 2));
            header.channels = static_cast<int>(readLe(bytes, at + 10, 2));
            header.rate = static_cast<int>(readLe(bytes, at + 12, 4));
            header.blockAlign = static_cast<int>(readLe(bytes, at + 20, 2));
            header.bitsPerSample = static_cast<int>(readLe(bytes, at + 22, 2));
            hasFormat = true;
        }
        else if (idIs(bytes, at, "fact")) {
            header.factFrames = readLe(bytes, at + 8, 4);
        }
        else if (idIs(bytes, at, "data")) {
            header.dataBytes = size;
            hasData = true;
        }
        const bool essential = idIs(bytes, at, "fmt ") || idIs(bytes, at, "fact") || idIs(bytes, at, "data");
        if (essential) {
            const auto end =
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at + 8 + padded, bytes.size()));
            kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), end);
        }
        at += 8 + padded;
    }
    if (!hasFormat || !hasData)
        throw std::runtime_error(path + ": no fmt or data chunk");
    // The RIFF size field counts everything after its own eight bytes of id and size.
    writeLe32(kept, 4, static_cast<std::uint32_t>(kept.size() - 8));
    if (kept != bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(kept.data()), static_cast<std::streamsize>(kept.size()));
        if (!out)
            throw std::runtime_error(path + ": cannot rewrite");
    }
    return header;
}

} // namespace sounds
