#include "shown_name.h"

namespace engine {

namespace {

unsigned char byteAt(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The bytes of the character that `lead` starts; 1 for a byte that starts none, which then counts as
/// a character of its own.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

std::string_view shownName(std::string_view name)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < ShownNameLength && end < name.size(); ++characters) {
        const std::size_t length = sequenceLength(byteAt(name, end));
        // A sequence cut short ends before the byte that does not continue it.
        std::size_t taken = 1;
        while (taken < length && end + taken < name.size() && isContinuation(byteAt(name, end + taken)))
            ++taken;
        end += taken;
    }
    return name.substr(0, end);
}

} // namespace engine
