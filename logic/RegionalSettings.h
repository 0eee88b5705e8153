#pragma once

#include <string>

namespace athletics {

constexpr int kDefaultPositiveMoneyPattern = 2;
constexpr int kDefaultNegativeMoneyPattern = 12;

// The parts of the user's regional settings that number reading and money text use.
// The defaults are the rand as written at a South African desk: "R 1,234.50".
struct TRegionalSettings {
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
    std::string currencySymbol = "R";
    // Where the symbol goes: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int positiveMoneyPattern = kDefaultPositiveMoneyPattern;
    // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $",
    // 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    int negativeMoneyPattern = kDefaultNegativeMoneyPattern;
};

// What a platform's regional settings hold, as the platform gives them (UTF-8), before they
// are checked. The patterns are in the numbering above; -1 when the platform has none.
struct TPlatformRegionalValues {
    std::string decimalSeparator;          // the number decimal separator
    std::string thousandSeparator;         // the number thousands separator
    std::string monetaryThousandSeparator; // the money one, used where the number one is empty
    std::string currencySymbol;
    int positiveMoneyPattern = -1;
    int negativeMoneyPattern = -1;
};

// The settings the desk works with, the same rules on every platform:
// - the decimal separator as given ("." when there is none);
// - the thousands separator: the number one, else the money one; where both are empty or
//   the chosen one equals the decimal separator, "," ("." when the decimal one is ",");
// - the currency symbol and both patterns from the money settings alone; no currency symbol
//   gives the rand's symbol and patterns, a pattern outside its table the default one.
TRegionalSettings MapRegionalSettings(const TPlatformRegionalValues& values);

// POSIX's money layout (struct lconv's p_cs_precedes and p_sep_by_space; n_sign_posn,
// n_cs_precedes and n_sep_by_space) in the pattern numbering above; -1 outside the tables.
int PosixPositiveMoneyPattern(int csPrecedes, int sepBySpace);
int PosixNegativeMoneyPattern(int signPosition, int csPrecedes, int sepBySpace);

// Reads the user's regional settings from the platform: on POSIX from the process's
// current locale (after setlocale(LC_ALL, "")), each text converted to UTF-8 from the
// character set of its category's locale; on Windows from the user's Region settings.
TRegionalSettings ReadRegionalSettings();

// On POSIX, when the user's locale cannot be set (not installed), one line that names the
// locale of the first category that fails (any of the C library's, glibc's LC_PAPER and the
// like included), the variable it came from and the locale numbers and money follow instead:
// `cannot set the locale "de_AT.UTF-8" (LC_ALL); numbers and money follow "C" instead`.
// Empty when it can be set, and on Windows, whose Region settings are read without one.
// The process's locale is left as it was.
std::string LocaleFallbackNotice();

} // namespace athletics
