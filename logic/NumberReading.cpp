#include "NumberReading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace athletics {

namespace {

[[noreturn]] void FailWhole(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void FailReal(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t ReadWholeNumber(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    int base = 10;
    if (!rest.empty() && (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X')) {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        base = 16;
        rest.remove_prefix(2);
    }
    // from_chars would accept a sign of its own here; only digits may follow the prefix.
    if (rest.empty() || rest.front() == '-' || rest.front() == '+') {
        FailWhole(text);
    }
    std::uint64_t magnitude = 0;
    const char* const end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, magnitude, base);
    if (error != std::errc() || stop != end) {
        FailWhole(text);
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) {
        FailWhole(text);
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

double ReadRealNumber(std::string_view text, const TRegionalSettings& settings) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && rest.back() == ' ') {
        rest.remove_suffix(1);
    }
    // The number is rewritten in the one form from_chars knows: "-", digits, ".", "e".
    std::string plain;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        if (rest.front() == '-') {
            plain += '-';
        }
        rest.remove_prefix(1);
    }
    const std::string_view separator = settings.decimalSeparator;
    bool seenSeparator = false;
    std::size_t mantissaDigits = 0;
    // Where the first non-zero digit stands against the separator, to tell an overflow
    // from an underflow when from_chars finds the value out of range.
    std::int64_t leadingPlace = 0;
    bool seenNonZero = false;
    while (!rest.empty()) {
        if (IsDigit(rest.front())) {
            if (rest.front() != '0' && !seenNonZero) {
                seenNonZero = true;
            }
            if (seenNonZero && !seenSeparator) {
                ++leadingPlace;
            } else if (!seenNonZero && seenSeparator) {
                --leadingPlace;
            }
            plain += rest.front();
            ++mantissaDigits;
            rest.remove_prefix(1);
        } else if (!seenSeparator && !separator.empty() && rest.starts_with(separator)) {
            seenSeparator = true;
            plain += '.';
            rest.remove_prefix(separator.size());
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        FailReal(text);
    }
    std::int64_t exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        plain += 'e';
        bool negativeExponent = false;
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
            negativeExponent = rest.front() == '-';
            if (negativeExponent) {
                plain += '-';
            }
            rest.remove_prefix(1);
        }
        if (rest.empty() || !IsDigit(rest.front())) {
            FailReal(text);
        }
        while (!rest.empty() && IsDigit(rest.front())) {
            // Saturates: any exponent this large is out of range either way.
            if (exponent < 100000000) {
                exponent = exponent * 10 + (rest.front() - '0');
            }
            plain += rest.front();
            rest.remove_prefix(1);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (!rest.empty()) {
        FailReal(text);
    }
    double value = 0.0;
    const char* const end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        if (seenNonZero && leadingPlace + exponent > 0) {
            FailReal(text);
        }
        // Too small to hold: it reads as zero of its sign.
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        FailReal(text);
    }
    return value;
}

} // namespace athletics
