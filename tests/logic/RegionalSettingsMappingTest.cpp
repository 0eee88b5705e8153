#include "NumberText.h"
#include "RegionalSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace athletics {
namespace {

// What localeconv() gives for a locale, or for LC_NUMERIC and LC_MONETARY from two locales.
struct LocaleCase {
    const char* name;
    std::string decimalPoint;
    std::string thousandsSep;
    std::string monThousandsSep;
    std::string currencySymbol;
    int pCsPrecedes;
    int pSepBySpace;
    int nCsPrecedes;
    int nSepBySpace;
    int nSignPosn;
    // What the desk then writes for 1234.5 and -1234.5.
    std::string positive;
    std::string negative;
};

std::ostream& operator<<(std::ostream& out, const LocaleCase& c) {
    return out << c.name;
}

TRegionalSettings FromLocale(const LocaleCase& c) {
    TPlatformRegionalValues values;
    values.decimalSeparator = c.decimalPoint;
    values.thousandSeparator = c.thousandsSep;
    values.monetaryThousandSeparator = c.monThousandsSep;
    values.currencySymbol = c.currencySymbol;
    values.positiveMoneyPattern = PosixPositiveMoneyPattern(c.pCsPrecedes, c.pSepBySpace);
    values.negativeMoneyPattern =
        PosixNegativeMoneyPattern(c.nSignPosn, c.nCsPrecedes, c.nSepBySpace);
    return MapRegionalSettings(values);
}

class MappedLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(MappedLocale, WritesMoneyAsTheLocaleDoes) {
    const TRegionalSettings settings = FromLocale(GetParam());
    EXPECT_EQ(MoneyText(1234.5, settings), GetParam().positive);
    EXPECT_EQ(MoneyText(-1234.5, settings), GetParam().negative);
    EXPECT_NE(settings.thousandSeparator, settings.decimalSeparator);
}

constexpr int kNone = 127; // CHAR_MAX: the C locale has no money layout
const std::string kEuro = "\xE2\x82\xAC";
const std::string kNarrowNoBreakSpace = "\xE2\x80\xAF";

INSTANTIATE_TEST_SUITE_P(
    Locales, MappedLocale,
    ::testing::Values(
        LocaleCase{"C", ".", "", "", "", kNone, kNone, kNone, kNone, kNone, "R 1,234.50",
                   "R -1,234.50"},
        LocaleCase{"en_ZA", ".", ",", ",", "R", 1, 0, 1, 0, 1, "R1,234.50", "-R1,234.50"},
        LocaleCase{"de_DE", ",", ".", ".", kEuro, 0, 1, 0, 1, 1, "1.234,50 " + kEuro,
                   "-1.234,50 " + kEuro},
        LocaleCase{"fr_FR", ",", kNarrowNoBreakSpace, kNarrowNoBreakSpace, kEuro, 0, 1, 0, 1, 1,
                   "1" + kNarrowNoBreakSpace + "234,50 " + kEuro,
                   "-1" + kNarrowNoBreakSpace + "234,50 " + kEuro},
        LocaleCase{"it_IT", ",", ".", ".", kEuro, 1, 1, 1, 1, 1, kEuro + " 1.234,50",
                   "-" + kEuro + " 1.234,50"},
        // n_sep_by_space 2 lies outside the table: the negative pattern keeps its default.
        LocaleCase{"nl_NL", ",", ".", ".", kEuro, 1, 1, 1, 2, 4, kEuro + " 1.234,50",
                   kEuro + " -1.234,50"},
        // Separators and symbol of two bytes each: Arabic decimal and thousands signs, afghani.
        LocaleCase{"ps_AF", "\xD9\xAB", "\xD9\xAC", "\xD9\xAC", "\xD8\x8B", 0, 1, 0, 1, 1,
                   "1\xD9\xAC"
                   "234\xD9\xAB"
                   "50 \xD8\x8B",
                   "-1\xD9\xAC"
                   "234\xD9\xAB"
                   "50 \xD8\x8B"},
        LocaleCase{"de_CH", ".", "\xE2\x80\x99", "\xE2\x80\x99", "CHF", 1, 1, 1, 1, 4,
                   "CHF 1\xE2\x80\x99"
                   "234.50",
                   "CHF -1\xE2\x80\x99"
                   "234.50"},
        // LC_NUMERIC from C, LC_MONETARY from de_DE: the money thousands separator would
        // equal the decimal one, so "," stands in.
        LocaleCase{"C numbers, de_DE money", ".", "", ".", kEuro, 0, 1, 0, 1, 1,
                   "1,234.50 " + kEuro, "-1,234.50 " + kEuro},
        LocaleCase{"C numbers, fr_FR money", ".", "", kNarrowNoBreakSpace, kEuro, 0, 1, 0, 1, 1,
                   "1" + kNarrowNoBreakSpace + "234.50 " + kEuro,
                   "-1" + kNarrowNoBreakSpace + "234.50 " + kEuro},
        // No currency symbol: the rand, with the separators that were read.
        LocaleCase{"de_DE numbers, C money", ",", ".", "", "", kNone, kNone, kNone, kNone, kNone,
                   "R 1.234,50", "R -1.234,50"},
        LocaleCase{"fr_FR numbers, C money", ",", kNarrowNoBreakSpace, "", "", kNone, kNone, kNone,
                   kNone, kNone, "R 1" + kNarrowNoBreakSpace + "234,50",
                   "R -1" + kNarrowNoBreakSpace + "234,50"},
        LocaleCase{"en_ZA numbers, de_DE money", ".", ",", ".", kEuro, 0, 1, 0, 1, 1,
                   "1,234.50 " + kEuro, "-1,234.50 " + kEuro},
        LocaleCase{"de_DE numbers, en_ZA money", ",", ".", ",", "R", 1, 0, 1, 0, 1, "R1.234,50",
                   "-R1.234,50"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

struct SeparatorCase {
    std::string decimal;
    std::string thousands;
    std::string monetaryThousands;
    std::string taken;
};

std::ostream& operator<<(std::ostream& out, const SeparatorCase& c) {
    return out << "'" << c.decimal << "' '" << c.thousands << "' '" << c.monetaryThousands << "'";
}

class ThousandSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ThousandSeparator, NeverEqualsTheDecimalOne) {
    TPlatformRegionalValues values;
    values.decimalSeparator = GetParam().decimal;
    values.thousandSeparator = GetParam().thousands;
    values.monetaryThousandSeparator = GetParam().monetaryThousands;
    EXPECT_EQ(MapRegionalSettings(values).thousandSeparator, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, ThousandSeparator,
    ::testing::Values(SeparatorCase{".", ",", ".", ","}, // the number one first
                      SeparatorCase{".", "", "'", "'"},  // else the money one
                      SeparatorCase{".", "", "", ","},   // else ","
                      SeparatorCase{",", "", "", "."},   // or "." beside a decimal comma
                      SeparatorCase{",", ",", ".", "."}, // the number one equals the decimal
                      SeparatorCase{".", "", ".", ","},  // the money one equals the decimal
                      SeparatorCase{"", "", "", ","},    // no decimal separator: "." and ","
                      SeparatorCase{"", ".", "", ","}));

// Every cell of the POSIX negative layout (sign position, symbol before, space) as written.
struct NegativeLayoutCase {
    int signPosition;
    int csPrecedes;
    int sepBySpace;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const NegativeLayoutCase& c) {
    return out << c.signPosition << "/" << c.csPrecedes << "/" << c.sepBySpace;
}

class NegativeLayout : public ::testing::TestWithParam<NegativeLayoutCase> {};

TEST_P(NegativeLayout, PlacesSignAndSymbol) {
    TPlatformRegionalValues values;
    values.currencySymbol = "R";
    values.negativeMoneyPattern = PosixNegativeMoneyPattern(
        GetParam().signPosition, GetParam().csPrecedes, GetParam().sepBySpace);
    EXPECT_EQ(MoneyText(-1234.5, MapRegionalSettings(values)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    AllCells, NegativeLayout,
    ::testing::Values(
        // 0: parentheses around the number and the symbol.
        NegativeLayoutCase{0, 0, 0, "(1,234.50R)"}, NegativeLayoutCase{0, 0, 1, "(1,234.50 R)"},
        NegativeLayoutCase{0, 1, 0, "(R1,234.50)"}, NegativeLayoutCase{0, 1, 1, "(R 1,234.50)"},
        // 1: the sign before both.
        NegativeLayoutCase{1, 0, 0, "-1,234.50R"}, NegativeLayoutCase{1, 0, 1, "-1,234.50 R"},
        NegativeLayoutCase{1, 1, 0, "-R1,234.50"}, NegativeLayoutCase{1, 1, 1, "-R 1,234.50"},
        // 2: the sign after both.
        NegativeLayoutCase{2, 0, 0, "1,234.50R-"}, NegativeLayoutCase{2, 0, 1, "1,234.50 R-"},
        NegativeLayoutCase{2, 1, 0, "R1,234.50-"}, NegativeLayoutCase{2, 1, 1, "R 1,234.50-"},
        // 3: the sign right before the symbol (the nearest pattern where there is none).
        NegativeLayoutCase{3, 0, 0, "1,234.50-R"}, NegativeLayoutCase{3, 0, 1, "1,234.50- R"},
        NegativeLayoutCase{3, 1, 0, "-R1,234.50"}, NegativeLayoutCase{3, 1, 1, "-R 1,234.50"},
        // 4: the sign right after the symbol.
        NegativeLayoutCase{4, 0, 0, "1,234.50R-"}, NegativeLayoutCase{4, 0, 1, "1,234.50 R-"},
        NegativeLayoutCase{4, 1, 0, "R-1,234.50"}, NegativeLayoutCase{4, 1, 1, "R -1,234.50"},
        // Outside the table: the default "R -1,234.50".
        NegativeLayoutCase{5, 1, 1, "R -1,234.50"}, NegativeLayoutCase{-1, 1, 1, "R -1,234.50"},
        NegativeLayoutCase{1, 2, 1, "R -1,234.50"}, NegativeLayoutCase{1, 1, 2, "R -1,234.50"},
        NegativeLayoutCase{127, 127, 127, "R -1,234.50"}));

TEST(PositiveLayout, PlacesTheSymbol) {
    EXPECT_EQ(PosixPositiveMoneyPattern(1, 0), 0);
    EXPECT_EQ(PosixPositiveMoneyPattern(0, 0), 1);
    EXPECT_EQ(PosixPositiveMoneyPattern(1, 1), 2);
    EXPECT_EQ(PosixPositiveMoneyPattern(0, 1), 3);
    EXPECT_EQ(PosixPositiveMoneyPattern(1, 2), -1);
    EXPECT_EQ(PosixPositiveMoneyPattern(127, 0), -1);
}

// Windows gives its patterns in the desk's numbering; those outside the tables fall back.
TEST(WindowsValues, PassPatternsThroughAndRefuseOthers) {
    TPlatformRegionalValues values;
    values.decimalSeparator = ",";
    values.thousandSeparator = "\xC2\xA0";
    values.currencySymbol = kEuro;
    values.positiveMoneyPattern = 3;
    values.negativeMoneyPattern = 15;
    const TRegionalSettings settings = MapRegionalSettings(values);
    EXPECT_EQ(MoneyText(-1234.5, settings), "(1\xC2\xA0"
                                            "234,50 " +
                                                kEuro + ")");
    values.positiveMoneyPattern = 4;
    values.negativeMoneyPattern = 16;
    const TRegionalSettings outside = MapRegionalSettings(values);
    EXPECT_EQ(outside.positiveMoneyPattern, kDefaultPositiveMoneyPattern);
    EXPECT_EQ(outside.negativeMoneyPattern, kDefaultNegativeMoneyPattern);
    EXPECT_EQ(outside.currencySymbol, kEuro);
}

} // namespace
} // namespace athletics
