#include "engine/shown_name.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace {

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

/// The pieces one after the other.
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

/// The first two bytes of the euro sign's three.
const std::string TwoThirdsOfEuro = "\xE2\x82";

struct NameCase {
    const char* name;
    std::string stored;
    std::string shown;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShownName : public ::testing::TestWithParam<NameCase> {};

// The shown start is a prefix of the stored bytes that ends between two characters, of at most 64 of them.
TEST_P(ShownName, IsTheStartUpTo64Characters)
{
    const NameCase& c = GetParam();
    const std::string_view shown = engine::shownName(c.stored);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(shown.data(), c.stored.data()) << "not a view of the stored name";
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownName,
    ::testing::Values(
        NameCase{"Empty", "", ""}, NameCase{"Typed", "Ann Lee", "Ann Lee"},
        NameCase{"AtTheBound", std::string(64, 'a'), std::string(64, 'a')},
        NameCase{"OneOver", std::string(65, 'a'), std::string(64, 'a')},
        NameCase{"TwoByteCharacters", joined({"a", repeated("\xC3\xA9", 80)}),
                 joined({"a", repeated("\xC3\xA9", 63)})},
        NameCase{"ThreeByteCharacters", repeated("\xE2\x82\xAC", 70), repeated("\xE2\x82\xAC", 64)},
        NameCase{"FourByteCharacterAtTheCut", joined({std::string(63, 'a'), repeated("\xF0\x9F\x98\x80", 2)}),
                 joined({std::string(63, 'a'), "\xF0\x9F\x98\x80"})},
        NameCase{"Huge", std::string(1'000'000, 'n'), std::string(64, 'n')},
        // Bytes that are no UTF-8 still count, one character each, so that the start stays short.
        NameCase{"StrayContinuationBytes", std::string(100, '\x80'), std::string(64, '\x80')},
        NameCase{"SequencesCutShort", repeated(joined({TwoThirdsOfEuro, "a"}), 40),
                 repeated(joined({TwoThirdsOfEuro, "a"}), 32)},
        NameCase{"SequenceCutShortByTheEnd", joined({std::string(63, 'a'), "\xF0\x9F"}),
                 joined({std::string(63, 'a'), "\xF0\x9F"})}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
