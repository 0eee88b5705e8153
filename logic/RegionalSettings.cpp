/*
 * Reduces a platform's raw locale values to usable settings, putting defaults in place of missing
 * or out-of-range ones. The POSIX functions turn lconv's layout numbers into pattern numbers, with
 * -1 for layouts the tables lack; the mapping later swaps that -1 for the default pattern. No
 * state is kept between calls.
 */
#include "RegionalSettings.h"

namespace athletics {

namespace {

constexpr int kPositivePatterns = 4;
constexpr int kNegativePatterns = 16;

// Negative patterns by n_sign_posn (0-4), then by (n_cs_precedes, n_sep_by_space):
// (0,0) (0,1) (1,0) (1,1).
constexpr int kPosixNegativePatterns[5][4] = {
    {4, 15, 0, 14}, {5, 8, 1, 9}, {7, 10, 3, 11}, {6, 13, 1, 9}, {7, 10, 2, 12},
};

// Rejects CHAR_MAX, which lconv uses for an unspecified value, and a sep_by_space of 2, so the
// column index stays within 0 to 3.
bool IsFlag(int value) {
    return value == 0 || value == 1;
}

int PatternOrDefault(int pattern, int count, int fallback) {
    return pattern >= 0 && pattern < count ? pattern : fallback;
}

std::string ThousandSeparator(const TPlatformRegionalValues& values,
                              const std::string& decimalSeparator) {
    const std::string& chosen = !values.thousandSeparator.empty()
                                    ? values.thousandSeparator
                                    : values.monetaryThousandSeparator;
    // A number separator that clashes goes straight to the fixed choice; the monetary one is not
    // tried.
    if (chosen.empty() || chosen == decimalSeparator) {
        return decimalSeparator == "," ? "." : ",";
    }
    return chosen;
}

} // namespace

TRegionalSettings MapRegionalSettings(const TPlatformRegionalValues& values) {
    TRegionalSettings settings;
    if (!values.decimalSeparator.empty()) {
        settings.decimalSeparator = values.decimalSeparator;
    }
    // Needs the decimal separator settled first: with none given and "." for thousands, the clash
    // with the default "." yields ",".
    settings.thousandSeparator = ThousandSeparator(values, settings.decimalSeparator);
    if (values.currencySymbol.empty()) {
        return settings;
    }
    settings.currencySymbol = values.currencySymbol;
    settings.positiveMoneyPattern = PatternOrDefault(values.positiveMoneyPattern, kPositivePatterns,
                                                     kDefaultPositiveMoneyPattern);
    settings.negativeMoneyPattern = PatternOrDefault(values.negativeMoneyPattern, kNegativePatterns,
                                                     kDefaultNegativeMoneyPattern);
    return settings;
}

int PosixPositiveMoneyPattern(int csPrecedes, int sepBySpace) {
    if (!IsFlag(csPrecedes) || !IsFlag(sepBySpace)) {
        return -1;
    }
    return (csPrecedes != 0 ? 0 : 1) + 2 * sepBySpace;
}

int PosixNegativeMoneyPattern(int signPosition, int csPrecedes, int sepBySpace) {
    if (signPosition < 0 || signPosition > 4 || !IsFlag(csPrecedes) || !IsFlag(sepBySpace)) {
        return -1;
    }
    // Sign position 1, symbol first, with a space: row 1, column 3, pattern 9, "-$ 1".
    return kPosixNegativePatterns[signPosition][2 * csPrecedes + sepBySpace];
}

} // namespace athletics
