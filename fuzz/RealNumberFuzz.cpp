// ReadRealNumber with a choice of decimal separators: a value it accepts is finite, and its
// shortest text, written with the same separator, reads back as the very same double.
#include "FuzzCheck.h"
#include "NumberReading.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const char* const kSeparators[] = {".", ",", "\xE2\x80\xAF", "\xC2\xB7"};
    athletics::TRegionalSettings settings;
    settings.decimalSeparator = kSeparators[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    double value = 0.0;
    try {
        value = athletics::ReadRealNumber(text, settings);
    } catch (const athletics::ConversionError& error) {
        FUZZ_CHECK(error.Message() == ShownMessage(text, "floating point value"));
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value));
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string back(buffer.data(), written.ptr);
    if (const std::size_t point = back.find('.'); point != std::string::npos) {
        back.replace(point, 1, settings.decimalSeparator);
    }
    const double again = athletics::ReadRealNumber(back, settings);
    FUZZ_CHECK(std::memcmp(&again, &value, sizeof value) == 0);
    return 0;
}
