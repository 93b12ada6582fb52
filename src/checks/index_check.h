#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace checks {

/// The one check of every index into the game's arrays and tables, in every
/// build. An index outside first..last is a fault of the program, never of
/// the player's input, so it ends the program at once, naming what was
/// indexed and where: carrying on would read or write memory that is not the
/// array's, and an exception could not pass through the toolkit's event
/// handlers that call the game.
constexpr void checkIndex(int index, int first, int last, const char* what,
                          std::source_location where = std::source_location::current())
{
    if (index >= first && index <= last) [[likely]]
        return;
    std::fprintf(stderr, "%s:%u: %s %d outside %d..%d\n", where.file_name(), unsigned(where.line()), what,
                 index, first, last);
    std::abort();
}

} // namespace checks
