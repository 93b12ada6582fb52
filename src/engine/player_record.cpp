/*
 * Converts the player record to and from the text stored under each key, driven by the
 * PlayerRecordFields table of member pointers. std::visit picks text handling or whole-number
 * handling from the member pointer's type in the variant. Number parsing bounds each value by the
 * integer width of its own field.
 */
#include "player_record.h"

#include "money_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

constexpr std::string_view Blanks = " \t";

// Returns an empty view for empty or all-blank text; otherwise returns the slice from the first
// non-blank character to the last.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

// Merges the lambdas into one visitor, so std::visit can choose a lambda by member-pointer type.
template <class... Visits> struct Overloaded : Visits... {
    using Visits::operator()...;
};

/// The stored text of one field.
std::string textOf(const PlayerRecord& record, const RecordField& entry)
{
    // The generic lambda covers both the 16-bit and the 32-bit member pointers.
    return std::visit(Overloaded{[&](SharedText PlayerRecord::*name) { return (record.*name).str(); },
                                 [&](auto number) { return wholeText(record.*number); }},
                      entry.field);
}

/// Sets one field from its stored text; a number that does not parse within
/// the field's own width leaves the field as it was.
bool applyText(PlayerRecord& record, const RecordField& entry, std::string_view text)
{
    return std::visit(Overloaded{[&](SharedText PlayerRecord::*name) {
                                     record.*name = std::string(text);
                                     return true;
                                 },
                                 [&](auto number) {
                                     using Value = std::remove_reference_t<decltype(record.*number)>;
                                     // The limits come from the field's type, so "40000" is
                                     // refused for a 16-bit field but accepted for a 32-bit one.
                                     const auto parsed =
                                         parseWholeNumber(text, std::numeric_limits<Value>::min(),
                                                          std::numeric_limits<Value>::max());
                                     if (parsed)
                                         record.*number = static_cast<Value>(*parsed);
                                     return parsed.has_value();
                                 }},
                      entry.field);
}

} // namespace

std::string playerSection(std::string_view slot)
{
    return "player" + std::string(slot);
}

std::array<std::string, PlayerRecordFields.size()> recordTexts(const PlayerRecord& record)
{
    std::array<std::string, PlayerRecordFields.size()> texts;
    std::transform(PlayerRecordFields.begin(), PlayerRecordFields.end(), texts.begin(),
                   [&](const RecordField& entry) { return textOf(record, entry); });
    return texts;
}

bool applyRecordText(PlayerRecord& record, std::string_view key, std::string_view text)
{
    // An unknown key matches no entry, so the call returns false without touching the record.
    const auto entry = std::find_if(PlayerRecordFields.begin(), PlayerRecordFields.end(),
                                    [key](const RecordField& candidate) { return candidate.key == key; });
    return entry != PlayerRecordFields.end() && applyText(record, *entry, text);
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max)
{
    std::string_view number = trimmed(text);
    // The conversion takes a leading "-" but no "+"; a "+" is allowed only
    // right before the digits.
    if (number.starts_with('+') && !number.substr(1).starts_with('-'))
        number.remove_prefix(1);
    std::int64_t value = 0;
    // Each failure gives nullopt: empty text, trailing characters and out-of-range values. " +42 "
    // parses to 42. "12a" stops before the end and is refused. "+-5" keeps its plus, which
    // from_chars rejects.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace engine
