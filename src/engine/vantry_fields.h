#pragma once

#include "indexed_array.h"

#include <cstdint>

namespace engine {

/// The main window's game state, field for field and in declared order; the
/// window `vantry` inherits it so that its procedures use the fields by name.
/// Everything is 0 when the window is created. The sound buffers live with
/// the window itself.
struct VantryFields {
    std::int16_t GambleCount = 0;
    std::int16_t CurLine = 0;
    std::int16_t BadgeLastFrame = 0;
    std::int16_t FreeWildFrame = 0;
    std::int16_t ScatterFrame = 0;
    std::int16_t WildFrame = 0;
    std::int16_t KeyGuard = 0;
    std::int16_t FreeSpinsPlayed = 0;
    std::int16_t BadgeFrame = 0;
    std::int16_t FreeSpinMultiplier = 0;
    std::int32_t TakenWin = 0;
    std::int16_t WinStep = 0;
    std::int32_t WinShown = 0;
    std::int32_t AtRisk = 0;
    std::int32_t SpinWin = 0;
    std::int32_t FreeSpinWin = 0;
    PaylineArray WildLine;
    ReelArray WildCell;
    std::int16_t FreeSpinsAwarded = 0;
    std::int16_t Reel1Stop = 0;
    std::int16_t Reel2Stop = 0;
    std::int16_t Reel3Stop = 0;
    std::int16_t Reel4Stop = 0;
    std::int16_t Reel5Stop = 0;
    std::int32_t Reel1Target = 0;
    std::int32_t Reel2Target = 0;
    std::int32_t Reel3Target = 0;
    std::int32_t Reel4Target = 0;
    std::int32_t Reel5Target = 0;
    ReelArray ScatterCell;
    PaylineArray WinCount;
    std::int16_t NumLines = 0;
    std::int16_t BetPerLine = 0;
    std::int16_t ScatterCount = 0;
    PaylineArray JackCode;
    PaylineArray KingCode;
    PaylineArray NineCode;
    PaylineArray OperaHouseCode;
    PaylineArray KoalaCode;
    PaylineArray QueenCode;
    PaylineArray KangarooCode;
    PaylineArray KookaburraCode;
    PaylineArray EchidnaCode;
    PaylineArray CockatooCode;
    PaylineArray WinLine;
    std::int16_t LineTick = 0;
    std::int16_t FlashPhase = 0;

    /// Stop and target fields of reel 1..5 (the reel procedures differ only in these).
    std::int16_t& reelStop(int reel);
    std::int32_t& reelTarget(int reel);
    std::int32_t reelTarget(int reel) const;
    /// The stake of the current bet, a 16-bit product (at most 20 x 20).
    std::int16_t stake() const { return static_cast<std::int16_t>(BetPerLine * NumLines); }
};

} // namespace engine
