#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace athletics {
namespace {

TRegionalSettings Rand() {
    return TRegionalSettings{};
}

TRegionalSettings Euro() {
    TRegionalSettings settings;
    settings.decimalSeparator = ",";
    settings.thousandSeparator = ".";
    settings.currencySymbol = "\xE2\x82\xAC";
    settings.positiveMoneyPattern = 3;
    settings.negativeMoneyPattern = 8;
    return settings;
}

struct MoneyCase {
    double amount;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const MoneyCase& c) {
    // Digits enough to tell the amounts of the tables apart (99999999.995 from 1E8).
    return out << std::setprecision(12) << c.amount;
}

class MoneyInRand : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyInRand, RoundsAndGroups) {
    EXPECT_EQ(MoneyText(GetParam().amount, Rand()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyInRand,
    ::testing::Values(
        MoneyCase{1234.5, "R 1,234.50"}, MoneyCase{0.0, "R 0.00"}, MoneyCase{18.5, "R 18.50"},
        MoneyCase{136.9, "R 136.90"}, MoneyCase{0.125, "R 0.13"}, MoneyCase{0.285, "R 0.28"},
        // Shortest digits end in a 5 here, but the double lies just below or
        // on the half: 1.00499999999999989, 2.67499999999999982, 1.125.
        MoneyCase{1.005, "R 1.00"}, MoneyCase{2.675, "R 2.67"}, MoneyCase{1.125, "R 1.13"},
        MoneyCase{-1.125, "R -1.13"}, MoneyCase{0.005, "R 0.01"}, MoneyCase{0.0049, "R 0.00"},
        MoneyCase{1234567.891, "R 1,234,567.90"}, MoneyCase{12345678.5, "R 12,345,679.00"},
        MoneyCase{99999999.0, "R 99,999,999.00"}, MoneyCase{999.999, "R 1,000.00"},
        MoneyCase{-0.001, "R 0.00"}, MoneyCase{-0.0, "R 0.00"}, MoneyCase{-5.5, "R -5.50"},
        MoneyCase{-1234567.891, "R -1,234,567.90"}, MoneyCase{100.0, "R 100.00"},
        // A rounding that carries into a digit more keeps the decimals it was made with.
        MoneyCase{999999.996, "R 1,000,000.00"}, MoneyCase{9999999.96, "R 10,000,000.00"},
        MoneyCase{100000.0, "R 100,000.00"}, MoneyCase{1e-300, "R 0.00"},
        // More than 8 integer digits: general format, no symbol.
        MoneyCase{100000000.0, "1E8"}, MoneyCase{99999999.995, "1E8"},
        MoneyCase{123456789.0, "1.2345679E8"}, MoneyCase{-123456789.0, "-1.2345679E8"},
        MoneyCase{1e300, "1E300"}, MoneyCase{std::numeric_limits<double>::infinity(), "INF"},
        // There rounded to 8 significant digits, a half away from zero: a carry through every
        // digit takes the exponent one up, or the amount out of money text (99999999.5); one
        // through some digits drops the zeros it leaves.
        MoneyCase{99999999.5, "1E8"}, MoneyCase{-99999999.5, "-1E8"}, MoneyCase{999999995.0, "1E9"},
        MoneyCase{-999999995.0, "-1E9"}, MoneyCase{999999994.0, "9.9999999E8"},
        MoneyCase{123456785.0, "1.2345679E8"}, MoneyCase{129999999.5, "1.3E8"}));

// The exact path on its own: money text worked out from the 18-digit decimal expansion,
// which MoneyText takes only where its shortcut cannot decide. The halves a till meets
// lie on either side of the half: 0.055 is 0.0550000000000000003, 0.155 is
// 0.154999999999999999, 1.005 is 1.00499999999999989, 10.005 is 10.0050000000000008.
class MoneyFromExpansion : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyFromExpansion, RoundsAsTheExpansionSays) {
    EXPECT_EQ(MoneyTextFromExpansion(GetParam().amount, Rand()), GetParam().text);
    EXPECT_EQ(MoneyText(GetParam().amount, Rand()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyFromExpansion,
    ::testing::Values(
        MoneyCase{0.055, "R 0.06"}, MoneyCase{0.155, "R 0.15"}, MoneyCase{1.005, "R 1.00"},
        MoneyCase{-0.055, "R -0.06"}, MoneyCase{-1.005, "R -1.00"}, MoneyCase{10.005, "R 10.01"},
        MoneyCase{2.675, "R 2.67"}, MoneyCase{12345.675, "R 12,345.67"},
        // Below the half, but the expansion is the half itself: 1000.00499999999999545 is
        // 1000.00500000000000 to 18 digits.
        MoneyCase{1000.005, "R 1,000.01"}, MoneyCase{1000.255, "R 1,000.26"},
        // On the half exactly: away from zero. A carry through every digit.
        MoneyCase{0.125, "R 0.13"}, MoneyCase{-1.125, "R -1.13"}, MoneyCase{99.995, "R 100.00"},
        MoneyCase{0.0, "R 0.00"}, MoneyCase{-0.001, "R 0.00"},
        // No more than 8 significant digits, then the general format.
        MoneyCase{1234567.891, "R 1,234,567.90"}, MoneyCase{12345678.5, "R 12,345,679.00"},
        MoneyCase{123456789.0, "1.2345679E8"},
        MoneyCase{-std::numeric_limits<double>::infinity(), "-INF"}));

// MoneyText's shortcuts (its digits, and one-byte separators written in one field) against
// the expansion written piece by piece, on amounts of every size and halves with their
// neighbours, for one-byte and several-byte separators.
TEST(MoneyText, ShortcutsAgreeWithTheExpansion) {
    TRegionalSettings narrowSpace = Euro();
    narrowSpace.thousandSeparator = "\xE2\x80\xAF";
    std::mt19937_64 random(2026);
    std::uniform_int_distribution<int> anyWholeDigits(0, 8);
    for (const TRegionalSettings& settings : {Rand(), Euro(), narrowSpace}) {
        for (int i = 0; i < 30000; ++i) {
            // A half of the last kept place after 0 to 8 whole digits: n.nn5, and n.n5 and
            // n.5 where only 8 digits are kept.
            const int wholeDigits = anyWholeDigits(random);
            const int decimals = std::min(2, 8 - wholeDigits);
            const auto kept = static_cast<std::int64_t>(
                random() % static_cast<std::uint64_t>(std::pow(10, wholeDigits + decimals)));
            const double half = static_cast<double>(kept * 10 + 5) / std::pow(10.0, decimals + 1);
            for (const double amount :
                 {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9), -half}) {
                ASSERT_EQ(MoneyText(amount, settings), MoneyTextFromExpansion(amount, settings))
                    << std::setprecision(17) << amount;
            }
        }
    }
}

TEST(MoneyFromExpansion, WritesTheRegionalFormat) {
    EXPECT_EQ(MoneyTextFromExpansion(-1234.565, Euro()), "-1.234,57 \xE2\x82\xAC");
    EXPECT_EQ(MoneyTextFromExpansion(1234567.155, Euro()), "1.234.567,20 \xE2\x82\xAC");
}

struct PatternCase {
    int pattern;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const PatternCase& c) {
    return out << c.pattern;
}

class PositivePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PositivePattern, PlacesTheSymbol) {
    TRegionalSettings settings;
    settings.positiveMoneyPattern = GetParam().pattern;
    EXPECT_EQ(MoneyText(1234.5, settings), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(All, PositivePattern,
                         ::testing::Values(PatternCase{0, "R1,234.50"}, PatternCase{1, "1,234.50R"},
                                           PatternCase{2, "R 1,234.50"},
                                           PatternCase{3, "1,234.50 R"},
                                           PatternCase{4, "R 1,234.50"},
                                           PatternCase{-1, "R 1,234.50"}));

class NegativePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NegativePattern, PlacesTheSymbolAndSign) {
    TRegionalSettings settings;
    settings.negativeMoneyPattern = GetParam().pattern;
    EXPECT_EQ(MoneyText(-1234.5, settings), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    All, NegativePattern,
    ::testing::Values(PatternCase{0, "(R1,234.50)"}, PatternCase{1, "-R1,234.50"},
                      PatternCase{2, "R-1,234.50"}, PatternCase{3, "R1,234.50-"},
                      PatternCase{4, "(1,234.50R)"}, PatternCase{5, "-1,234.50R"},
                      PatternCase{6, "1,234.50-R"}, PatternCase{7, "1,234.50R-"},
                      PatternCase{8, "-1,234.50 R"}, PatternCase{9, "-R 1,234.50"},
                      PatternCase{10, "1,234.50 R-"}, PatternCase{11, "R 1,234.50-"},
                      PatternCase{12, "R -1,234.50"}, PatternCase{13, "1,234.50- R"},
                      PatternCase{14, "(R 1,234.50)"}, PatternCase{15, "(1,234.50 R)"},
                      PatternCase{16, "R -1,234.50"}));

TEST(MoneyText, FollowsACommaDecimalSeparatorIntoTheFallback) {
    EXPECT_EQ(MoneyText(1234.5, Euro()), "1.234,50 \xE2\x82\xAC");
    EXPECT_EQ(MoneyText(-0.5, Euro()), "-0,50 \xE2\x82\xAC");
    EXPECT_EQ(MoneyText(123456789.0, Euro()), "1,2345679E8");
}

TEST(MoneyText, TakesSeparatorsOfSeveralBytes) {
    TRegionalSettings settings;
    settings.thousandSeparator = "\xE2\x80\xAF";
    EXPECT_EQ(MoneyText(1234567.0, settings), "R 1\xE2\x80\xAF"
                                              "234\xE2\x80\xAF"
                                              "567.00");
}

struct CountCase {
    double value;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) {
    return out << c.value;
}

class CountInGeneralFormat : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountInGeneralFormat, UsesUpToFifteenDigits) {
    EXPECT_EQ(CountText(GetParam().value, Rand()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CountInGeneralFormat,
    ::testing::Values(CountCase{163, "163"}, CountCase{1, "1"}, CountCase{0, "0"},
                      CountCase{-0.0, "0"}, CountCase{-5, "-5"},
                      CountCase{2147483647, "2147483647"}, CountCase{1.5, "1.5"},
                      CountCase{0.1 + 0.2, "0.3"}, CountCase{999999999999999.0, "999999999999999"},
                      CountCase{1e15, "1E15"},
                      CountCase{123456789012345678.0, "1.23456789012346E17"},
                      CountCase{0.00001, "0.00001"}, CountCase{0.000001, "1E-6"},
                      CountCase{-0.00000125, "-1.25E-6"}, CountCase{0.5, "0.5"}));

TEST(CountText, UsesTheRegionalDecimalSeparator) {
    EXPECT_EQ(CountText(2.5, Euro()), "2,5");
}

} // namespace
} // namespace athletics
