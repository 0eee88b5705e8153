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

// Reads the settings of the process's current locale (after setlocale(LC_ALL, "")).
// A locale without a currency symbol, such as C or POSIX, gives the defaults.
TRegionalSettings ReadRegionalSettings();

} // namespace athletics
