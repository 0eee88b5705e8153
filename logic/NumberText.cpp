#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace athletics {

namespace {

// A number as its significant decimal digits: value = 0.digits x 10^point.
// No leading or trailing zeros are kept; empty digits mean zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

constexpr int kExpansionDigits = 18;
constexpr int kMoneyDigits = 8;
constexpr int kMoneyDecimals = 2;

void DropTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
}

// The finite value's significant digits: either the shortest ones that read back as the
// same double, or its decimal expansion correctly rounded to 18 significant digits.
Decimal ToDecimal(double value, bool fullExpansion) {
    Decimal number;
    number.negative = std::signbit(value);
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    const std::to_chars_result result =
        fullExpansion ? std::to_chars(first, last, std::fabs(value), std::chars_format::scientific,
                                      kExpansionDigits - 1)
                      : std::to_chars(first, last, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(first, static_cast<std::size_t>(result.ptr - first));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    const char* exponentFirst = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentFirst, exponentText.data() + exponentText.size(), exponent);
    number.point = exponent + 1;
    DropTrailingZeros(number);
    return number;
}

// Keeps the first `keep` significant digits, rounding a half away from zero.
void RoundDigits(Decimal& number, int keep) {
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    if (kept >= number.digits.size()) {
        return;
    }
    const bool roundUp = number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (roundUp) {
        std::size_t i = kept;
        while (i > 0 && number.digits[i - 1] == '9') {
            number.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.point;
        } else {
            ++number.digits[i - 1];
        }
    }
    DropTrailingZeros(number);
}

// The value's digits rounded, a half away from zero, to the number of significant digits
// that `keepFor` gives for the position of the decimal point. The shortest digits round the
// same way as the 18-digit expansion unless they end in a 5 just past the kept ones: only
// then is the expansion (0.285 is 0.284999999999999998) worked out.
template <typename KeepFor> Decimal Rounded(double value, KeepFor keepFor) {
    Decimal number = ToDecimal(value, false);
    int keep = keepFor(number.point);
    if (keep >= 0 && static_cast<std::size_t>(keep) + 1 == number.digits.size() &&
        number.digits.back() == '5') {
        number = ToDecimal(value, true);
        keep = keepFor(number.point);
    }
    RoundDigits(number, keep);
    return number;
}

// The digit at place `index` of the expansion (0 is the first significant digit);
// zero outside the kept digits.
char DigitAt(const Decimal& number, int index) {
    if (index < 0 || index >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

constexpr std::array<std::string_view, 4> kPositivePatterns = {"$1", "1$", "$ 1", "1 $"};
constexpr std::array<std::string_view, 16> kNegativePatterns = {
    "($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)",
};

std::string_view PatternAt(int pattern, bool negative) {
    if (negative) {
        if (pattern < 0 || pattern >= static_cast<int>(kNegativePatterns.size())) {
            pattern = kDefaultNegativeMoneyPattern;
        }
        return kNegativePatterns[static_cast<std::size_t>(pattern)];
    }
    if (pattern < 0 || pattern >= static_cast<int>(kPositivePatterns.size())) {
        pattern = kDefaultPositiveMoneyPattern;
    }
    return kPositivePatterns[static_cast<std::size_t>(pattern)];
}

} // namespace

std::string GeneralNumberText(double value, int precision, const TRegionalSettings& settings) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const Decimal number = Rounded(value, [precision](int) { return precision; });
    if (number.digits.empty()) {
        return "0";
    }
    std::string text = number.negative ? "-" : "";
    const int size = static_cast<int>(number.digits.size());
    if (number.point > precision || number.point < -4) {
        text += number.digits.front();
        if (size > 1) {
            text += settings.decimalSeparator;
            text += number.digits.substr(1);
        }
        const int exponent = number.point - 1;
        text += 'E';
        if (exponent < 0) {
            text += '-';
        }
        text += std::to_string(std::abs(exponent));
        return text;
    }
    if (number.point <= 0) {
        text += '0';
    }
    for (int i = 0; i < number.point; ++i) {
        text += DigitAt(number, i);
    }
    if (size > number.point) {
        text += settings.decimalSeparator;
        for (int i = number.point < 0 ? number.point : 0; i < 0; ++i) {
            text += '0';
        }
        text += number.digits.substr(static_cast<std::size_t>(std::max(number.point, 0)));
    }
    return text;
}

std::string MoneyText(double amount, const TRegionalSettings& settings) {
    if (!std::isfinite(amount)) {
        return NonFiniteText(amount);
    }
    const Decimal number =
        Rounded(amount, [](int point) { return std::min(point + kMoneyDecimals, kMoneyDigits); });
    if (number.point > kMoneyDigits && !number.digits.empty()) {
        return GeneralNumberText(amount, kMoneyDigits, settings);
    }
    const bool negative = number.negative && !number.digits.empty();
    // The number: integer digits grouped by three, the separator, two decimals.
    std::string amountText;
    amountText.reserve(32);
    const int integerDigits = std::max(number.point, 1);
    for (int i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0) {
            amountText += settings.thousandSeparator;
        }
        amountText += number.point > 0 ? DigitAt(number, i) : '0';
    }
    amountText += settings.decimalSeparator;
    for (int i = number.point; i < number.point + kMoneyDecimals; ++i) {
        amountText += DigitAt(number, i);
    }
    std::string text;
    text.reserve(amountText.size() + settings.currencySymbol.size() + 4);
    for (char c : PatternAt(
             negative ? settings.negativeMoneyPattern : settings.positiveMoneyPattern, negative)) {
        if (c == '$') {
            text += settings.currencySymbol;
        } else if (c == '1') {
            text += amountText;
        } else {
            text += c;
        }
    }
    return text;
}

std::string CountText(double value, const TRegionalSettings& settings) {
    return GeneralNumberText(value, 15, settings);
}

} // namespace athletics
