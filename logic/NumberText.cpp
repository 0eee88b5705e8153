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

// What money text shows of an amount: its sign and the amount in units of its last kept
// decimal place, of which there are `decimals` (0 to 2; two are always written).
struct TMoneyDigits {
    bool negative = false;
    std::uint64_t units = 0;
    int decimals = 2;
};

// Short texts (separators, symbols) are copied byte by byte: a call to memcpy costs more.
char* Put(char* at, std::string_view text) {
    for (const char c : text) {
        *at++ = c;
    }
    return at;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The most bytes a money text takes with these settings: the pattern's own characters, the
// symbol, 8 digits grouped by three, the separator and two decimals; or the general number
// format of an amount of more than 8 integer digits ("-1.2345678E308").
std::size_t MoneyBound(const TRegionalSettings& settings) {
    const std::size_t number =
        8 + 2 * settings.thousandSeparator.size() + settings.decimalSeparator.size() + 2;
    const std::size_t money = 3 + settings.currencySymbol.size() + number;
    const std::size_t large = 13 + settings.decimalSeparator.size();
    return std::max(money, large);
}

// `text` put just before `first`; gives its start.
char* PutBefore(char* first, std::string_view text) {
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        *--first = *c;
    }
    return first;
}

// The digits of `value` below 1000, `width` of them with leading zeros, just before `first`.
char* PutGroupBefore(char* first, unsigned value, int width) {
    if (width >= 2 || value >= 10) {
        first -= 2;
        std::memcpy(first, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
        if (width == 3 || value != 0) {
            *--first = static_cast<char>('0' + value);
        }
    } else {
        *--first = static_cast<char>('0' + value);
    }
    return first;
}

// The number grouped by three, the separator, two decimals; the symbol placed by the pattern.
// Written at `at`, which has room for MoneyBound bytes; gives the end. The number is made
// right to left in one pass, three digits and a separator at a time.
char* PutMoney(char* at, const TMoneyDigits& digits, const TRegionalSettings& settings) {
    // At most 8 integer digits, so two thousands separators; a heap buffer only for
    // separators of unusual length.
    std::array<char, 48> buffer;
    std::string longBuffer;
    const std::size_t size = 8 + 2 * settings.thousandSeparator.size() +
                             settings.decimalSeparator.size() + kMoneyDecimals;
    char* end = buffer.data() + buffer.size();
    if (size > buffer.size()) {
        longBuffer.resize(size);
        end = longBuffer.data() + size;
    }
    char* first = end;
    std::uint64_t value = digits.units;
    if (digits.decimals == 2) {
        first = PutGroupBefore(first, static_cast<unsigned>(value % 100), 2);
        value /= 100;
    } else {
        first -= 2;
        first[0] = digits.decimals == 1 ? static_cast<char>('0' + value % 10) : '0';
        first[1] = '0';
        value /= digits.decimals == 1 ? 10 : 1;
    }
    first = PutBefore(first, settings.decimalSeparator);
    const std::string_view thousands = settings.thousandSeparator;
    while (value >= 1000) {
        first = PutGroupBefore(first, static_cast<unsigned>(value % 1000), 3);
        first = PutBefore(first, thousands);
        value /= 1000;
    }
    first = PutGroupBefore(first, static_cast<unsigned>(value), 1);
    const std::string_view number(first, static_cast<std::size_t>(end - first));
    const std::string_view pattern =
        PatternAt(digits.negative ? settings.negativeMoneyPattern : settings.positiveMoneyPattern,
                  digits.negative);
    for (const char c : pattern) {
        if (c == '$') {
            at = Put(at, settings.currencySymbol);
        } else if (c == '1') {
            std::memcpy(at, number.data(), number.size());
            at += number.size();
        } else {
            *at++ = c;
        }
    }
    return at;
}

// Money text's digits from `units` of the last kept decimal place, `decimals` (0 to 2) of them
// after the point; false when more than 8 integer digits remain.
bool MoneyDigitsFromUnits(std::uint64_t units, int decimals, bool negative, TMoneyDigits& digits) {
    constexpr std::uint64_t kLimits[] = {100000000U, 1000000000U, 10000000000U};
    if (units >= kLimits[decimals]) {
        return false;
    }
    digits.negative = negative && units != 0;
    digits.units = units;
    digits.decimals = decimals;
    return true;
}

// Money text from the amount's decimal expansion correctly rounded to 18 significant digits,
// made once in a buffer on the stack; false when it has more than 8 integer digits (or is
// not finite), which money text does not write.
bool ExactMoneyDigits(double amount, TMoneyDigits& digits) {
    if (!std::isfinite(amount)) {
        return false;
    }
    // "d.ddddddddddddddddde+XX": the 18 digits, then the exponent of the first.
    std::array<char, 32> text{};
    const std::to_chars_result result =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(amount),
                      std::chars_format::scientific, kExpansionDigits - 1);
    std::array<char, kExpansionDigits> expansion{};
    expansion[0] = text[0];
    std::memcpy(expansion.data() + 1, text.data() + 2, kExpansionDigits - 1);
    const char* const exponentText = text.data() + kExpansionDigits + 2;
    int exponent = 0;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), result.ptr, exponent);
    // The amount is 0.expansion x 10^point; two decimals, at most 8 significant digits.
    const int point = exponent + 1;
    const int keep = std::min(point + kMoneyDecimals, kMoneyDigits);
    const int decimals = keep - point;
    if (decimals < 0) {
        return false;
    }
    std::uint64_t units = 0;
    for (int i = 0; i < keep; ++i) {
        units =
            units * 10 + static_cast<std::uint64_t>(expansion[static_cast<std::size_t>(i)] - '0');
    }
    // A half away from zero; below the last kept place everything rounds to zero.
    if (keep >= 0 && expansion[static_cast<std::size_t>(keep)] >= '5') {
        ++units;
    }
    return MoneyDigitsFromUnits(units, decimals, std::signbit(amount), digits);
}

// The number of decimal digits of `whole` below 1e8 (0 for 0), without a loop whose end the
// processor would have to guess.
int DigitCount(double whole) {
    constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    int count = 0;
    for (const double power : kPowers) {
        count += whole >= power ? 1 : 0;
    }
    return count;
}

// ExactMoneyDigits for amounts below 1e8, at a fraction of the cost; false where only the
// expansion can decide.
//
// Why it gives the same digits. Let m be the amount's magnitude, s the scale (10^decimals)
// and h = whole + 1/2 the half between two neighbouring results, so H = h / s is the point at
// which the expansion's rounding turns upwards. Both paths round a half away from zero, so
// they differ only where m and its 18-digit expansion E lie on different sides of H. H has
// at most 9 significant digits, so it lies on the grid of 18-digit numbers, and rounding to
// that grid is monotone: m >= H gives E >= H. Hence they differ only where m < H <= E, that
// is 0 < H - m <= u/2 for u the unit of the 18th digit of m (a tie of the 18-digit rounding
// goes to the even neighbour, which is H, as H's 18th digit is 0). Scaled by s, with Q the
// number of digits of m x s (that of `whole`, as m x s lies within 1e-6 of h, which is
// never that close to a power of ten): s x u / 2 = 5 x 10^(Q - 19).
//
// The scaled amount: `scaled` = fl(m x s) < 1e8 < 2^27, so its error is below 2^-27 < 1e-6;
// where |scaled - h| >= 1e-6, m x s and E x s (which lies within 5e-11 of it) are on the
// side of h that `scaled` is. Nearer, t = m x s - h is worked out exactly in two parts:
// scaled - h (exact: both are multiples of ulp(scaled) and within 1e-6 of each other) and
// m x s - scaled (the product's error, exact by fma); their rounded sum r has the sign of t
// and |r| <= |t| (1 + 2^-53). So: t >= 0 rounds up, as the expansion does; t < 0 with
// -t > 5 x 10^(Q - 19) rounds down, as the expansion does; otherwise (tested on r against a
// bound a millionth wider, which covers r's own rounding) it is left to the expansion.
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
        const double residual = (scaled - half) + std::fma(magnitude, scale, -scaled);
        // 5 x 10^(Q - 19) for Q = 0 .. 8 digits, each a millionth wider.
        constexpr double kExpansionHalfUnits[] = {5.000005e-19, 5.000005e-18, 5.000005e-17,
                                                  5.000005e-16, 5.000005e-15, 5.000005e-14,
                                                  5.000005e-13, 5.000005e-12, 5.000005e-11};
        const int digitCount = DigitCount(whole);
        if (residual < 0.0 && -residual <= kExpansionHalfUnits[digitCount]) {
            return false;
        }
        // On the half exactly, away from zero.
        roundUp = residual >= 0.0;
    }
    const std::uint64_t units = static_cast<std::uint64_t>(whole) + (roundUp ? 1U : 0U);
    return MoneyDigitsFromUnits(units, decimals, std::signbit(amount), digits);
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

namespace {

// Amounts with more than 8 integer digits, and those that are not finite.
std::string LargeMoneyText(double amount, const TRegionalSettings& settings) {
    if (!std::isfinite(amount)) {
        return NonFiniteText(amount);
    }
    return GeneralNumberText(amount, kMoneyDigits, settings);
}

} // namespace

std::size_t MoneyTextBound(const TRegionalSettings& settings) {
    return MoneyBound(settings);
}

char* PutMoneyText(char* at, double amount, const TRegionalSettings& settings) {
    TMoneyDigits digits;
    if (FastMoneyDigits(amount, digits) || ExactMoneyDigits(amount, digits)) {
        return PutMoney(at, digits, settings);
    }
    return Put(at, LargeMoneyText(amount, settings));
}

std::string MoneyText(double amount, const TRegionalSettings& settings) {
    // On the stack for the usual settings; separators or symbols of unusual length get room
    // of their own.
    std::array<char, 64> buffer{};
    if (MoneyBound(settings) <= buffer.size()) {
        return std::string(buffer.data(), PutMoneyText(buffer.data(), amount, settings));
    }
    std::string text(MoneyBound(settings), '\0');
    text.resize(
        static_cast<std::size_t>(PutMoneyText(text.data(), amount, settings) - text.data()));
    return text;
}

std::string MoneyTextFromExpansion(double amount, const TRegionalSettings& settings) {
    TMoneyDigits digits;
    if (ExactMoneyDigits(amount, digits)) {
        std::string text(MoneyBound(settings), '\0');
        text.resize(
            static_cast<std::size_t>(PutMoney(text.data(), digits, settings) - text.data()));
        return text;
    }
    return LargeMoneyText(amount, settings);
}

std::string CountText(double value, const TRegionalSettings& settings) {
    return GeneralNumberText(value, 15, settings);
}

} // namespace athletics
