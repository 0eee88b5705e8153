#pragma once

#include "RegionalSettings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace athletics {

// The money format's decimals, and the most significant digits it writes.
constexpr int kMoneyDecimals = 2;
constexpr int kMoneyDigits = 8;

// An amount in the regional currency format: rounded to kMoneyDecimals decimals and at most
// kMoneyDigits significant digits, a half away from zero, with thousands separators and the
// currency symbol placed by the regional pattern. Amounts with more than kMoneyDigits integer
// digits are written in the general number format with kMoneyDigits significant digits,
// without a symbol.
std::string MoneyText(double amount, const TRegionalSettings& settings);

// The room PutMoneyText needs with these settings: the most bytes MoneyText gives, and a few
// that it writes past the end of its text while it makes it.
std::size_t MoneyTextBound(const TRegionalSettings& settings);

// MoneyText written at `at`, which has room for MoneyTextBound bytes; gives its end. For texts
// made of many amounts, written straight into their buffer; what lies past the end is left
// undefined.
char* PutMoneyText(char* at, double amount, const TRegionalSettings& settings);

// `text` written at `at`; gives its end. The texts made of money text are written piece by
// piece with it, each piece straight after the last.
inline char* Put(char* at, std::string_view text) {
    for (const char c : text) {
        *at++ = c;
    }
    return at;
}

// MoneyText always worked out from the amount's decimal expansion and written without the
// shortcut for one-byte separators; MoneyText takes its shortcuts where they decide, and both
// must give the same text (the fuzz target and the bench's difference count check).
std::string MoneyTextFromExpansion(double amount, const TRegionalSettings& settings);

// A number in the general number format with up to 15 significant digits.
std::string CountText(double value, const TRegionalSettings& settings);

// The general number format: rounded to `precision` significant digits, trailing zeros
// dropped; fixed notation from 0.00001 up to `precision` integer digits, otherwise
// scientific ("1.2345679E8", "1E-6").
std::string GeneralNumberText(double value, int precision, const TRegionalSettings& settings);

} // namespace athletics
