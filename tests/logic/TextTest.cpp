/*
 * Pins down two text helpers with tables of cases, each row run as a test of its own. Substring
 * counts from 1 in UTF-8 characters and returns as much of the stretch as exists; AsciiUpper works
 * on single bytes and changes only a to z.
 */
#include "Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace athletics {
namespace {

struct SubstringCase {
    std::string text;
    std::size_t position;
    std::size_t length;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const SubstringCase& c) {
    return out << '"' << c.text << " at " << c.position << " for " << c.length << '"';
}

class SubstringTakes : public ::testing::TestWithParam<SubstringCase> {};

TEST_P(SubstringTakes, OnlyTheCharactersThatExist) {
    const SubstringCase& c = GetParam();
    EXPECT_EQ(Substring(c.text, c.position, c.length), c.expected);
}

// Position 7 for 4 in "9904123456081" takes characters 7 to 10, "3456"; "990412345" ends at 9,
// which leaves "345". Position 0 gives nothing, even where the length would reach character 1. In
// "été" the third character starts at byte 4; counting bytes would give "t".
INSTANTIATE_TEST_SUITE_P(
    Cases, SubstringTakes,
    ::testing::Values(SubstringCase{"9904123456081", 7, 4, "3456"},
                      SubstringCase{"9904123456081", 1, 2, "99"},
                      SubstringCase{"990412345", 7, 4, "345"}, SubstringCase{"990412", 7, 4, ""},
                      SubstringCase{"", 1, 2, ""}, SubstringCase{"abc", 3, 0, ""},
                      SubstringCase{"abc", 0, 2, ""},
                      SubstringCase{"\xC3\xA9t\xC3\xA9", 3, 1, "\xC3\xA9"},
                      SubstringCase{"\xF0\x9F\x8F\x83x", 1, 1, "\xF0\x9F\x8F\x83"},
                      // A stray continuation byte is a character of its own.
                      SubstringCase{"\x80"
                                    "ab",
                                    2, 1, "a"}));

struct UpperCase {
    std::string text;
    std::string upper;
};

std::ostream& operator<<(std::ostream& out, const UpperCase& c) {
    return out << '"' << c.text << '"';
}

class AsciiUpperChanges : public ::testing::TestWithParam<UpperCase> {};

TEST_P(AsciiUpperChanges, OnlyTheLettersAToZ) {
    EXPECT_EQ(AsciiUpper(GetParam().text), GetParam().upper);
}

// A range one byte too wide would show here: the step from lower to upper case turns "`" into "@"
// and "{" into "[". The bytes of "é" and "ÿ" must stay as they are, or the UTF-8 text would
// change.
INSTANTIATE_TEST_SUITE_P(
    Texts, AsciiUpperChanges,
    ::testing::Values(UpperCase{"qwelo ep.1\xC3\xA9\xC3\xBF", "QWELO EP.1\xC3\xA9\xC3\xBF"},
                      // Both ends of the range, and the bytes just outside it.
                      UpperCase{"vuzavuvaduz", "VUZAVUVADUZ"},
                      UpperCase{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                      UpperCase{"`{@[AZ", "`{@[AZ"}, UpperCase{"", ""}));

} // namespace
} // namespace athletics
