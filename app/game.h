#pragma once

namespace platform {
class RandomSource;
}

/// The whole program but the choice of its random source: catches the requests to end it, makes sure it
/// is the only copy running, builds the other platform services, shows the main window and runs the
/// event loop. Returns the program's exit code.
int runGame(int argc, char** argv, platform::RandomSource& random);
