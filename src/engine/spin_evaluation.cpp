#include "spin_evaluation.h"

#include "checked_arithmetic.h"
#include "code_lanes.h"
#include "line_code_arrays.h"
#include "line_codes.h"
#include "pay_table.h"
#include "pay_table_data.h"
#include "paylines.h"
#include "player_record.h"
#include "reel_data.h"
#include "vantry_fields.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

using reel_data::LargestCode;

/// What a code pays a symbol: the run length and its pay per coin bet per line.
struct LinePay {
    std::int16_t run = 0;
    std::int16_t multiple = 0;
};

/// Pay of every code 0..51 for the line symbols in evaluation order, so that
/// the evaluation reads one entry per symbol and payline.
constexpr auto LinePayByCode = [] {
    std::array<std::array<LinePay, LargestCode + 1>, EvaluationOrder.size()> table{};
    for (std::size_t i = 0; i < EvaluationOrder.size(); ++i) {
        for (int code = 0; code <= LargestCode; ++code) {
            const int run = pay_table_data::runLengthOfCode(EvaluationOrder[i], code);
            table[i][static_cast<std::size_t>(code)] = {
                static_cast<std::int16_t>(run),
                static_cast<std::int16_t>(pay_table_data::payOfRun(EvaluationOrder[i], run))};
        }
    }
    return table;
}();

constexpr auto EvaluationCodeArrays = [] {
    std::array<PaylineArray VantryFields::*, EvaluationOrder.size()> arrays{};
    for (std::size_t i = 0; i < EvaluationOrder.size(); ++i)
        arrays[i] = lineCodeArray(EvaluationOrder[i]);
    return arrays;
}();

/// The paying codes come in two progressions of four, step 10 (reels 4 and
/// 5 weigh 10 and 20): 21, 31, 41, 51 (reels 1, 2 and 3) pay every line
/// symbol a run, 15, 25, 35, 45 (reels 1 and 2) pay the `Nine` a pair.
constexpr std::uint16_t RunCodesFrom = 21;
constexpr std::uint16_t PairCodesFrom = 15;

/// 0xCCCD is the inverse of 5 modulo 2^16: (code - from) × 0xCCCD is 2k
/// exactly when code = from + 10k, so 0, 2, 4 or 6 names the progression's
/// four codes and nothing else among all 16-bit values.
constexpr std::uint16_t InverseOfFive = 0xCCCD;
constexpr std::uint16_t NotFirstFourEven = static_cast<std::uint16_t>(~6u);

constexpr bool inProgression(int code, std::uint16_t from)
{
    const std::uint32_t difference = static_cast<std::uint16_t>(code - from);
    const auto quotient = static_cast<std::uint16_t>(difference * InverseOfFive);
    return (quotient & NotFirstFourEven) == 0;
}

/// The screen names exactly the codes that pay, symbol by symbol (checked
/// here over the codes a spin can make and their neighbours; the inverse of
/// 5 makes it hold for every other 16-bit value too).
constexpr bool screenMatchesPayTable()
{
    for (std::size_t i = 0; i < EvaluationOrder.size(); ++i) {
        for (int code = -1; code <= LargestCode + 1; ++code) {
            const bool screened = inProgression(code, RunCodesFrom) ||
                                  (EvaluationOrder[i] == Symbol::Nine && inProgression(code, PairCodesFrom));
            const bool pays =
                code >= 0 && code <= LargestCode && LinePayByCode[i][static_cast<std::size_t>(code)].run != 0;
            if (screened != pays)
                return false;
        }
    }
    return true;
}
static_assert(screenMatchesPayTable());

/// `inProgression` on every lane, in lanes that wrap.
template <class Lanes> auto lanesInProgression(Lanes codes, std::uint16_t from)
{
    return (((codes - from) * InverseOfFive) & NotFirstFourEven) == 0;
}

/// Bit payline - 1 set for each payline 1..20 on which some line symbol has
/// a paying code. Most paylines pay nothing; this finds the few that do from
/// all ten code arrays a block at a time.
std::uint32_t paylinesWithPayingCode(const VantryFields& f)
{
    code_lanes::PaylineValues paying;
    code_lanes::forEachBlock([&](auto lanes, int first) {
        using Codes = code_lanes::UnsignedLanesOf<decltype(lanes)>;
        decltype(lanes) hits{};
        for (std::size_t i = 0; i < EvaluationOrder.size(); ++i) {
            const Codes codes = code_lanes::load<Codes>(f.*EvaluationCodeArrays[i], first);
            hits |= lanesInProgression(codes, RunCodesFrom);
            if (EvaluationOrder[i] == Symbol::Nine)
                hits |= lanesInProgression(codes, PairCodesFrom);
        }
        code_lanes::store(paying, first, hits);
    });
    std::uint32_t paylines = 0;
    for (std::size_t i = 0; i < paying.size(); ++i)
        paylines |= static_cast<std::uint32_t>(paying[i] & 1) << i;
    return paylines;
}

/// The line pays of one payline, symbols in evaluation order.
void payPayline(VantryFields& f, int payline)
{
    for (std::size_t i = 0; i < EvaluationOrder.size(); ++i) {
        const int code = (f.*EvaluationCodeArrays[i])(payline);
        if (code < 0 || code > LargestCode)
            continue;
        const LinePay pay = LinePayByCode[i][static_cast<std::size_t>(code)];
        // A Nine pair never replaces a longer run already paid on the payline.
        if (pay.run == 0 || (pay.run == 2 && f.WinCount(payline) > 2))
            continue;
        checkedAdd(f.SpinWin, std::int64_t{f.BetPerLine} * pay.multiple);
        f.WinLine(payline) = static_cast<std::int16_t>(payline);
        f.WinCount(payline) = pay.run;
    }
}

} // namespace

void BeginEvaluation(VantryFields& f, PlayerRecord& p)
{
    if (p.reelspeed == 0)
        p.reelspeed = 1;
    if (f.FreeSpinsAwarded < 1) {
        f.FreeSpinWin = 0;
        f.FreeSpinMultiplier = 1;
    }
    f.SpinWin = 0;
    f.AtRisk = 0;
    f.WinLine.fill(0);
}

void ScatterPay(VantryFields& f)
{
    checkedAdd(f.SpinWin, std::int64_t{f.BetPerLine} * scatterPayFactor(f.ScatterCount) * f.NumLines);
}

void LinePays(VantryFields& f)
{
    // Only paylines 1..20 exist; the loop counter ends one past the last played.
    const int lines = std::clamp<int>(f.NumLines, 0, PaylineCount);
    std::uint32_t paying = paylinesWithPayingCode(f) & ((std::uint32_t{1} << lines) - 1);
    while (paying != 0) {
        payPayline(f, std::countr_zero(paying) + 1);
        paying &= paying - 1;
    }
    f.CurLine = static_cast<std::int16_t>(lines + 1);
}

void StartCountUpStep(VantryFields& f)
{
    if (f.SpinWin > 0)
        f.WinStep = 1;
}

void CountSpinStatistics(VantryFields& f, PlayerRecord& p)
{
    const std::int16_t stake = f.stake();
    checkedAdd(p.total, f.SpinWin);
    checkedAdd(p.wager, stake);
    checkedAdd(p.games, 1);
    checkedAdd(p.bank, -std::int64_t{stake});
}

} // namespace engine
