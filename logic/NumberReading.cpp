#include "NumberReading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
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

namespace {

// A real number rewritten in the one form from_chars knows: "-", digits, ".", "e".
struct TPlainNumber {
    std::string text;
    bool negative = false;
    // Whether a digit other than 0 came, and the power of ten of the first such digit
    // (exponent included): enough to tell an overflow from an underflow.
    bool nonZero = false;
    std::int64_t leadingPower = 0;
};

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The sign, if any.
void TakeSign(std::string_view& rest, TPlainNumber& number) {
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        number.negative = rest.front() == '-';
        if (number.negative) {
            number.text += '-';
        }
        rest.remove_prefix(1);
    }
}

// Digits with at most one regional separator; false when there is no digit.
bool TakeMantissa(std::string_view& rest, std::string_view separator, TPlainNumber& number) {
    bool seenSeparator = false;
    std::size_t digits = 0;
    while (!rest.empty()) {
        if (IsDigit(rest.front())) {
            number.nonZero = number.nonZero || rest.front() != '0';
            if (number.nonZero && !seenSeparator) {
                ++number.leadingPower;
            } else if (!number.nonZero && seenSeparator) {
                --number.leadingPower;
            }
            number.text += rest.front();
            ++digits;
            rest.remove_prefix(1);
        } else if (!seenSeparator && !separator.empty() && rest.starts_with(separator)) {
            seenSeparator = true;
            number.text += '.';
            rest.remove_prefix(separator.size());
        } else {
            break;
        }
    }
    return digits > 0;
}

// "E" or "e", an optional sign and digits, if an exponent comes; false when it is cut short.
bool TakeExponent(std::string_view& rest, TPlainNumber& number) {
    if (rest.empty() || (rest.front() != 'e' && rest.front() != 'E')) {
        return true;
    }
    rest.remove_prefix(1);
    number.text += 'e';
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        if (negative) {
            number.text += '-';
        }
        rest.remove_prefix(1);
    }
    if (rest.empty() || !IsDigit(rest.front())) {
        return false;
    }
    std::int64_t exponent = 0;
    while (!rest.empty() && IsDigit(rest.front())) {
        // Saturates: any exponent this large is out of range either way.
        if (exponent < 100000000) {
            exponent = exponent * 10 + (rest.front() - '0');
        }
        number.text += rest.front();
        rest.remove_prefix(1);
    }
    number.leadingPower += negative ? -exponent : exponent;
    return true;
}

// The text in plain form, or nothing when it is not a real number.
std::optional<TPlainNumber> Normalise(std::string_view text, std::string_view separator) {
    std::string_view rest = TrimSpaces(text);
    TPlainNumber number;
    TakeSign(rest, number);
    if (!TakeMantissa(rest, separator, number) || !TakeExponent(rest, number) || !rest.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

double ReadRealNumber(std::string_view text, const TRegionalSettings& settings) {
    const std::optional<TPlainNumber> number = Normalise(text, settings.decimalSeparator);
    if (!number) {
        FailReal(text);
    }
    double value = 0.0;
    const char* const end = number->text.data() + number->text.size();
    const auto [stop, error] = std::from_chars(number->text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        // Too large is refused; too small to hold reads as zero of its sign.
        if (number->nonZero && number->leadingPower > 0) {
            FailReal(text);
        }
        return number->negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        FailReal(text);
    }
    return value;
}

} // namespace athletics
