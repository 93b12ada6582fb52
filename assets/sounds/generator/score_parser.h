#pragma once

// Reads the text form of a score (see ../README.md for the format).

#include "score.h"

#include <istream>
#include <string>

namespace sounds {

/// Parses a score and keeps the `sound` line of the given resource number; throws std::runtime_error naming
/// the file and line of the first fault.
Score parseScore(std::istream& in, const std::string& fileName, int resource);

} // namespace sounds
