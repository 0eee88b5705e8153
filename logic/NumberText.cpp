#include "NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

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

// A pattern as its own characters in three pieces (of at most two each) around the symbol
// and the number, which come in the order it gives them: "($ 1)" is "(", "$", " ", "1", ")".
struct TPatternPieces {
    bool symbolFirst = true;
    std::array<std::uint16_t, 3> pieces{}; // the characters, the first in the lower byte
    std::array<int, 3> sizes{};
};

constexpr TPatternPieces PiecesOf(std::string_view pattern) {
    TPatternPieces parts;
    std::size_t piece = 0;
    for (const char c : pattern) {
        if (c == '$' || c == '1') {
            parts.symbolFirst = piece == 0 ? c == '$' : parts.symbolFirst;
            ++piece;
        } else {
            parts.pieces[piece] = static_cast<std::uint16_t>(
                parts.pieces[piece] | static_cast<unsigned char>(c) << (8 * parts.sizes[piece]));
            ++parts.sizes[piece];
        }
    }
    return parts;
}

// The pieces of each pattern; each has one symbol, one number and at most two characters of
// its own in each piece, or the table does not compile.
template <std::size_t count>
constexpr std::array<TPatternPieces, count>
PiecesOf(const std::array<std::string_view, count>& patterns) {
    std::array<TPatternPieces, count> pieces{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view pattern = patterns[i];
        if (std::count(pattern.begin(), pattern.end(), '$') != 1 ||
            std::count(pattern.begin(), pattern.end(), '1') != 1) {
            throw "a pattern has one symbol and one number";
        }
        pieces[i] = PiecesOf(pattern);
        for (const int size : pieces[i].sizes) {
            if (size > 2) {
                throw "a piece of a pattern is written in a store of two bytes";
            }
        }
    }
    return pieces;
}

constexpr auto kPositivePieces = PiecesOf(kPositivePatterns);
constexpr auto kNegativePieces = PiecesOf(kNegativePatterns);

// The most characters of its own a pattern has (besides the symbol and the number).
constexpr std::size_t kMostPatternCharacters = [] {
    std::size_t most = 0;
    for (const std::string_view pattern : kNegativePatterns) {
        most = std::max(most, pattern.size() - 2);
    }
    for (const std::string_view pattern : kPositivePatterns) {
        most = std::max(most, pattern.size() - 2);
    }
    return most;
}();

const TPatternPieces& PiecesAt(int pattern, bool negative) {
    if (negative) {
        if (pattern < 0 || pattern >= static_cast<int>(kNegativePieces.size())) {
            pattern = kDefaultNegativeMoneyPattern;
        }
        return kNegativePieces[static_cast<std::size_t>(pattern)];
    }
    if (pattern < 0 || pattern >= static_cast<int>(kPositivePieces.size())) {
        pattern = kDefaultPositiveMoneyPattern;
    }
    return kPositivePieces[static_cast<std::size_t>(pattern)];
}

// 10^0 .. 10^19, exact in both integers and doubles.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr std::uint64_t PowerOfTen(int exponent) {
    return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

// The money format: kMoneyDecimals decimals, at most kMoneyDigits significant digits, the whole
// part grouped by three with at most kMoneySeparators thousands separators.
constexpr std::uint64_t kDigitsLimit = PowerOfTen(kMoneyDigits);
constexpr int kMoneySeparators = (kMoneyDigits - 1) / 3;

// What money text shows of an amount: its sign, and the amount in units of its last kept
// decimal place, of which there are `decimals` (0 to kMoneyDecimals; the decimals past them
// are written as zeros).
struct TMoneyDigits {
    bool negative = false;
    std::uint32_t units = 0;
    int decimals = kMoneyDecimals;
};

// Money text's digits from `units` of the last kept decimal place, `decimals` of them after
// the point; false when more than kMoneyDigits integer digits remain. A rounding that carried
// into a digit more (99999999.6 tenths) keeps one decimal fewer.
bool MoneyDigitsFromUnits(std::uint64_t units, int decimals, bool negative, TMoneyDigits& digits) {
    if (units >= kDigitsLimit) {
        if (decimals == 0) {
            return false;
        }
        units /= 10;
        --decimals;
    }
    digits.negative = negative && units != 0;
    digits.units = static_cast<std::uint32_t>(units);
    digits.decimals = decimals;
    return true;
}

// The two digits of 0 .. 99 as text, the first in the lower byte.
constexpr std::array<std::uint16_t, 100> kDigitPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
    }
    return pairs;
}();

// The eight digits of `value` below 10^8 as text, leading zeros included, one a byte in the
// order they are written: the first in the lowest byte. Each pair is looked up on its own, so
// that none waits for another, and put together in a register, so that nothing is read back
// from memory that was just written piece by piece.
std::uint64_t EightDigits(std::uint32_t value) {
    return std::uint64_t{kDigitPairs[value / 1000000]} |
           std::uint64_t{kDigitPairs[value / 10000 % 100]} << 16 |
           std::uint64_t{kDigitPairs[value / 100 % 100]} << 32 |
           std::uint64_t{kDigitPairs[value % 100]} << 48;
}

// The number of digits of `value` (0 for 0): from the count of its binary digits, log10(2) ~
// 1233 / 4096, and one comparison.
int DecimalDigitCount(std::uint32_t value) {
    const int estimate = static_cast<int>(std::bit_width(value)) * 1233 >> 12;
    return estimate + (value >= PowerOfTen(estimate) ? 1 : 0);
}

// The lowest `count` bytes of `bytes` written at `at`, the lowest first: one store where the
// lowest byte of a word is its first in memory.
template <int count> void PutBytes(char* at, std::uint64_t bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &bytes, count);
    } else {
        for (int i = 0; i < count; ++i) {
            at[i] = static_cast<char>(bytes >> (8 * i));
        }
    }
}

// Digits one a byte in a 64-bit word.
constexpr int kWordDigits = 8;

// The number of money text as its writers take it: the whole part's digits as text in one
// word, of which the last `count` are shown, and the decimals as text.
struct TMoneyNumber {
    std::uint64_t whole = 0;
    std::uint64_t decimals = 0;
    int count = 1;
};

// The field "12,345,678.90" (d0 d1 , d2 d3 d4 , d5 | d6 d7 . f0 f1) in two words, shifted past
// the leading digits and separators not shown, and written in two stores of eight bytes.
char* PutShortSeparatedNumber(char* at, const TMoneyNumber& number, char thousands, char point) {
    static_assert(kMoneyDigits == 8 && kMoneySeparators == 2 && kMoneyDecimals == 2,
                  "the field's layout");
    // The bytes of the field before the first shown digit, for 0 .. 8 digits shown.
    static constexpr std::array<int, kMoneyDigits + 1> kDropped = [] {
        std::array<int, kMoneyDigits + 1> dropped{};
        for (int count = 1; count <= kMoneyDigits; ++count) {
            dropped[static_cast<std::size_t>(count)] =
                kMoneyDigits - count + kMoneySeparators - (count - 1) / 3;
        }
        return dropped;
    }();
    const std::uint64_t separator = static_cast<unsigned char>(thousands);
    const std::uint64_t whole = number.whole;
    const std::uint64_t low = (whole & 0xFFFFU) | separator << 16 | (whole & 0xFFFFFF0000U) << 8 |
                              separator << 48 | (whole & 0xFF0000000000U) << 16;
    const std::uint64_t high = whole >> 48 |
                               std::uint64_t{static_cast<unsigned char>(point)} << 16 |
                               number.decimals << 24;
    constexpr int kFieldSize = kMoneyDigits + kMoneySeparators + 1 + kMoneyDecimals;
    const int dropped = kDropped[static_cast<std::size_t>(number.count)];
    const int bits = 8 * dropped;
    if (bits < 64) {
        PutBytes<8>(at, low >> bits | high << 1 << (63 - bits));
        PutBytes<8>(at + 8, high >> bits);
    } else {
        PutBytes<8>(at, high >> (bits - 64));
    }
    return at + kFieldSize - dropped;
}

// The number for any separators: the leading group, then each group of three after a
// thousands separator, the decimal separator and the decimals, left to right.
char* PutSeparatedNumber(char* at, const TMoneyNumber& number, const TRegionalSettings& settings) {
    const int separators = (number.count - 1) / 3;
    const int lead = number.count - 3 * separators;
    std::uint64_t whole = number.whole >> 8 * (kWordDigits - number.count);
    PutBytes<3>(at, whole);
    at += lead;
    whole >>= 8 * lead;
    // Each possible group is written; the position moves on only past those that are there.
    const std::size_t groupSize = settings.thousandSeparator.size() + 3;
    for (int group = 0; group < kMoneySeparators; ++group) {
        PutBytes<3>(Put(at, settings.thousandSeparator), whole);
        const bool there = group < separators;
        at += there ? groupSize : 0;
        whole >>= there ? 24 : 0;
    }
    at = Put(at, settings.decimalSeparator);
    PutBytes<kMoneyDecimals>(at, number.decimals);
    return at + kMoneyDecimals;
}

// The number of money text: the whole part grouped by three, the decimal separator, the
// decimals. Written left to right at `at`; gives its end. It writes up to a thousands
// separator and three digits past what it keeps (three digits where the group has fewer, a
// group that turns out not to be there, the rest of a store of eight), which the next piece
// overwrites or which lie past the end, in the room MoneyTextBound leaves for them.
char* PutMoneyNumber(char* at, std::uint32_t units, int decimals, const TRegionalSettings& settings,
                     bool shortcut) {
    static_assert(kMoneyDigits <= kWordDigits && kMoneyDecimals == 2, "one word, two decimals");
    // The units' digits are the whole part's, shifted by the decimals kept, and those; the
    // bytes shifted in lie before the whole part's first digit and are never shown.
    const std::uint64_t unitDigits = EightDigits(units);
    TMoneyNumber number;
    number.whole = unitDigits << 8 * decimals;
    // The last two digits, of which the last `decimals` are kept, the rest written as zeros.
    static constexpr std::array<std::uint64_t, kMoneyDecimals + 1> kZeroDecimals = {0x3030, 0x3000,
                                                                                    0};
    number.decimals = unitDigits >> 48 >> 8 * (kMoneyDecimals - decimals) |
                      kZeroDecimals[static_cast<std::size_t>(decimals)];
    number.count = std::max(DecimalDigitCount(units) - decimals, 1);
    if (shortcut && settings.thousandSeparator.size() == 1 &&
        settings.decimalSeparator.size() == 1) {
        return PutShortSeparatedNumber(at, number, settings.thousandSeparator[0],
                                       settings.decimalSeparator[0]);
    }
    return PutSeparatedNumber(at, number, settings);
}

// MoneyTextBound for a symbol and separators of these sizes in bytes: the pattern's own
// characters, the symbol and the number (kMoneyDigits digits grouped by three, the
// separator and kMoneyDecimals decimals); or the general number format of an amount of more
// than kMoneyDigits integer digits ("-1.2345678E308"). Beyond the longest text, room for what
// the writing puts past its end: a thousands separator and three digits.
constexpr std::size_t MoneyBound(std::size_t symbol, std::size_t thousands, std::size_t point) {
    constexpr std::size_t kExponentText = 4; // "E308"
    const std::size_t number = kMoneyDigits + kMoneySeparators * thousands + point + kMoneyDecimals;
    const std::size_t money = kMostPatternCharacters + symbol + number;
    const std::size_t large = 1 + kMoneyDigits + point + kExponentText;
    return std::max(money, large) + thousands + 3;
}

// The number placed with the symbol by the pattern, at `at`, which has room for
// MoneyTextBound bytes; gives the end. Each piece of the pattern is written in one store of
// two bytes, the next piece overwriting what lies past it. `shortcut`: one-byte separators
// are written in one field.
char* PutMoney(char* at, TMoneyDigits digits, const TRegionalSettings& settings, bool shortcut) {
    const TPatternPieces& parts =
        PiecesAt(digits.negative ? settings.negativeMoneyPattern : settings.positiveMoneyPattern,
                 digits.negative);
    const auto putPiece = [&parts](char* to, std::size_t piece) {
        PutBytes<2>(to, parts.pieces[piece]);
        return to + parts.sizes[piece];
    };
    at = putPiece(at, 0);
    if (parts.symbolFirst) {
        at = putPiece(Put(at, settings.currencySymbol), 1);
        at = PutMoneyNumber(at, digits.units, digits.decimals, settings, shortcut);
    } else {
        at = putPiece(PutMoneyNumber(at, digits.units, digits.decimals, settings, shortcut), 1);
        at = Put(at, settings.currencySymbol);
    }
    return putPiece(at, 2);
}

// Money text from the amount's decimal expansion correctly rounded to 18 significant digits,
// made once in a buffer on the stack; false when it has more than kMoneyDigits integer digits
// (or is not finite), which money text does not write.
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
    // The amount is 0.expansion x 10^point; kMoneyDecimals decimals, at most kMoneyDigits
    // significant digits.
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

// m x s - p exactly, for p = fl(m x s) and a whole scale s of at most 26 bits (Dekker's
// product): m's upper 26 significant bits and the rest, each times s, are exact products, and
// their difference from p and the sum are exact too. Bits are masked, not split by a product,
// so that a compiler that fuses multiply and add keeps it exact.
double ProductError(double m, double s, double p) {
    constexpr std::uint64_t kLowBits = (std::uint64_t{1} << 27) - 1;
    const double high = std::bit_cast<double>(std::bit_cast<std::uint64_t>(m) & ~kLowBits);
    const double low = m - high;
    return (high * s - p) + low * s;
}

// 5 x 10^(Q - 19) for Q = 0 .. kMoneyDigits digits, each to a double's precision: half the
// unit of the 18th digit of an amount whose Q-digit whole part is scaled to the last kept
// decimal (see FastMoneyDigits).
constexpr std::array<double, kMoneyDigits + 1> kExpansionHalfUnits = [] {
    std::array<double, kMoneyDigits + 1> bounds{};
    for (int digits = 0; digits <= kMoneyDigits; ++digits) {
        bounds[static_cast<std::size_t>(digits)] =
            5.0 / static_cast<double>(PowerOfTen(kExpansionDigits + 1 - digits));
    }
    return bounds;
}();

// ExactMoneyDigits for amounts below 10^kMoneyDigits, at a fraction of the cost; false where
// only the expansion can decide.
//
// Why it gives the same digits. Let m be the amount's magnitude, s the scale (10^decimals)
// and h = whole + 1/2 the half between two neighbouring results, so H = h / s is the point at
// which rounding turns upwards. Both paths round a half away from zero; the expansion E (m
// correctly rounded to 18 significant digits) rounds up exactly where E >= H. H has at most
// 9 significant digits, so it lies on the grid of 18-digit numbers, and in m's decade (m x s
// lies within 1e-6 of h, which is never that close to a power of ten). So E >= H exactly
// where m >= H - u/2, for u the unit of the 18th digit of m (at m = H - u/2 the tie of the
// 18-digit rounding goes to the even neighbour, which is H, as H's 18th digit is 0). Scaled
// by s, with Q the number of digits of m x s (that of `whole`): s x u / 2 = 5 x 10^(Q - 19)
// = B. The expansion rounds up exactly where t = m x s - h >= -B.
//
// The scaled amount: `scaled` = fl(m x s) < 1e8 < 2^27, so its error is below 2^-27 < 1e-6;
// where |scaled - h| >= 1e-6, |t| is far above B and t has the sign of scaled - h. Nearer, t
// is worked out exactly in two parts: scaled - h (exact: both are multiples of ulp(scaled)
// and within 1e-6 of each other) and m x s - scaled (the product's error, exact by
// ProductError); their rounded sum r lies within |t| 2^-53 of t, and the table holds B to
// the same precision. So wherever |r + B| > 1e-6 B, r and t lie on the same side of -B: r > -B
// rounds up and r <= -B rounds down, as the expansion does. The rare amounts nearer to -B
// than that are left to the expansion.
bool FastMoneyDigits(double amount, TMoneyDigits& digits) {
    const double magnitude = std::fabs(amount);
    if (!(magnitude < static_cast<double>(kDigitsLimit))) {
        return false;
    }
    // kMoneyDecimals decimals, but no more than kMoneyDigits significant digits in all: one
    // decimal fewer for each integer digit past kMoneyDigits - kMoneyDecimals. Branches, which
    // most amounts take the same way, so that the scale is known before the comparisons are.
    static constexpr std::array<double, kMoneyDecimals + 1> kScales = [] {
        std::array<double, kMoneyDecimals + 1> scales{};
        for (int kept = 0; kept <= kMoneyDecimals; ++kept) {
            scales[static_cast<std::size_t>(kept)] = static_cast<double>(PowerOfTen(kept));
        }
        return scales;
    }();
    int decimals = kMoneyDecimals;
    double scale = kScales[kMoneyDecimals];
    while (decimals > 0 &&
           !(magnitude < static_cast<double>(PowerOfTen(kMoneyDigits - decimals)))) {
        --decimals;
        scale = kScales[static_cast<std::size_t>(decimals)];
    }
    const double scaled = magnitude * scale;
    // Below 2^27, so adding 2^52 rounds it to the nearest whole number, which then stands in
    // the low bits of the sum; away from the half (by 1e-6 or more) that is the half rounded
    // up. `offset` is what lies beyond that number, exactly, from -1/2 to 1/2.
    constexpr double kRounder = 4503599627370496.0;
    const double rounded = scaled + kRounder;
    auto units = std::bit_cast<std::uint64_t>(rounded) - std::bit_cast<std::uint64_t>(kRounder);
    const double offset = scaled - (rounded - kRounder);
    if (std::fabs(offset) > 0.5 - 1e-6) {
        // Near the half h between `whole` and the next number; t worked out as r.
        const std::uint64_t whole = units - (offset < 0.0 ? 1U : 0U);
        const double residual =
            (offset - std::copysign(0.5, offset)) + ProductError(magnitude, scale, scaled);
        units = whole + (residual >= 0.0 ? 1U : 0U);
        // Only a residual just below zero needs B, the largest of which is kLargestBound: one
        // test, whose way is seldom guessed wrong, for the residuals from -kLargestBound (a
        // little more) to zero.
        constexpr double kLargestBound = kExpansionHalfUnits[kMoneyDigits];
        constexpr double kWindow = kLargestBound * (1 + 2e-6) / 2;
        if (std::fabs(residual + kWindow) <= kWindow) {
            const double bound = kExpansionHalfUnits[static_cast<std::size_t>(
                DecimalDigitCount(static_cast<std::uint32_t>(whole)))];
            if (std::fabs(residual + bound) <= 1e-6 * bound) {
                return false;
            }
            units = whole + (residual > -bound ? 1U : 0U);
        }
    }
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

// Amounts with more than kMoneyDigits integer digits, and those that are not finite.
std::string LargeMoneyText(double amount, const TRegionalSettings& settings) {
    if (!std::isfinite(amount)) {
        return NonFiniteText(amount);
    }
    return GeneralNumberText(amount, kMoneyDigits, settings);
}

} // namespace

std::size_t MoneyTextBound(const TRegionalSettings& settings) {
    return MoneyBound(settings.currencySymbol.size(), settings.thousandSeparator.size(),
                      settings.decimalSeparator.size());
}

char* PutMoneyText(char* at, double amount, const TRegionalSettings& settings) {
    TMoneyDigits digits;
    if (FastMoneyDigits(amount, digits) || ExactMoneyDigits(amount, digits)) {
        return PutMoney(at, digits, settings, true);
    }
    return Put(at, LargeMoneyText(amount, settings));
}

namespace {

// PutMoneyText without its shortcuts.
char* PutMoneyTextFromExpansion(char* at, double amount, const TRegionalSettings& settings) {
    TMoneyDigits digits;
    if (ExactMoneyDigits(amount, digits)) {
        return PutMoney(at, digits, settings, false);
    }
    return Put(at, LargeMoneyText(amount, settings));
}

// Money text written by `put` into a string of MoneyTextBound bytes, then cut to its length.
std::string MoneyTextInString(double amount, const TRegionalSettings& settings,
                              char* (*put)(char*, double, const TRegionalSettings&)) {
    std::string text(MoneyTextBound(settings), '\0');
    text.resize(static_cast<std::size_t>(put(text.data(), amount, settings) - text.data()));
    return text;
}

} // namespace

std::string MoneyText(double amount, const TRegionalSettings& settings) {
    // On the stack for the usual settings, whose sizes need no more than kRoom; separators or
    // symbols of unusual length get room of their own.
    constexpr std::size_t kUsualSize = 8;
    constexpr std::size_t kRoom = MoneyBound(kUsualSize, kUsualSize, kUsualSize);
    if ((settings.currencySymbol.size() | settings.thousandSeparator.size() |
         settings.decimalSeparator.size()) > kUsualSize) {
        return MoneyTextInString(amount, settings, PutMoneyText);
    }
    std::array<char, kRoom> buffer;
    return std::string(buffer.data(), PutMoneyText(buffer.data(), amount, settings));
}

std::string MoneyTextFromExpansion(double amount, const TRegionalSettings& settings) {
    return MoneyTextInString(amount, settings, PutMoneyTextFromExpansion);
}

std::string CountText(double value, const TRegionalSettings& settings) {
    return GeneralNumberText(value, 15, settings);
}

} // namespace athletics
