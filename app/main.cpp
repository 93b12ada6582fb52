// The program's start: the game with its draws from the clock-mixed generator.

#include "game.h"

#include "platform/clock_mixed_random.h"

int main(int argc, char** argv)
{
    // Only reads its seed: the game catches the requests to end it from its first statement.
    platform::ClockMixedRandom random;
    return runGame(argc, argv, random);
}
