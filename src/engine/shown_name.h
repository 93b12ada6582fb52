#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// How many characters of a player's name the windows show. A name typed in the game has 1 to 12
/// characters, so every one shows whole, with room to spare for a name written into the settings file
/// by hand; a damaged file can hold millions, which as a window caption exceed the X server's request
/// limit and break the connection, and as a label stall the text layout.
inline constexpr std::size_t ShownNameLength = 64;

/// The start of the name (UTF-8) that the windows show: at most `ShownNameLength` characters, cut
/// between two characters, never inside one; the whole name when it is no longer.
std::string_view shownName(std::string_view name);

} // namespace engine
