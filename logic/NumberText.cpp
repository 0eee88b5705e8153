#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// What money text shows of an amount: its sign, integer digits and two decimals.
struct TMoneyDigits {
    bool negative = false;
    std::array<char, 24> integer{};
    std::size_t integerSize = 0;
    std::array<char, 2> decimals{'0', '0'};
};

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The number grouped by three, the separator, two decimals; the symbol placed by the pattern.
// The whole text is sized first and then written in place: a till table holds many of them.
void AppendMoney(std::string& out, const TMoneyDigits& digits, const TRegionalSettings& settings) {
    const std::string_view pattern =
        PatternAt(digits.negative ? settings.negativeMoneyPattern : settings.positiveMoneyPattern,
                  digits.negative);
    const std::string_view symbol = settings.currencySymbol;
    const std::string_view thousands = settings.thousandSeparator;
    const std::string_view decimal = settings.decimalSeparator;
    const std::size_t numberSize = digits.integerSize +
                                   (digits.integerSize - 1) / 3 * thousands.size() +
                                   decimal.size() + digits.decimals.size();
    std::size_t size = 0;
    for (const char c : pattern) {
        size += c == '$' ? symbol.size() : c == '1' ? numberSize : 1;
    }
    const std::size_t start = out.size();
    out.resize(start + size);
    char* at = out.data() + start;
    for (const char c : pattern) {
        if (c == '$') {
            at = Put(at, symbol);
        } else if (c != '1') {
            *at++ = c;
        } else {
            for (std::size_t i = 0; i < digits.integerSize; ++i) {
                if (i > 0 && (digits.integerSize - i) % 3 == 0) {
                    at = Put(at, thousands);
                }
                *at++ = digits.integer[i];
            }
            at = Put(at, decimal);
            at = Put(at, std::string_view(digits.decimals.data(), digits.decimals.size()));
        }
    }
}

// Money text from the amount's digits, rounded as the decimal expansion says; false when it
// has more than 8 integer digits (or is not finite), which money text does not write.
bool ExactMoneyDigits(double amount, TMoneyDigits& digits) {
    if (!std::isfinite(amount)) {
        return false;
    }
    const Decimal number =
        Rounded(amount, [](int point) { return std::min(point + kMoneyDecimals, kMoneyDigits); });
    if (number.point > kMoneyDigits && !number.digits.empty()) {
        return false;
    }
    digits.negative = number.negative && !number.digits.empty();
    digits.integerSize = static_cast<std::size_t>(std::max(number.point, 1));
    for (std::size_t i = 0; i < digits.integerSize; ++i) {
        digits.integer[i] = number.point > 0 ? DigitAt(number, static_cast<int>(i)) : '0';
    }
    digits.decimals = {DigitAt(number, number.point), DigitAt(number, number.point + 1)};
    return true;
}

// The same for amounts below 1e8, at a fraction of the cost. The amount scaled to the kept
// digits is exact to far better than a millionth of a unit; near a half, the product's exact
// error (by fma) tells on which side of the half the amount lies, unless it lies closer than
// the 18-digit expansion's own rounding, which is then left to decide. False in that case.
bool FastMoneyDigits(double amount, TMoneyDigits& digits) {
    const double magnitude = std::fabs(amount);
    if (!(magnitude < 1e8)) {
        return false;
    }
    // Two decimals, but no more than 8 significant digits in all.
    const int decimals = magnitude < 1e6 ? 2 : magnitude < 1e7 ? 1 : 0;
    constexpr double kScales[] = {1.0, 10.0, 100.0};
    const double scale = kScales[decimals];
    const double scaled = magnitude * scale;
    const double whole = std::floor(scaled);
    bool roundUp = scaled - whole > 0.5;
    if (std::fabs(scaled - whole - 0.5) < 1e-6) {
        const double half = whole + 0.5;
        // Both differences are exact; their sum keeps the sign of amount x scale - half.
        const double residual = (scaled - half) + std::fma(magnitude, scale, -scaled);
        if (residual != 0.0 && std::fabs(residual) <= scaled * 1e-17) {
            return false;
        }
        // On the half exactly, away from zero.
        roundUp = residual >= 0.0;
    }
    const std::uint64_t units = static_cast<std::uint64_t>(whole) + (roundUp ? 1U : 0U);
    std::uint64_t integer = units;
    char places[2] = {'0', '0'};
    for (int i = decimals - 1; i >= 0; --i) {
        places[i] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }
    if (integer >= 100000000U) {
        return false;
    }
    digits.negative = std::signbit(amount) && units != 0;
    const auto [end, error] = std::to_chars(digits.integer.data(),
                                            digits.integer.data() + digits.integer.size(), integer);
    digits.integerSize = static_cast<std::size_t>(end - digits.integer.data());
    digits.decimals = {places[0], places[1]};
    return true;
}

// Amounts with more than 8 integer digits, and those that are not finite.
std::string LargeMoneyText(double amount, const TRegionalSettings& settings) {
    if (!std::isfinite(amount)) {
        return NonFiniteText(amount);
    }
    return GeneralNumberText(amount, kMoneyDigits, settings);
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
    std::string text;
    AppendMoneyText(text, amount, settings);
    return text;
}

void AppendMoneyText(std::string& out, double amount, const TRegionalSettings& settings) {
    TMoneyDigits digits;
    if (FastMoneyDigits(amount, digits)) {
        AppendMoney(out, digits, settings);
    } else {
        out += MoneyTextFromExpansion(amount, settings);
    }
}

std::string MoneyTextFromExpansion(double amount, const TRegionalSettings& settings) {
    TMoneyDigits digits;
    if (ExactMoneyDigits(amount, digits)) {
        std::string text;
        AppendMoney(text, digits, settings);
        return text;
    }
    return LargeMoneyText(amount, settings);
}

std::string CountText(double value, const TRegionalSettings& settings) {
    return GeneralNumberText(value, 15, settings);
}

} // namespace athletics
