// MoneyText over random regional settings, and the change breakdown with its lines.
// Money text read back (symbol and separators removed) lies within half a unit of its last
// kept digit; for a change of zero or more the rands and coins add up to the change rounded
// to the cent, or up to 9 cents more, and no kind of coin comes more often than its step
// of the breakdown allows.
#include "Change.h"
#include "FuzzCheck.h"
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return size_ > 0 ? (--size_, *data_++) : 0; }

    double Double() {
        double value = 0.0;
        if (size_ >= sizeof value) {
            std::memcpy(&value, data_, sizeof value);
            data_ += sizeof value;
            size_ -= sizeof value;
        }
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

void Erase(std::string& text, const std::string& part) {
    if (part.empty()) {
        return;
    }
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

void CheckMoneyText(double amount, const athletics::TRegionalSettings& settings) {
    const std::string text = athletics::MoneyText(amount, settings);
    FUZZ_CHECK(!text.empty());
    if (!std::isfinite(amount) || std::fabs(amount) >= 99999999.0) {
        return;
    }
    std::string number = text;
    const std::size_t symbol = number.find(settings.currencySymbol);
    FUZZ_CHECK(symbol != std::string::npos);
    number.erase(symbol, settings.currencySymbol.size());
    Erase(number, settings.thousandSeparator);
    const std::size_t point = number.find(settings.decimalSeparator);
    FUZZ_CHECK(point != std::string::npos);
    number.replace(point, settings.decimalSeparator.size(), ".");
    for (const char* mark : {"(", ")", "-", " "}) {
        Erase(number, mark);
    }
    double read = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), read);
    FUZZ_CHECK(result.ec == std::errc() && result.ptr == number.data() + number.size());
    // 8 significant digits: the cent below a million rand, coarser above.
    const std::size_t integerDigits = number.find('.');
    const double unit = integerDigits <= 6 ? 0.01 : std::pow(10.0, double(integerDigits) - 8);
    FUZZ_CHECK(std::fabs(read - std::fabs(amount)) <= unit / 2 + std::fabs(amount) * 1e-15);
    const bool negative =
        text.find('-') != std::string::npos || text.find('(') != std::string::npos;
    FUZZ_CHECK(!negative || (amount < 0 && read > 0));
}

void CheckChange(double tendered, double due, const athletics::TRegionalSettings& settings) {
    athletics::TChangeBreakdown breakdown;
    try {
        breakdown = athletics::BreakDownChange(tendered, due);
    } catch (const athletics::TillLimitError&) {
        const double change = tendered - due;
        FUZZ_CHECK(!std::isfinite(change) || std::fabs(change) >= 2147483647.0);
        return;
    }
    const auto lines = athletics::ChangeLines(breakdown, settings);
    FUZZ_CHECK(lines.size() >= 2 && lines[0] == " " && lines[1].rfind("Change : \t", 0) == 0);
    std::size_t counted = 2;
    for (std::int32_t count :
         {breakdown.rands, breakdown.fifties, breakdown.twenties, breakdown.tens}) {
        counted += count > 0 ? 1 : 0;
    }
    FUZZ_CHECK(lines.size() == counted);
    // What each step can give from at most a rand of cents: two 50c only for a whole rand
    // of cents, then at most two 20c, then at most two 10c (one when two 20c were given);
    // below zero every count is zero or less, and leftover cents add no 10c coin.
    if (breakdown.change >= 0) {
        FUZZ_CHECK(breakdown.fifties >= 0 && breakdown.fifties <= 2);
        FUZZ_CHECK(breakdown.fifties < 2 || (breakdown.twenties == 0 && breakdown.tens == 0));
        FUZZ_CHECK(breakdown.twenties >= 0 && breakdown.twenties <= 2);
        FUZZ_CHECK(breakdown.tens >= 0 && breakdown.tens <= 2);
        FUZZ_CHECK(breakdown.twenties < 2 || breakdown.tens <= 1);
    } else {
        FUZZ_CHECK(breakdown.rands <= 0);
        FUZZ_CHECK(breakdown.fifties <= 0 && breakdown.fifties >= -2);
        FUZZ_CHECK(breakdown.twenties <= 0 && breakdown.twenties >= -2);
        FUZZ_CHECK(breakdown.tens <= 0 && breakdown.tens >= -1);
    }
    const double cents = breakdown.change * 100.0;
    // Half a cent either way is the rounding's own business.
    if (breakdown.change < 0 || std::fabs(cents - std::floor(cents) - 0.5) < 1e-3) {
        return;
    }
    const long long paid = 100LL * breakdown.rands + 50LL * breakdown.fifties +
                           20LL * breakdown.twenties + 10LL * breakdown.tens;
    const long long owed = std::llround(cents);
    FUZZ_CHECK(paid >= owed && paid <= owed + 9);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    static const char* const kDecimals[] = {".", ",", "\xC2\xB7"};
    static const char* const kThousands[] = {",", ".", " ", "\xE2\x80\xAF", "'", ""};
    static const char* const kSymbols[] = {"R", "\xE2\x82\xAC", "$", "kr", "ZAR"};
    athletics::TRegionalSettings settings;
    settings.decimalSeparator = kDecimals[bytes.Byte() % 3];
    settings.thousandSeparator = kThousands[bytes.Byte() % 6];
    if (settings.thousandSeparator == settings.decimalSeparator) {
        settings.thousandSeparator = "";
    }
    settings.currencySymbol = kSymbols[bytes.Byte() % 5];
    settings.positiveMoneyPattern = bytes.Byte() % 6 - 1;
    settings.negativeMoneyPattern = bytes.Byte() % 18 - 1;

    const double amount = bytes.Double();
    CheckMoneyText(amount, settings);
    CheckMoneyText(amount / 1e6, settings);
    CheckChange(bytes.Double(), bytes.Double(), settings);
    CheckChange(std::fmod(amount, 1e6), std::fmod(bytes.Double(), 1e6), settings);
    return 0;
}
