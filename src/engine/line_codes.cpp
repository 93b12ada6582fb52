#include "line_codes.h"

#include "checked_arithmetic.h"
#include "checks/index_check.h"
#include "code_lanes.h"
#include "line_code_arrays.h"
#include "payline_table.h"
#include "reel_data.h"
#include "vantry_fields.h"

namespace engine {

namespace {

using reel_data::LargestCode;

/// The set of reels that each code 0..51 names, built from the weights.
constexpr auto ReelsOfCode = [] {
    std::array<unsigned, LargestCode + 1> sets{};
    for (unsigned reels = 1; reels < (1u << ReelCount); ++reels) {
        int code = 0;
        for (int reel = 1; reel <= ReelCount; ++reel) {
            if (reels & (1u << (reel - 1)))
                code += reel_data::ReelWeight[static_cast<std::size_t>(reel - 1)];
        }
        sets[static_cast<std::size_t>(code)] = reels;
    }
    return sets;
}();

/// Per reel and row: the reel's weight on each payline through that cell, 0
/// on the others, so that a row is added to a whole code array at once.
constexpr auto RowWeights = [] {
    std::array<std::array<code_lanes::PaylineValues, 3>, ReelCount> weights{};
    for (std::size_t reel = 0; reel < ReelCount; ++reel) {
        for (std::size_t row = 0; row < 3; ++row) {
            const payline_table::RowLineList& through = payline_table::RowLines[reel][row];
            for (int k = 0; k < through.count; ++k) {
                const int payline = through.lines[static_cast<std::size_t>(k)];
                weights[reel][row][static_cast<std::size_t>(payline - 1)] =
                    static_cast<std::int16_t>(reel_data::ReelWeight[reel]);
            }
        }
    }
    return weights;
}();

/// `WildLine` = the weight on every payline that `weights` names.
void markWildLines(PaylineArray& wildLine, const code_lanes::PaylineValues& weights)
{
    code_lanes::forEachBlock([&](auto lanes, int first) {
        using Lanes = decltype(lanes);
        const Lanes weight = code_lanes::load<Lanes>(weights, first);
        const Lanes through = weight != 0;
        code_lanes::store(wildLine, first,
                          (code_lanes::load<Lanes>(wildLine, first) & ~through) | (weight & through));
    });
}

/// The Map and the Rock, last in the symbol order, have no line codes.
PaylineArray VantryFields::*requireLineCodes(Symbol lineSymbol)
{
    checks::checkIndex(static_cast<int>(lineSymbol), 0, static_cast<int>(Symbol::Nine), "line symbol");
    return lineCodeArray(lineSymbol);
}

} // namespace

PaylineArray& lineCodes(VantryFields& f, Symbol lineSymbol)
{
    return f.*requireLineCodes(lineSymbol);
}

const PaylineArray& lineCodes(const VantryFields& f, Symbol lineSymbol)
{
    return f.*requireLineCodes(lineSymbol);
}

unsigned reelsOfCode(int code)
{
    if (code < 0 || code > LargestCode)
        return 0;
    return ReelsOfCode[static_cast<std::size_t>(code)];
}

void clearSpinRecord(VantryFields& f)
{
    for (Symbol lineSymbol : EvaluationOrder)
        code_lanes::clearPaylines(f.*lineCodeArray(lineSymbol));
    code_lanes::clearPaylines(f.WildLine);
    f.WildCell.fill(0);
    f.ScatterCell.fill(0);
    f.ScatterCount = 0;
}

void RecordReelRows(VantryFields& f, int reel, int stop)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    checks::checkIndex(stop, 1, StopCount, "stop");
    const auto& rowWeights = RowWeights[static_cast<std::size_t>(reel - 1)];
    for (int row = Top; row <= Bottom; ++row) {
        const Symbol shown = reel_data::shownSymbol(reel, stop, row);
        const code_lanes::PaylineValues& weights = rowWeights[static_cast<std::size_t>(row)];
        if (shown == Symbol::Rock) {
            f.ScatterCell(reel) = static_cast<std::int16_t>(reel_data::gridCell(reel, row));
            checkedAdd(f.ScatterCount, 1);
        }
        else if (shown == Symbol::Map) {
            // The wild stands for every line symbol on each payline through it.
            for (Symbol lineSymbol : EvaluationOrder)
                code_lanes::addToPaylines(f.*lineCodeArray(lineSymbol), weights);
            markWildLines(f.WildLine, weights);
            f.WildCell(reel) = static_cast<std::int16_t>(reel_data::gridCell(reel, row));
            checkedAdd(f.ScatterCount, 1);
        }
        else {
            code_lanes::addToPaylines(f.*lineCodeArray(shown), weights);
        }
    }
}

} // namespace engine
