#include "player_record.h"

#include "money_text.h"

#include <limits>

namespace engine {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

/// Parses `text` into `value` within the value's own width.
template <class T> bool applyNumber(T& value, std::string_view text)
{
    const auto parsed = parseWholeNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (!parsed)
        return false;
    value = static_cast<T>(*parsed);
    return true;
}

} // namespace

std::string playerSection(std::string_view slot)
{
    return "player" + std::string(slot);
}

std::array<std::string, 8> recordTexts(const PlayerRecord& record)
{
    return {wholeText(record.winroll), wholeText(record.reelspeed), wholeText(record.amountinvested),
            wholeText(record.wager),   wholeText(record.total),     wholeText(record.bank),
            wholeText(record.games),   record.currentplayer};
}

bool applyRecordText(PlayerRecord& record, std::string_view key, std::string_view text)
{
    if (key == "winroll")
        return applyNumber(record.winroll, text);
    if (key == "reelspeed")
        return applyNumber(record.reelspeed, text);
    if (key == "amountinvested")
        return applyNumber(record.amountinvested, text);
    if (key == "wager")
        return applyNumber(record.wager, text);
    if (key == "total")
        return applyNumber(record.total, text);
    if (key == "bank")
        return applyNumber(record.bank, text);
    if (key == "games")
        return applyNumber(record.games, text);
    if (key == "currentplayer") {
        record.currentplayer = std::string(text);
        return true;
    }
    return false;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max)
{
    std::string_view digits = trimmed(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The most negative value's magnitude is one more than the largest value.
    constexpr auto LargestMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > LargestMagnitude + (negative ? 1 : 0))
        return std::nullopt;
    const std::int64_t value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace engine
