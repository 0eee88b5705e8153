/*
 * Checks the two readers of typed numbers, ReadWholeNumber for 32-bit integers and ReadRealNumber
 * for doubles with a regional decimal separator. Each has a table of accepted forms with their
 * values and a table of refused texts, where the ConversionError must quote the text exactly as it
 * was given. The paired tables mark the borders: a form accepted in one often has a near neighbour
 * refused in the other.
 */
#include "NumberReading.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace athletics {
namespace {

struct WholeCase {
    std::string text;
    std::int32_t value;
};

std::ostream& operator<<(std::ostream& out, const WholeCase& c) {
    return out << '"' << c.text << '"';
}

class WholeNumberAccepts : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberAccepts, GivesTheValue) {
    EXPECT_EQ(ReadWholeNumber(GetParam().text), GetParam().value);
}

// The order is spaces, sign, hex prefix, digits, so "-$10" is -16. Leading zeros do not count
// towards the range. The smallest value is written as -2147483647 - 1 because 2147483648 does not
// fit an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Forms, WholeNumberAccepts,
    ::testing::Values(
        WholeCase{"0", 0}, WholeCase{"3456", 3456}, WholeCase{"0099", 99}, WholeCase{"   42", 42},
        WholeCase{"+7", 7}, WholeCase{"-5", -5}, WholeCase{"  -12", -12}, WholeCase{"$1F", 31},
        WholeCase{"x1f", 31}, WholeCase{"X10", 16}, WholeCase{"0x10", 16}, WholeCase{"0XfF", 255},
        WholeCase{"-$10", -16}, WholeCase{"+0x7", 7}, WholeCase{"2147483647", 2147483647},
        WholeCase{"-2147483648", -2147483647 - 1}, WholeCase{"$7FFFFFFF", 2147483647},
        WholeCase{"-$80000000", -2147483647 - 1}, WholeCase{"00000000000000000000012", 12}));

class WholeNumberRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeNumberRefuses, QuotesTheTextRead) {
    const std::string& text = GetParam();
    EXPECT_EQ(ThrownMessage<ConversionError>([&] { ReadWholeNumber(text); }),
              "'" + text + "' is not a valid integer value");
}

// A sign after the prefix, a space after the sign and trailing spaces are all refused, as are
// digits outside ASCII. Hex is held to the signed range and does not wrap: "$FFFFFFFF" is not -1,
// and "$80000000" is one too large, although "-$80000000" is accepted. The texts with a NUL are
// built as std::string, since a plain literal would end at it.
INSTANTIATE_TEST_SUITE_P(Malformed, WholeNumberRefuses,
                         ::testing::Values("", " ", "   ", "-", "+", "$", "x", "0x", "12 ", "1 2",
                                           "\t5", "5\t", "1.5", "1e3", "abc", "12a", "--1", "+-1",
                                           "$-1", "0x+1", "$G", "0x0x1", "$ 1", "- 1", "١٢",
                                           "2147483648", "-2147483649", "$80000000", "$FFFFFFFF",
                                           "-$80000001", "0x100000000",
                                           "99999999999999999999999999",
                                           // A pasted NUL: the message quotes the text whole.
                                           std::string{'1', '2', '\0', '3'}, std::string(1, '\0')));

struct RealCase {
    std::string text;
    std::string decimalSeparator;
    double value;
};

// The separator is printed too, because it decides the outcome: "18.50" is read with "." and
// refused with ",".
std::ostream& operator<<(std::ostream& out, const RealCase& c) {
    return out << '"' << c.text << " with separator " << c.decimalSeparator << '"';
}

class RealNumberAccepts : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealNumberAccepts, GivesTheValue) {
    TRegionalSettings settings;
    settings.decimalSeparator = GetParam().decimalSeparator;
    // The comparison allows a few units in the last place, so it does not demand identical bits.
    EXPECT_DOUBLE_EQ(ReadRealNumber(GetParam().text, settings), GetParam().value);
}

// Unlike whole numbers, these may have spaces after them. Digits on one side of the separator are
// enough, as in "1." and ".5". The separator may be several bytes long, and a value too small for
// a double, such as 1e-400, becomes zero instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Forms, RealNumberAccepts,
    ::testing::Values(RealCase{"18.50", ".", 18.5}, RealCase{"300", ".", 300.0},
                      RealCase{"  18.5  ", ".", 18.5}, RealCase{"-2.25", ".", -2.25},
                      RealCase{"+2.25", ".", 2.25}, RealCase{"1.", ".", 1.0},
                      RealCase{".5", ".", 0.5}, RealCase{"1e3", ".", 1000.0},
                      RealCase{"1.5E-2", ".", 0.015}, RealCase{"2e+2", ".", 200.0},
                      RealCase{"18,50", ",", 18.5}, RealCase{"1,5e1", ",", 15.0},
                      RealCase{"7\xE2\x80\xAF"
                               "5",
                               "\xE2\x80\xAF", 7.5},
                      RealCase{"1e-400", ".", 0.0}, RealCase{"0.0000", ".", 0.0}));

class RealNumberRefuses : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealNumberRefuses, QuotesTheTextRead) {
    TRegionalSettings settings;
    settings.decimalSeparator = GetParam().decimalSeparator;
    const std::string& text = GetParam().text;
    EXPECT_EQ(ThrownMessage<ConversionError>([&] { ReadRealNumber(text, settings); }),
              "'" + text + "' is not a valid floating point value");
}

// Too large is an error where too small is not: "1e400" is refused. Thousand separators, hex
// forms, currency symbols and the words "inf" and "nan" are not read either. Only the message is
// compared, so the 0 in each case plays no part.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RealNumberRefuses,
    ::testing::Values(RealCase{"", ".", 0}, RealCase{"   ", ".", 0}, RealCase{".", ".", 0},
                      RealCase{"-", ".", 0}, RealCase{"12,50", ".", 0}, RealCase{"18.50", ",", 0},
                      RealCase{"1.2.3", ".", 0}, RealCase{"1,000.5", ".", 0},
                      RealCase{"1e", ".", 0}, RealCase{"1e+", ".", 0}, RealCase{"e5", ".", 0},
                      RealCase{"1 2", ".", 0}, RealCase{"\t1", ".", 0}, RealCase{"1x", ".", 0},
                      RealCase{"--1", ".", 0}, RealCase{"$10", ".", 0}, RealCase{"0x10", ".", 0},
                      RealCase{"inf", ".", 0}, RealCase{"nan", ".", 0}, RealCase{"R 5", ".", 0},
                      RealCase{"1e400", ".", 0}, RealCase{"-1e309", ".", 0},
                      RealCase{"1e99999999999999999999", ".", 0},
                      RealCase{std::string{'1', '8', '.', '5', '\0', '0'}, ".", 0}));

TEST(RealNumber, KeepsTheSignOfAnUnderflow) {
    // Negative zero compares equal to zero, so only the sign bit can tell them apart.
    EXPECT_TRUE(std::signbit(ReadRealNumber("-1e-400", TRegionalSettings{})));
}

} // namespace
} // namespace athletics
