// MoneyText takes a shortcut for most amounts; it must give exactly the text worked out from
// the decimal expansion. The amounts: the input's raw doubles, scaled into the till's range,
// and amounts on and one step beside a half cent, where the shortcut must step aside.
#include "FuzzCheck.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

void Check(double amount, const athletics::TRegionalSettings& settings) {
    FUZZ_CHECK(athletics::MoneyText(amount, settings) ==
               athletics::MoneyTextFromExpansion(amount, settings));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    athletics::TRegionalSettings settings;
    if (size > 0 && data[0] % 2 == 1) {
        settings.decimalSeparator = ",";
        settings.thousandSeparator = "\xE2\x80\xAF";
        settings.currencySymbol = "\xE2\x82\xAC";
        settings.positiveMoneyPattern = 3;
        settings.negativeMoneyPattern = data[0] % 16;
    }
    for (std::size_t at = 1; at + sizeof(double) <= size; at += sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data + at, sizeof raw);
        std::int64_t whole = 0;
        std::memcpy(&whole, data + at, sizeof whole);
        Check(raw, settings);
        if (std::isfinite(raw)) {
            Check(std::fmod(raw, 1e9), settings);
            Check(std::fmod(raw, 1e3), settings);
        }
        // A half cent (or, above a million, a half unit of the last kept digit) and its
        // neighbours.
        const double half = static_cast<double>(whole % 20000000000LL) / 2000.0 + 0.0;
        for (const double amount : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                                    half * 100.0, half * 1000.0}) {
            Check(amount, settings);
            Check(-amount, settings);
        }
    }
    return 0;
}
