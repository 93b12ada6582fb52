// Plays a player's paid spins through the engine's spin, free-spin series,
// payout control and all, and prints the whole game's return with its 95%
// interval, the series and redraws it met, and how fast it played.
//
//   simulate [--lines L] [--bet B] [--spins N] [--seed S]

#include "simulation.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Parses `text` as a whole number of type `T`. Both a partial parse and a value outside `T`'s
// range throw, with `name` in the message. For example, "40000" for an int16 gives a range error.
template <class T> T parsed(std::string_view name, std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first non-digit. For "12x" it returns no error, so only the end
    // check rejects it.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(std::string(name) + " needs a whole number, not \"" + std::string(text) +
                                    "\"");
    return value;
}

// Reads the arguments in name-value pairs, so an argument in a value's place is never taken as a
// name. Options that are not given keep their `Options` defaults, and a repeated name keeps its
// last value.
simulation::Options parseOptions(int argc, char** argv)
{
    simulation::Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        // A name with nothing after it is rejected here, before `argv[i + 1]` is read.
        if (i + 1 >= argc)
            throw std::invalid_argument(std::string(name) + " needs a value");
        const std::string_view value = argv[i + 1];
        if (name == "--lines")
            options.lines = parsed<std::int16_t>(name, value);
        else if (name == "--bet")
            options.bet = parsed<std::int16_t>(name, value);
        else if (name == "--spins")
            options.paidSpins = parsed<std::int64_t>(name, value);
        else if (name == "--seed")
            options.seed = parsed<std::uint64_t>(name, value);
        else
            throw std::invalid_argument("unknown option " + std::string(name));
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    simulation::Options options;
    try {
        options = parseOptions(argc, argv);
    }
    catch (const std::invalid_argument& error) {
        std::cerr << "simulate: " << error.what()
                  << "\nusage: simulate [--lines L] [--bet B] [--spins N] [--seed S]\n";
        return 2;
    }

    // The clock starts after parsing, so the speed figure covers `simulate` alone.
    const auto start = std::chrono::steady_clock::now();
    simulation::Figures figures;
    // `simulate` refuses options it cannot play, such as lines above 20 or an unknown bet. That
    // ends with code 2, the same code as a usage error.
    try {
        figures = simulation::simulate(options);
    }
    catch (const std::invalid_argument& error) {
        std::cerr << "simulate: " << error.what() << '\n';
        return 2;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    const simulation::Ledger& ledger = figures.ledger;
    std::cout << std::fixed << std::setprecision(6);
    std::cout << "return: " << figures.returnRatio << '\n';
    std::cout << "return 95% interval: " << figures.returnLow << ' ' << figures.returnHigh << '\n';
    // `simulate` requires at least 100 paid spins, and kept spins include each paid spin, so
    // neither division is by zero.
    std::cout << "series per paid spin: "
              << static_cast<double>(ledger.series) / static_cast<double>(ledger.paidSpins) << '\n';
    std::cout << "redraws per accepted spin: "
              << static_cast<double>(ledger.redraws) / static_cast<double>(ledger.keptSpins) << '\n';
    // Precision 0 prints the rate rounded to a whole number of spins.
    std::cout << std::setprecision(0)
              << "paid spins per second: " << static_cast<double>(ledger.paidSpins) / elapsed.count() << '\n';
    return 0;
}
